#include "framework/conversions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Str must write every double so that Val reads back the very same bits (any NaN for a NaN).
void checkRoundTrip(double x) {
    double back = fw::Val(fw::Str(x));
    bool same = std::isnan(x) ? std::isnan(back)
                              : std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(x);
    if (!same) std::abort();
}

} // namespace

// Any bytes are a text for Val, read without going past them; the number read, and the first eight
// bytes taken as a double, must survive Str and Val.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkRoundTrip(fw::Val(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        checkRoundTrip(bits);
    }
    return 0;
}
