#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The steps of the framework where a fault can be injected, and that a trace records.
enum class FaultStep {
    RuntimeInit,
    RuntimePerformInitializers,
    RuntimeCreateDelegate,
    RuntimeSetExceptionHelper,
    ApplicationSetSupportsHiDPI,
    RuntimeRegisterClasses,
    RuntimeBindPlugins,
    RuntimeNewObject,
    ApplicationSetVersionData,
    ApplicationSanityCheckWDDM,
    MenuItemAddMenu,
    ApplicationMenuBarSet,
    RuntimeRegisterAppObject,
    DesktopColorPickerClose,
    ApplicationAddMenuHandler,
    RunFrameworkInitialization,
    RunFrameworkInitializationCallback,
    RuntimeRun,
    UnhandledException,
    RuntimePerformFinalizers, // traced only: shut-down cannot fail
    RuntimeExit,              // traced only
    GraphicsDrawPolygon,
};

// The operation's name as the framework's callers know it ("Application._x_SetVersionData").
std::string_view stepName(FaultStep step);

// Test-only seam: arms a step to raise a RuntimeException the n-th time it runs from now on, so
// that a build can be failed midway; and records the steps passed, so that a test can check their
// order. The program never arms it nor records.
class FaultInjection {
public:
    // A step that cannot fail raises UnsupportedOperationException instead of being armed.
    static void arm(FaultStep step, std::int64_t occurrence = 1);
    static void disarm();

    // Called by the framework at each step; raises when the armed step reaches its occurrence (once).
    // `detail` tells apart the runs of a step in a trace (the class allocated, say).
    static void point(FaultStep step, std::string_view detail = {});
    // Called at the steps that cannot fail: only traced.
    static void pass(FaultStep step);

    // Records every step passed from now on, as "name" or "name detail", until the trace is taken.
    static void startTrace();
    static std::vector<std::string> takeTrace();
};

} // namespace fw
