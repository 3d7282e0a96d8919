// The characters sample as shipped, played only through touches on the
// stick: the player walks over the banknotes into his account, then pays
// the zone by standing still on it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/game_types.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace {

struct CharactersSampleRun : ::testing::Test {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "garage-characters-sample";
    std::unique_ptr<Engine::Runtime> rt;
    Garage::PlayerController* player = nullptr;
    BriskTools::UnlockZone::UnlockZone* zone = nullptr;
    Engine::Vector2 home{0};

    void SetUp() override {
        std::filesystem::remove_all(data);
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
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
        rt.reset();
        std::filesystem::remove_all(data);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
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
    int frames = 0;
    while (Where().z > -10.5f && frames++ < 300) Frames(1);
    EXPECT_NEAR(Where().x, start.x, 0.05f) << "straight ahead";
    EXPECT_NEAR(Where().y, start.y, 0.05f);
    Frames(40);  // every note lands in flight, the finger still on the stick
    EXPECT_EQ(Balance(), 30);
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
}

}  // namespace
