#pragma once

#include <cstdint>

namespace fw {

// A colour value: the low three bytes hold red, green and blue (red lowest), the top byte alpha.
struct Color {
    std::uint32_t value = 0;

    constexpr std::uint8_t red() const { return value & 0xFF; }
    constexpr std::uint8_t green() const { return (value >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (value >> 16) & 0xFF; }
    constexpr std::uint8_t alpha() const { return (value >> 24) & 0xFF; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace fw
