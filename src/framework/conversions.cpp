#include "framework/conversions.h"

#include "framework/exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace fw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A rough power of ten of a decimal number that from_chars found out of range: positive means too
// large for a double, otherwise too small. Only its sign matters, so the exponent may saturate.
std::int64_t decimalMagnitude(std::string_view number) {
    std::size_t i = 0;
    std::int64_t magnitude = 0;
    bool seenNonZero = false;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        if (seenNonZero) ++magnitude;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (seenNonZero) continue;
            if (number[i] != '0')
                seenNonZero = true;
            else
                --magnitude;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        constexpr std::int64_t cap = std::int64_t{1} << 40;
        std::int64_t exponent = 0;
        for (; i < number.size() && isDigit(number[i]); ++i)
            exponent = std::min(cap, exponent * 10 + (number[i] - '0'));
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

} // namespace

double Val(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);

    bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    // from_chars takes a minus sign of its own; a second sign is no number.
    if (text.empty() || text.front() == '-' || text.front() == '+') return 0;

    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return 0;
    if (error == std::errc::result_out_of_range) {
        std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        value = decimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string Str(double value, std::string_view format) {
    if (!format.empty())
        throw UnsupportedOperationException("Str supports only the empty format, not \"" +
                                            std::string(format) + "\"");
    char buffer[32];
    // The shortest form never needs more than 24 characters.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

Color RGB(std::int64_t red, std::int64_t green, std::int64_t blue, std::int64_t alpha) {
    auto component = [](std::int64_t v, int shift) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, 255)) << shift;
    };
    return Color{component(red, 0) | component(green, 8) | component(blue, 16) | component(alpha, 24)};
}

} // namespace fw
