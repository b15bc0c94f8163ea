#pragma once

#include "framework/color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Reads the leading number of a text: optional blanks, sign, digits, decimal point, exponent; what
// follows is ignored, and a text without a leading number gives 0. The decimal separator is always
// the point, whatever the system locale. Reads every text that Str writes, "inf", "-inf" and "nan"
// included.
double Val(std::string_view text);

// The text of a number. With the empty format: the shortest text that Val reads back as the very
// same double (so -0, infinities and NaN survive the round trip).
std::string Str(double value, std::string_view format = "");

// A colour value from its components 0 to 255 (out-of-range components are clamped).
Color RGB(std::int64_t red, std::int64_t green, std::int64_t blue, std::int64_t alpha = 0);

} // namespace fw
