#include "framework/window_registry.h"

#include "framework/window.h"

#include <algorithm>
#include <mutex>

namespace fw {

namespace {

struct OpenWindows {
    // The look-up by class name does not check the thread, so any thread may scan the list while the
    // user-interface thread opens or closes a window.
    std::mutex mutex;
    std::vector<Ref<Window>> windows;
};

OpenWindows& registry() {
    static OpenWindows instance;
    return instance;
}

} // namespace

void WindowRegistry::enter(const Ref<Window>& window) {
    auto& open = registry();
    std::lock_guard lock(open.mutex);
    open.windows.push_back(window);
}

void WindowRegistry::leave(const Window* window) {
    Ref<Window> leaving; // released after the lock: it may be the last reference
    auto& open = registry();
    std::lock_guard lock(open.mutex);
    auto it = std::find_if(open.windows.begin(), open.windows.end(),
                           [&](const Ref<Window>& w) { return w.ptr() == window; });
    if (it == open.windows.end()) return;
    leaving = std::move(*it);
    open.windows.erase(it);
}

Ref<Window> WindowRegistry::newestOfClass(std::string_view className) {
    auto& open = registry();
    std::lock_guard lock(open.mutex);
    for (auto it = open.windows.rbegin(); it != open.windows.rend(); ++it)
        if ((*it)->runtimeClass().name() == className) return *it;
    return {};
}

std::vector<Ref<Window>> WindowRegistry::openWindows() {
    // Only the user-interface thread changes the list, and this runs there too.
    return registry().windows;
}

} // namespace fw
