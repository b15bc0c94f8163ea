#pragma once

#include <cstdint>
#include <string_view>

namespace bench {

// The child side of the start-up benchmark. Mode "program" runs the program's start-up road, mode
// "floor" shows the same main window written directly in Qt, mode "bare" a plain QMainWindow with
// the program's menus. Each quits at the first paint of its main window and prints
// "first_paint_ns=<nanoseconds since startNs>" on standard output; startNs is a CLOCK_MONOTONIC
// reading taken by the parent just before it started the child. Given a `framePath`, the child lets
// the first paint finish and saves the window's first frame there as PNG before it quits.
int runStartupChild(std::string_view mode, std::int64_t startNs, std::string_view framePath, int argc,
                    char** argv, char** envp);

// CLOCK_MONOTONIC now, in nanoseconds; the same clock in every process.
std::int64_t monotonicNs();

} // namespace bench
