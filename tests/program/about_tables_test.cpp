/*
 * Compares the info window's layout tables item by item with their expected contents. The window
 * table is compared with the items windowTableItems builds from its arguments. Each control table
 * is compared with the list assembled from that control's column of kControlItems. Both
 * comparisons go through expectTableItems.
 */
#include "about/info_window_tables.h"
#include "framework/layout_table.h"
#include "support/table_items.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace {

namespace tables = WIInfo::tables;

// The text colour expected for all three labels.
const fw::Color kBlack = rgb(0, 0, 0);

TEST(AboutTables, WindowTableHoldsItsValuesInOrder) {
    expectTableItems(tables::Window(), windowTableItems(238, 312, "Info", true));
}

// The six control tables side by side, one column per control in creation order; a control's
// table holds exactly the items that have a value in its column, in the order of the rows.
using Cell = std::optional<fw::PropertyValue>;
struct ItemRow {
    const char* name;
    std::array<Cell, 6> cells;
};

// An empty optional, so the loop that builds a control's expected list skips this row for that
// control.
const Cell no; // the control's table has no such item
// Each helper fixes the C++ type stored in the cell, so the expected value holds the same
// alternative as the parsed one. Integers are 64-bit, single is a float and fontUnit is an 8-bit
// unsigned value; for example, FontSize 12.0f stays a float and never becomes an integer.
Cell integer(std::int64_t v) {
    return v;
}
Cell str(const char* v) {
    return std::string(v);
}
Cell single(float v) {
    return v;
}
Cell fontUnit(std::uint8_t v) {
    return v;
}
Cell color(fw::Color v) {
    return v;
}

constexpr std::int64_t kNoIndex = -2147483648LL;
// The index of a control in no control set. All six controls carry it.
const Cell outside = integer(kNoIndex); // in no control set
// T and F are booleans. E is an item whose value is an empty string; unlike no, such an item is
// present in the table.
const Cell T = true, F = false, E = str("");

// Row order is the order the items must appear in each table. For example, PushButton1's list
// starts Bold, Cancel, Caption, Default.
const ItemRow kControlItems[] = {
    // PushButton1, ImageWell1, Canvas1, Label1, Label2, Label3
    {"Bold", {F, no, no, T, F, F}},
    {"Cancel", {F, no, no, no, no, no}},
    {"Caption", {str("OK"), no, no, no, no, no}},
    {"DataField", {no, no, no, E, E, E}},
    {"DataSource", {no, no, no, E, E, E}},
    {"Default", {T, no, no, no, no, no}},
    {"DoubleBuffer", {no, no, F, no, no, no}},
    {"Enabled", {T, T, T, T, T, T}},
    {"Height", {integer(20), integer(160), integer(50), integer(20), integer(20), integer(20)}},
    {"Index", {outside, outside, outside, outside, outside, outside}},
    {"InitialParent", {E, E, E, E, E, E}},
    {"Italic", {F, no, no, F, F, F}},
    {"Left", {integer(85), integer(39), integer(0), integer(52), integer(69), integer(85)}},
    {"LockBottom", {F, F, F, F, F, F}},
    {"LockLeft", {F, F, F, T, T, T}},
    {"LockRight", {F, F, F, F, F, F}},
    {"LockTop", {F, F, F, T, T, T}},
    {"Multiline", {no, no, no, F, F, F}},
    {"Name",
     {str("PushButton1"), str("ImageWell1"), str("Canvas1"), str("Label1"), str("Label2"), str("Label3")}},
    {"Selectable", {no, no, no, F, F, F}},
    {"TabIndex", {integer(0), integer(3), integer(5), integer(6), integer(7), integer(8)}},
    {"TabPanelIndex", {integer(0), integer(0), integer(0), integer(0), integer(0), integer(0)}},
    {"TabStop", {T, T, T, T, T, T}},
    {"Text", {no, no, no, str("Tessavorlinc"), str("Version 2.0"), str("© 2026 Tessavorlink")}},
    {"TextColor", {no, no, no, color(kBlack), color(kBlack), color(kBlack)}},
    {"Top", {integer(272), integer(57), integer(0), integer(220), integer(240), integer(292)}},
    {"Transparent", {T, T, T, F, F, F}},
    {"Underline", {F, no, no, F, F, F}},
    {"Visible", {T, T, T, T, T, T}},
    {"Width", {integer(69), integer(160), integer(100), integer(136), integer(100), integer(145)}},
    {"AllowAutoDeactivate", {T, T, T, T, T, T}},
    {"MacButtonStyle", {integer(0), no, no, no, no, no}},
    {"Tooltip", {E, E, E, E, E, E}},
    {"AllowFocusRing", {no, no, T, no, no, no}},
    {"AllowFocus", {no, no, F, no, no, no}},
    {"AllowTabs", {no, no, F, no, no, no}},
    {"TextAlignment", {no, no, no, integer(2), integer(2), integer(3)}},
    {"FontName", {str("System"), no, no, str("System"), str("System"), str("System")}},
    {"FontSize", {single(12.0f), no, no, single(16.0f), single(9.0f), single(9.0f)}},
    {"FontUnit", {fontUnit(0), no, no, fontUnit(0), fontUnit(0), fontUnit(0)}},
};

// Which table getter to read, and which column of the grid describes that table.
struct ControlColumn {
    const char* name;
    const std::string& (*table)();
    std::size_t column;
};

// Lets gtest print the control's name for a parameter in failure messages, instead of dumping its
// bytes.
void PrintTo(const ControlColumn& c, std::ostream* os) {
    *os << c.name;
}

class AboutControlTable : public ::testing::TestWithParam<ControlColumn> {};

TEST_P(AboutControlTable, HoldsExactlyItsItemsInOrder) {
    const ControlColumn& control = GetParam();
    TableItems expected;
    // Walks the rows in order and keeps only the present cells. For example, Canvas1's expected
    // list starts DoubleBuffer, Enabled, Height.
    for (const ItemRow& row : kControlItems)
        if (const Cell& cell = row.cells[control.column]) expected.emplace_back(row.name, *cell);
    expectTableItems(control.table(), expected);
}

// The column numbers follow the order of the grid's header comment, which is also the controls'
// creation order.
INSTANTIATE_TEST_SUITE_P(AllControls, AboutControlTable,
                         ::testing::Values(ControlColumn{"PushButton1", tables::PushButton1, 0},
                                           ControlColumn{"ImageWell1", tables::ImageWell1, 1},
                                           ControlColumn{"Canvas1", tables::Canvas1, 2},
                                           ControlColumn{"Label1", tables::Label1, 3},
                                           ControlColumn{"Label2", tables::Label2, 4},
                                           ControlColumn{"Label3", tables::Label3, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
