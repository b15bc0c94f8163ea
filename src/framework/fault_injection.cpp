/*
 * Lets a test make a named start-up or drawing step throw on a chosen run, and record the steps
 * that run. kSteps describes each step, indexed by its enumeration value, and a static_assert
 * checks that order. One shared Seam holds the armed fault and the optional trace under a mutex,
 * and its atomic active flag lets point and pass return without locking while neither is set. arm,
 * disarm, startTrace and takeTrace change that state; point and pass add to the trace, and point
 * throws once the armed count runs out.
 */
#include "framework/fault_injection.h"

#include "framework/exceptions.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

namespace fw {

namespace {

struct StepInfo {
    FaultStep step;
    std::string_view name;
    // False for steps that arm() refuses to make fail.
    bool canFail = true;
};

// In the enumeration's order.
constexpr std::array kSteps{
    StepInfo{FaultStep::RuntimeInit, "RuntimeInit"},
    StepInfo{FaultStep::RuntimePerformInitializers, "RuntimePerformInitializers"},
    StepInfo{FaultStep::RuntimeCreateDelegate, "RuntimeCreateDelegate"},
    StepInfo{FaultStep::RuntimeSetExceptionHelper, "_RuntimeSetExceptionHelper"},
    StepInfo{FaultStep::ApplicationSetSupportsHiDPI, "Application._SetSupportsHiDPI"},
    StepInfo{FaultStep::RuntimeRegisterClasses, "RuntimeRegisterClasses"},
    StepInfo{FaultStep::RuntimeBindPlugins, "RuntimeBindPlugins"},
    StepInfo{FaultStep::RuntimeNewObject, "RuntimeNewObject"},
    StepInfo{FaultStep::ApplicationSetVersionData, "Application._x_SetVersionData"},
    StepInfo{FaultStep::ApplicationSanityCheckWDDM, "Application._SanityCheckWDDM"},
    StepInfo{FaultStep::MenuItemAddMenu, "MenuItem.AddMenu"},
    StepInfo{FaultStep::ApplicationMenuBarSet, "Application.MenuBar.Set"},
    StepInfo{FaultStep::RuntimeRegisterAppObject, "_RuntimeRegisterAppObject"},
    StepInfo{FaultStep::DesktopColorPickerClose, "DesktopColorPicker.Close"},
    StepInfo{FaultStep::ApplicationAddMenuHandler, "Application._AddMenuHandler"},
    StepInfo{FaultStep::RunFrameworkInitialization, "_RunFrameworkInitialization"},
    StepInfo{FaultStep::RunFrameworkInitializationCallback, "_RunFrameworkInitialization.callback"},
    StepInfo{FaultStep::RuntimeRun, "_RuntimeRun"},
    StepInfo{FaultStep::UnhandledException, "_UnhandledException"},
    StepInfo{FaultStep::RuntimePerformFinalizers, "RuntimePerformFinalizers", false},
    StepInfo{FaultStep::RuntimeExit, "RuntimeExit", false},
    StepInfo{FaultStep::GraphicsDrawPolygon, "Graphics.DrawPolygon"},
};

constexpr bool stepsInOrder() {
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        if (static_cast<std::size_t>(kSteps[i].step) != i) return false;
    return true;
}
static_assert(stepsInOrder() && kSteps.back().step == FaultStep::GraphicsDrawPolygon,
              "every step has its entry, in the enumeration's order");

// at() throws std::out_of_range for a value beyond the table rather than reading past it.
const StepInfo& info(FaultStep step) {
    return kSteps.at(static_cast<std::size_t>(step));
}

struct Armed {
    FaultStep step;
    // Arming for run 3 counts the runs down to 2 and then 1, and the third run reaches 0 and
    // throws.
    std::int64_t remaining; // runs of the step left until it raises, this one included
};

struct Seam {
    // A test may arm the seam or read its trace from a thread of its own.
    std::mutex mutex;
    std::optional<Armed> armed;
    std::optional<std::vector<std::string>> trace;
    // Whether a step needs to look at all: the framework's hot paths pass points too.
    std::atomic<bool> active = false;

    // Called under the mutex after each change; point and pass read the flag without the lock.
    void updateActive() { active = armed.has_value() || trace.has_value(); }
};

Seam& seam() {
    static Seam instance;
    return instance;
}

void record(Seam& s, FaultStep step, std::string_view detail) {
    if (!s.trace) return;
    std::string entry(stepName(step));
    // With a detail the entry reads as the step's name, a space and then the detail.
    if (!detail.empty()) entry.append(" ").append(detail);
    s.trace->push_back(std::move(entry));
}

} // namespace

std::string_view stepName(FaultStep step) {
    return info(step).name;
}

void FaultInjection::arm(FaultStep step, std::int64_t occurrence) {
    if (!info(step).canFail)
        throw UnsupportedOperationException(std::string(stepName(step)) + " cannot be made to fail");
    // Run 0 and negative runs are rejected, because the count is decremented before it is tested.
    if (occurrence < 1)
        throw UnsupportedOperationException(
            "a fault is armed for the first run or a later one, not for run " + std::to_string(occurrence));
    auto& s = seam();
    std::lock_guard lock(s.mutex);
    // Replaces any fault armed earlier, and the count starts afresh.
    s.armed = Armed{step, occurrence};
    s.updateActive();
}

void FaultInjection::disarm() {
    auto& s = seam();
    std::lock_guard lock(s.mutex);
    s.armed.reset();
    s.updateActive();
}

void FaultInjection::point(FaultStep step, std::string_view detail) {
    auto& s = seam();
    if (!s.active) return;
    {
        std::lock_guard lock(s.mutex);
        // Recorded before the armed check, so the run that fails also appears in the trace.
        record(s, step, detail);
        if (!s.armed || s.armed->step != step) return;
        if (--s.armed->remaining > 0) return;
        // Disarmed before throwing, so the fault is raised once and later runs of the step pass.
        s.armed.reset();
        s.updateActive();
    }
    // Thrown outside the locked block, so the mutex is released before the exception leaves.
    throw RuntimeException("injected failure at " + std::string(stepName(step)));
}

void FaultInjection::pass(FaultStep step) {
    auto& s = seam();
    if (!s.active) return;
    std::lock_guard lock(s.mutex);
    // Only recorded; pass never throws, even for an armed step.
    record(s, step, {});
}

void FaultInjection::startTrace() {
    auto& s = seam();
    std::lock_guard lock(s.mutex);
    // Starts an empty trace and drops any earlier one that was not taken.
    s.trace.emplace();
    s.updateActive();
}

std::vector<std::string> FaultInjection::takeTrace() {
    auto& s = seam();
    std::lock_guard lock(s.mutex);
    // Gives an empty list when no trace was started, and ends tracing.
    std::vector<std::string> taken = std::move(s.trace).value_or(std::vector<std::string>{});
    s.trace.reset();
    s.updateActive();
    return taken;
}

} // namespace fw
