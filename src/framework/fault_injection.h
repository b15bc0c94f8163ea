#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Test-only seam: arms a named step of the framework's road (an operation name such as
// "RuntimeNewObject", "Application._x_SetVersionData", "_RuntimeRun") to raise a RuntimeException
// the n-th time it runs from now on, so that a build can be failed midway. The program never arms it.
class FaultInjection {
public:
    static void arm(std::string_view step, std::int64_t occurrence = 1);
    static void disarm();
    // Called by the framework at each step; raises when the armed step reaches its occurrence (once).
    static void point(std::string_view step);
};

} // namespace fw
