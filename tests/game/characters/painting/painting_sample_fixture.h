#pragma once
// The shipped painting sample, loaded in a run of its own on a temporary
// data folder, with its lane, benches, worker and player found.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_tool_bench.h"
#include "game/characters/painting/painting_worker_controller.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/samples/washing_sample.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/painting_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"

namespace GameTests {

struct PaintingSampleFixture : ::testing::Test {
    using EPaintType = Garage::CarData::EPaintType;

    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::WashingSample* sample = nullptr;
    Garage::PaintingWorkerController* painter = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::PaintingStation* station = nullptr;
    Garage::Tools::PaintGunToolBench* gun = nullptr;
    std::vector<Garage::Tools::PaintBucketToolBench*> buckets;
    std::vector<std::string> errors;

    explicit PaintingSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
    }
    void Load() {
        auto boot = rt->Scenes().LoadBoot("PaintingSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::WashingSample>();
        painter = scenes.FindObjectOfType<Garage::PaintingWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::PaintingStation>();
        gun = scenes.FindObjectOfType<Garage::Tools::PaintGunToolBench>();
        buckets.clear();
        scenes.FindObjectsOfType(buckets);
        ASSERT_TRUE(sample && painter && player && lane && station && gun);
        ASSERT_EQ(buckets.size(), 4u);
    }
    Garage::Tools::PaintBucketToolBench* Bucket(EPaintType color) const {
        for (auto* b : buckets)
            if (b->PaintColor() == color) return b;
        return nullptr;
    }
    Garage::PaintingCarSpec* ParkedSpec() const {
        Garage::Car* car = lane->CarIsParked ? lane->CurrentCar() : nullptr;
        return car ? car->TryGetCarSpec<Garage::PaintingCarSpec>() : nullptr;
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
