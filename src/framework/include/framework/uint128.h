#pragma once

#include <cstdint>

namespace fw {

// An unsigned 128-bit number in portable C++, with just what exact 64-bit cross products need: the
// full product of two 64-bit numbers, an addition, and a division by a 64-bit number.
struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static constexpr UInt128 product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t half = 0xFFFF'FFFF;
        const std::uint64_t a0 = a & half, a1 = a >> 32, b0 = b & half, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // At most three 32-bit values: no overflow.
        const std::uint64_t middle = (p00 >> 32) + (p01 & half) + (p10 & half);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & half)};
    }

    // The caller keeps the sum below 2^128.
    constexpr UInt128 operator+(std::uint64_t value) const {
        const std::uint64_t sum = low + value;
        return {high + (sum < low ? 1 : 0), sum};
    }

    // The quotient, rounded down. The divisor must exceed the high half, so that the quotient fits in
    // 64 bits. Long division one bit at a time: short, and fast enough for the few crossings a
    // drawing needs.
    constexpr std::uint64_t operator/(std::uint64_t divisor) const {
        std::uint64_t remainder = high, quotient = 0;
        for (int bit = 63; bit >= 0; --bit) {
            // The shifted remainder may need 65 bits; it is below twice the divisor all the same.
            const bool carry = (remainder >> 63) != 0;
            remainder = (remainder << 1) | ((low >> bit) & 1);
            quotient <<= 1;
            if (carry || remainder >= divisor) {
                remainder -= divisor;
                quotient |= 1;
            }
        }
        return quotient;
    }

    friend constexpr bool operator==(UInt128, UInt128) = default;
};

} // namespace fw
