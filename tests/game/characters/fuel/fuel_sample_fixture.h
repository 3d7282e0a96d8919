#pragma once
// The shipped fuel sample, loaded in a run of its own on a temporary data
// folder, with its lane, pumps, worker and player found, and the stick
// driven by pointer events as a finger drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/fuel/fuel_worker_controller.h"
#include "game/characters/fuel/samples/fuel_sample.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/fuel_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace GameTests {

struct FuelSampleFixture : ::testing::Test {
    using Fuel = Garage::CarData::EFuelType;

    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::FuelSample* sample = nullptr;
    Garage::FuelWorkerController* fueler = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::FuelStation* station = nullptr;
    std::vector<Garage::Tools::FuelToolBench*> pumps;  // red, yellow, green
    std::vector<std::string> errors;
    Engine::Vector2 home{0};
    bool touching = false;

    explicit FuelSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);  // the first reaction writes a preference
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
    /// Loads the sample after whatever the test set up on the runtime.
    void Load() {
        auto boot = rt->Scenes().LoadBoot("FuelSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::FuelSample>();
        fueler = scenes.FindObjectOfType<Garage::FuelWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::FuelStation>();
        ASSERT_TRUE(sample && fueler && player && lane && station);
        for (auto& bench : fueler->_toolBenches)
            pumps.push_back(dynamic_cast<Garage::Tools::FuelToolBench*>(bench.Get()));
        ASSERT_EQ(pumps.size(), 3u);
        auto* stick = scenes.FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
        ASSERT_TRUE(stick);
        home = stick->StartPosition();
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
    /// Holds the stick that far from its home (screen pixels; up walks away
    /// from the camera, right toward screen right, which is world -X).
    void Push(Engine::Vector2 by) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        if (!touching) {
            input.PointerDown(0, home);
            Frames(1);
            touching = true;
        }
        input.PointerMove(0, home + by);
        Frames(1);
    }
    /// A finger down on the spot: the stick stays home, the fill runs.
    void Hold() { Push({0, 0}); }
    void Release() {
        if (!touching) return;
        Engine::InputSystem::Get().PointerUp(0, home);
        touching = false;
        Frames(1);
    }
    /// Walks the player by the stick until `there` holds, then lets go.
    template <class F>
    bool WalkUntil(Engine::Vector2 by, F there, float seconds) {
        Push(by);
        const bool ok = FramesUntil(there, seconds);
        Release();
        return ok;
    }
    Garage::Car* ParkedCar() const { return lane->CarIsParked ? lane->CurrentCar() : nullptr; }
    Garage::FuelCarSpec* ParkedSpec() const {
        Garage::Car* car = ParkedCar();
        return car ? car->TryGetCarSpec<Garage::FuelCarSpec>() : nullptr;
    }
    Garage::Tools::FuelToolBench* Pump(Fuel fuel) const {
        for (auto* p : pumps)
            if (p->FuelType() == fuel) return p;
        return nullptr;
    }
    Engine::Vector3 Where(Garage::CharacterController& c) const { return c.GetTransform().Position(); }
    bool Seated() const { return glm::distance(Where(*fueler), fueler->IdleTargetPosition()) <= 0.5f; }
    /// Walks the player from where he stands into a pump's volume and holds
    /// still until its gun is his.
    bool TakePump(Garage::Tools::FuelToolBench& pump) {
        const Engine::Vector3 target = pump.InteractionTarget()->Position();
        for (int i = 0; i < 240; ++i) {
            if (pump.Character() == player) break;
            const Engine::Vector3 d = target - Where(*player);
            if (glm::length(Engine::Vector2(d.x, d.z)) < 0.25f) {
                Release();
                Frames(1);
                continue;
            }
            // Screen right is world -X, screen up is world -Z.
            const Engine::Vector2 dir = glm::normalize(Engine::Vector2(-d.x, -d.z));
            Push(dir * 100.0f);
        }
        Release();
        return FramesUntil([&] { return player->IsInState("FuelState") && player->CurrentToolBench() == &pump; }, 3);
    }
    /// Walks the player toward a point until `there` holds.
    template <class F>
    bool WalkTo(Engine::Vector3 target, F there, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !there(); ++i) {
            const Engine::Vector3 d = target - Where(*player);
            const Engine::Vector2 flat(-d.x, -d.z);
            if (glm::length(flat) < 0.05f) break;
            Push(glm::normalize(flat) * 100.0f);
        }
        const bool ok = there();
        Release();
        return ok;
    }
};

}  // namespace GameTests
