#pragma once

#include "framework/array.h"
#include "framework/picture.h"
#include "support/framework_access.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// Small helpers for tests that draw on pictures.

using Pixel = std::pair<int, int>;

inline fw::Ref<fw::Picture> newPicture(std::int64_t width, std::int64_t height, std::int64_t depth = 32) {
    auto picture = fw::make<fw::Picture>();
    picture->Constructor(width, height, depth);
    return picture;
}

// The pixels that are not white.
inline std::set<Pixel> paintedPixels(const QImage& image) {
    std::set<Pixel> painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) painted.emplace(x, y);
    return painted;
}

inline std::set<Pixel> paintedPixels(const fw::Picture& picture) {
    return paintedPixels(imageOf(picture));
}

// Every pixel of the rectangle between two corners, both included.
inline std::set<Pixel> pixelsFrom(int x1, int y1, int x2, int y2) {
    std::set<Pixel> pixels;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            pixels.emplace(x, y);
    return pixels;
}

// The integer-array form of a vertex list: element 0 unused, the elements from 1 on.
inline fw::Array<std::int64_t> vertexList(std::vector<std::int64_t> elements) {
    fw::Array<std::int64_t> list(static_cast<std::int64_t>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i)
        list(static_cast<std::int64_t>(i) + 1) = elements[i];
    return list;
}
