/*
 * Checks the layout tables of the main window's controls, each one a string that
 * `fw::readLayoutTable` parses into an ordered list of named, typed items. Two tests check single
 * values: the carriage-return texts and the bounds of the `TEmat` control set. The main test
 * compares each whole table with an expected list. That list is built by one helper per control
 * class, which lays out the class's shared items in its order and puts in the control's own
 * `Place` and the values that differ. `kWholeTables` pairs each table function with its expected
 * list, and the parameterized suite runs `expectTableItems` over every row.
 */
#include "framework/exceptions.h"
#include "framework/layout_table.h"
#include "support/table_items.h"
#include "workspace/main_window_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

namespace tables = main_::tables;

// Scans the parsed items in order and takes the first with the given name. `std::get` throws if
// its type is not `T`. A missing item adds a failure and returns a value-initialized `T`.
template <class T> T valueOf(const std::string& table, const std::string& name) {
    for (auto& [itemName, value] : fw::readLayoutTable(table))
        if (itemName == name) return std::get<T>(value);
    ADD_FAILURE() << "no item " << name;
    return {};
}

// The lengths prove each line break is a single '\r'. The rows are nine four-character rows, one
// three-character row and nine breaks: 36 + 3 + 9 = 48. The legend is 14 + 1 + 19 = 34.
TEST(MainWindowTables, MultiLineTextsUseCarriageReturns) {
    const auto rows = valueOf<std::string>(tables::StaticText5(), "Text");
    EXPECT_EQ(rows, "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:");
    EXPECT_EQ(rows.size(), 48u);
    const auto legend = valueOf<std::string>(tables::Label1(), "Text");
    EXPECT_EQ(legend, "Original: Blau\rTransformation: Rot");
    EXPECT_EQ(legend.size(), 34u);
}

// The control set has members 1 to 4, so 0 and 5, just outside it, must throw.
TEST(MainWindowTables, MatrixFieldOutsideTheSetHasNoTable) {
    EXPECT_THROW(tables::TEmat(0), fw::OutOfBoundsException);
    EXPECT_THROW(tables::TEmat(5), fw::OutOfBoundsException);
}

// Where a control's table puts it: name, index, parent, left, top, width, height, tab index.
struct Place {
    const char* name;
    std::int64_t index;
    const char* parent;
    std::int64_t left, top, width, height, tabIndex;
};

// The smallest 32-bit integer. Every control here carries it except the `TEmat` fields, which
// carry their set index 1 to 4.
const std::int64_t kNoIndex = -2147483648LL;
const fw::Color kWhite = rgb(255, 255, 255);
const fw::Color kBlack = rgb(0, 0, 0);
const fw::Color kGrey = rgb(119, 119, 119);

// The item sequence of each class, with the values that every table of the class carries and the
// control's own values put in.

TableItems groupBox(const Place& p, const char* caption) {
    return {
        {"Bold", false},       {"Caption", caption},          {"Enabled", true},    {"Height", p.height},
        {"Index", p.index},    {"InitialParent", p.parent},   {"Italic", false},    {"Left", p.left},
        {"LockBottom", false}, {"LockLeft", false},           {"LockRight", false}, {"LockTop", false},
        {"Name", p.name},      {"TabIndex", p.tabIndex},      {"TabPanelIndex", 0}, {"TabStop", true},
        {"Top", p.top},        {"Transparent", true},         {"Underline", false}, {"Visible", true},
        {"Width", p.width},    {"AllowAutoDeactivate", true}, {"Tooltip", ""},      {"FontName", "System"},
        {"FontSize", 0.0f},    {"FontUnit", FontUnit{0}},
    };
}

// Only `Enabled` and `AllowAutoDeactivate` vary: `LBquell` is enabled without auto-deactivate, and
// `LBziel` is the other way round.
TableItems listbox(const Place& p, bool enabled, bool allowAutoDeactivate) {
    return {
        {"Bold", false},
        {"ColumnCount", 2},
        {"ColumnWidths", ""},
        {"DataField", ""},
        {"DataSource", ""},
        {"DefaultRowHeight", -1},
        {"DropIndicatorVisible", false},
        {"Enabled", enabled},
        {"FontUnit", FontUnit{0}},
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
        {"FontSize", 0.0f},
        {"AllowAutoHideScrollbars", true},
        {"AllowResizableColumns", false},
        {"AllowRowDragging", false},
        {"AllowRowReordering", false},
        {"AllowExpandableRows", false},
        {"RowSelectionType", 0},
    };
}

// Multiline text and text colour vary; `StaticText5` is the only one that is multiline and grey.
TableItems staticText(const Place& p, const char* text, bool multiline, fw::Color textColor) {
    return {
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
    };
}

// Each matrix field shares these values, among them centred-style alignment 2, text size 24.0f and
// a white background; only the place and the starting text differ.
TableItems editField(const Place& p, const char* text) {
    return {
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
        {"TextSize", 24.0f},
        {"Top", p.top},
        {"Transparent", true},
        {"Underline", false},
        {"UseFocusRing", true},
        {"Visible", true},
        {"Width", p.width},
    };
}

// Unlike the group box, the button's `FontSize` is 12.0f. The item order is the button class's
// own.
TableItems pushButton(const Place& p, const char* caption) {
    return {
        {"Bold", false},
        {"Cancel", false},
        {"Caption", caption},
        {"Default", true},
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
        {"Name", p.name},
        {"TabIndex", p.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Top", p.top},
        {"Transparent", true},
        {"Underline", false},
        {"Visible", true},
        {"Width", p.width},
        {"AllowAutoDeactivate", true},
        {"MacButtonStyle", 0},
        {"Tooltip", ""},
        {"FontName", "System"},
        {"FontSize", 12.0f},
        {"FontUnit", FontUnit{0}},
    };
}

// The canvas table holds no font or text items, only place, lock and focus items.
TableItems canvas(const Place& p) {
    return {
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
    };
}

// The label's `LockLeft` and `LockTop` are true and `Transparent` is false, unlike the other
// classes here.
TableItems label(const Place& p, const char* text, bool bold, std::int64_t textAlignment, float fontSize) {
    return {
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
        {"FontUnit", FontUnit{0}},
    };
}

// Wraps `TEmat` with a fixed index so each set member fits the row's argument-free function
// pointer; for example `matrixTable<3>` returns `TEmat(3)`.
template <std::int64_t Index> const std::string& matrixTable() {
    return tables::TEmat(Index);
}

// A table function paired with its full expected items; the label names the test instance.
struct WholeTableRow {
    const char* label;
    const std::string& (*table)();
    TableItems expected;

    friend void PrintTo(const WholeTableRow& row, std::ostream* os) { *os << row.label; }
};

// Tab indexes restart inside `GroupBox1` (0 to 6) and run 1 to 10 across the window. All four
// `TEmat` rows share the name "TEmat" and differ only in index, place and starting text.
const WholeTableRow kWholeTables[] = {
    {"Window", tables::Window, windowTableItems(630, 330, "Tessavorlink", false)},
    {"GroupBox1", tables::GroupBox1,
     groupBox({"GroupBox1", kNoIndex, "", 457, 34, 163, 230, 0}, "Koordinaten")},
    {"LBquell", tables::LBquell,
     listbox({"LBquell", kNoIndex, "GroupBox1", 486, 90, 60, 160, 0}, true, false)},
    {"StaticText3", tables::StaticText3,
     staticText({"StaticText3", kNoIndex, "GroupBox1", 490, 56, 54, 20, 1}, "Original", false, kBlack)},
    {"StaticText4", tables::StaticText4,
     staticText({"StaticText4", kNoIndex, "GroupBox1", 553, 56, 47, 20, 2}, "Transf.", false, kBlack)},
    {"LBziel", tables::LBziel, listbox({"LBziel", kNoIndex, "GroupBox1", 546, 90, 60, 160, 3}, false, true)},
    {"StaticText5", tables::StaticText5,
     staticText({"StaticText5", kNoIndex, "GroupBox1", 464, 89, 24, 165, 4},
                "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:", true, kGrey)},
    {"StaticText6", tables::StaticText6,
     staticText({"StaticText6", kNoIndex, "GroupBox1", 491, 71, 51, 20, 5}, "( x | y )", false, kBlack)},
    {"StaticText7", tables::StaticText7,
     staticText({"StaticText7", kNoIndex, "GroupBox1", 551, 71, 51, 20, 6}, "( x' | y' )", false, kBlack)},
    {"TEmat1", matrixTable<1>, editField({"TEmat", 1, "", 20, 14, 60, 40, 1}, "1")},
    {"TEmat2", matrixTable<2>, editField({"TEmat", 2, "", 82, 14, 60, 40, 2}, "0")},
    {"TEmat3", matrixTable<3>, editField({"TEmat", 3, "", 20, 56, 60, 40, 3}, "0")},
    {"TEmat4", matrixTable<4>, editField({"TEmat", 4, "", 82, 56, 60, 40, 4}, "1")},
    {"PushButton1", tables::PushButton1,
     pushButton({"PushButton1", kNoIndex, "", 20, 131, 122, 20, 5}, "Transformieren")},
    {"CAgraph", tables::CAgraph, canvas({"CAgraph", kNoIndex, "", 152, 14, 300, 300, 8})},
    {"Label1", tables::Label1,
     label({"Label1", kNoIndex, "", 32, 163, 100, 20, 9}, "Original: Blau\rTransformation: Rot", false, 0,
           9.0f)},
    {"Label2", tables::Label2,
     label({"Label2", kNoIndex, "", 20, 91, 100, 20, 10}, "Eingabe mit Punkt!", false, 0, 9.0f)},
};

// Runs one test per row of `kWholeTables`.
class MainWindowTable : public ::testing::TestWithParam<WholeTableRow> {};

// Names, order, types and values of every item: a value that a whole class shares, changed in the
// class's table, changes no byte count and would pass every narrower check.
TEST_P(MainWindowTable, HoldsExactlyItsItemsInOrder) {
    expectTableItems(GetParam().table(), GetParam().expected);
}

// Each instance is named by its row label, so a failure names the table.
INSTANTIATE_TEST_SUITE_P(AllTables, MainWindowTable, ::testing::ValuesIn(kWholeTables),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
