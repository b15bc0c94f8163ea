#pragma once

#include <string>

namespace bench {

// Starts the program as its start-up road does, up to the event loop and not into it: runtime,
// class tables and module values, the application object with its menu bar and handlers, and the
// main window, open and shown. Raises std::runtime_error when start-up fails.
void startProgram(int argc, char** argv, char** envp);

// Types the four matrix entries into the open main window, row by row.
void setMatrix(const std::string& m1, const std::string& m2, const std::string& m3, const std::string& m4);

// What returning to the event loop would do: paint what is dirty and delete what was let go.
void settle();

// The usual main() of a benchmark program that runs inside the started program.
int runInsideProgram(int argc, char** argv, char** envp);

} // namespace bench
