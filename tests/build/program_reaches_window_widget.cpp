// Program code that reaches for a window's Qt widget: this must not compile.
#include "framework/window.h"

bool hasFrame(const fw::Window& window) {
    return window.widget() != nullptr;
}
