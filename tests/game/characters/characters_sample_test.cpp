// The characters sample as shipped, played only through touches on the
// stick: the player walks over the banknotes into his account, then pays
// the zone by standing still on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace {

/// Counts the haptics played.
struct Rumble : Engine::HapticsOutput {
    int played = 0;
    void Play(Engine::HapticPattern) override { ++played; }
};

struct CharactersSampleRun : ::testing::Test {
    Rumble rumble;
    // One folder a test: ctest runs them side by side.
    std::filesystem::path data = TestSupport::TestTempDir("garage-characters-sample");
    std::unique_ptr<Engine::Runtime> rt;
    Garage::PlayerController* player = nullptr;
    BriskTools::UnlockZone::UnlockZone* zone = nullptr;
    Engine::Vector2 home{0};

    std::vector<std::string> errors;

    void SetUp() override {
        std::filesystem::remove_all(data);
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
        Engine::Haptics::SetOutput(&rumble);
        auto boot = rt->Scenes().LoadBoot("CharactersSample");
        Frames(5);
        ASSERT_TRUE(boot->done && !boot->failed);
        player = rt->Scenes().FindObjectOfType<Garage::PlayerController>();
        zone = rt->Scenes().FindObjectOfType<BriskTools::UnlockZone::UnlockZone>();
        auto* stick = rt->Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
        ASSERT_TRUE(player && zone && stick);
        home = stick->StartPosition();
    }
    void TearDown() override {
        EXPECT_TRUE(errors.empty()) << errors.front();
        rt.reset();
        std::filesystem::remove_all(data);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
    }
    /// Holds the stick straight up (away from the camera) until he is past z.
    void RunUpTo(float z) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        input.PointerDown(0, home);
        Frames(1);
        input.PointerMove(0, home + Engine::Vector2{0, 80});
        for (int i = 0; i < 600 && Where().z > z; ++i) Frames(1);
    }
    void Release() {
        Engine::InputSystem::Get().PointerUp(0, home + Engine::Vector2{0, 80});
        Frames(2);
    }
    float Balance() const { return player->Account() ? player->Account()->Get(0) : -1; }
    Engine::Vector3 Where() const { return player->GetTransform().Position(); }
};

TEST_F(CharactersSampleRun, HeWalksOverTheCashAndPaysTheZoneOnceHeStandsStill) {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const Engine::Vector3 start = Where();
    EXPECT_EQ(Balance(), 0);

    // Push the stick straight up: the player runs away from the camera.
    input.PointerDown(0, home);
    Frames(1);
    input.PointerMove(0, home + Engine::Vector2{0, 80});
    Frames(20);
    auto* animator =
        player->GetComponentInChildren<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetAnimator()->GetCurrentStateInfo().IsName("Run"));
    // Posed whether or not a camera sees him, so that the legs can be read.
    animator->GetAnimator()->SetCulling(Engine::AnimatorCulling::AlwaysAnimate);
    Engine::Transform* leg = player->GetTransform().Find("Model/Figure/LegL");
    ASSERT_NE(leg, nullptr);
    float widest = 0;
    int frames = 0;
    while (Where().z > -10.5f && frames++ < 300) {
        Frames(1);
        widest = std::max(widest, std::abs(Engine::Maths::DeltaAngle(0, leg->LocalEulerAngles().x)));
    }
    EXPECT_GT(widest, 30) << "his legs swing as he runs";
    EXPECT_NEAR(Where().x, start.x, 0.05f) << "straight ahead";
    EXPECT_NEAR(Where().y, start.y, 0.05f);
    Frames(40);  // every note lands in flight, the finger still on the stick
    EXPECT_EQ(Balance(), 30);
    // Notes picked up less than a quarter second apart buzz once.
    EXPECT_GE(rumble.played, 2);
    EXPECT_LT(rumble.played, 6);
    // Standing in the zone with the finger still pushing: he walks on past it
    // and pays nothing while he moves.
    EXPECT_EQ(zone->Level(), 0);

    // Back onto the pad and let go: he stops and pays after the zone's delay.
    input.PointerMove(0, home + Engine::Vector2{0, -80});
    frames = 0;
    while (Where().z < -10.5f && frames++ < 300) Frames(1);
    input.PointerUp(0, home + Engine::Vector2{0, -80});
    Frames(2);
    const Engine::Vector3 stopped = Where();
    for (int i = 0; i < 60 * 8 && zone->Level() == 0; ++i) Frames(1);
    EXPECT_EQ(zone->Level(), 1);
    EXPECT_EQ(Balance(), 5) << "the first level costs 25";
    EXPECT_LT(glm::distance(Where(), stopped), 0.01f);
    EXPECT_FALSE(animator->GetAnimator()->GetCurrentStateInfo().IsName("Run"));

    // The zone starts on its next level and he goes on paying where he stands.
    Frames(60 * 3);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(zone->Account()->Get(0), 5);
    EXPECT_EQ(Where(), stopped);

    // The booth's keeper has stood at his seat all along.
    auto* keeper = rt->Scenes().FindObjectOfType<Garage::WorkerController>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_LT(glm::distance(keeper->GetTransform().Position(), keeper->IdleTargetPosition()), 0.05f);
}

TEST_F(CharactersSampleRun, AZoneSwitchedOffUnderHimLetsMoneyReachHimAgain) {
    RunUpTo(-10.5f);
    Release();
    struct Case {
        const char* name;
        void (*off)(BriskTools::UnlockZone::UnlockZone&);
        void (*on)(BriskTools::UnlockZone::UnlockZone&);
    };
    for (const Case& c : {
             Case{"deactivated", [](auto& z) { z.SetActive(false, false); }, [](auto& z) { z.SetActive(true, false); }},
             Case{"locked", [](auto& z) { z.SetIsLocked(true); }, [](auto& z) { z.SetIsLocked(false); }},
             Case{"hidden", [](auto& z) { z.SetIsVisible(false); }, [](auto& z) { z.SetIsVisible(true); }},
         }) {
        SCOPED_TRACE(c.name);
        Frames(60);  // past the zone's delay: he is paying
        ASSERT_TRUE(zone->IsPaying(*player));
        EXPECT_FALSE(player->Active()) << "money waits while he pays";
        c.off(*zone);
        EXPECT_TRUE(player->Active());
        EXPECT_FALSE(player->IsUsingUnlockZone());
        c.on(*zone);  // he still stands on it: a fresh entry
        Frames(2);
    }
}

TEST_F(CharactersSampleRun, LeavingTheZoneDuringItsDelayPaysNothing) {
    RunUpTo(-12.5f);  // through the pad without stopping, and out the far side
    Release();
    Frames(120);
    EXPECT_EQ(zone->Level(), 0);
    EXPECT_EQ(player->CurrentUnlockZone(), nullptr);
    EXPECT_EQ(Balance(), 30);
}

TEST_F(CharactersSampleRun, OnlyTheLastLockOrUnlockDecidesTheJoystick) {
    auto* stick = rt->Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
    struct Case {
        const char* name;
        std::vector<bool> locks;  // one call a frame
        bool enabled;
    };
    for (const Case& c :
         {Case{"lock", {true}, false}, Case{"lock then unlock at once", {true, false}, true},
          Case{"unlock then lock", {false, true}, false}, Case{"lock, unlock, lock", {true, false, true}, false}}) {
        SCOPED_TRACE(c.name);
        for (bool lock : c.locks) {
            player->SetLock(lock);
            Frames(1);
        }
        Frames(30);  // every pending change would have landed by now
        EXPECT_EQ(stick->Enabled(), c.enabled);
        player->SetLock(false);
        Frames(30);
    }
    // Locked, the stick moves him no more.
    player->SetLock(true);
    const Engine::Vector3 before = Where();
    RunUpTo(-100);
    EXPECT_EQ(Where(), before);
}

TEST_F(CharactersSampleRun, ASecondSpeedBonusRestartsItsTime) {
    const float walking = player->Speed();
    auto seconds = [&](float s) {
        for (float t = 0; t < s; t += 0.25f) rt->Frame(0.25);
    };
    player->BonusSpeed(0);
    EXPECT_EQ(player->Speed(), 2 * walking);
    seconds(60);
    player->BonusSpeed(1);
    seconds(100);
    EXPECT_EQ(player->Speed(), 2 * walking) << "160 s after the first, 100 s after the second";
    seconds(21);
    EXPECT_EQ(player->Speed(), walking);
    player->BonusMagnet();
    EXPECT_TRUE(player->IsMagnetBonusActive());
    seconds(61);
    EXPECT_FALSE(player->IsMagnetBonusActive());
}

}  // namespace
