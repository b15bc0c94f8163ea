#include "framework/fault_injection.h"

#include "framework/exceptions.h"

#include <mutex>
#include <optional>

namespace fw {

namespace {
std::mutex armedMutex;
std::optional<std::string>& armedStep() {
    static std::optional<std::string> step;
    return step;
}
} // namespace

void FaultInjection::arm(std::string_view step) {
    std::lock_guard lock(armedMutex);
    armedStep() = std::string(step);
}

void FaultInjection::disarm() {
    std::lock_guard lock(armedMutex);
    armedStep().reset();
}

void FaultInjection::point(std::string_view step) {
    {
        std::lock_guard lock(armedMutex);
        if (!armedStep() || *armedStep() != step) return;
        armedStep().reset();
    }
    throw RuntimeException("injected failure at " + std::string(step));
}

} // namespace fw
