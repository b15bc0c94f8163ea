// Resident memory over many refreshes and many About open/close cycles, measured after a warm-up.
// A growth that scales with the cycles is a leak; the counters of objects still alive after they
// were let go name the kind.
#include "program_setup.h"
#include "resident_memory.h"

#include "about/info_window.h"
#include "framework/window.h"
#include "shell/app.h"
#include "workspace/proc_module.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRefreshWarmUp = 200;
constexpr int kRefreshes = 10'000;
constexpr int kAboutWarmUp = 20;
constexpr int kAboutCycles = 1'000;

// Resident memory and top-level widgets before a run; report() gives the growth since then. Both
// benchmarks report the same counters: objects_kept counts the objects of the run (pictures,
// About windows) still alive after they were let go.
struct Snapshot {
    std::int64_t resident = bench::residentBytes();
    qsizetype topLevels = QApplication::topLevelWidgets().size();

    void report(benchmark::State& state, int objectsKept) const {
        state.counters["rss_growth_KiB"] = double(bench::residentBytes() - resident) / 1024.0;
        state.counters["objects_kept"] = objectsKept;
        state.counters["top_levels_kept"] = double(QApplication::topLevelWidgets().size() - topLevels);
    }
};

// One refresh; true when the picture it replaced is gone afterwards.
bool refreshOnce() {
    std::weak_ptr<fw::Picture> previous = ProcModule::qbild.weak();
    ProcModule::transformieren();
    bench::settle();
    return previous.expired();
}

// Opens the About window through the application's handler, lets it paint as it would on screen
// (the style's caches fill only then), and closes it with its OK button; true when the window is
// gone afterwards.
bool aboutCycle() {
    App::implicitInstance()->_MIAbout_Action();
    auto open = fw::_GetImplicitWindow("WIInfo.WIInfo");
    if (!open || !open->isOpen()) throw std::runtime_error("the About handler opened no window");
    bench::settle();
    std::weak_ptr<fw::Window> about = open.weak();
    open.as<WIInfo::WIInfo>()->PushButton1()->Push();
    open = nullptr;
    if (fw::_GetImplicitWindow("WIInfo.WIInfo")) throw std::runtime_error("OK left the About window open");
    bench::settle();
    return about.expired();
}

void BM_RefreshMemory(benchmark::State& state) {
    bench::setMatrix("1", "0", "0", "1");
    try {
        for (auto _ : state) {
            for (int i = 0; i < kRefreshWarmUp; ++i)
                refreshOnce();
            const Snapshot before;
            int kept = 0;
            for (int i = 0; i < kRefreshes; ++i)
                kept += refreshOnce() ? 0 : 1;
            before.report(state, kept);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_AboutCycles(benchmark::State& state) {
    try {
        for (auto _ : state) {
            for (int i = 0; i < kAboutWarmUp; ++i)
                aboutCycle();
            const Snapshot before;
            int kept = 0;
            for (int i = 0; i < kAboutCycles; ++i)
                kept += aboutCycle() ? 0 : 1;
            before.report(state, kept);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(BM_RefreshMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AboutCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv, char** envp) {
    return bench::runInsideProgram(argc, argv, envp);
}
