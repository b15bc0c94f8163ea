#pragma once

#include "framework/ref.h"

#include <string_view>
#include <vector>

namespace fw {

class Window;

// The open windows, oldest first, from the start of a window's construction until it has closed.
// The registry holds them: a window nobody else references stays open until it closes, and is let
// go then. Windows enter and leave on the user-interface thread.
class WindowRegistry {
public:
    static void enter(const Ref<Window>& window);
    static void leave(const Window* window);
    // The newest open window of the class of that name, or nil. From any thread.
    static Ref<Window> newestOfClass(std::string_view className);
    // On the user-interface thread only.
    static std::vector<Ref<Window>> openWindows();
};

} // namespace fw
