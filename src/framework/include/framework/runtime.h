#pragma once

#include "framework/delegate.h"
#include "framework/plugin_binding.h"

#include <exception>
#include <span>
#include <string>
#include <string_view>

namespace fw {

// One entry of an ordered initialiser table.
struct Initializer {
    std::string_view name;
    void (*run)();
};

// The runtime road, in the order a program calls it. RuntimeInit starts a new road (creating the
// QApplication if there is none); its own failure stays pending instead of escaping the entry routine.
// A platform that cannot start ends the process instead, since Qt can go no further: a display that
// cannot be opened, a platform plug-in that does not load or start, or any fatal message of Qt's
// until _RunFrameworkInitialization has shown the first window. One line on standard error, named
// after the program (argv[0], else its executable), then the finalisation, and exit status 1.
void RuntimeInit(int argc, char** argv, char** envp, char** apple);
// The command line the last RuntimeInit was given, kept by the framework.
std::span<const std::string> RuntimeCommandLine();
// Runs the framework's own initialisers, then the program's, once each, in order. A failure stops
// the table and stays pending for _Main (RuntimeTakePendingFailure hands it out and clears it).
void RuntimePerformInitializers(std::span<const Initializer> programInitializers);
std::exception_ptr RuntimeTakePendingFailure();
// The guarded dispatch runs event handlers through the helper. It must take ( Ptr, Ptr ) and give
// an Object, as _CallFunctionWithExceptionHandling does, else IllegalCastException; nil removes it.
void _RuntimeSetExceptionHelper(const Ref<Delegate>& helper);
Ref<Delegate> RuntimeExceptionHelper();
// The framework's runtime class registration: the classes the framework defines, its exceptions
// among them, become known.
void RuntimeRegisterClasses();
// Completes the framework's set-up and calls `lateStartup` (a delegate taking and returning nothing)
// exactly once; a failure of the callback passes back out.
void _RunFrameworkInitialization(const Ref<Delegate>& lateStartup);
// The event loop, until the application quits. A failure still pending then is rethrown.
void _RuntimeRun();
// Ends the event loop (the Quit item's action); before the loop runs, it makes _RuntimeRun return at once.
void RuntimeQuit();
// The unhandled-exception report: class and message on standard error, and a message box when a
// display is up. Marks the run as failed.
void _UnhandledException(std::exception_ptr failure);
void RuntimePerformFinalizers();
// The exit status: 0 after a normal quit, 1 after a report.
int RuntimeExit();

// A run-time exception held as an object, as the exception helper hands it back.
class ExceptionObject : public Object {
    FW_OBJECT(ExceptionObject, Object)
public:
    ExceptionObject() = default;
    ExceptionObject(std::exception_ptr exception, std::string className, std::string message);

    std::exception_ptr exception() const { return m_exception; }
    const std::string& className() const { return m_className; }
    const std::string& message() const { return m_message; }

private:
    std::exception_ptr m_exception;
    std::string m_className, m_message;
};

// The exception helper the framework installs: runs routine(arg) and returns the run-time
// exception it raised, or nil. Other exceptions pass on; a nil routine raises NilObjectException.
Ref<Object> _CallFunctionWithExceptionHandling(void (*routine)(void*), void* argument);

} // namespace fw
