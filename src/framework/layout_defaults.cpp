/*
 * Builds complete layout tables of default values for a window and for several kinds of control.
 * Each function fills the caller's geometry from a ControlPlace (left, top, width, height, index,
 * parent, name, tab index) plus a few per-kind arguments, and fixes every other item. All go
 * through the initializer-list form of LayoutTable, so each LayoutItem is checked against the
 * vocabulary and its property type as it is built, and the items are written in exactly the order
 * listed here. A misspelt name or a wrongly typed literal therefore raises LayoutTableException on
 * every call of that function.
 */
#include "framework/layout_defaults.h"

#include "framework/layout_table.h"

namespace fw {

namespace {
constexpr Color kWhite{0x00FFFFFF};
constexpr Color kBlack{0};
} // namespace

// Only size, title and whether a background colour is used vary; the window comes out fixed in
// size (Resizeable false, no maximize button), at least 64 by 64, and with Visible true, which
// Window::Constructor reads to decide whether to show it.
std::string windowTable(const WindowLook& w) {
    // Bare integer literals such as 64 go through the integer constructor, so they are accepted
    // for Integer and Enumeration items, range-checked for FontUnit and rejected for Boolean,
    // Color or String items.
    return LayoutTable({
        {"Width", w.width},
        {"Height", w.height},
        {"MinimumWidth", 64},
        {"MinimumHeight", 64},
        {"MaximumWidth", 32000},
        {"MaximumHeight", 32000},
        {"Type", 0},
        {"Title", w.title},
        {"HasCloseButton", true},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", true},
        {"HasFullScreenButton", false},
        {"Resizeable", false},
        {"Composite", false},
        {"MacProcID", 0},
        {"FullScreen", false},
        {"DefaultLocation", 0},
        {"Visible", true},
        {"HasBackgroundColor", w.hasBackgroundColor},
        {"BackgroundColor", kWhite},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    });
}

// The caption comes from the caller; a null pointer becomes an empty string in the LayoutItem
// constructor. The box is enabled, visible, transparent and unlocked on all sides.
std::string groupBoxTable(const ControlPlace& p, const char* caption) {
    // FontSize is given as the integer 0 here; should that property be a Single, the integer path
    // stores it as 0.0f, which it accepts because the conversion is exact.
    return LayoutTable({
        {"Bold", false},       {"Caption", caption},
        {"Enabled", true},     {"Height", p.height},
        {"Index", p.index},    {"InitialParent", p.parent},
        {"Italic", false},     {"Left", p.left},
        {"LockBottom", false}, {"LockLeft", false},
        {"LockRight", false},  {"LockTop", false},
        {"Name", p.name},      {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},  {"TabStop", true},
        {"Top", p.top},        {"Transparent", true},
        {"Underline", false},  {"Visible", true},
        {"Width", p.width},    {"AllowAutoDeactivate", true},
        {"Tooltip", ""},       {"FontName", "System"},
        {"FontSize", 0},       {"FontUnit", 0},
    });
}

// Unlike the other controls, Enabled and AllowAutoDeactivate come from the caller. The list has
// two columns, no header and no scrollbars, and -1 marks DefaultRowHeight, HeadingIndex and
// _ScrollWidth as unset.
std::string listboxTable(const ControlPlace& p, bool enabled, bool allowAutoDeactivate) {
    return LayoutTable({
        {"Bold", false},
        {"ColumnCount", 2},
        {"ColumnWidths", ""},
        {"DataField", ""},
        {"DataSource", ""},
        {"DefaultRowHeight", -1},
        {"DropIndicatorVisible", false},
        {"Enabled", enabled},
        {"FontUnit", 0},
        {"HasBorder", true},
        {"HeadingIndex", -1},
        {"Height", p.height},
        {"Index", p.index},
        {"InitialParent", p.parent},
        {"InitialValue", ""},
        {"Italic", false},
        {"Left", p.left},
        {"LockBottom", false},
        {"LockLeft", false},
        {"LockRight", false},
        {"LockTop", false},
        {"Name", p.name},
        {"RequiresSelection", false},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Top", p.top},
        {"Transparent", true},
        {"Underline", false},
        {"Visible", true},
        {"Width", p.width},
        {"_ScrollOffset", 0},
        {"_ScrollWidth", -1},
        {"AllowAutoDeactivate", allowAutoDeactivate},
        {"GridLinesHorizontalStyle", 3},
        {"GridLinesVerticalStyle", 2},
        {"HasHeader", false},
        {"Tooltip", ""},
        {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", false},
        {"AllowFocusRing", false},
        {"FontName", "System"},
        {"FontSize", 0},
        {"AllowAutoHideScrollbars", true},
        {"AllowResizableColumns", false},
        {"AllowRowDragging", false},
        {"AllowRowReordering", false},
        {"AllowExpandableRows", false},
        {"RowSelectionType", 0},
    });
}

// Multiline and TextColor vary with the caller; the text is neither selectable nor tied to a data
// field.
std::string staticTextTable(const ControlPlace& p, const char* text, bool multiline, Color textColor) {
    return LayoutTable({
        {"Bold", false},
        {"DataField", ""},
        {"DataSource", ""},
        {"Enabled", true},
        {"Height", p.height},
        {"Index", p.index},
        {"InitialParent", p.parent},
        {"Italic", false},
        {"Left", p.left},
        {"LockBottom", false},
        {"LockLeft", false},
        {"LockRight", false},
        {"LockTop", false},
        {"Multiline", multiline},
        {"Name", p.name},
        {"Selectable", false},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"Text", text},
        {"TextColor", textColor},
        {"Top", p.top},
        {"Transparent", true},
        {"Underline", false},
        {"Visible", true},
        {"Width", p.width},
        {"TabStop", true},
    });
}

// The field is one line, bordered, with a vertical scrollbar and no length limit (LimitText 0).
// TextSize is written 24.0, a double, which the double constructor accepts only for a Single
// property.
std::string editFieldTable(const ControlPlace& p, const char* text) {
    return LayoutTable({
        {"AcceptTabs", false},
        {"Alignment", 2},
        {"BackColor", kWhite},
        {"Bold", false},
        {"Border", true},
        {"DataField", ""},
        {"DataSource", ""},
        {"Enabled", true},
        {"Format", ""},
        {"Height", p.height},
        {"Index", p.index},
        {"InitialParent", p.parent},
        {"Italic", false},
        {"Left", p.left},
        {"LimitText", 0},
        {"LockBottom", false},
        {"LockLeft", false},
        {"LockRight", false},
        {"LockTop", false},
        {"Mask", ""},
        {"Multiline", false},
        {"Name", p.name},
        {"Password", false},
        {"ReadOnly", false},
        {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", true},
        {"Styled", false},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Text", text},
        {"TextColor", kBlack},
        {"TextFont", "System"},
        {"TextSize", 24.0},
        {"Top", p.top},
        {"Transparent", true},
        {"Underline", false},
        {"UseFocusRing", true},
        {"Visible", true},
        {"Width", p.width},
    });
}

// Every button built here has Default true and Cancel false. Its FontSize is the double 12.0, so
// it too must be a Single property or the call raises.
std::string pushButtonTable(const ControlPlace& p, const char* caption) {
    return LayoutTable({
        {"Bold", false},       {"Cancel", false},    {"Caption", caption},   {"Default", true},
        {"Enabled", true},     {"Height", p.height}, {"Index", p.index},     {"InitialParent", p.parent},
        {"Italic", false},     {"Left", p.left},     {"LockBottom", false},  {"LockLeft", false},
        {"LockRight", false},  {"LockTop", false},   {"Name", p.name},       {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},  {"TabStop", true},    {"Top", p.top},         {"Transparent", true},
        {"Underline", false},  {"Visible", true},    {"Width", p.width},     {"AllowAutoDeactivate", true},
        {"MacButtonStyle", 0}, {"Tooltip", ""},      {"FontName", "System"}, {"FontSize", 12.0},
        {"FontUnit", 0},
    });
}

// The canvas takes no focus (AllowFocus false) and does not double-buffer.
std::string canvasTable(const ControlPlace& p) {
    return LayoutTable({
        {"DoubleBuffer", false},
        {"Enabled", true},
        {"Height", p.height},
        {"Index", p.index},
        {"InitialParent", p.parent},
        {"Left", p.left},
        {"LockBottom", false},
        {"LockLeft", false},
        {"LockRight", false},
        {"LockTop", false},
        {"Name", p.name},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Top", p.top},
        {"Transparent", true},
        {"Visible", true},
        {"Width", p.width},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
        {"AllowFocusRing", true},
        {"AllowFocus", false},
        {"AllowTabs", false},
    });
}

// Unlike the other tables, a label is locked to the left and top and is not transparent. Bold,
// TextAlignment and FontSize come from the caller; fontSize is a double, so an out-of-range value
// raises in fromDouble.
std::string labelTable(const ControlPlace& p, const char* text, bool bold, std::int64_t textAlignment,
                       double fontSize) {
    return LayoutTable({
        {"Bold", bold},
        {"DataField", ""},
        {"DataSource", ""},
        {"Enabled", true},
        {"Height", p.height},
        {"Index", p.index},
        {"InitialParent", p.parent},
        {"Italic", false},
        {"Left", p.left},
        {"LockBottom", false},
        {"LockLeft", true},
        {"LockRight", false},
        {"LockTop", true},
        {"Multiline", false},
        {"Name", p.name},
        {"Selectable", false},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Text", text},
        {"TextColor", kBlack},
        {"Top", p.top},
        {"Transparent", false},
        {"Underline", false},
        {"Visible", true},
        {"Width", p.width},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
        {"TextAlignment", textAlignment},
        {"FontName", "System"},
        {"FontSize", fontSize},
        {"FontUnit", 0},
    });
}

// Only geometry, name, index and tab index vary; the well is enabled, visible and transparent.
std::string imageWellTable(const ControlPlace& p) {
    return LayoutTable({
        {"Enabled", true},        {"Height", p.height},
        {"Index", p.index},       {"InitialParent", p.parent},
        {"Left", p.left},         {"LockBottom", false},
        {"LockLeft", false},      {"LockRight", false},
        {"LockTop", false},       {"Name", p.name},
        {"TabIndex", p.tabIndex}, {"TabPanelIndex", 0},
        {"TabStop", true},        {"Top", p.top},
        {"Transparent", true},    {"Visible", true},
        {"Width", p.width},       {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
    });
}

} // namespace fw
