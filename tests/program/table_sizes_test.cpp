/*
 * Checks every layout table of the main and about windows: each stored string begins with the 0xFF
 * lead byte, holds a fixed number of bytes after it, and decodes into a fixed number of items. The
 * entries of kTableSizes drive a parameterized suite, one test per entry, named after the entry.
 */
#include "about/info_window_tables.h"
#include "framework/layout_table.h"
#include "workspace/main_window_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every table of both windows: the stored size after the lead byte, and the items it reads back.
struct TableSize {
    const char* name;
    // The table is fetched by calling this function, which hands back a reference to the stored
    // string.
    const std::string& (*table)();
    std::size_t bytes;
    std::size_t items;
};

// Turns the indexed accessor into a function with no arguments so that it fits the `table` field;
// matrixField<3> returns TEmat(3).
template <std::int64_t Index> const std::string& matrixField() {
    return main_::tables::TEmat(Index);
}

const TableSize kTableSizes[] = {
    {"Main_Window", main_::tables::Window, 379, 22},
    {"Main_GroupBox1", main_::tables::GroupBox1, 348, 26},
    {"Main_LBquell", main_::tables::LBquell, 825, 49},
    {"Main_StaticText3", main_::tables::StaticText3, 344, 26},
    {"Main_StaticText4", main_::tables::StaticText4, 343, 26},
    {"Main_LBziel", main_::tables::LBziel, 824, 49},
    {"Main_StaticText5", main_::tables::StaticText5, 384, 26},
    {"Main_StaticText6", main_::tables::StaticText6, 345, 26},
    {"Main_StaticText7", main_::tables::StaticText7, 347, 26},
    {"Main_TEmat1", matrixField<1>, 514, 40},
    {"Main_TEmat2", matrixField<2>, 514, 40},
    {"Main_TEmat3", matrixField<3>, 514, 40},
    {"Main_TEmat4", matrixField<4>, 514, 40},
    {"Main_PushButton1", main_::tables::PushButton1, 393, 29},
    {"Main_CAgraph", main_::tables::CAgraph, 309, 23},
    {"Main_Label1", main_::tables::Label1, 453, 32},
    {"Main_Label2", main_::tables::Label2, 437, 32},
    {"About_Window", WIInfo::tables::Window, 371, 22},
    {"About_PushButton1", WIInfo::tables::PushButton1, 381, 29},
    {"About_ImageWell1", WIInfo::tables::ImageWell1, 259, 19},
    {"About_Canvas1", WIInfo::tables::Canvas1, 309, 23},
    {"About_Label1", WIInfo::tables::Label1, 431, 32},
    {"About_Label2", WIInfo::tables::Label2, 430, 32},
    {"About_Label3", WIInfo::tables::Label3, 439, 32},
};

class TableSizes : public ::testing::TestWithParam<TableSize> {};

TEST_P(TableSizes, HoldItsByteCountAndParseToTheEnd) {
    const std::string& table = GetParam().table();
    // Stops the test before table[0] is read from an empty string.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(static_cast<unsigned char>(table[0]), 0xFF);
    // The lead byte is not counted, so Main_Window must be 380 characters long in all.
    EXPECT_EQ(table.size() - 1, GetParam().bytes);
    EXPECT_EQ(fw::readLayoutTable(table).size(), GetParam().items);
}

// Each entry's name becomes the test's name, as in
// BothWindows/TableSizes.HoldItsByteCountAndParseToTheEnd/Main_LBquell, so the names must stay
// unique.
INSTANTIATE_TEST_SUITE_P(BothWindows, TableSizes, ::testing::ValuesIn(kTableSizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
