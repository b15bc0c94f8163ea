#include "workspace/main_window_tables.h"

#include "framework/conversions.h"
#include "framework/exceptions.h"
#include "framework/layout_table.h"

#include <array>

namespace main_::tables {

namespace {

// Index of a control that belongs to no control set: the least 32-bit value, widened.
constexpr std::int64_t kNoIndex = -2147483648LL;

// The items every control table gives per control.
struct Place {
    const char* name;
    std::int64_t index;
    const char* parent;
    std::int64_t left, top, width, height, tabIndex;
};

fw::Color white() {
    return fw::RGB(255, 255, 255);
}
fw::Color black() {
    return fw::RGB(0, 0, 0);
}

std::string groupBoxTable(const Place& p, const char* caption) {
    return fw::LayoutTable({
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

std::string listboxTable(const Place& p, bool enabled, bool allowAutoDeactivate) {
    return fw::LayoutTable({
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

std::string staticTextTable(const Place& p, const char* text, bool multiline, fw::Color textColor) {
    return fw::LayoutTable({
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

std::string editFieldTable(const Place& p, const char* text) {
    return fw::LayoutTable({
        {"AcceptTabs", false},
        {"Alignment", 2},
        {"BackColor", white()},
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
        {"TextColor", black()},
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

std::string pushButtonTable(const Place& p, const char* caption) {
    return fw::LayoutTable({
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

std::string canvasTable(const Place& p) {
    return fw::LayoutTable({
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

std::string labelTable(const Place& p, const char* text, bool bold, std::int64_t textAlignment,
                       double fontSize) {
    return fw::LayoutTable({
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
        {"TextColor", black()},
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

} // namespace

const std::string& Window() {
    static const std::string table = fw::LayoutTable({
        {"Width", 630},
        {"Height", 330},
        {"MinimumWidth", 64},
        {"MinimumHeight", 64},
        {"MaximumWidth", 32000},
        {"MaximumHeight", 32000},
        {"Type", 0},
        {"Title", "Tessavorlink"},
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
        {"HasBackgroundColor", false},
        {"BackgroundColor", white()},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    });
    return table;
}

const std::string& GroupBox1() {
    static const std::string table =
        groupBoxTable({"GroupBox1", kNoIndex, "", 457, 34, 163, 230, 0}, "Koordinaten");
    return table;
}

const std::string& LBquell() {
    static const std::string table =
        listboxTable({"LBquell", kNoIndex, "GroupBox1", 486, 90, 60, 160, 0}, true, false);
    return table;
}

const std::string& StaticText3() {
    static const std::string table = staticTextTable(
        {"StaticText3", kNoIndex, "GroupBox1", 490, 56, 54, 20, 1}, "Original", false, black());
    return table;
}

const std::string& StaticText4() {
    static const std::string table = staticTextTable(
        {"StaticText4", kNoIndex, "GroupBox1", 553, 56, 47, 20, 2}, "Transf.", false, black());
    return table;
}

const std::string& LBziel() {
    static const std::string table =
        listboxTable({"LBziel", kNoIndex, "GroupBox1", 546, 90, 60, 160, 3}, false, true);
    return table;
}

const std::string& StaticText5() {
    // The row numbers beside the lists, one per line.
    static const std::string table = staticTextTable(
        {"StaticText5", kNoIndex, "GroupBox1", 464, 89, 24, 165, 4},
        "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:", true, fw::RGB(119, 119, 119));
    return table;
}

const std::string& StaticText6() {
    static const std::string table = staticTextTable(
        {"StaticText6", kNoIndex, "GroupBox1", 491, 71, 51, 20, 5}, "( x | y )", false, black());
    return table;
}

const std::string& StaticText7() {
    static const std::string table = staticTextTable(
        {"StaticText7", kNoIndex, "GroupBox1", 551, 71, 51, 20, 6}, "( x' | y' )", false, black());
    return table;
}

const std::string& TEmat(std::int64_t index) {
    // Row by row: the identity matrix in a 2 x 2 block of 60 x 40 fields, 2 pixels apart.
    static const std::array<std::string, 4> tables = {
        editFieldTable({"TEmat", 1, "", 20, 14, 60, 40, 1}, "1"),
        editFieldTable({"TEmat", 2, "", 82, 14, 60, 40, 2}, "0"),
        editFieldTable({"TEmat", 3, "", 20, 56, 60, 40, 3}, "0"),
        editFieldTable({"TEmat", 4, "", 82, 56, 60, 40, 4}, "1"),
    };
    if (index < 1 || index > 4)
        throw fw::OutOfBoundsException("no matrix field of index " + std::to_string(index));
    return tables[static_cast<std::size_t>(index - 1)];
}

const std::string& PushButton1() {
    static const std::string table =
        pushButtonTable({"PushButton1", kNoIndex, "", 20, 131, 122, 20, 5}, "Transformieren");
    return table;
}

const std::string& CAgraph() {
    static const std::string table = canvasTable({"CAgraph", kNoIndex, "", 152, 14, 300, 300, 8});
    return table;
}

const std::string& Label1() {
    static const std::string table = labelTable({"Label1", kNoIndex, "", 32, 163, 100, 20, 9},
                                                "Original: Blau\rTransformation: Rot", false, 0, 9.0);
    return table;
}

const std::string& Label2() {
    static const std::string table =
        labelTable({"Label2", kNoIndex, "", 20, 91, 100, 20, 10}, "Eingabe mit Punkt!", false, 0, 9.0);
    return table;
}

} // namespace main_::tables
