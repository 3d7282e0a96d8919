// A fully built world headless (see built_world.h). BM_BuiltWorldLoad times
// a run from its start to the world up behind the cover (load_ms), and
// BM_BuiltWorldHeadless plays a minute of game time a pass and reports how
// many times real time that is (speed) and the process's peak resident
// memory from the start of the run on (peak_mb). The aims are a load of
// 300 ms or less, and 100 times real time or better in at most 100 MB.
// Both report the lanes open and the workers at work, so a figure is never
// read off a world that was not built.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/built_world.h"

namespace {

void BM_BuiltWorldLoad(benchmark::State& state) {
    std::vector<double> loads;
    int frames = 0;
    for (auto _ : state) {
        BuiltWorld::Run run(state);
        if (!run.Ready()) return;
        loads.push_back(run.LoadSeconds() * 1000);
        state.SetIterationTime(run.LoadSeconds());
        frames = run.LoadFrames();
        state.PauseTiming();
        for (int i = 0; i < 120; ++i) run.Runtime().Frame(1.0 / 60);
        run.CountWorld(state);
        state.ResumeTiming();
    }
    std::sort(loads.begin(), loads.end());
    state.counters["load_ms"] = loads[loads.size() / 2];  // the median
    state.counters["load_frames"] = frames;
}
BENCHMARK(BM_BuiltWorldLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BuiltWorldHeadless(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;  // a minute of game time at 60 frames a second
    BuiltWorld::ResetPeakResident();
    BuiltWorld::Run run(state);
    if (!run.Ready()) return;
    Engine::Runtime& rt = run.Runtime();
    for (int i = 0; i < 60; ++i) rt.Frame(1.0 / 60);  // the first second settles
    double wall = 0, played = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) rt.Frame(1.0 / 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        played += kFrames / 60.0;
    }
    state.counters["speed"] = played / wall;
    state.counters["frame_us"] = wall / (played * 60) * 1e6;
    state.counters["peak_mb"] = BuiltWorld::PeakResidentMb();
    state.counters["objects"] = static_cast<double>(rt.ObjectCount());
    run.CountWorld(state);
}
BENCHMARK(BM_BuiltWorldHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
