#pragma once
// The shipped tire change sample, loaded in a run of its own on a temporary
// data folder, with its lane, lift, rack, bin, worker and player found, and
// the player played through touches: the stick to walk, taps for the ring.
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
#include "game/characters/repair/bin_bench.h"
#include "game/characters/tire_change/samples/tire_change_sample.h"
#include "game/characters/tire_change/tire_change_worker_controller.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/car_lift.h"
#include "game/flow/stations/tire_change_station.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace GameTests {

struct TireChangeSampleFixture : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::TireChangeSample* sample = nullptr;
    Garage::TireChangeWorkerController* worker = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    Garage::TireChangeStation* station = nullptr;
    Garage::CarLift* lift = nullptr;
    Garage::Tools::TirePartBench* rack = nullptr;
    Garage::Tools::BinBench* bin = nullptr;
    std::vector<std::string> errors;
    Engine::Vector2 home{0};
    bool touching = false;

    explicit TireChangeSampleFixture(const std::string& folder) : data(TestSupport::TestTempDir(folder)) {}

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
        auto boot = rt->Scenes().LoadBoot("TireChangeSample");
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::TireChangeSample>();
        worker = scenes.FindObjectOfType<Garage::TireChangeWorkerController>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        station = scenes.FindObjectOfType<Garage::TireChangeStation>();
        lift = scenes.FindObjectOfType<Garage::CarLift>();
        rack = scenes.FindObjectOfType<Garage::Tools::TirePartBench>();
        bin = scenes.FindObjectOfType<Garage::Tools::BinBench>();
        ASSERT_TRUE(sample && worker && player && lane && station && lift && rack && bin);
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

    Garage::TireChangeCarSpec* ParkedSpec() const {
        Garage::Car* car = lane->CarIsParked ? lane->CurrentCar() : nullptr;
        return car ? car->TryGetCarSpec<Garage::TireChangeCarSpec>() : nullptr;
    }
    Engine::Vector3 Where(const Garage::CharacterController& c) const { return c.GetTransform().Position(); }
    bool Seated() const { return glm::distance(Where(*worker), worker->IdleTargetPosition()) <= 0.5f; }

    /// Holds the stick that far from its home (screen pixels; up walks away
    /// from the camera, toward -Z, and right toward -X).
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
    /// Steers the player with the stick until he stands within `near` of the
    /// point on the ground, or the time runs out; lets go of the stick.
    bool WalkTo(Engine::Vector3 to, float near = 0.3f, float seconds = 8) {
        const bool there = FramesUntil(
            [&] {
                const Engine::Vector3 d = to - Where(*player);
                const Engine::Vector2 flat{d.x, d.z};
                if (glm::length(flat) <= near) return true;
                Push(-glm::normalize(flat) * 110.0f);
                return false;
            },
            seconds);
        Release();
        return there;
    }
    /// A tap with a second finger, away from the stick.
    void Tap() {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const Engine::Vector2 at{270, 700};
        input.PointerDown(1, at);
        Frames(1);
        input.PointerUp(1, at);
        Frames(1);
    }
    /// Plays the player's tap-timing ring to its end: a tap each time the
    /// cursor comes over a target still to hit.
    bool PlayRing(float seconds = 12) {
        Garage::TapTimingInteractionUI* ring = player->_tapTimingInteractionUI.Get();
        if (!ring) return false;
        return FramesUntil(
            [&] {
                if (!player->IsTapTiming()) return true;
                for (const auto& target : ring->Targets()) {
                    float gap = std::abs(ring->CursorDegrees() - target.Degrees);
                    gap = std::min(gap, 360 - gap);
                    if (!target.Triggered && gap < 3 && ring->CanMove()) {
                        Tap();
                        break;
                    }
                }
                return false;
            },
            seconds);
    }
};

}  // namespace GameTests
