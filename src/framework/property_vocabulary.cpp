/*
 * Maps the names a layout table may carry to their PropertyType through a hash table built at
 * compile time. layoutPropertyIndex hashes a name to a slot and walks forward over taken slots
 * until it finds the name or a free slot. layoutPropertyType and layoutPropertyNames read the same
 * vocabulary array, so an index from the look-up addresses that array directly.
 */
#include "framework/property_vocabulary.h"

#include <array>
#include <cstdint>

namespace fw {

namespace {

// An entry's position is the index that layoutPropertyIndex returns and the slot table stores.
// Reordering entries therefore changes the indices callers receive.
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

// An open-addressed table of the names, built at compile time: a look-up hashes four bytes and the
// length, and compares bytes only with the one or two names it lands on.
constexpr std::size_t slotCount = 256;
// Marks a free slot. With 95 names in 256 slots, at least one slot always stays free, which is
// what ends every probe loop below.
constexpr std::uint8_t emptySlot = 0xFF;
// Every index must fit in a byte and must differ from the free-slot mark.
static_assert(vocabulary.size() < emptySlot);

// Mixes the length with the first, middle, last and second-to-last bytes. For "Top": 3*131 + 84*31
// + 111*7 + 112*3 + 111 = 4221, and 4221 % 256 = 125. A name of fewer than two bytes would read
// before its start, so callers pass only names of two or more bytes.
constexpr std::size_t slotOf(std::string_view name) {
    const auto byte = [&name](std::size_t i) {
        // Goes through unsigned char so that bytes above 127 give 128..255 rather than negative
        // values.
        return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
    };
    return (name.size() * 131 + byte(0) * 31 + byte(name.size() / 2) * 7 + byte(name.size() - 1) * 3 +
            byte(name.size() - 2)) %
           slotCount;
}

// Uses linear probing at compile time. A name whose slot is taken goes to the next free one,
// wrapping from 255 to 0, and its vocabulary index is stored there.
constexpr auto slots = [] {
    std::array<std::uint8_t, slotCount> table{};
    table.fill(emptySlot);
    for (std::size_t i = 0; i < vocabulary.size(); ++i) {
        std::size_t slot = slotOf(vocabulary[i].first);
        while (table[slot] != emptySlot)
            slot = (slot + 1) % slotCount;
        table[slot] = static_cast<std::uint8_t>(i);
    }
    return table;
}();

} // namespace

std::optional<std::size_t> layoutPropertyIndex(std::string_view name) {
    // The guard is also needed because slotOf reads name[size - 2].
    if (name.size() < 2) return std::nullopt; // every name has two letters at least
    // Probes along the same sequence the builder used. Reaching a free slot proves the name is
    // absent, because insertion would have filled that slot first. Only names that land in the
    // same run are compared byte for byte.
    for (std::size_t slot = slotOf(name); slots[slot] != emptySlot; slot = (slot + 1) % slotCount)
        if (vocabulary[slots[slot]].first == name) return slots[slot];
    return std::nullopt;
}

std::optional<PropertyType> layoutPropertyType(std::string_view name) {
    if (auto index = layoutPropertyIndex(name)) return vocabulary[*index].second;
    return std::nullopt;
}

// The span views the static array, so it stays valid for the life of the program.
std::span<const std::pair<std::string_view, PropertyType>> layoutPropertyNames() {
    return vocabulary;
}

} // namespace fw
