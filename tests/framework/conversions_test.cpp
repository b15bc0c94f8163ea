/*
 * Checks the framework's text-to-number and number-to-text conversions and its colour packing
 * through table-driven gtest suites. Val is expected to read only the leading number of a view,
 * after blanks and tabs. It gives 0 when there is none, and signed infinities or zeros beyond a
 * double's range. Str is expected to write text that Val reads back bit for bit, which is checked
 * on special values and on a million random bit patterns. RGB is expected to clamp each component
 * and pack the components with red lowest and alpha highest.
 */
#include "framework/conversions.h"
#include "framework/exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using namespace fw;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct ValCase {
    std::string_view text;
    double expected;
};

// Readable and stable test names, with control characters spelt out.
void PrintTo(const ValCase& c, std::ostream* out) {
    *out << '"';
    // Tab and newline become escape pairs, so a case whose text starts with them still gets a
    // printable name; every other character is written unchanged.
    for (char ch : c.text)
        *out << (ch == '\t' ? "\\t" : ch == '\n' ? "\\n" : std::string(1, ch));
    *out << '"';
}

class ValTest : public testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    double got = Val(GetParam().text);
    // Bitwise, so that -0 and +0 are told apart.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(GetParam().expected))
        << "Val(\"" << GetParam().text << "\") gave " << got;
}

// Notable rows: "\n5" gives 0 because only blanks and tabs are skipped. "1e" and "1e+" give 1,
// since an exponent with no digits is left unread. "-1e-400" underflows to a negative zero, which
// only the bitwise check tells from +0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValTest,
    testing::Values(
        // Plain numbers and their parts.
        ValCase{"42", 42}, ValCase{"-3.25", -3.25}, ValCase{"+7", 7}, ValCase{".5", 0.5}, ValCase{"5.", 5},
        ValCase{"1.5e3", 1500}, ValCase{"2E-2", 0.02}, ValCase{"1e+2", 100}, ValCase{"007", 7},
        ValCase{"-0", -0.0}, ValCase{"0.3", 0.3},
        // Blanks and tabs before, anything after.
        ValCase{"  \t 12", 12}, ValCase{"1,5", 1}, ValCase{"3abc", 3}, ValCase{"1e", 1}, ValCase{"1e+", 1},
        ValCase{"2.5.7", 2.5}, ValCase{"12 34", 12},
        // No leading number.
        ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"abc", 0}, ValCase{"-", 0}, ValCase{".", 0},
        ValCase{"e5", 0}, ValCase{"--5", 0}, ValCase{"+-5", 0}, ValCase{"- 5", 0}, ValCase{"\n5", 0},
        ValCase{"0x10", 0},
        // Beyond the range of a double.
        ValCase{"1e999", inf}, ValCase{"-1e999", -inf}, ValCase{"1e-400", 0}, ValCase{"-1e-400", -0.0},
        ValCase{"0.000001e-320", 0}, ValCase{"1e99999999999999999999999", inf},
        ValCase{"1e-99999999999999999999999", 0},
        ValCase{"4.9e-324", std::numeric_limits<double>::denorm_min()},
        ValCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        ValCase{"1.7976931348623159e308", inf},
        // What Str writes for the infinities.
        ValCase{"inf", inf}, ValCase{"-inf", -inf}, ValCase{"Infinity", inf}, ValCase{"-INF", -inf}));

TEST(Val, ReadsNotANumberInEitherSign) {
    for (std::string_view text : {"nan", "-nan", "NaN", "+nan"})
        EXPECT_TRUE(std::isnan(Val(text))) << text;
    EXPECT_TRUE(std::signbit(Val("-nan")));
}

// Each view ends before characters that would change the result if they were read: "7e5" cut to
// "7e" must give 7, not 700000, and an empty view lying over blanks must give 0.
TEST(Val, ReadsNoFurtherThanTheView) {
    std::string_view text = "12345";
    EXPECT_EQ(Val(text.substr(0, 2)), 12);
    EXPECT_EQ(Val(std::string_view("7e5", 2)), 7);
    EXPECT_EQ(Val(std::string_view("  ", 0)), 0);
}

// A 100000-digit fraction must round to the same double as the 17-character one, and 100000 nines,
// far past the largest double, must give infinity.
TEST(Val, ReadsAVeryLongNumber) {
    std::string digits = "0." + std::string(100000, '3');
    EXPECT_EQ(Val(digits), Val("0.3333333333333333"));
    EXPECT_EQ(Val(std::string(100000, '9')), inf);
}

struct StrCase {
    double value;
    std::string_view expected;
};

void PrintTo(const StrCase& c, std::ostream* out) {
    *out << c.expected;
}

class StrTest : public testing::TestWithParam<StrCase> {};

TEST_P(StrTest, WritesTheShortestText) {
    EXPECT_EQ(Str(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrTest,
                         testing::Values(StrCase{0.3, "0.3"}, StrCase{2.0, "2"}, StrCase{-0.0, "-0"},
                                         StrCase{0, "0"}, StrCase{162, "162"}, StrCase{-2.5, "-2.5"},
                                         StrCase{0.1 + 0.2, "0.30000000000000004"}, StrCase{1e21, "1e+21"},
                                         StrCase{inf, "inf"}, StrCase{-inf, "-inf"}));

TEST(Str, RefusesAFormat) {
    EXPECT_THROW(Str(1.5, "#.##"), UnsupportedOperationException);
}

// Writes x with Str, reads it back with Val and requires the same 64 bits. A NaN only has to come
// back as some NaN. ASSERT makes a mismatch fatal, which the random test checks so it can stop
// early.
void expectRoundTrip(double x) {
    double back = Val(Str(x));
    if (std::isnan(x)) {
        EXPECT_TRUE(std::isnan(back)) << Str(x);
        return;
    }
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(x))
        << "\"" << Str(x) << "\" read back as " << Str(back);
}

TEST(StrVal, SpecialValuesSurviveTheRoundTrip) {
    using L = std::numeric_limits<double>;
    for (double x : {0.0, -0.0, inf, -inf, L::quiet_NaN(), -L::quiet_NaN(), L::denorm_min(), -L::denorm_min(),
                     L::min() / 3, L::min(), L::max(), -L::max(), L::lowest(), L::epsilon(), 1 + L::epsilon(),
                     std::nextafter(1.0, 0.0), 9007199254740993.0})
        expectRoundTrip(x);
}

// A fixed seed keeps the million patterns the same on every run. Reinterpreting raw 64-bit words
// reaches subnormals, NaNs and every exponent. The first fatal mismatch ends the loop instead of
// printing a million failures.
TEST(StrVal, RandomBitPatternsSurviveTheRoundTrip) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 1'000'000; ++i) {
        expectRoundTrip(std::bit_cast<double>(random()));
        if (HasFatalFailure()) return;
    }
}

struct RgbCase {
    std::int64_t r, g, b, a;
    std::uint32_t value;
};

void PrintTo(const RgbCase& c, std::ostream* out) {
    *out << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
}

class RgbTest : public testing::TestWithParam<RgbCase> {};

TEST_P(RgbTest, PacksClampedComponents) {
    auto c = GetParam();
    EXPECT_EQ(RGB(c.r, c.g, c.b, c.a).value, c.value);
}

// Red goes in the lowest byte and alpha in the highest: 1, 2, 3, 4 gives 0x04030201. Inputs are
// clamped to 0..255, so -1, 256, 1000, -5 gives red 0, green 255, blue 255 and alpha 0, which is
// 0x00FFFF00.
INSTANTIATE_TEST_SUITE_P(Cases, RgbTest,
                         testing::Values(RgbCase{120, 120, 120, 0, 0x00787878},
                                         RgbCase{255, 0, 0, 0, 0x000000FF}, RgbCase{0, 0, 255, 0, 0x00FF0000},
                                         RgbCase{1, 2, 3, 4, 0x04030201},
                                         RgbCase{-1, 256, 1000, -5, 0x00FFFF00},
                                         RgbCase{INT64_MIN, INT64_MAX, 0, INT64_MAX, 0xFF00FF00}));

} // namespace
