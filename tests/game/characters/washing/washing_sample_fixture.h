#pragma once
// The shipped washing sample, loaded in a run of its own on a temporary
// data folder, with its lane, benches, worker and player found.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/samples/washing_sample.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/washing_worker_controller.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/washing_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"

namespace GameTests {

struct WashingSampleFixture : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::WashingSample* sample = nullptr;
    Garage::WashingWorkerController* washer = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::WashingStation* station = nullptr;
    Garage::Tools::SpongeToolBench* sponge = nullptr;
    Garage::Tools::WaterJetToolBench* jet = nullptr;
    std::vector<std::string> errors;

    explicit WashingSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);  // the first clean car writes a preference
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
    }
    /// Loads the sample after whatever the test set up on the runtime.
    void Load() {
        auto boot = rt->Scenes().LoadBoot("WashingSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::WashingSample>();
        washer = scenes.FindObjectOfType<Garage::WashingWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::WashingStation>();
        sponge = scenes.FindObjectOfType<Garage::Tools::SpongeToolBench>();
        jet = scenes.FindObjectOfType<Garage::Tools::WaterJetToolBench>();
        ASSERT_TRUE(sample && washer && player && lane && station && sponge && jet);
    }
    void TearDown() override {
        rt.reset();
        std::filesystem::remove_all(data);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
    }
    template <class F>
    bool FramesUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }
};

}  // namespace GameTests
