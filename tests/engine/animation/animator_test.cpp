// Animators: the state machine over parameters, its timing headless, and the
// rig it poses when someone can see it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

// Idle bobs the body up, Run moves it sideways; Jump plays once from any state.
const char* kController = R"({
  "parameters": [
    {"name": "Run", "type": "Bool"},
    {"name": "Jump", "type": "Trigger"},
    {"name": "RunSpeed", "type": "Float", "defaultFloat": 1},
    {"name": "Level", "type": "Int"}
  ],
  "clips": [
    {"name": "idle", "length": 1, "curves": [
      {"path": "body", "channel": "Position",
       "y": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}]},
    {"name": "run", "length": 0.5, "curves": [
      {"path": "body", "channel": "Position",
       "x": {"keys": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.5, "value": 2, "inTangent": 4}]}}]},
    {"name": "jump", "length": 1, "loop": false, "curves": [
      {"path": "", "channel": "Rotation",
       "y": {"keys": [{"time": 0, "value": 0, "outTangent": 90}, {"time": 1, "value": 90, "inTangent": 90}]}}]}
  ],
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}], "duration": 0.2},
      {"to": "Run", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}], "duration": 0}]},
    {"name": "Run", "clip": "run", "speedParameter": "RunSpeed", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}], "duration": 0}]},
    {"name": "Jump", "clip": "jump", "transitions": [
      {"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}
  ],
  "anyStateTransitions": [
    {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}], "duration": 0}
  ],
  "defaultState": "Idle"
})";

// Reads kController through the same field reader that the engine's types use. The check is an
// EXPECT because googletest's ASSERT macros can't stand in a function that returns a value; after
// a failed read the test goes on with whatever was read.
std::unique_ptr<AnimatorController> LoadController() {
    auto c = std::make_unique<AnimatorController>();
    ReadContext ctx;
    bool ok = ReadFields(TypeOf<AnimatorController>(), static_cast<Entity*>(c.get()), Json::parse(kController), ctx);
    EXPECT_TRUE(ok) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
    return c;
}

struct Rig {
    SceneObject* root;
    Transform* body;
    Animator* animator;
};

// The child has to be called body, because the idle and run curves find their target by that path.
// The controller is handed over by address, so several rigs can share one, as the culling test
// does.
Rig MakeRig(AnimatorController& controller) {
    SceneObject& root = SceneObject::Create("character");
    SceneObject& body = SceneObject::Create("body", &root.GetTransform());
    Animator& a = root.AddComponent<Animator>();
    a.SetController(&controller);
    return {&root, &body.GetTransform(), &a};
}

// Members are built in the order they stand: the runtime before the scene objects of the rig, and
// the controller before MakeRig hands it to the animator.
struct AnimatorTest : ::testing::Test {
    Runtime rt{{}};
    std::unique_ptr<AnimatorController> controller = LoadController();
    Rig rig = MakeRig(*controller);
    Animator& animator = *rig.animator;
    void Step(double dt = 0.1) { rt.Frame(dt); }
    std::string State() const { return animator.GetCurrentStateInfo().name; }
    float Time() const { return animator.GetCurrentStateInfo().normalizedTime; }
};

}  // namespace

TEST_F(AnimatorTest, ParametersByNameOrHashAndUnknownOrMistypedOnesAreIgnored) {
    EXPECT_EQ(animator.Parameters().size(), 4u);
    EXPECT_FLOAT_EQ(animator.GetFloat("RunSpeed"), 1) << "defaults from the controller";
    animator.SetBool(Animator::StringToHash("Run"), true);
    EXPECT_TRUE(animator.GetBool("Run"));
    // The second string is built at run time, so equal hashes show that the characters count and
    // not the address of a literal.
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Ru") + "n"));

    animator.SetFloat("Nope", 3);
    animator.SetTrigger("Nope");
    animator.SetInteger("Run", 7);  // a bool, not an int
    // Level is an Int, so the float is dropped rather than rounded: it still reads 0 below.
    animator.SetFloat("Level", 2.5f);
    EXPECT_FALSE(animator.HasParameter("Nope"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Nope"), 0);
    EXPECT_EQ(animator.GetInteger("Run"), 0);
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_EQ(animator.GetInteger("Level"), 0);

    // Without a controller everything is quietly ignored.
    animator.SetController(nullptr);
    animator.SetBool("Run", true);
    EXPECT_FALSE(animator.GetBool("Run"));
    Step();
    EXPECT_EQ(State(), "");

    // A new controller keeps same-named values of the same type.
    animator.SetController(controller.get());
    animator.SetFloat("RunSpeed", 3);
    // Parameters carry over by name and type. RunSpeed is a Float in both controllers and keeps
    // its 3 over the new default of 0; Level was an Int and is a Bool here, so it starts over as
    // false.
    AnimatorController other;
    other.parameters = {{"RunSpeed", AnimatorParameterType::Float, 0, 0, false},
                        {"Level", AnimatorParameterType::Bool, 0, 0, false}};
    other.states = {{"Only", "", 1, "", {}}};
    animator.SetInteger("Level", 5);
    animator.SetController(&other);
    EXPECT_FLOAT_EQ(animator.GetFloat("RunSpeed"), 3);
    EXPECT_FALSE(animator.GetBool("Level"));
    // No default state was named, yet the one state there is becomes current as soon as the
    // controller is set, with no frame in between.
    EXPECT_EQ(State(), "Only");
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndCrossFadeOverTheirDuration) {
    EXPECT_EQ(State(), "Idle") << "the default state, before any frame";
    Step();
    EXPECT_NEAR(Time(), 0.1f, 1e-5f);

    animator.SetBool("Run", true);
    // The frame that meets the condition starts the fade but adds no time to it. The two frames
    // after it add 0.1 s each, so the 0.2 s are still running after the second step and over after
    // the third.
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetNextStateInfo().name, "Run");
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    Step();
    EXPECT_FALSE(animator.IsInTransition()) << "0.2 s of cross-fade";
    EXPECT_EQ(State(), "Run");
    EXPECT_NEAR(Time(), 0.2f / 0.5f, 1e-4f) << "the new state played during the fade";

    animator.SetBool("Run", false);
    Step();
    EXPECT_EQ(State(), "Idle") << "a zero duration switches at once";
    EXPECT_FLOAT_EQ(Time(), 0);

    animator.SetInteger("Level", 3);
    // One step is all this can take: the Run parameter is still false, which meets the condition
    // of Run's transition back to Idle.
    Step();
    EXPECT_EQ(State(), "Run") << "an int above the threshold";
}

TEST_F(AnimatorTest, TriggerWaitsToBeConsumedAndExitTimeEndsAOneShot) {
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.GetBool("Jump"));
    Step();
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump")) << "taken by the transition";
    // Jump was entered at time 0, so nine frames bring its 1 s clip to 0.9, short of the exit time
    // of 1. The tenth gets there, and the transition has no other condition to wait for.
    for (int i = 0; i < 9; ++i) Step();
    EXPECT_EQ(State(), "Jump");
    EXPECT_NEAR(Time(), 0.9f, 1e-4f);
    Step();
    EXPECT_EQ(State(), "Idle") << "left at its exit time";

    // Set while a state that ignores it plays, a trigger waits.
    animator.SetBool("Run", true);
    Step(), Step(), Step();
    EXPECT_EQ(State(), "Run");
    animator.ResetTrigger("Jump");
    Step();
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, SpeedsMultiplyAndStateTimeRunsHeadless) {
    animator.SetBool("Run", true);  // or Run goes back to Idle
    animator.Play("Run");
    animator.SetFloat("RunSpeed", 2);
    animator.SetSpeed(0.5f);
    // The animator's 0.5 and the parameter's 2 cancel out, so the frame adds 0.1 s to a 0.5 s
    // clip, or 0.2. The info below reports 2, the state's speed without the animator's own factor.
    Step();
    EXPECT_NEAR(Time(), 0.1f / 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().speed, 2);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().length, 0.5f);

    // Headless the rig is not posed, but the clock of the state runs.
    EXPECT_EQ(rig.body->LocalPosition(), Vector3(0));
    Time::SetScale(0);
    Step();
    EXPECT_NEAR(Time(), 0.2f, 1e-5f) << "game time stood still";
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Step();
    EXPECT_NEAR(Time(), 0.4f, 1e-5f);

    animator.Play("Nowhere");
    EXPECT_EQ(State(), "Run");
    // Play takes effect at once, with no frame and no fade, and its second argument is normalised
    // time.
    animator.Play("Jump", 0.5f);
    EXPECT_EQ(State(), "Jump");
    EXPECT_FLOAT_EQ(Time(), 0.5f);
}

TEST_F(AnimatorTest, PosesTheRigAndCrossFadesBetweenClips) {
    animator.SetCulling(AnimatorCulling::AlwaysAnimate);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_NEAR(rig.body->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(rig.body->LocalPosition().x, 0) << "an axis with no keys keeps its rest value";

    // Keeps Run from leaving for Idle again once it is current.
    animator.SetBool("Run", true);
    animator.CrossFade("Run", 0.4f);
    // CrossFade starts the fade by itself, so both frames count towards its 0.4 s, unlike a fade
    // begun by a condition, whose first frame adds nothing.
    Step(), Step();
    // Halfway through the fade: idle at 0.7 s (y 0.7), run at 0.2 s (x 0.8), rest x 0 and y 0.
    EXPECT_NEAR(rig.body->LocalPosition().y, 0.35f, 1e-3f);
    EXPECT_NEAR(rig.body->LocalPosition().x, 0.4f, 1e-3f);
    // The fade is over and run stands alone at 0.4 s: x is 4 * 0.4 = 1.6, and y, which run does
    // not key, is back at its rest value.
    Step(), Step();
    EXPECT_NEAR(rig.body->LocalPosition().x, 1.6f, 1e-3f);
    EXPECT_NEAR(rig.body->LocalPosition().y, 0, 1e-4f);
    Step(), Step();  // the run loops: 0.6 s is 0.1 s into the clip
    EXPECT_NEAR(rig.body->LocalPosition().x, 0.4f, 1e-3f);

    animator.Play("Jump");
    // The jump clip turns the root by 90 degrees a second, so 0.3 s gives 27.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_NEAR(rig.root->GetTransform().LocalEulerAngles().y, 27, 1e-2f);
}

TEST(AnimatorCulling, PosesOnlyWhatACameraSeesWhenDrawn) {
    Runtime rt({.headless = false});
    auto controller = LoadController();
    Rig seen = MakeRig(*controller);
    Rig unseen = MakeRig(*controller);
    unseen.root->GetTransform().SetPosition({0, 0, -50});
    Camera& cam = SceneObject::Create("camera").AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    for (int i = 0; i < 5; ++i) rt.Frame(0.1);
    EXPECT_NEAR(seen.body->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(unseen.body->LocalPosition().y, 0) << "behind the camera";
    EXPECT_NEAR(unseen.animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
}
