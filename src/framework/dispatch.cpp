#include "framework/dispatch.h"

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

bool dispatchGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        auto [className, message] = describeException(std::current_exception());
        reportException(className, message);
    }
    return false;
}

} // namespace fw
