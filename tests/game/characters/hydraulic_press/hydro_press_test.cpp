// The hydraulic press: its state walks with the press held up, by target as
// by the stick, and in the shipped sample the player lifts the jack off
// its bench, carries it over his head and puts it back.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/camera/screen.h"
#include "engine/scene/scene_object.h"
#include "game/characters/hydraulic_press/hydro_press_bench.h"
#include "game/characters/hydraulic_press/hydro_press_state.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "tests/game/characters/character_fixture.h"
#include "toolkit/characters/character_animator.h"

namespace {

using Garage::CharacterStates::BaseState;
using Garage::CharacterStates::HydroPressState;

// Tests the press in two settings: a worker built by hand who walks by target, and the shipped
// sample with its player and bench. The first fixture gives the worker an animator with the
// parameters the test reads, then checks what the state hands to the mover and the animator. The
// second links in the shipped content, moves the player on and off the bench, and follows the
// state, the current bench and the parent of the jack through a full pick-up and return.
struct HydroPressStateTest : GameTests::CharacterFixture {
    Garage::CharacterController& worker = Make<Garage::CharacterController, HydroPressState>("Worker", {0, 0, 0}, true);
    HydroPressState* state = worker.GetState<HydroPressState>();
    Engine::Animator* animator = nullptr;

    HydroPressStateTest() {
        auto& controller = Engine::Asset::Make<Engine::AnimatorController>("Motion");
        controller.parameters = {{"Run", Engine::AnimatorParameterType::Bool},
                                 {"HoldUp", Engine::AnimatorParameterType::Bool},
                                 {"RunSpeed", Engine::AnimatorParameterType::Float}};
        auto& model = Engine::SceneObject::Create("Model", &worker.GetTransform());
        animator = &model.AddComponent<Engine::Animator>();
        animator->SetController(&controller);
        model.AddComponent<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>();
        // Plays a frame with the model in place, so the held-up pose is already set when a test
        // begins.
        Frame();
    }
    Engine::Vector3 Target() { return worker.GetComponent<Garage::AIMover>()->CurrentTarget(); }
};

TEST_F(HydroPressStateTest, ByTargetItRunsAndHandsTheGroundedTargetOnEveryFrame) {
    EXPECT_TRUE(animator->GetBool(Engine::Animator::StringToHash("HoldUp"))) << "held up from the start";
    MachineOf(worker).UpdateTarget({3, -2, 1});
    Frame();
    EXPECT_EQ(Target(), Engine::Vector3(3, 0, 1)) << "a target below the ground is raised to it";
    EXPECT_TRUE(animator->GetBool(BaseState::RunHash()));
    EXPECT_FLOAT_EQ(animator->GetFloat(BaseState::RunSpeedHash()), state->AISpeedRatio);

    // Standing at the target, the state still runs and still hands it on.
    worker.GetTransform().SetPosition({3, 0, 1});
    for (int i = 0; i < 3; ++i) {
        // Clearing the mover's target on each pass matters because a target left from an earlier
        // frame would satisfy the check below without the state doing anything.
        worker.GetComponent<Garage::AIMover>()->Move({0, 0, 0});  // the state must hand the target again
        Frame();
        EXPECT_EQ(Target(), Engine::Vector3(3, 0, 1));
        EXPECT_TRUE(animator->GetBool(BaseState::RunHash()));
    }
}

struct HydroPressSampleTest : GameTests::GameFixture {
    HydroPressSampleTest() {
        // The link cannot be created while something exists at that path, so the old content goes
        // first. remove_all does not follow symbolic links: if the path is already a link, only
        // the link is removed and the folder it points to is kept.
        std::filesystem::remove_all(content);
        std::filesystem::create_directory_symlink(GARAGE_CONTENT_DIR, content);
        Restart();
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
};

TEST_F(HydroPressSampleTest, ThePlayerLiftsTheJackOverHisHeadAndPutsItBack) {
    auto boot = rt->Scenes().LoadBoot("HydroPressSample");
    Frame(5);
    ASSERT_TRUE(boot->done && !boot->failed);
    auto* player = rt->Scenes().FindObjectOfType<Garage::PlayerController>();
    auto* bench = rt->Scenes().FindObjectOfType<Garage::Tools::HydroPressBench>();
    ASSERT_TRUE(player && bench && bench->VisualTool());
    auto* press = player->GetState<HydroPressState>();
    ASSERT_NE(press, nullptr);

    // The starting position serves as a spot off the bench, to which the player returns once he
    // has the jack.
    const Engine::Vector3 away = player->GetTransform().Position();
    player->GetTransform().SetPosition(bench->InteractionTarget()->Position());
    // Waits up to 240 frames for the change of state and leaves the loop as soon as it comes. The
    // assertion after it tells a change from a timeout.
    for (int i = 0; i < 240 && player->CurrentState() != press; ++i) Frame();
    ASSERT_EQ(player->CurrentState(), press) << "the sample asks for the press's state";
    EXPECT_EQ(player->CurrentToolBench(), bench);
    // Steps off the bench straight away, because standing there with the press is what gives it
    // back, as the second half of the test shows.
    player->GetTransform().SetPosition(away);
    Frame(60);
    // The jack is parented to the state's tool transform, so it moves with the player. Once
    // returned, its parent must be the bench again.
    EXPECT_EQ(bench->VisualTool()->GetTransform().Parent(), press->ToolTransform()) << "over his head";
    EXPECT_TRUE(press->AnimationGetBool(BaseState::HoldUpHash()));

    // Back at the bench, the gauge gives the press back.
    player->GetTransform().SetPosition(bench->InteractionTarget()->Position());
    for (int i = 0; i < 240 && player->CurrentState() == press; ++i) Frame();
    EXPECT_EQ(player->CurrentState(), player->NoToolState());
    EXPECT_EQ(player->CurrentToolBench(), nullptr);
    Frame(60);
    EXPECT_EQ(bench->VisualTool()->GetTransform().Parent(), &bench->GetTransform());
    EXPECT_FALSE(press->AnimationGetBool(BaseState::HoldUpHash()));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(HydroPressSampleTest, TheBenchHasNoUseForACar) {
    Garage::Tools::HydroPressBench& bench =
        Engine::SceneObject::Create("HydroPressToolBench").AddComponent<Garage::Tools::HydroPressBench>();
    EXPECT_FALSE(bench.IsUsable());
    // Comparing the whole list requires exactly one logged error, which begins with the name of
    // the object.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"HydroPressToolBench: no car service uses the hydraulic press"}));
}

}  // namespace
