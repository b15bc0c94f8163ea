#include "framework/property_vocabulary.h"

#include <array>
#include <unordered_map>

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

} // namespace

std::optional<PropertyType> layoutPropertyType(std::string_view name) {
    // Every class definition and every table read looks its names up here.
    static const std::unordered_map<std::string_view, PropertyType> byName(vocabulary.begin(),
                                                                           vocabulary.end());
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
}

std::span<const std::pair<std::string_view, PropertyType>> layoutPropertyNames() {
    return vocabulary;
}

} // namespace fw
