#pragma once

#include "framework/runtime.h"

#include <span>

// The road from the process entry to the exit status: runtime start, initialisers, start-up and
// event loop (_Main), finalisation, exit. Every failure on it ends in one unhandled-exception report.
int main_entry(int argc, char** argv, char** envp, char** apple);

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

// The program's initialisers, in the order the runtime runs them.
std::span<const fw::Initializer> programInitializers();
// The program's plug-in entries; binding fills in their addresses.
std::span<fw::PluginEntry> programPlugins();
