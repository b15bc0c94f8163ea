/*
 * Bounds-checked arrays indexed from 0 to an inclusive upper bound, each stored flat in a vector.
 * Every element access goes through a private index check that raises OutOfBoundsException, and
 * the constructors refuse bounds out of range before anything is allocated.
 */
#pragma once

#include "framework/exceptions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// An array with an upper bound, indexed 0 to upper bound; an index outside raises OutOfBoundsException.
template <class T> class Array {
public:
    explicit Array(std::int64_t upperBound)
        : m_items(checkedSize(upperBound)) {}

    // An upper bound of -1 means an empty array, on which every index raises.
    std::int64_t upperBound() const { return static_cast<std::int64_t>(m_items.size()) - 1; }
    T& operator()(std::int64_t i) { return m_items[index(i)]; }
    const T& operator()(std::int64_t i) const { return m_items[index(i)]; }
    const std::vector<T>& items() const { return m_items; }

private:
    static std::size_t checkedSize(std::int64_t upperBound) {
        // -1 is accepted as the empty array; the cap of 2^30 limits the allocation to about a
        // billion elements.
        if (upperBound < -1 || upperBound > (std::int64_t{1} << 30))
            throw OutOfBoundsException("array upper bound " + std::to_string(upperBound) + " out of range");
        return static_cast<std::size_t>(upperBound + 1);
    }
    std::size_t index(std::int64_t i) const {
        if (i < 0 || i > upperBound())
            throw OutOfBoundsException("index " + std::to_string(i) + " outside 0.." +
                                       std::to_string(upperBound()));
        return static_cast<std::size_t>(i);
    }
    std::vector<T> m_items;
};

// A two-dimensional array with upper bounds in both dimensions.
template <class T> class Array2 {
public:
    Array2(std::int64_t upper1, std::int64_t upper2)
        : m_upper1(upper1)
        , m_upper2(upper2)
        , m_items(checkedSize(upper1, upper2)) {}

    // Any dimension other than 1 gives the second bound.
    std::int64_t upperBound(int dimension) const { return dimension == 1 ? m_upper1 : m_upper2; }
    T& operator()(std::int64_t i, std::int64_t j) { return m_items[index(i, j)]; }
    const T& operator()(std::int64_t i, std::int64_t j) const { return m_items[index(i, j)]; }

private:
    static std::size_t checkedSize(std::int64_t a, std::int64_t b) {
        // Unlike Array, an empty dimension (-1) is refused; each bound may reach 2^15, so at most
        // 32769 × 32769 elements.
        if (a < 0 || b < 0 || a > 1 << 15 || b > 1 << 15)
            throw OutOfBoundsException("array bounds out of range");
        return static_cast<std::size_t>((a + 1) * (b + 1));
    }
    std::size_t index(std::int64_t i, std::int64_t j) const {
        if (i < 0 || i > m_upper1 || j < 0 || j > m_upper2)
            throw OutOfBoundsException("index (" + std::to_string(i) + ", " + std::to_string(j) +
                                       ") outside (0.." + std::to_string(m_upper1) + ", 0.." +
                                       std::to_string(m_upper2) + ")");
        // Row-major layout: with upper2 = 2, element (1, 2) sits at 1 × 3 + 2 = 5.
        return static_cast<std::size_t>(i * (m_upper2 + 1) + j);
    }
    std::int64_t m_upper1, m_upper2;
    std::vector<T> m_items;
};

} // namespace fw
