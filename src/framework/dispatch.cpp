#include "framework/dispatch.h"

#include "framework/runtime.h"

#include <cstdio>
#include <exception>
#include <string>

namespace fw {

namespace {
ExceptionReporter& reporter() {
    static ExceptionReporter instance;
    return instance;
}
} // namespace

void setExceptionReporter(ExceptionReporter r) {
    reporter() = std::move(r);
}

void reportException(std::string_view className, std::string_view message) {
    if (reporter()) {
        try {
            reporter()(className, message);
            return;
        } catch (...) {
            // A failing reporter must not take the event loop down; fall back to stderr.
        }
    }
    std::fprintf(stderr, "Unhandled %.*s: %.*s\n", int(className.size()), className.data(),
                 int(message.size()), message.data());
}

namespace {

void runHandler(void* handler) {
    (*static_cast<const std::function<void()>*>(handler))();
}

// The helper hands back the run-time exception that the handler raised; anything else it lets pass.
bool runThroughHelper(const Delegate& helper, const std::function<void()>& handler) {
    // The helper's argument is a plain pointer; runHandler only reads through it.
    void* argument = const_cast<std::function<void()>*>(&handler);
    auto raised = helper.Invoke<Ref<Object>, void (*)(void*), void*>(&runHandler, argument);
    if (raised.isNil()) return true;
    auto caught = raised.as<ExceptionObject>();
    reportException(caught->className(), caught->message());
    return false;
}

} // namespace

bool dispatchGuarded(const std::function<void()>& handler) {
    try {
        // Held here: the handler may end the road that keeps the helper.
        if (Ref<Delegate> helper = RuntimeExceptionHelper()) return runThroughHelper(*helper, handler);
        handler();
        return true;
    } catch (...) {
        auto [className, message] = describeException(std::current_exception());
        reportException(className, message);
    }
    return false;
}

} // namespace fw
