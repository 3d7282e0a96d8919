// The character toolkit's stick character and riding example: the stick's
// tilt sets the walking speed when asked, and in the shipped sample the
// walker who reaches the scooter stands on it while it drives him away.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/characters/motionless_state.h"
#include "toolkit/characters/samples/riding/riding.h"
#include "toolkit/characters/samples/simple_joystick_character_controller.h"

namespace {

using namespace BriskTools::CharacterController::Scripts::Runtime;
using namespace BriskTools::CharacterController::Examples::Scripts;

// Walks a stick-driven character over flat ground to measure its speed, then plays the shipped
// riding sample from the walk to the ride. The first fixture builds its character in code and
// feeds input straight to the state machine. The second loads the sample's content and moves the
// on-screen stick through pointer events, so the whole path from touch to scooter is covered. Both
// measure progress along +Z from the change in position over a run of frames.
struct SimpleCharacterTest : ToolkitTests::RunFixture {
    SimpleJoystickCharacterController* character = nullptr;
    CharacterStateManager* machine = nullptr;

    SimpleCharacterTest() {
        Restart();
        // A box one unit thick around the origin has its top at y = 0.5, the height at which the
        // walker is placed.
        Engine::SceneObject::Create("Ground").AddComponent<Engine::BoxCollider>().SetSize({100, 1, 100});
    }
    /// A walker standing on the ground at the origin, facing +Z.
    void MakeCharacter(bool sensibility) {
        auto& root = Engine::SceneObject::Create("Walker");
        root.GetTransform().SetPosition({0, 0.5f, 0});
        // The root stays inactive while its parts are added and joined, so they start with the
        // speed, the mover and the state manager already set.
        root.SetActive(false);
        auto& capsule = root.AddComponent<Engine::CharacterMover>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1);
        character = &root.AddComponent<SimpleJoystickCharacterController>();
        character->useJoystickSensibility = sensibility;
        character->Speed = 4;
        root.AddComponent<SimpleMover>();
        auto& states = Engine::SceneObject::Create("States", &root.GetTransform());
        machine = &states.AddComponent<CharacterStateManager>();
        machine->currentState = &states.AddComponent<SimpleMovementState>();
        character->_characterStateManager = machine;
        root.SetActive(true);
        Frame(10);  // settles on the ground
    }
    /// How far the walker goes along +Z in one second of the given input.
    float WalkOneSecond(Engine::Vector2 input) {
        const float from = character->GetTransform().Position().z;
        for (int i = 0; i < 60; ++i) {
            // The machine delivers an input once, so it is given again before each of the 60
            // frames.
            machine->UpdateInput(input);
            Frame();
        }
        return character->GetTransform().Position().z - from;
    }
};

TEST_F(SimpleCharacterTest, TheTiltSetsTheSpeedOnlyWithTheStickSensitivity) {
    struct Case {
        const char* name;
        bool sensibility;
        float tilt, expected;  // units in a second
    };
    // Speed is 4. Without the sensitivity a tilt of 0.1 still gives 4 units; with it, half a tilt
    // gives 0.5 * 4 = 2.
    for (const Case& c : {Case{"a slight tilt is full speed", false, 0.1f, 4}, Case{"no input stands", false, 0, 0},
                          Case{"half a tilt is half speed", true, 0.5f, 2}, Case{"a full tilt", true, 1, 4}}) {
        SCOPED_TRACE(c.name);
        MakeCharacter(c.sensibility);
        // At full speed a frame covers about 0.067 units, so the tolerance allows for a little
        // over two frames of walking.
        EXPECT_NEAR(WalkOneSecond({0, c.tilt}), c.expected, 0.15f);
        character->GetObject().Destroy();
        // The frame lets the destruction take effect before the next case puts a new walker in the
        // same place.
        Frame();
    }
}

struct RidingSampleTest : ToolkitTests::RunFixture {
    RidingSampleTest() {
        // The link cannot be made while something has its path, so that goes first. Removing a
        // link takes away the link itself and leaves the folder it points to. The restart comes
        // last, so that the runtime starts with the linked content.
        std::filesystem::remove_all(content);
        std::filesystem::create_directory_symlink(GARAGE_CONTENT_DIR, content);
        Restart();
        // A fixed size and density keep the stick's layout the same on each machine, so the 80
        // pixel drag below means the same tilt.
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
};

TEST_F(RidingSampleTest, TheWalkerStepsOntoTheScooterAndItDrivesHimOff) {
    auto boot = rt->Scenes().LoadBoot("RidingSample");
    // Loading is spread over frames; the result is checked before anything is searched for in the
    // scene.
    Frame(5);
    ASSERT_TRUE(boot->done && !boot->failed);
    auto* rider = rt->Scenes().FindObjectOfType<Rider>();
    auto* scooter = rt->Scenes().FindObjectOfType<Scooter>();
    auto* stick = rt->Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
    ASSERT_TRUE(rider && scooter && stick);
    auto* scooterStates = scooter->GetComponent<SimpleJoystickCharacterController>()->GetCharacterStateManager();
    EXPECT_NE(dynamic_cast<MotionlessState*>(scooterStates->CurrentState()), nullptr) << "waiting for a rider";

    // Something tagged as the rider but without a Rider only passes through.
    auto& stranger = Engine::SceneObject::Create("Stranger");
    stranger.SetTag(RideTrigger::RiderTag);
    stranger.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    // Placed right at the scooter, so the tag alone is put to the test and not the distance.
    stranger.GetTransform().SetPosition(scooter->GetTransform().Position() + Engine::Vector3(0, 0.5f, 0));
    Frame(5);
    EXPECT_NE(dynamic_cast<MotionlessState*>(scooterStates->CurrentState()), nullptr);
    stranger.Destroy();
    Frame();

    // Push the stick straight up until the scooter has gone a few units.
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const Engine::Vector2 home = stick->StartPosition();
    // The press gets a frame of its own, so the stick is held before the drag moves it.
    input.PointerDown(0, home);
    Frame();
    input.PointerMove(0, home + Engine::Vector2{0, 80});
    const Engine::Vector3 parked = scooter->GetTransform().Position();
    // Waits for the walker to arrive and gives up after 180 frames, so a rider who never gets
    // there fails the next check instead of hanging the test.
    for (int i = 0; i < 180 && rider->GetScooter() == nullptr; ++i) Frame();
    ASSERT_EQ(rider->GetScooter(), scooter);
    // The finger is still down: the push that walked the rider now drives the scooter.
    Frame(90);
    input.PointerUp(0, home + Engine::Vector2{0, 80});
    Frame();

    EXPECT_EQ(rider->GetTransform().Parent(), &scooter->GetTransform());
    // He sits exactly at the scooter's origin, so the parent link alone carries him along.
    EXPECT_EQ(rider->GetTransform().LocalPosition(), Engine::Vector3(0));
    EXPECT_FALSE(rider->GetComponent<Engine::CharacterMover>()->Enabled()) << "his capsule is off while riding";
    auto* figure = rider->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->GetBool(SimpleMovementState::RunHash())) << "he stands on the deck";
    EXPECT_GT(scooter->GetTransform().Position().z - parked.z, 3) << "the scooter drives with the stick";

    // Getting off forgets the scooter and moves nothing.
    rider->GetOff();
    Frame(5);
    EXPECT_EQ(rider->GetScooter(), nullptr);
    // The rider stays a child of the scooter; a caller that wants him free has to detach him
    // itself.
    EXPECT_EQ(rider->GetTransform().Parent(), &scooter->GetTransform());
}

}  // namespace
