// The toolkit's sample scene as shipped: the stick steers the ball that the
// camera follows, the buttons glide the view to the goal and shake it, and
// a tap plays the pop.
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "toolkit/audio/audio_object.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/camera/samples/camera_manager_example_ui.h"
#include "toolkit/input/joystick/samples/ball_controler.h"
#include "toolkit/input/joystick/virtual_joystick.h"
#include "toolkit/toolkit_types.h"

TEST(ToolkitSample, TheStickRollsTheBallAndATapPops) {
    BriskTools::RegisterToolkitTypes();
    Engine::Runtime rt({.contentDir = GARAGE_CONTENT_DIR});
    Engine::Screen::SetSize(540, 960);
    Engine::Screen::SetDpi(96);
    auto boot = rt.Scenes().LoadBoot("ToolkitSample");
    for (int i = 0; i < 5; ++i) rt.Frame(1 / 60.0);
    ASSERT_TRUE(boot->done && !boot->failed);

    auto* ball = rt.Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::Examples::BallControler>();
    auto* stick = rt.Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(stick, nullptr);
    const Engine::Vector3 from = ball->GetTransform().Position();
    const Engine::Vector2 home = stick->StartPosition();

    // Push the stick up and a little right for half a second.
    Engine::InputSystem& input = Engine::InputSystem::Get();
    input.PointerDown(0, home);
    rt.Frame(1 / 60.0);
    input.PointerMove(0, home + Engine::Vector2{10, 40});
    for (int i = 0; i < 30; ++i) rt.Frame(1 / 60.0);
    input.PointerUp(0, home + Engine::Vector2{10, 40});
    rt.Frame(1 / 60.0);
    const Engine::Vector3 moved = ball->GetTransform().Position() - from;
    EXPECT_GT(moved.z, 1.5f) << "forward, away from the camera";
    EXPECT_NEAR(moved.x, moved.z / 4, 0.05f);
    EXPECT_EQ(moved.y, 0);

    Engine::SceneObject* sound = nullptr;
    for (Engine::SceneObject* root : rt.Scenes().BootScene().Roots())
        if (root->Name() == "TapSound") sound = root;
    ASSERT_NE(sound, nullptr);
    auto* player = sound->GetComponent<BriskTools::AudioManager::AudioObject>();
    EXPECT_FALSE(player->IsPlaying());
    input.PointerDown(0, {100, 600});
    rt.Frame(1 / 60.0);
    input.PointerUp(0, {100, 600});
    rt.Frame(1 / 60.0);
    EXPECT_TRUE(player->IsPlaying());

    // The main view trails the ball; the goal button glides away from it and
    // the shake button knocks whichever view is live.
    using namespace BriskTools::CameraManager;
    CameraManager* manager = CameraManager::Existing();
    auto* screen = rt.Scenes().FindObjectOfType<Example::CameraManagerExampleUI>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(manager->CurrentManagedCamera(), nullptr);
    EXPECT_EQ(manager->CurrentManagedCamera()->GetObject().Name(), "MainCamera");
    const Engine::Vector3 behind = manager->GetCamera()->GetTransform().Position() - ball->GetTransform().Position();
    EXPECT_NEAR(behind.z, -11, 0.5f);
    screen->ButtonTransitionByIndex();
    rt.Frame(1 / 60.0);
    EXPECT_EQ(manager->CurrentManagedCamera()->GetObject().Name(), "GoalView");
    EXPECT_TRUE(manager->GetCameraBrain()->IsBlending());
    for (int i = 0; i < 120; ++i) rt.Frame(1 / 60.0);
    EXPECT_FALSE(manager->GetCameraBrain()->IsBlending());
    // The shake moves the view, not the camera's object.
    auto viewPoint = [&] { return Engine::Vector3(glm::inverse(manager->GetCamera()->WorldToCameraMatrix())[3]); };
    const Engine::Vector3 still = viewPoint();
    screen->ButtonShake();
    rt.Frame(1 / 60.0);
    rt.Frame(1 / 60.0);
    EXPECT_EQ(CameraManager::Shakes().size(), 1u);
    EXPECT_GT(Engine::Maths::Magnitude(viewPoint() - still), 1e-3f);
    for (int i = 0; i < 60; ++i) rt.Frame(1 / 60.0);
    EXPECT_TRUE(CameraManager::Shakes().empty()) << "the knock dies away";
}
