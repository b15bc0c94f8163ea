#include "framework/property_vocabulary.h"

#include <array>
#include <cstdint>

namespace fw {

namespace {

constexpr std::array<std::pair<std::string_view, PropertyType>, 95> vocabulary{{
    {"AcceptTabs", PropertyType::Boolean},
    {"AllowAutoDeactivate", PropertyType::Boolean},
    {"AllowAutoHideScrollbars", PropertyType::Boolean},
    {"AllowExpandableRows", PropertyType::Boolean},
    {"AllowFocus", PropertyType::Boolean},
    {"AllowFocusRing", PropertyType::Boolean},
    {"AllowResizableColumns", PropertyType::Boolean},
    {"AllowRowDragging", PropertyType::Boolean},
    {"AllowRowReordering", PropertyType::Boolean},
    {"AllowTabs", PropertyType::Boolean},
    {"Bold", PropertyType::Boolean},
    {"Border", PropertyType::Boolean},
    {"Cancel", PropertyType::Boolean},
    {"Composite", PropertyType::Boolean},
    {"Default", PropertyType::Boolean},
    {"DoubleBuffer", PropertyType::Boolean},
    {"DropIndicatorVisible", PropertyType::Boolean},
    {"Enabled", PropertyType::Boolean},
    {"FullScreen", PropertyType::Boolean},
    {"HasBackgroundColor", PropertyType::Boolean},
    {"HasBorder", PropertyType::Boolean},
    {"HasCloseButton", PropertyType::Boolean},
    {"HasFullScreenButton", PropertyType::Boolean},
    {"HasHeader", PropertyType::Boolean},
    {"HasHorizontalScrollbar", PropertyType::Boolean},
    {"HasMaximizeButton", PropertyType::Boolean},
    {"HasMinimizeButton", PropertyType::Boolean},
    {"HasVerticalScrollbar", PropertyType::Boolean},
    {"Italic", PropertyType::Boolean},
    {"LiveResize", PropertyType::Boolean},
    {"LockBottom", PropertyType::Boolean},
    {"LockLeft", PropertyType::Boolean},
    {"LockRight", PropertyType::Boolean},
    {"LockTop", PropertyType::Boolean},
    {"MenuBarVisible", PropertyType::Boolean},
    {"Multiline", PropertyType::Boolean},
    {"Password", PropertyType::Boolean},
    {"ReadOnly", PropertyType::Boolean},
    {"RequiresSelection", PropertyType::Boolean},
    {"Resizeable", PropertyType::Boolean},
    {"ScrollbarHorizontal", PropertyType::Boolean},
    {"ScrollbarVertical", PropertyType::Boolean},
    {"Selectable", PropertyType::Boolean},
    {"Styled", PropertyType::Boolean},
    {"TabStop", PropertyType::Boolean},
    {"Transparent", PropertyType::Boolean},
    {"Underline", PropertyType::Boolean},
    {"UseFocusRing", PropertyType::Boolean},
    {"Visible", PropertyType::Boolean},

    {"Alignment", PropertyType::Integer},
    {"ColumnCount", PropertyType::Integer},
    {"DefaultRowHeight", PropertyType::Integer},
    {"HeadingIndex", PropertyType::Integer},
    {"Height", PropertyType::Integer},
    {"Index", PropertyType::Integer},
    {"Left", PropertyType::Integer},
    {"LimitText", PropertyType::Integer},
    {"MacProcID", PropertyType::Integer},
    {"MaximumHeight", PropertyType::Integer},
    {"MaximumWidth", PropertyType::Integer},
    {"MinimumHeight", PropertyType::Integer},
    {"MinimumWidth", PropertyType::Integer},
    {"TabIndex", PropertyType::Integer},
    {"TabPanelIndex", PropertyType::Integer},
    {"Top", PropertyType::Integer},
    {"Width", PropertyType::Integer},
    {"_ScrollOffset", PropertyType::Integer},
    {"_ScrollWidth", PropertyType::Integer},

    {"Type", PropertyType::Enumeration},                     // Window.Types
    {"DefaultLocation", PropertyType::Enumeration},          // Window.Locations
    {"GridLinesHorizontalStyle", PropertyType::Enumeration}, // Listbox.Borders
    {"GridLinesVerticalStyle", PropertyType::Enumeration},   // Listbox.Borders
    {"RowSelectionType", PropertyType::Enumeration},         // Listbox.RowSelectionTypes
    {"MacButtonStyle", PropertyType::Enumeration},           // PushButton.MacButtonStyles
    {"TextAlignment", PropertyType::Enumeration},            // TextAlignments

    {"FontUnit", PropertyType::FontUnit},

    {"FontSize", PropertyType::Single},
    {"TextSize", PropertyType::Single},

    {"BackColor", PropertyType::Color},
    {"BackgroundColor", PropertyType::Color},
    {"TextColor", PropertyType::Color},

    {"Caption", PropertyType::String},
    {"ColumnWidths", PropertyType::String},
    {"DataField", PropertyType::String},
    {"DataSource", PropertyType::String},
    {"FontName", PropertyType::String},
    {"Format", PropertyType::String},
    {"InitialParent", PropertyType::String},
    {"InitialValue", PropertyType::String},
    {"Mask", PropertyType::String},
    {"Name", PropertyType::String},
    {"Text", PropertyType::String},
    {"TextFont", PropertyType::String},
    {"Title", PropertyType::String},
    {"Tooltip", PropertyType::String},
}};

// The names grouped by length, each group in the vocabulary's order: a look-up compares only the
// few names of its own length.
constexpr std::size_t longestName = 32;
struct ByLength {
    std::array<std::uint8_t, vocabulary.size()> order{};
    std::array<std::uint8_t, longestName + 2> start{}; // group n is order[start[n]] to order[start[n + 1]]
};

constexpr ByLength byLength = [] {
    ByLength groups;
    std::size_t next = 0;
    for (std::size_t length = 0; length <= longestName; ++length) {
        groups.start[length] = static_cast<std::uint8_t>(next);
        for (std::size_t i = 0; i < vocabulary.size(); ++i)
            if (vocabulary[i].first.size() == length) groups.order[next++] = static_cast<std::uint8_t>(i);
    }
    groups.start[longestName + 1] = static_cast<std::uint8_t>(next);
    return groups;
}();
static_assert(byLength.start[longestName + 1] == vocabulary.size(), "a name is longer than longestName");

} // namespace

std::optional<std::size_t> layoutPropertyIndex(std::string_view name) {
    if (name.empty() || name.size() > longestName) return std::nullopt;
    for (std::size_t i = byLength.start[name.size()]; i < byLength.start[name.size() + 1]; ++i) {
        const std::string_view candidate = vocabulary[byLength.order[i]].first;
        if (candidate[0] == name[0] && candidate == name) return byLength.order[i];
    }
    return std::nullopt;
}

std::optional<PropertyType> layoutPropertyType(std::string_view name) {
    if (auto index = layoutPropertyIndex(name)) return vocabulary[*index].second;
    return std::nullopt;
}

std::span<const std::pair<std::string_view, PropertyType>> layoutPropertyNames() {
    return vocabulary;
}

} // namespace fw
