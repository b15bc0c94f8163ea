// Start-up to the first painted main window: the program's start-up road against the same window
// written directly in Qt, and a bare Qt window for reference, each in a fresh child process of this
// harness. Time runs from just before the child is started to the child's first paint of its main
// window. Before any figure, the first frames of the program and of the same window are compared
// pixel for pixel: a floor that does not show what the program shows measures nothing.
#include "startup_child.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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
constexpr std::string_view kFrameFlag = "--frame=";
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

ChildRun runChild(const char* mode, const std::string& framePath = {}) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {.error = std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    std::string exe = "/proc/self/exe";
    std::string modeArg = std::string(kChildFlag) + mode;
    std::string startArg = std::string(kStartFlag) + std::to_string(bench::monotonicNs());
    std::string frameArg = std::string(kFrameFlag) + framePath;
    char* args[] = {exe.data(), modeArg.data(), startArg.data(),
                    framePath.empty() ? nullptr : frameArg.data(), nullptr};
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

// The three kinds started back to back, in turns which goes first, so that a machine whose speed
// drifts weighs on all sides of each ratio alike. The time is the program's; the goals are judged on
// the medians of the ratios against the same window, the bare window being a reference line.
void BM_Startup(benchmark::State& state) {
    static const char* const kinds[] = {"program", "floor", "bare"};
    int first = 0;
    for (auto _ : state) {
        ChildRun runs[3];
        for (int i = 0; i < 3; ++i) {
            const int kind = (first + i) % 3;
            runs[kind] = runChild(kinds[kind]);
        }
        first = (first + 1) % 3;
        const auto failed =
            std::find_if(std::begin(runs), std::end(runs), [](auto& r) { return !r.error.empty(); });
        if (failed != std::end(runs)) {
            state.SkipWithError(failed->error.c_str());
            break;
        }
        const auto& [program, floor, bare] = runs;
        state.SetIterationTime(program.seconds);
        state.counters["program_cpu_ms"] = program.cpuMs;
        state.counters["floor_cpu_ms"] = floor.cpuMs;
        state.counters["bare_cpu_ms"] = bare.cpuMs;
        state.counters["cpu_ratio"] = program.cpuMs / floor.cpuMs;
        state.counters["bare_cpu_ratio"] = program.cpuMs / bare.cpuMs;
        state.counters["floor_wall_ms"] = floor.seconds * 1e3;
        state.counters["bare_wall_ms"] = bare.seconds * 1e3;
        state.counters["wall_ratio"] = program.seconds / floor.seconds;
        state.counters["program_peak_MiB"] = program.peakMiB;
        state.counters["floor_peak_MiB"] = floor.peakMiB;
        state.counters["bare_peak_MiB"] = bare.peakMiB;
        state.counters["peak_ratio"] = program.peakMiB / floor.peakMiB;
    }
}

BENCHMARK(BM_Startup)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The first frames of the program and of the same window, each from a child of its own; an empty
// string when they are the same pixel for pixel, else what differs. The frames of a failed
// comparison stay in `folder` for a look.
std::string compareFirstFrames(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string programPath = (folder / "program.png").string();
    const std::string floorPath = (folder / "floor.png").string();
    for (const auto& [mode, path] : {std::pair{"program", programPath}, std::pair{"floor", floorPath}})
        if (auto run = runChild(mode, path); !run.error.empty()) return "no frame to compare: " + run.error;
    const QImage program = QImage(QString::fromStdString(programPath)).convertToFormat(QImage::Format_RGB32);
    const QImage floor = QImage(QString::fromStdString(floorPath)).convertToFormat(QImage::Format_RGB32);
    if (program.isNull() || floor.isNull()) return "a first frame could not be read back";
    if (program.size() != floor.size())
        return "the program's window is " + std::to_string(program.width()) + " x " +
               std::to_string(program.height()) + ", the same window " + std::to_string(floor.width()) +
               " x " + std::to_string(floor.height());
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < program.height(); ++y)
        for (int x = 0; x < program.width(); ++x)
            if (program.pixel(x, y) != floor.pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + "); the frames are " + programPath + " and " + floorPath;
}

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
        return bench::runStartupChild(*mode, std::strtoll(start.data(), nullptr, 10),
                                      flagValue(argc, argv, kFrameFlag).value_or(""), argc, argv, envp);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const auto frames =
        std::filesystem::temp_directory_path() / ("tessa-first-frames-" + std::to_string(getpid()));
    if (const std::string difference = compareFirstFrames(frames); !difference.empty()) {
        std::fprintf(stderr, "start-up: the same window's first frame is not the program's: %s\n",
                     difference.c_str());
        return 1;
    }
    std::filesystem::remove_all(frames);
    // The first start of each kind reads the libraries from disk; no repetition should pay for it.
    runChild("program");
    runChild("floor");
    runChild("bare");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
