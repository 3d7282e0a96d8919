#pragma once
// A fully built world for the benchmarks: the data folder that the
// environment variable GARAGE_BENCH_WORLD names, as
// `garage_playtest --until-done --data-dir DIR` leaves it (every lane of the
// world bought, every worker hired). Each run plays on a copy of it, so the
// folder stays as it was; the benchmarks that need it are skipped without it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/runtime.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/world/game_manager.h"
#include "game/game_types.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace BuiltWorld {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kLoadTimeout = 30;  // s of game time for the world to come up

/// Resident memory of the process, in MB: its peak since the last reset, or now.
inline double ResidentMb(const char* key = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}
inline double PeakResidentMb() {
    return ResidentMb("VmHWM:");
}
/// Starts the peak over from what is resident now (Linux 4.0 and later).
inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class Run {
public:
    /// Skips the benchmark, saying why, when no built world is named.
    explicit Run(benchmark::State& state, bool headless = true) {
        const char* from = std::getenv("GARAGE_BENCH_WORLD");
        if (!from || !*from) {
            state.SkipWithError(
                "GARAGE_BENCH_WORLD names no built world (garage_playtest --until-done --data-dir DIR)");
            return;
        }
        std::error_code ec;
        if (!std::filesystem::is_directory(from, ec) || std::filesystem::is_empty(from, ec)) {
            state.SkipWithError("GARAGE_BENCH_WORLD is not a folder of saves");
            return;
        }
        copy_ = std::filesystem::temp_directory_path() / ("garage-bench-world-" + std::to_string(::getpid()));
        std::filesystem::remove_all(copy_, ec);
        std::filesystem::copy(from, copy_, std::filesystem::copy_options::recursive, ec);
        if (ec) {
            state.SkipWithError(("the built world could not be copied: " + ec.message()).c_str());
            return;
        }
        started_ = std::chrono::steady_clock::now();
        Engine::Runtime::Options o;
        o.dataDir = copy_;
        o.contentDir = GARAGE_CONTENT_DIR;
        o.headless = headless;
        rt_ = std::make_unique<Engine::Runtime>(o);
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Screen::SetDpi(96);
        Garage::RegisterGameTypes();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        auto boot = rt_->Scenes().LoadBoot("Boot");
        while (rt_->GetClock().Time() < kLoadTimeout) {
            rt_->Frame(1.0 / 60);
            ++loadFrames_;
            if (boot->failed) break;
            auto* game = Garage::GameManager::Existing();
            if (boot->done && game && game->CurrentWorld() && !game->IsLevelLoading()) {
                loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
                break;
            }
        }
        if (loadSeconds_ < 0) {
            state.SkipWithError("the built world did not come up");
            return;
        }
    }
    ~Run() {
        rt_.reset();
        std::error_code ec;
        if (!copy_.empty()) std::filesystem::remove_all(copy_, ec);
    }
    bool Ready() const { return loadSeconds_ >= 0; }
    Engine::Runtime& Runtime() { return *rt_; }
    /// Wall seconds from making the run to the world up behind the cover.
    double LoadSeconds() const { return loadSeconds_; }
    int LoadFrames() const { return loadFrames_; }

    /// Reports the lanes open for cars behind the gate and the workers at
    /// work, once the world has played a while: the saved lanes open in the
    /// world's first frames.
    void CountWorld(benchmark::State& state) const {
        std::vector<Garage::BaseLane*> lanes;
        rt_->Scenes().FindObjectsOfType(lanes);
        int open = 0;
        for (Garage::BaseLane* lane : lanes)
            if (lane->IsActive && !dynamic_cast<Garage::GateStation*>(lane->GetBaseStation())) ++open;
        std::vector<Garage::WorkerController*> workers;
        rt_->Scenes().FindObjectsOfType(workers);
        state.counters["lanes"] = open;
        state.counters["workers"] = static_cast<double>(workers.size());
    }

private:
    std::filesystem::path copy_;
    std::unique_ptr<Engine::Runtime> rt_;
    std::chrono::steady_clock::time_point started_;
    double loadSeconds_ = -1;
    int loadFrames_ = 0;
};

}  // namespace BuiltWorld
