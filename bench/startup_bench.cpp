// Start-up to the first painted main window: the program's start-up road against a bare Qt window,
// each in a fresh child process of this harness. Time runs from just before the child is started
// to the child's first paint of its main window; peak_rss_MiB is the child's peak resident memory.
#include "startup_child.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::string_view kChildFlag = "--child=";
constexpr std::string_view kStartFlag = "--start-ns=";
constexpr std::string_view kResultKey = "first_paint_ns=";

struct ChildRun {
    double seconds = 0;
    double cpuMs = 0; // the child's own user and system time, threads included
    double peakMiB = 0;
    std::string error;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            text.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    return text;
}

std::optional<std::int64_t> resultOf(const std::string& output) {
    const auto at = output.find(kResultKey);
    if (at == std::string::npos) return std::nullopt;
    return std::strtoll(output.c_str() + at + kResultKey.size(), nullptr, 10);
}

ChildRun runChild(const char* mode) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {.error = std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    std::string exe = "/proc/self/exe";
    std::string modeArg = std::string(kChildFlag) + mode;
    std::string startArg = std::string(kStartFlag) + std::to_string(bench::monotonicNs());
    char* args[] = {exe.data(), modeArg.data(), startArg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return {.error = std::strerror(spawned)};
    }
    const std::string output = readAll(pipeFds[0]);
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto ns = resultOf(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !ns)
        return {.error = std::string("child \"") + mode + "\" failed, status " + std::to_string(status)};
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {.seconds = double(*ns) / 1e9,
            .cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime),
            .peakMiB = double(usage.ru_maxrss) / 1024.0,
            .error = {}};
}

// Both kinds started back to back, in turns which goes first, so that a machine whose speed drifts
// weighs on both sides of each ratio alike. The time is the program's; the goals are judged on the
// medians of the ratios.
void BM_Startup(benchmark::State& state) {
    bool programFirst = true;
    for (auto _ : state) {
        ChildRun program, bare;
        if (programFirst) {
            program = runChild("program");
            bare = runChild("bare");
        } else {
            bare = runChild("bare");
            program = runChild("program");
        }
        programFirst = !programFirst;
        if (!program.error.empty() || !bare.error.empty()) {
            state.SkipWithError((program.error.empty() ? bare.error : program.error).c_str());
            break;
        }
        state.SetIterationTime(program.seconds);
        state.counters["program_cpu_ms"] = program.cpuMs;
        state.counters["bare_cpu_ms"] = bare.cpuMs;
        state.counters["cpu_ratio"] = program.cpuMs / bare.cpuMs;
        state.counters["bare_wall_ms"] = bare.seconds * 1e3;
        state.counters["wall_ratio"] = program.seconds / bare.seconds;
        state.counters["program_peak_MiB"] = program.peakMiB;
        state.counters["bare_peak_MiB"] = bare.peakMiB;
    }
}

BENCHMARK(BM_Startup)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

std::optional<std::string_view> flagValue(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view arg = argv[i]; arg.starts_with(flag)) return arg.substr(flag.size());
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv, char** envp) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (auto mode = flagValue(argc, argv, kChildFlag)) {
        const auto start = flagValue(argc, argv, kStartFlag).value_or("0");
        return bench::runStartupChild(*mode, std::strtoll(start.data(), nullptr, 10), argc, argv, envp);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The first start of each kind reads the libraries from disk; no repetition should pay for it.
    runChild("program");
    runChild("bare");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
