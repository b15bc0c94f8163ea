#include "framework/clip.h"

#include "framework/uint128.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fw::clip {

namespace {

enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };

int sides(Point p, const Box& box) {
    return (p.x < box.left ? Left : 0) | (p.x > box.right ? Right : 0) | (p.y < box.top ? Top : 0) |
           (p.y > box.bottom ? Bottom : 0);
}

// |to - from| for any two 64-bit values; it always fits in 64 unsigned bits.
std::uint64_t distance(std::int64_t from, std::int64_t to) {
    const auto f = static_cast<std::uint64_t>(from), t = static_cast<std::uint64_t>(to);
    return to >= from ? t - f : f - t;
}

// Sutherland–Hodgman, one box edge at a time: `inside` tells the side, `cross` the crossing point.
template <class Inside, class Cross>
std::vector<Point> clipAgainstEdge(const std::vector<Point>& corners, Inside inside, Cross cross) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Point from = corners[(i + corners.size() - 1) % corners.size()], to = corners[i];
        if (inside(to) != inside(from)) out.push_back(cross(from, to));
        if (inside(to)) out.push_back(to);
    }
    return out;
}

// Cuts a line to the square +-2^62 by Liang–Barsky on halved coordinates, whose differences stay
// finite for any two doubles (infinity counts as the largest double). An end that is cut takes the
// edge's value exactly and the other coordinate is measured from the nearer end, so the part in
// sight keeps its place; with both ends that far out it is only as precise as such magnitudes allow.
std::optional<Line> cutToReach(Line line) {
    constexpr double reach = 0x1p61; // halved
    auto half = [](double v) {
        return std::clamp(v, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()) / 2;
    };
    if (std::max(std::abs(line.x1), std::abs(line.y1)) > std::max(std::abs(line.x2), std::abs(line.y2)))
        line = {line.x2, line.y2, line.x1, line.y1};
    double x = half(line.x1), y = half(line.y1), dx = half(line.x2) - x, dy = half(line.y2) - y;

    struct Cut {
        double t;
        int axis = -1; // the coordinate that an edge fixes
        double edge = 0;
    };
    Cut start{0}, end{1};
    auto narrow = [&](int axis, double c, double d) {
        if (d == 0) return std::abs(c) <= reach;
        double enter = d > 0 ? -reach : reach;
        double tEnter = (enter - c) / d, tLeave = (-enter - c) / d;
        if (tEnter > start.t) start = {tEnter, axis, enter};
        if (tLeave < end.t) end = {tLeave, axis, -enter};
        return start.t <= end.t;
    };
    if (!narrow(0, x, dx) || !narrow(1, y, dy)) return std::nullopt;
    auto at = [&](const Cut& cut, int axis, double c, double d) {
        return std::clamp(cut.axis == axis ? cut.edge : c + cut.t * d, -reach, reach) * 2;
    };
    return Line{at(start, 0, x, dx), at(start, 1, y, dy), at(end, 0, x, dx), at(end, 1, y, dy)};
}

} // namespace

// Exact: the product of two 64-bit distances needs 128 bits, and the quotient fits in 64 again since
// `at` lies between the ends.
std::int64_t crossing(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t at) {
    const std::uint64_t along = distance(a1, at), span = distance(a1, a2), rise = distance(b1, b2);
    const std::uint64_t offset = (UInt128::product(along, rise) + span / 2) / span;
    const auto start = static_cast<std::uint64_t>(b1);
    // The result lies between b1 and b2, so the wrap-around arithmetic lands on it exactly.
    return static_cast<std::int64_t>(b2 < b1 ? start - offset : start + offset);
}

std::optional<Segment> segment(Point a, Point b, const Box& box) {
    // Each step moves an outside end onto a box edge, so a few steps settle it.
    for (int step = 0; step < 16; ++step) {
        int sa = sides(a, box), sb = sides(b, box);
        if (!(sa | sb)) return Segment{a, b};
        if (sa & sb) return std::nullopt;
        Point& p = sa ? a : b;
        Point q = sa ? b : a;
        int side = sa ? sa : sb;
        if (side & Left)
            p = {box.left, crossing(p.x, p.y, q.x, q.y, box.left)};
        else if (side & Right)
            p = {box.right, crossing(p.x, p.y, q.x, q.y, box.right)};
        else if (side & Top)
            p = {crossing(p.y, p.x, q.y, q.x, box.top), box.top};
        else
            p = {crossing(p.y, p.x, q.y, q.x, box.bottom), box.bottom};
    }
    return std::nullopt;
}

std::vector<Point> polygon(std::vector<Point> corners, const Box& box) {
    // Each pass would keep every corner of a polygon that lies inside the box, in order.
    const auto inside = [&box](Point p) {
        return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
    };
    if (std::all_of(corners.begin(), corners.end(), inside)) return corners;
    auto atX = [](std::int64_t x) {
        return [x](Point a, Point b) { return Point{x, crossing(a.x, a.y, b.x, b.y, x)}; };
    };
    auto atY = [](std::int64_t y) {
        return [y](Point a, Point b) { return Point{crossing(a.y, a.x, b.y, b.x, y), y}; };
    };
    corners = clipAgainstEdge(
        corners, [&](Point p) { return p.x >= box.left; }, atX(box.left));
    corners = clipAgainstEdge(
        corners, [&](Point p) { return p.x <= box.right; }, atX(box.right));
    corners = clipAgainstEdge(
        corners, [&](Point p) { return p.y >= box.top; }, atY(box.top));
    corners = clipAgainstEdge(
        corners, [&](Point p) { return p.y <= box.bottom; }, atY(box.bottom));
    return corners;
}

std::optional<Segment> toPixels(Line line) {
    auto fits = [](double v) { return v >= -0x1p63 && v < 0x1p63; };
    if (!(fits(line.x1) && fits(line.y1) && fits(line.x2) && fits(line.y2))) {
        auto cut = cutToReach(line);
        if (!cut) return std::nullopt;
        line = *cut;
    }
    return Segment{Point{std::llround(line.x1), std::llround(line.y1)},
                   Point{std::llround(line.x2), std::llround(line.y2)}};
}

} // namespace fw::clip
