#include "framework/focus_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace {

// An entry by name. Its container is named too: "" is the window, a name no entry bears stands for
// a position past the list's end.
struct Row {
    const char* name;
    const char* container;
    std::int64_t tabIndex;
};

struct OrderCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<std::string> order;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<FocusEntry> entries(const std::vector<Row>& rows) {
    std::vector<FocusEntry> result;
    for (const Row& row : rows) {
        const std::string container = row.container;
        auto named =
            std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == container; });
        const std::size_t position = container.empty()     ? FocusEntry::kWindow
                                     : named == rows.end() ? rows.size() + 7
                                                           : std::size_t(named - rows.begin());
        result.push_back({position, row.tabIndex});
    }
    return result;
}

class FocusOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FocusOrderTest, FollowsTabIndexWithinEachContainer) {
    const OrderCase& c = GetParam();
    std::vector<std::string> names;
    for (std::size_t position : focusOrder(entries(c.rows)))
        names.push_back(c.rows.at(position).name);
    EXPECT_EQ(names, c.order);
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

const OrderCase kCases[] = {
    {"Nothing", {}, {}},
    {"TabIndexOutranksListOrder", {{"C", "", 2}, {"A", "", 0}, {"B", "", 1}}, {"A", "B", "C"}},
    {"TiesKeepListOrder", {{"X", "", 1}, {"Y", "", 0}, {"Z", "", 1}}, {"Y", "X", "Z"}},
    {"ExtremeTabIndexes",
     {{"Max", "", kHighest}, {"Zero", "", 0}, {"Min", "", kLowest}},
     {"Min", "Zero", "Max"}},
    {"AContainerIsFollowedByItsOwnEntries",
     {{"After", "", 2}, {"Box", "", 1}, {"InnerB", "Box", 2}, {"InnerA", "Box", 1}, {"Before", "", 0}},
     {"Before", "Box", "InnerA", "InnerB", "After"}},
    {"AContainerListedAfterItsEntriesStillLeadsThem",
     {{"InnerB", "Box", 1}, {"InnerA", "Box", 0}, {"Last", "", 1}, {"Box", "", 0}},
     {"Box", "InnerA", "InnerB", "Last"}},
    {"NestedContainersNumberTheirOwnEntries",
     {{"Outer", "", 0},
      {"Top", "", 1},
      {"OuterLast", "Outer", 2},
      {"Inner", "Outer", 1},
      {"InnerOnly", "Inner", 0},
      {"OuterFirst", "Outer", 0}},
     {"Outer", "OuterFirst", "Inner", "InnerOnly", "OuterLast", "Top"}},
    {"EntriesTheWindowDoesNotReachAreLeftOut",
     {{"Kept", "", 0},
      {"Stray", "Nowhere", 0},
      {"Self", "Self", 0},
      {"LoopA", "LoopB", 0},
      {"LoopB", "LoopA", 0},
      {"InLoop", "LoopA", 0},
      {"InStray", "Stray", 0}},
     {"Kept"}},
};

INSTANTIATE_TEST_SUITE_P(Entries, FocusOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ties among many entries: a sort that keeps ties in order only for short lists (as plain sorts do up
// to 16 or so elements) reorders these. Entry 0 is a container holding every third entry; the
// TabIndexes take four values, counting down, so that each value recurs all through the list.
class FocusOrderTies : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FocusOrderTies, KeepListOrderAtAnySize) {
    const std::size_t count = GetParam();
    std::vector<FocusEntry> list(count);
    for (std::size_t i = 1; i < count; ++i)
        list[i] = {i % 3 == 0 ? 0 : FocusEntry::kWindow, std::int64_t(3 - i % 4)};

    // A container's entries by TabIndex, ties in list order.
    auto byTabIndex = [&](std::size_t container) {
        std::vector<std::size_t> entries;
        for (std::int64_t value = 0; value <= 3; ++value)
            for (std::size_t i = 0; i < count; ++i)
                if (list[i].container == container && list[i].tabIndex == value) entries.push_back(i);
        return entries;
    };
    std::vector<std::size_t> expected;
    for (std::size_t entry : byTabIndex(FocusEntry::kWindow)) {
        expected.push_back(entry);
        if (entry == 0) std::ranges::copy(byTabIndex(0), std::back_inserter(expected));
    }
    ASSERT_EQ(expected.size(), count);
    EXPECT_EQ(focusOrder(list), expected);
}

// The main window's sixteen controls, one more, and lists well past any window.
INSTANTIATE_TEST_SUITE_P(Sizes, FocusOrderTies, ::testing::Values(16, 17, 33, 100, 1000));

TEST(FocusOrder, NestsAsDeepAsTheContainersGo) {
    // Each entry lies in the one before it: a chain far deeper than any window, walked in list order.
    constexpr std::size_t depth = 200'000;
    std::vector<FocusEntry> chain(depth);
    for (std::size_t i = 1; i < depth; ++i)
        chain[i].container = i - 1;
    const auto order = focusOrder(chain);
    ASSERT_EQ(order.size(), depth);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

} // namespace
