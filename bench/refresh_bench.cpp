// One refresh of the main window against the same Qt work done directly, and a refresh with
// extreme matrix entries against a normal one. Argument "painted": 1 counts the repaint that
// follows the refresh, 0 the refresh call alone. Five repetitions unless --benchmark_repetitions
// says otherwise.
//
// Run under callgrind with --collect-atstart=no and --instructions=N, it instead counts the
// instructions of N refreshes of each kind, and dumps each count under the kind's name.
#include "program_setup.h"
#include "quiet_offscreen.h"
#include "same_window.h"

#include "workspace/proc_module.h"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class Refresh> void measure(benchmark::State& state, Refresh refresh) {
    const bool painted = state.range(0) != 0;
    try {
        for (auto _ : state) {
            refresh();
            if (painted) {
                bench::settle();
            } else {
                state.PauseTiming();
                bench::settle();
                state.ResumeTiming();
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_RefreshProgram(benchmark::State& state) {
    bench::setMatrix("1", "0", "0", "1");
    measure(state, ProcModule::transformieren);
}

void BM_RefreshFloor(benchmark::State& state) {
    bench::SameWindow floor;
    floor.window().show();
    bench::settle();
    measure(state, [&floor] { floor.refresh(); });
}

void BM_RefreshExtreme(benchmark::State& state) {
    bench::setMatrix("1e308", "-1e308", "inf", "nan");
    measure(state, ProcModule::transformieren);
    bench::setMatrix("1", "0", "0", "1");
}

void asRefresh(benchmark::internal::Benchmark* b) {
    b->ArgName("painted")->Arg(1)->Arg(0);
    b->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RefreshProgram)->Apply(asRefresh);
BENCHMARK(BM_RefreshFloor)->Apply(asRefresh);
BENCHMARK(BM_RefreshExtreme)->Apply(asRefresh);

// Collects the instructions of `refreshes` calls of `refresh`, with the repaint after each or not,
// and dumps them under `name`. One refresh before, not counted, as Google Benchmark's warm-up.
void countRefreshes(const char* name, int refreshes, bool painted, const std::function<void()>& refresh) {
    refresh();
    bench::settle();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < refreshes; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        refresh();
        if (painted) bench::settle();
        CALLGRIND_TOGGLE_COLLECT;
        if (!painted) bench::settle();
    }
    CALLGRIND_DUMP_STATS_AT(name);
}

int countInstructions(int refreshes, int argc, char** argv, char** envp) {
    if (refreshes < 1) {
        std::fputs("refresh: --instructions wants a number of refreshes of at least 1\n", stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bench::quietOffscreenNotices();
    try {
        bench::startProgram(argc, argv, envp);
        for (bool painted : {false, true}) {
            bench::setMatrix("1", "0", "0", "1");
            countRefreshes(painted ? "program_painted" : "program_call", refreshes, painted,
                           ProcModule::transformieren);
            bench::setMatrix("1e308", "-1e308", "inf", "nan");
            countRefreshes(painted ? "extreme_painted" : "extreme_call", refreshes, painted,
                           ProcModule::transformieren);
        }
        bench::setMatrix("1", "0", "0", "1");
        bench::SameWindow floor;
        floor.window().show();
        for (bool painted : {false, true})
            countRefreshes(painted ? "floor_painted" : "floor_call", refreshes, painted,
                           [&floor] { floor.refresh(); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv, char** envp) {
    constexpr std::string_view kInstructions = "--instructions=";
    std::vector<char*> args(argv, argv + argc);
    const auto has = [&args](std::string_view flag) {
        return std::find_if(args.begin(), args.end(),
                            [flag](char* a) { return std::string_view(a).starts_with(flag); });
    };
    if (auto at = has(kInstructions); at != args.end())
        return countInstructions(std::atoi(*at + kInstructions.size()), argc, argv, envp);
    std::string repetitions = "--benchmark_repetitions=5";
    if (has("--benchmark_repetitions=") == args.end()) args.insert(args.begin() + 1, repetitions.data());
    args.push_back(nullptr);
    return bench::runInsideProgram(int(args.size()) - 1, args.data(), envp);
}
