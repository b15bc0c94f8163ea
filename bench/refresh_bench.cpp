// One refresh of the main window against the same Qt work done directly, and a refresh with
// extreme matrix entries against a normal one. Argument "painted": 1 counts the repaint that
// follows the refresh, 0 the refresh call alone.
#include "floor_window.h"
#include "program_setup.h"

#include "workspace/proc_module.h"

#include <benchmark/benchmark.h>

#include <exception>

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
    bench::FloorWindow floor;
    floor.refresh();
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
    b->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RefreshProgram)->Apply(asRefresh);
BENCHMARK(BM_RefreshFloor)->Apply(asRefresh);
BENCHMARK(BM_RefreshExtreme)->Apply(asRefresh);

} // namespace

int main(int argc, char** argv, char** envp) {
    return bench::runInsideProgram(argc, argv, envp);
}
