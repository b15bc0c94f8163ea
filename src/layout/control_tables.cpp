/*
 * Builds the layout table strings for the program's window and for each control class it uses.
 * Each public function gathers item groups, then hands them to fw::LayoutTable with that class's
 * fixed item sequence from fw::items. The groups are the shared ones made by the helpers here
 * (placement, locks, visibility, style, font, data binding) plus the class's own items. The
 * helpers keep no state and build fresh vectors on every call, so the functions can be called in
 * any order. Only what the caller passes in a ControlPlace and the extra arguments varies from one
 * control to the next.
 */
#include "control_tables.h"

#include "framework/item_sequences.h"
#include "framework/layout_table.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace layout {

namespace {

using Items = std::vector<fw::LayoutItem>;

// All three colour channels at 0xFF with the top byte zero; the window background and every edit
// field's back colour use it.
constexpr fw::Color kWhite{0x00FFFFFF};
constexpr fw::Color kBlack{0};

// The eight per-control items, taken straight from the caller's ControlPlace; every control table
// here starts with this group.
Items place(const ControlPlace& p) {
    return {{"Name", p.name}, {"Index", p.index}, {"InitialParent", p.parent}, {"Left", p.left},
            {"Top", p.top},   {"Width", p.width}, {"Height", p.height},        {"TabIndex", p.tabIndex}};
}

// Right and bottom locks are always false. Labels pass true for left and top; every other control
// passes false for both.
Items locks(bool left, bool top) {
    return {{"LockLeft", left}, {"LockTop", top}, {"LockRight", false}, {"LockBottom", false}};
}

// What a control in this program's windows is unless its class says otherwise.
Items shown(bool enabled = true) {
    // Enabled is the only choice a caller has, and only listboxTable passes a value; every control
    // built with this group is visible, on tab panel 0 and a tab stop.
    return {{"Enabled", enabled}, {"Visible", true}, {"TabPanelIndex", 0}, {"TabStop", true}};
}

// Labels leave this group out because they take Bold from their caller; canvases and image wells
// carry no style items at all.
Items plainStyle() {
    return {{"Bold", false}, {"Italic", false}, {"Underline", false}};
}

// Group boxes and listboxes pass size 0, push buttons 12, and labels the caller's size. Edit
// fields skip this group and set TextFont and TextSize in their own items.
Items systemFont(double size) {
    return {{"FontName", "System"}, {"FontSize", size}, {"FontUnit", 0}};
}

// Listboxes, static texts, edit fields and labels carry this pair; none of them is bound to data.
Items unbound() {
    return {{"DataField", ""}, {"DataSource", ""}};
}

// Groups are appended in the order given. For a group box that is place's 8, locks' 4, shown's 4,
// plainStyle's 3, systemFont's 3 and its own 4: 26 items. No two groups given for one class share
// an item name.
std::string write(std::span<const std::string_view> sequence, std::initializer_list<Items> groups) {
    Items all;
    for (const Items& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return fw::LayoutTable(sequence, all);
}

} // namespace

// One group only. The background colour is always white, whether or not hasBackgroundColor is set;
// the size is bounded by 64 below and 32000 above in both directions.
std::string windowTable(const WindowLook& w) {
    Items own = {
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
    };
    return write(fw::items::Window, {own});
}

std::string groupBoxTable(const ControlPlace& p, const char* caption) {
    Items own = {
        {"Caption", caption},
        {"Transparent", true},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
    };
    return write(fw::items::GroupBox,
                 {place(p), locks(false, false), shown(), plainStyle(), systemFont(0), own});
}

// The column count is fixed at 2 for every listbox; the caller chooses only whether it is enabled
// and whether it auto-deactivates.
std::string listboxTable(const ControlPlace& p, bool enabled, bool allowAutoDeactivate) {
    Items own = {
        {"AllowAutoDeactivate", allowAutoDeactivate},
        {"ColumnCount", 2},
        {"ColumnWidths", ""},
        {"DefaultRowHeight", -1},
        {"DropIndicatorVisible", false},
        {"HasBorder", true},
        {"HeadingIndex", -1},
        {"InitialValue", ""},
        {"RequiresSelection", false},
        {"Transparent", true},
        {"_ScrollOffset", 0},
        {"_ScrollWidth", -1},
        {"GridLinesHorizontalStyle", 3},
        {"GridLinesVerticalStyle", 2},
        {"HasHeader", false},
        {"Tooltip", ""},
        {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", false},
        {"AllowFocusRing", false},
        {"AllowAutoHideScrollbars", true},
        {"AllowResizableColumns", false},
        {"AllowRowDragging", false},
        {"AllowRowReordering", false},
        {"AllowExpandableRows", false},
        {"RowSelectionType", 0},
    };
    return write(fw::items::Listbox, {place(p), locks(false, false), shown(enabled), plainStyle(),
                                      systemFont(0), unbound(), own});
}

// No font group: a static text gets style, placement and binding items, with its text colour and
// multiline flag from the caller.
std::string staticTextTable(const ControlPlace& p, const char* text, bool multiline, fw::Color textColor) {
    Items own = {
        {"Text", text},        {"Multiline", multiline}, {"TextColor", textColor},
        {"Selectable", false}, {"Transparent", true},
    };
    return write(fw::items::StaticText,
                 {place(p), locks(false, false), shown(), plainStyle(), unbound(), own});
}

// Black text on white, with a vertical scrollbar and centre-free settings fixed for every field;
// only the placement and initial text vary.
std::string editFieldTable(const ControlPlace& p, const char* text) {
    Items own = {
        {"Text", text},
        {"AcceptTabs", false},
        {"Alignment", 2},
        {"BackColor", kWhite},
        {"Border", true},
        {"Format", ""},
        {"LimitText", 0},
        {"Mask", ""},
        {"Multiline", false},
        {"Password", false},
        {"ReadOnly", false},
        {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", true},
        {"Styled", false},
        {"TextColor", kBlack},
        {"TextFont", "System"},
        {"TextSize", 24.0},
        {"Transparent", true},
        {"UseFocusRing", true},
    };
    return write(fw::items::EditField,
                 {place(p), locks(false, false), shown(), plainStyle(), unbound(), own});
}

// Default is true for every push button built here, and its font size is fixed at 12.
std::string pushButtonTable(const ControlPlace& p, const char* caption) {
    Items own = {
        {"Caption", caption},          {"Cancel", false},     {"Default", true}, {"Transparent", true},
        {"AllowAutoDeactivate", true}, {"MacButtonStyle", 0}, {"Tooltip", ""},
    };
    return write(fw::items::PushButton,
                 {place(p), locks(false, false), shown(), plainStyle(), systemFont(12.0), own});
}

// Placement, locks and visibility only; no style, font or data items.
std::string canvasTable(const ControlPlace& p) {
    Items own = {
        {"DoubleBuffer", false},  {"Transparent", true}, {"AllowAutoDeactivate", true}, {"Tooltip", ""},
        {"AllowFocusRing", true}, {"AllowFocus", false}, {"AllowTabs", false},
    };
    return write(fw::items::Canvas, {place(p), locks(false, false), shown(), own});
}

// Unlike the other controls, a label is locked left and top and is not transparent; bold,
// alignment and font size come from the caller.
std::string labelTable(const ControlPlace& p, const char* text, bool bold, std::int64_t textAlignment,
                       double fontSize) {
    Items own = {
        {"Text", text},
        {"Bold", bold},
        {"Italic", false},
        {"Underline", false},
        {"Multiline", false},
        {"Selectable", false},
        {"TextColor", kBlack},
        {"Transparent", false},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
        {"TextAlignment", textAlignment},
    };
    return write(fw::items::Label,
                 {place(p), locks(true, true), shown(), unbound(), systemFont(fontSize), own});
}

// Carries the same groups as a canvas, with only three items of its own.
std::string imageWellTable(const ControlPlace& p) {
    Items own = {
        {"Transparent", true},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
    };
    return write(fw::items::ImageWell, {place(p), locks(false, false), shown(), own});
}

} // namespace layout
