/*
 * Runs one test of this program again in a fresh process, chosen by --gtest_filter. The child gets
 * the inherited environment merged with the given entries and a flag variable, which
 * inChildProcess looks for.
 */
#include "support/child_process.h"

#include <cstdlib>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr std::string_view kChildFlag = "TESSA_TEST_IN_CHILD";

// The text before '='. An entry without '=' makes find return npos, and then the whole entry is
// taken as the name.
std::string_view nameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

} // namespace

int runTestInChild(const std::string& test, const std::vector<std::string>& environment) {
    // On Linux, /proc/self/exe names the running executable.
    std::string self = "/proc/self/exe", filter = "--gtest_filter=" + test;
    std::vector<std::string> entries = environment;
    // The flag joins the given entries, so it also replaces any inherited value.
    entries.push_back(std::string(kChildFlag) + "=1");
    std::vector<char*> argv{self.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    // Inherited entries are kept unless a given entry has the same name. The given ones follow, so
    // "LANG=C" replaces an inherited LANG.
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const auto& entry : entries)
            replaced = replaced || nameOf(entry) == nameOf(*e);
        if (!replaced) envp.push_back(*e);
    }
    for (auto& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    // A failed spawn, a failed wait and a child ended by a signal all give -1.
    if (::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool inChildProcess() {
    return std::getenv(kChildFlag.data()) != nullptr;
}
