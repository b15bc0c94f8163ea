/*
 * Starts the program inside the benchmark process and gives the benchmarks what returning to the
 * event loop would do. runInsideProgram parses the benchmark flags, starts the program, runs the
 * benchmarks and then the runtime's finalizers. startProgram turns each start-up failure into
 * std::runtime_error, which runInsideProgram prints before returning 1.
 */
#include "program_setup.h"

#include "quiet_offscreen.h"

#include "framework/exceptions.h"
#include "framework/picture.h"
#include "framework/runtime.h"
#include "framework/window.h"
#include "shell/startup.h"
#include "workspace/main_window.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace bench {

namespace {

std::string describe(const std::exception_ptr& failure) {
    const auto [className, message] = fw::describeException(failure);
    return className + ": " + message;
}

} // namespace

void startProgram(int argc, char** argv, char** envp) {
    fw::RuntimeInit(argc, argv, envp, nullptr);
    fw::RuntimePerformInitializers(programInitializers());
    // Failures from the initializers are held rather than raised, so they are taken and turned
    // into an exception here.
    if (auto failure = fw::RuntimeTakePendingFailure())
        throw std::runtime_error("start-up failed: " + describe(failure));
    fw::Picture::setResourcesFolder(TESSA_RESOURCES_DIR);
    try {
        fw::_RuntimeSetExceptionHelper(fw::RuntimeCreateDelegate(&fw::_CallFunctionWithExceptionHandling,
                                                                 nullptr, "( Ptr, Ptr ) as Object", 0));
        _EarlyStartup();
        fw::_RunFrameworkInitialization(fw::RuntimeCreateDelegate(&_LateStartup, nullptr, "(  )", 0));
    } catch (...) {
        throw std::runtime_error("start-up failed: " + describe(std::current_exception()));
    }
    if (!fw::_GetImplicitWindow("main.main")) throw std::runtime_error("start-up opened no main window");
    settle();
}

void setMatrix(const std::string& m1, const std::string& m2, const std::string& m3, const std::string& m4) {
    auto window = main_::main::implicitInstance();
    window->TEmat(1)->Text(m1);
    window->TEmat(2)->Text(m2);
    window->TEmat(3)->Text(m3);
    window->TEmat(4)->Text(m4);
}

void settle() {
    // processEvents does not deliver deferred deletions, so objects let go with deleteLater are
    // deleted by the second call.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int runInsideProgram(int argc, char** argv, char** envp) {
    // The last argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    quietOffscreenNotices();
    benchmark::Initialize(&argc, argv);
    // Flags the benchmark library did not consume end the run with 1 before the program is
    // started.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        startProgram(argc, argv, envp);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fw::RuntimePerformFinalizers();
    return 0;
}

} // namespace bench
