#pragma once

#include <string>
#include <string_view>

namespace fw {

// Test-only seam: arms a named step of the framework's road (an operation name such as
// "RuntimeNewObject", "Application._x_SetVersionData", "_RuntimeRun") to raise a RuntimeException
// the next time it runs. The program never arms it.
class FaultInjection {
public:
    static void arm(std::string_view step);
    static void disarm();
    // Called by the framework at each step; raises when the step is armed (once).
    static void point(std::string_view step);
};

} // namespace fw
