/*
 * Tests the exact integer geometry in clip. Its parts are a 128-bit unsigned helper that
 * multiplies two 64-bit values, adds and divides, and crossing, which finds the rounded second
 * coordinate of a line at a given first coordinate. The others are segment and polygon clipping to
 * the box from (0, 0) to (9, 9), and toPixels, which rounds a line in doubles to integer ends
 * within plus or minus 2^62. Each part has parameterised cases with worked values. Where the
 * compiler has __int128, crossing is also compared on random lines with a native 128-bit version.
 */
#include "framework/clip.h"
#include "framework/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

using namespace fw;
using clip::Box;
using clip::Point;
using clip::Segment;

namespace fw::clip {
// Declared in the clip namespace so that GoogleTest finds it by argument-dependent lookup and
// prints failing points as (x, y).
void PrintTo(Point p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
} // namespace fw::clip

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
// 2^62; toPixels cuts far lines to this distance, as the pixel cases show.
constexpr std::int64_t kReach = std::int64_t{1} << 62;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Both corners lie inside the box: clipped cases end at 0 and 9.
constexpr Box kBox{0, 0, 9, 9};

// The 128-bit helper

struct WideCase {
    std::uint64_t a, b, add, divisor;
    // High half first: {1, 0} is 2^64 and {0, 42} is 42.
    UInt128 product;
    std::uint64_t quotient; // of (a * b + add) / divisor
};

void PrintTo(const WideCase& c, std::ostream* out) {
    *out << "(" << c.a << " * " << c.b << " + " << c.add << ") / " << c.divisor;
}

class UInt128Arithmetic : public testing::TestWithParam<WideCase> {};

TEST_P(UInt128Arithmetic, MultipliesAddsAndDividesExactly) {
    const WideCase& c = GetParam();
    EXPECT_EQ(UInt128::product(c.a, c.b), c.product);
    EXPECT_EQ((UInt128::product(c.a, c.b) + c.add) / c.divisor, c.quotient);
}

// With 6, 7, 2 and 4: 6 * 7 = 42, plus 2 is 44, and divided by 4 that is 11. 2^32 squared is 2^64,
// and 2^64 / 3 is 0x5555'5555'5555'5555 with remainder 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, UInt128Arithmetic,
    testing::Values(
        WideCase{0, kAll, 0, 1, {0, 0}, 0}, WideCase{6, 7, 2, 4, {0, 42}, 11},
        // Carries between the 32-bit halves and into the high half.
        WideCase{0xFFFF'FFFF, 0xFFFF'FFFF, 0, 0xFFFF'FFFF, {0, 0xFFFF'FFFE'0000'0001}, 0xFFFF'FFFF},
        WideCase{std::uint64_t{1} << 32, std::uint64_t{1} << 32, 0, 3, {1, 0}, 0x5555'5555'5555'5555},
        WideCase{kAll, kAll, 0, kAll, {kAll - 1, 1}, kAll},
        // Just below the next multiple of the divisor: rounded down.
        WideCase{kAll, kAll, kAll - 1, kAll, {kAll - 1, 1}, kAll},
        // The addition carries into the high half.
        WideCase{kAll, 2, kAll, kAll, {1, kAll - 1}, 3},
        // A quotient that needs all 64 bits, with a 65-bit remainder along the way.
        WideCase{kAll, kAll - 1, 0, kAll, {kAll - 2, 2}, kAll - 1}));

// Crossings

struct CrossingCase {
    // The line runs from (a1, b1) to (a2, b2); expected is its b at a = at.
    std::int64_t a1, b1, a2, b2, at, expected;
};

void PrintTo(const CrossingCase& c, std::ostream* out) {
    *out << "(" << c.a1 << ", " << c.b1 << ") to (" << c.a2 << ", " << c.b2 << ") at " << c.at;
}

class Crossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(Crossing, IsExactAndRounded) {
    const CrossingCase& c = GetParam();
    EXPECT_EQ(clip::crossing(c.a1, c.b1, c.a2, c.b2, c.at), c.expected);
}

// From (0, 0) to (3, 1), a = 1 gives 1/3, rounded to 0, and a = 2 gives 2/3, rounded to 1. From
// (10, 5) back to (0, 0) at 5, the offset 2.5 rounds to 3 and is taken from 5, giving 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crossing,
    testing::Values(CrossingCase{0, 0, 10, 10, 5, 5}, CrossingCase{0, 0, 3, 1, 1, 0},
                    CrossingCase{0, 0, 3, 1, 2, 1},
                    // Halves round away from the first end, whichever way the line runs.
                    CrossingCase{0, 0, 10, 5, 5, 3}, CrossingCase{0, 0, 10, -5, 5, -3},
                    CrossingCase{10, 5, 0, 0, 5, 2},
                    // The ends themselves.
                    CrossingCase{-4, 7, 6, -9, -4, 7}, CrossingCase{kMin, 7, kMax, -7, kMax, -7},
                    // Across the whole 64-bit range, where a double would be off by thousands.
                    CrossingCase{kMin, kMin, kMax, kMax, 0, 0}, CrossingCase{kMin, kMax, kMax, kMin, 0, -1},
                    CrossingCase{kMin, 0, kMax, 1, 0, 1}, CrossingCase{0, 5, kMax, kMax, 1, 6},
                    CrossingCase{kMax, 0, kMin, kMin, 3, kMin / 2 + 2}));

#ifdef __SIZEOF_INT128__
// The crossing with the compiler's own 128-bit integers, where it has them.
std::int64_t crossingOracle(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2,
                            std::int64_t at) {
    using Wide = __int128;
    // Every difference of two 64-bit values fits in __int128 with a magnitude of at most 2^64 - 1,
    // so along * rise + span / 2 stays below 2^128.
    auto magnitude = [](Wide v) { return static_cast<unsigned __int128>(v < 0 ? -v : v); };
    auto along = magnitude(Wide(at) - a1), span = magnitude(Wide(a2) - a1), rise = magnitude(Wide(b2) - b1);
    // Adding half the span before dividing rounds the offset's magnitude half up; the sign comes
    // back from the direction of b on the next line.
    auto offset = static_cast<Wide>((along * rise + span / 2) / span);
    return static_cast<std::int64_t>(b2 < b1 ? b1 - offset : b1 + offset);
}

// Small, middling, huge and extreme values alike.
std::int64_t anyCoordinate(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    switch (bits % 4) {
    case 0:
        return std::int64_t(random() % 2001) - 1000;
    case 1:
        return (bits & 16) ? kMax - std::int64_t(random() % 4) : kMin + std::int64_t(random() % 4);
    case 2:
        return std::int64_t(random() >> (random() % 64)) * ((bits & 16) ? 1 : -1);
    default:
        return std::int64_t(random());
    }
}

TEST(Crossing, AgreesWithNative128BitArithmetic) {
    // A fixed seed makes every run test the same lines.
    std::mt19937_64 random(2024);
    for (int i = 0; i < 200'000; ++i) {
        std::int64_t a1 = anyCoordinate(random), a2 = anyCoordinate(random);
        // Equal first coordinates leave no span to divide by.
        if (a1 == a2) continue;
        const std::int64_t b1 = anyCoordinate(random), b2 = anyCoordinate(random);
        const auto low = std::min(a1, a2);
        // max - min + 1 can reach 2^64, so the width is taken in 128 bits; at is then drawn from
        // low to the higher end inclusive.
        const auto width = static_cast<unsigned __int128>(__int128(std::max(a1, a2)) - low) + 1;
        const auto at = static_cast<std::int64_t>(low + __int128(random() % width));
        ASSERT_EQ(clip::crossing(a1, b1, a2, b2, at), crossingOracle(a1, b1, a2, b2, at))
            << "(" << a1 << ", " << b1 << ") to (" << a2 << ", " << b2 << ") at " << at;
    }
}
#endif

// Segments

struct SegmentCase {
    Point a, b;
    // No value when nothing of the segment lies in the box.
    std::optional<Segment> expected;
};

void PrintTo(const SegmentCase& c, std::ostream* out) {
    *out << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << ")";
}

class SegmentClip : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentClip, KeepsThePartInTheBox) {
    EXPECT_EQ(clip::segment(GetParam().a, GetParam().b, kBox), GetParam().expected);
}

constexpr std::int64_t kFar = std::int64_t{1} << 60;

// (-10, 5) to (5, 5) enters the box at x = 0. A single point is kept when it is inside and dropped
// at (3, 10), outside at y = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentClip,
    testing::Values(SegmentCase{{1, 2}, {7, 8}, Segment{{1, 2}, {7, 8}}},
                    SegmentCase{{3, 3}, {3, 3}, Segment{{3, 3}, {3, 3}}}, SegmentCase{{3, 10}, {3, 10}, {}},
                    SegmentCase{{-10, 5}, {5, 5}, Segment{{0, 5}, {5, 5}}},
                    SegmentCase{{-10, -10}, {20, 20}, Segment{{0, 0}, {9, 9}}},
                    // Outside on one side, and past a corner.
                    SegmentCase{{-5, 1}, {-1, 8}, {}}, SegmentCase{{-5, 3}, {3, -5}, {}},
                    // Far and extreme ends.
                    SegmentCase{{kMin, 4}, {kMax, 4}, Segment{{0, 4}, {9, 4}}},
                    SegmentCase{{kMin, kMin}, {kMax, kMax}, Segment{{0, 0}, {9, 9}}},
                    SegmentCase{{kMax, kMax}, {kMax, kMin}, {}},
                    // x = 2 + y / 5 from ends 10^18 away keeps its place: x 2 at the top, 3.8 at the bottom.
                    SegmentCase{{2 - kFar, -5 * kFar}, {2 + kFar, 5 * kFar}, Segment{{2, 0}, {4, 9}}}));

// Polygons

struct PolygonCase {
    const char* name;
    std::vector<Point> corners, expected;
};

class PolygonClip : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonClip, KeepsThePartInTheBox) {
    EXPECT_EQ(clip::polygon(GetParam().corners, kBox), GetParam().expected);
}

// The whole box, with its corners in the order clip::polygon gives them. Polygons are compared as
// vectors, so the first corner and the direction count too.
const std::vector<Point> kWholeBox = {{0, 9}, {0, 0}, {9, 0}, {9, 9}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonClip,
    testing::Values(
        PolygonCase{"Empty", {}, {}},
        PolygonCase{"Inside", {{1, 1}, {8, 1}, {1, 8}}, {{1, 1}, {8, 1}, {1, 8}}},
        PolygonCase{"Outside", {{20, 20}, {30, 20}, {20, 30}}, {}},
        // The edge y = x + 6 cut at x = 0 and y = 9.
        PolygonCase{"TwoCutCorners", {{-4, 2}, {6, 2}, {6, 12}}, {{3, 9}, {0, 6}, {0, 2}, {6, 2}, {6, 9}}},
        PolygonCase{"Covering", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, kWholeBox},
        PolygonCase{"Extreme", {{kMin, kMin}, {kMax, kMin}, {0, kMax}}, kWholeBox}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines in doubles to pixels

struct PixelsCase {
    // Ends in doubles, which may be infinite or far beyond the 64-bit range.
    clip::Line line;
    std::optional<Segment> expected;
};

void PrintTo(const PixelsCase& c, std::ostream* out) {
    *out << "(" << c.line.x1 << ", " << c.line.y1 << ") to (" << c.line.x2 << ", " << c.line.y2 << ")";
}

class LineToPixels : public testing::TestWithParam<PixelsCase> {};

TEST_P(LineToPixels, RoundsAndCutsToTheReach) {
    EXPECT_EQ(clip::toPixels(GetParam().line), GetParam().expected);
}

// Halves round away from zero here: 0.5 gives 1 and -0.5 gives -1, while 2.4 and 2.6 give 2 and 3.
// In the two cases whose first end has the larger x, the expected segment lists the lower-x end
// first. A line that lies wholly beyond the reach, as y = 1e300 does, gives no segment.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineToPixels,
    testing::Values(PixelsCase{{0.5, -0.5, 2.4, 2.6}, Segment{{1, -1}, {2, 3}}},
                    // Within the 64-bit range: rounded only.
                    PixelsCase{{-0x1p63, 0, 0x1p63 - 1024, 0}, Segment{{kMin, 0}, {kMax - 1023, 0}}},
                    // Beyond it: cut to the reach, the part in sight unmoved.
                    PixelsCase{{-1e308, 5, 1e308, 5}, Segment{{-kReach, 5}, {kReach, 5}}},
                    PixelsCase{{-kInf, 5, kInf, 5}, Segment{{-kReach, 5}, {kReach, 5}}},
                    PixelsCase{{7, -kInf, 7, kInf}, Segment{{7, -kReach}, {7, kReach}}},
                    PixelsCase{{0x1p63, 0, 0, 0}, Segment{{0, 0}, {kReach, 0}}},
                    PixelsCase{{1e300, 3, -3, 3}, Segment{{-3, 3}, {kReach, 3}}},
                    PixelsCase{{-1e300, 1e300, 1e300, 1e300}, std::nullopt}));

} // namespace
