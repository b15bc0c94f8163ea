#pragma once

#include "detail/internal.h"

#include "framework/color.h"

#include <cstdint>
#include <string>

namespace fw::detail {

// What a window's table says about its frame. Width and Height are the content area's.
struct WindowSettings {
    std::string title;
    std::int64_t width = 600, height = 400;
    std::int64_t minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
    bool resizeable = true, closeButton = true, maximizeButton = true, minimizeButton = true;
    bool hasBackground = false;
    Color background{0xFFFFFF};
};

} // namespace fw::detail
