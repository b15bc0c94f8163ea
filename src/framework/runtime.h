#pragma once

#include "framework/delegate.h"

#include <exception>
#include <span>
#include <string_view>

namespace fw {

// One entry of an ordered initialiser table.
struct Initializer {
    std::string_view name;
    void (*run)();
};

// An entry point of a plug-in, bound by name at start-up.
struct PluginEntry {
    std::string_view entryName;
    std::string_view pluginId;
    std::string_view libraryFile;
    void* address = nullptr;
};

// The runtime road, in the order a program calls it:
void RuntimeInit(int argc, char** argv, char** envp, char** apple);
// Runs the framework's own initialisers, then the program's, once each, in order. A failure stops
// the table and stays pending for _Main (RuntimePendingFailure).
void RuntimePerformInitializers(std::span<const Initializer> programInitializers);
std::exception_ptr RuntimeTakePendingFailure();
void _RuntimeSetExceptionHelper(const Ref<Delegate>& helper);
// The framework's runtime class registration (boxed values, exceptions, message dialog, ...).
void RuntimeRegisterClasses();
// Binds every entry of the table to the framework's plug-in entry points; a missing entry raises
// PluginBindingException.
void RuntimeBindPlugins(std::span<PluginEntry> table);
// Completes the framework's set-up and calls `lateStartup` (a delegate taking and returning nothing)
// exactly once; a failure of the callback passes back out.
void _RunFrameworkInitialization(const Ref<Delegate>& lateStartup);
// The event loop, until the application quits. A failure still pending then is rethrown.
void _RuntimeRun();
// Ends the event loop (the Quit item's action).
void RuntimeQuit();
// The unhandled-exception report: class and message on standard error, and a message box when a
// display is up. Marks the run as failed.
void _UnhandledException(std::exception_ptr failure);
void RuntimePerformFinalizers();
// The exit status: 0 after a normal quit, 1 after a report.
int RuntimeExit();

// The exception helper the framework installs: runs routine(arg) and returns the run-time
// exception it raised, or nil.
Ref<Object> _CallFunctionWithExceptionHandling(void (*routine)(void*), void* argument);

} // namespace fw
