#pragma once

#include <string>
#include <vector>

// For tests that need a process of their own (one that has not made its QApplication yet): runs
// one test of the current test program afresh, with the environment changed by `environment`
// ("NAME=value" entries, replacing any of the same name), and gives its exit status, or -1 when
// it did not exit normally.
int runTestInChild(const std::string& test, const std::vector<std::string>& environment = {});

// True inside such a child.
bool inChildProcess();
