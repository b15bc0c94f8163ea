#pragma once

#include "framework/color.h"

#include <cstdint>
#include <string>

// The layout tables of this program's windows and controls: what every table of a class carries
// here, with what differs per window or control given by the caller.
namespace layout {

// Index of a control outside any control set: the least 32-bit value, widened.
inline constexpr std::int64_t kNoControlSetIndex = -2147483648LL;

// The items every control table gives per control. An empty parent is the window itself.
struct ControlPlace {
    const char* name;
    std::int64_t index;
    const char* parent;
    std::int64_t left, top, width, height, tabIndex;
};

struct WindowLook {
    std::int64_t width, height;
    const char* title;
    bool hasBackgroundColor;
};

std::string windowTable(const WindowLook& look);
std::string groupBoxTable(const ControlPlace& p, const char* caption);
std::string listboxTable(const ControlPlace& p, bool enabled, bool allowAutoDeactivate);
std::string staticTextTable(const ControlPlace& p, const char* text, bool multiline, fw::Color textColor);
std::string editFieldTable(const ControlPlace& p, const char* text);
std::string pushButtonTable(const ControlPlace& p, const char* caption);
std::string canvasTable(const ControlPlace& p);
std::string imageWellTable(const ControlPlace& p);
std::string labelTable(const ControlPlace& p, const char* text, bool bold, std::int64_t textAlignment,
                       double fontSize);

} // namespace layout
