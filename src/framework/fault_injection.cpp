#include "framework/fault_injection.h"

#include "framework/exceptions.h"

#include <mutex>
#include <optional>

namespace fw {

namespace {

struct Armed {
    std::string step;
    std::int64_t remaining; // runs of the step left until it raises, this one included
};

std::mutex armedMutex;
std::optional<Armed>& armed() {
    static std::optional<Armed> state;
    return state;
}

} // namespace

void FaultInjection::arm(std::string_view step, std::int64_t occurrence) {
    if (occurrence < 1)
        throw UnsupportedOperationException(
            "a fault is armed for the first run or a later one, not for run " + std::to_string(occurrence));
    std::lock_guard lock(armedMutex);
    armed() = Armed{std::string(step), occurrence};
}

void FaultInjection::disarm() {
    std::lock_guard lock(armedMutex);
    armed().reset();
}

void FaultInjection::point(std::string_view step) {
    {
        std::lock_guard lock(armedMutex);
        if (!armed() || armed()->step != step) return;
        if (--armed()->remaining > 0) return;
        armed().reset();
    }
    throw RuntimeException("injected failure at " + std::string(step));
}

} // namespace fw
