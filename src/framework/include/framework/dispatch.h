#pragma once

#include "framework/exceptions.h"

#include <functional>

namespace fw {

// Runs an event handler at the boundary between Qt and program code. Nothing may unwind through
// Qt's event loop: an exception that leaves the handler is handed to the exception reporter, and
// the event loop goes on. With an exception helper installed the handler runs through it, and a
// run-time exception comes back from it; any other exception is caught here. Returns false when
// the handler failed.
bool dispatchGuarded(const std::function<void()>& handler);

// Receives exceptions caught by dispatchGuarded. The default prints class and message to stderr.
using ExceptionReporter = std::function<void(std::string_view className, std::string_view message)>;
void setExceptionReporter(ExceptionReporter reporter);
void reportException(std::string_view className, std::string_view message);

} // namespace fw
