#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Clipping to a box, for coordinates anywhere in the 64-bit range and, for lines given in doubles,
// beyond it. Qt rasterises in fixed point, so the drawing context hands it only what these leave.
// Crossings are exact: a far vertex does not bend the part of an edge that stays in sight.
namespace fw::clip {

// A pixel position.
struct Point {
    std::int64_t x, y;
    friend constexpr bool operator==(Point, Point) = default;
};

// Inclusive bounds.
struct Box {
    std::int64_t left, top, right, bottom;
};

struct Line {
    double x1, y1, x2, y2;
};

using Segment = std::pair<Point, Point>;

// The b coordinate where the line from (a1, b1) to (a2, b2) meets a = at, rounded to the nearest
// integer (halves away from b1). `at` lies between a1 and a2, which differ.
std::int64_t crossing(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t at);

// The part of the segment inside the box, or none (Cohen–Sutherland).
std::optional<Segment> segment(Point a, Point b, const Box& box);

// The polygon cut to the box, one edge of the box at a time (Sutherland–Hodgman).
std::vector<Point> polygon(std::vector<Point> corners, const Box& box);

// The line's ends as pixels: each coordinate rounded, halves away from zero. A line that reaches
// beyond the 64-bit range is first cut to the square of +-2^62 (its ends may come back swapped);
// none when it misses that square. No coordinate may be NaN; infinity counts as the largest double.
std::optional<Segment> toPixels(Line line);

} // namespace fw::clip
