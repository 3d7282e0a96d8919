#pragma once
// A shipped service sample, loaded in a run of its own on a temporary data
// folder on a 540x960 screen, with its car loop, player, lane and stick
// found, and the player played through touches: the stick to walk, taps
// with a second finger. Each service's fixture finds its own benches and
// worker on top. An error logged during a test fails it.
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
#include "game/characters/samples/service_sample.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/base_lane.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace GameTests {

struct SampleFixture : ::testing::Test {
    std::string scene;
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> rt;
    Garage::Samples::ServiceSample* sample = nullptr;
    Garage::PlayerController* player = nullptr;
    Garage::BaseLane* lane = nullptr;
    std::vector<std::string> errors;
    Engine::Vector2 home{0};  // the stick's rest, where every push starts
    bool touching = false;
    int releaseFrames = 2;  // played after the stick is let go

    SampleFixture(std::string sceneName, const std::string& folder)
        : scene(std::move(sceneName)), data(TestSupport::TestTempDir(folder)) {}

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);  // the first served car writes a preference
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
    /// Boots the sample after whatever the test set up on the runtime and
    /// finds what every sample has; call it under ASSERT_NO_FATAL_FAILURE.
    void LoadSample() {
        auto boot = rt->Scenes().LoadBoot(scene);
        Frames(3);
        ASSERT_TRUE(boot->done && !boot->failed);
        auto& scenes = rt->Scenes();
        sample = scenes.FindObjectOfType<Garage::Samples::ServiceSample>();
        player = scenes.FindObjectOfType<Garage::PlayerController>();
        lane = scenes.FindObjectOfType<Garage::BaseLane>();
        ASSERT_TRUE(sample && player && lane);
        auto* stick = scenes.FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
        ASSERT_TRUE(stick);
        home = stick->StartPosition();
    }
    void TearDown() override {
        for (const std::string& e : errors) ADD_FAILURE() << e;
        errors.clear();  // a test that starts over reports each error once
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

    static Engine::Vector3 Where(const Garage::CharacterController& c) { return c.GetTransform().Position(); }
    /// Within half a unit of the spot it idles on.
    static bool Seated(const Garage::WorkerController& w) {
        return glm::distance(Where(w), w.IdleTargetPosition()) <= 0.5f;
    }
    Garage::Car* ParkedCar() const { return lane->CarIsParked ? lane->CurrentCar() : nullptr; }
    template <class Spec>
    Spec* ParkedSpecOf() const {
        Garage::Car* car = ParkedCar();
        return car ? car->TryGetCarSpec<Spec>() : nullptr;
    }

    // The player, by touch. Every sample's camera looks toward world -Z:
    // up on the screen walks toward -Z and right toward -X.
    /// Holds the stick that far from its home (screen pixels).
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
        Frames(releaseFrames);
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
};

}  // namespace GameTests
