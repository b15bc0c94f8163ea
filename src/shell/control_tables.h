#pragma once

#include "framework/color.h"

#include <cstdint>
#include <string>

// Layout tables of each class in its fixed item sequence, with the values every table of that class
// carries; the callers give what differs per window or control.
namespace control_tables {

// Index of a control outside any control set: the least 32-bit value, widened.
inline constexpr std::int64_t kNoIndex = -2147483648LL;

// The items every control table gives per control. An empty parent is the window itself.
struct Place {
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

std::string window(const WindowLook& look);
std::string groupBox(const Place& p, const char* caption);
std::string listbox(const Place& p, bool enabled, bool allowAutoDeactivate);
std::string staticText(const Place& p, const char* text, bool multiline, fw::Color textColor);
std::string editField(const Place& p, const char* text);
std::string pushButton(const Place& p, const char* caption);
std::string canvas(const Place& p);
std::string imageWell(const Place& p);
std::string label(const Place& p, const char* text, bool bold, std::int64_t textAlignment, double fontSize);

} // namespace control_tables
