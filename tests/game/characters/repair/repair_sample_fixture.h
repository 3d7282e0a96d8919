#pragma once
// The shipped repair sample, loaded in a run of its own on a temporary data
// folder, with its lane, benches, bin, worker and player found.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/repair/repair_worker_controller.h"
#include "game/characters/repair/samples/repair_sample.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/repairing_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"

namespace GameTests {

struct RepairSampleFixture : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::RepairSample* sample = nullptr;
    Garage::RepairWorkerController* mechanic = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::RepairingStation* station = nullptr;
    Garage::Tools::BinBench* bin = nullptr;
    std::vector<Garage::Tools::CarPartBench*> benches;  // door, trunk, hood
    std::vector<std::string> errors;

    explicit RepairSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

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
        auto boot = rt->Scenes().LoadBoot("RepairSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::RepairSample>();
        mechanic = scenes.FindObjectOfType<Garage::RepairWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::RepairingStation>();
        bin = scenes.FindObjectOfType<Garage::Tools::BinBench>();
        ASSERT_TRUE(sample && mechanic && player && lane && station && bin);
        for (auto& b : mechanic->_availabledBenches) benches.push_back(b.Get());
        ASSERT_EQ(benches.size(), 3u);
    }
    void TearDown() override {
        for (const std::string& e : errors) ADD_FAILURE() << e;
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
    Garage::RepairCarSpec* ParkedSpec() const {
        Garage::Car* car = lane->CarIsParked ? lane->CurrentCar() : nullptr;
        return car ? car->TryGetCarSpec<Garage::RepairCarSpec>() : nullptr;
    }
    static Garage::Tools::CarPart* Held(Garage::CharacterController& c) {
        Garage::CharacterStates::RepairState* state = c.RepairState();
        return state ? state->HeldPart() : nullptr;
    }
    Engine::Vector3 Where(Garage::CharacterController& c) const { return c.GetTransform().Position(); }
    bool Seated() const { return glm::distance(Where(*mechanic), mechanic->IdleTargetPosition()) <= 0.5f; }
};

}  // namespace GameTests
