#pragma once
// The shipped tire inflating sample, loaded in a run of its own on a
// temporary data folder, with its lane, pump benches, worker and player
// found, and the player's stick and taps played as touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/tire_inflating/tire_inflating_tool_bench.h"
#include "game/characters/tire_inflating/tire_inflating_worker_controller.h"
#include "game/characters/washing/samples/washing_sample.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/tire_inflating_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace GameTests {

struct TireInflatingSampleFixture : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::WashingSample* sample = nullptr;
    Garage::TireInflatingWorkerController* pumper = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::TireInflatingStation* station = nullptr;
    Garage::Tools::TireInflatingToolBench* pumpA = nullptr;  // at the lane's entry, by the player
    Garage::Tools::TireInflatingToolBench* pumpB = nullptr;
    std::vector<std::string> errors;
    Engine::Vector2 home{0};
    bool touching = false;

    explicit TireInflatingSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
    void Load() {
        auto boot = rt->Scenes().LoadBoot("TireInflatingSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::WashingSample>();
        pumper = scenes.FindObjectOfType<Garage::TireInflatingWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::TireInflatingStation>();
        std::vector<Garage::Tools::TireInflatingToolBench*> benches;
        scenes.FindObjectsOfType<Garage::Tools::TireInflatingToolBench>(benches);
        for (auto* b : benches) (b->GetTransform().Position().x > 0 ? pumpA : pumpB) = b;
        ASSERT_TRUE(sample && pumper && player && lane && station && pumpA && pumpB);
        if (auto* stick = scenes.FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>())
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

    Garage::TireInflatingCarSpec* ParkedSpec() const {
        Garage::Car* car = lane->CarIsParked ? lane->CurrentCar() : nullptr;
        return car ? car->TryGetCarSpec<Garage::TireInflatingCarSpec>() : nullptr;
    }
    static Engine::Vector3 Where(const Garage::CharacterController& c) { return c.GetTransform().Position(); }
    bool Seated() const { return glm::distance(Where(*pumper), pumper->IdleTargetPosition()) <= 0.5f; }
    Garage::CharacterStates::TireInflatingState* PlayerPump() const { return player->TireInflatingState(); }

    // The player, by touch. The camera looks toward world -Z: up on the
    // screen walks toward -Z and right toward -X.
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
    void Release() {
        if (!touching) return;
        Engine::InputSystem::Get().PointerUp(0, home);
        touching = false;
        Frames(2);
    }
    /// Steers the stick toward a ground point until the player is within reach of it.
    bool WalkTo(Engine::Vector3 to, float reach = 0.3f, float seconds = 6) {
        const bool there = FramesUntil(
            [&] {
                const Engine::Vector3 d = to - Where(*player);
                if (glm::length(Engine::Vector2(d.x, d.z)) < reach) return true;
                const Engine::Vector2 stick = glm::normalize(Engine::Vector2(-d.x, -d.z)) * 110.0f;
                Push(stick);
                return false;
            },
            seconds);
        Release();
        return there;
    }
    /// One tap anywhere on the screen, away from the stick.
    void Tap() {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        input.PointerDown(1, {270, 700});
        Frames(1);
        input.PointerUp(1, {270, 700});
        Frames(1);
    }
};

}  // namespace GameTests
