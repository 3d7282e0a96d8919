// The components that play tween presets without code, through real frames:
// the player's delays, end event and stop on disable; the sequence player;
// the dispatcher, which plays on when disabled; and the auto-rotator's
// clocks, its one rotation at a time and its life with its object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/animation_service.h"
#include "ui/animations/players/animation_dispatcher.h"
#include "ui/animations/players/animation_player.h"
#include "ui/animations/players/auto_rotator.h"

using namespace Engine;
using namespace BriskTools::Menus::Animations;
using PlayBack = AnimationSettings::AnimationPlayBackType;

namespace {

constexpr double kStep = 0.25;  // exact in binary, so passes end on frames

class Ear final : public Component {
public:
    static void Describe(TypeBuilder<Ear>& type) { type.Name("Tests.PlayerEar").Base<Component>(); }
    void Heard() { ++ends; }
    int ends = 0;
};

struct PlayersTest : GameTests::GameFixture {
    SceneObject* canvas = nullptr;
    Ear* ear = nullptr;

    PlayersTest() {
        TypeRegistry::Register<Ear>();
        Restart();
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        ear = &SceneObject::Create("Ear").AddComponent<Ear>();
        Step();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(kStep);
    }
    /// An inactive rect, so that fields can be set before it is enabled.
    RectTransform& Rect(std::string_view name) {
        SceneObject& o = SceneObject::Create(name, &canvas->GetTransform());
        o.SetActive(false);
        RectTransform& r = o.AddComponent<RectTransform>();
        r.SetSizeDelta({200, 200});
        return r;
    }
    /// Grows the scale from 1 to 2 over a second, on a straight curve.
    static ScaleSettings& Grow(float delay = 0, PlayBack playBack = PlayBack::PlayOnce) {
        ScaleSettings& p = Asset::Make<ScaleSettings>("Grow");
        p._duration = 1;
        p._delay = delay;
        p._from = 1;
        p._to = 2;
        p._playBackType = playBack;
        p._curve = AnimationCurve::Linear(0, 0, 1, 1);
        return p;
    }
    static float ScaleX(RectTransform& r) { return r.GetTransform().LocalScale().x; }
    /// The turn about z, in degrees, from -180 to 180.
    static float TurnZ(SceneObject& o) {
        const Quaternion q = o.GetTransform().LocalRotation();
        return 2 * std::atan2(q.z, q.w) * Maths::Rad2Deg;
    }
};

}  // namespace

TEST_F(PlayersTest, APlayerStartsAfterTheDelayItIsGiven) {
    // The player's own delay replaces the preset's only when asked for and above 0.
    struct Case {
        bool overrideDelay;
        float delay;
        int framesBeforeGrowing;  // of 0.25 s
    };
    for (const Case& c : {Case{false, 1.0f, 2}, Case{true, 1.0f, 4}, Case{true, 0.0f, 2}}) {
        SCOPED_TRACE(testing::Message() << "override " << c.overrideDelay << ", delay " << c.delay);
        RectTransform& r = Rect("Button");
        AnimationPlayer& player = r.GetObject().AddComponent<AnimationPlayer>();
        player.AnimationToPlay = Ref<AnimationSettings>(&Grow(0.5f));
        player.OverrideDelay = c.overrideDelay;
        player.Delay = c.delay;
        r.GetObject().SetActive(true);  // plays when enabled
        Step(c.framesBeforeGrowing);
        EXPECT_FLOAT_EQ(ScaleX(r), 1) << "still waiting";
        Step(2);
        EXPECT_FLOAT_EQ(ScaleX(r), 1.5f) << "half way through the pass";
        r.GetObject().Destroy();
        Step();
    }
}

TEST_F(PlayersTest, APlayerRaisesItsEndOnceForALoopAndStopsOnItsEndPoseWhenDisabled) {
    RectTransform& r = Rect("Badge");
    AnimationPlayer& player = r.GetObject().AddComponent<AnimationPlayer>();
    player.AnimationToPlay = Ref<AnimationSettings>(&Grow(0, PlayBack::Loop));
    player.OnEndCallBack().Add(ear, &Ear::Heard);
    r.GetObject().SetActive(true);
    Step(10);  // two and a half passes
    EXPECT_EQ(ear->ends, 1) << "after the first pass only";
    EXPECT_TRUE(AnimationService::IsAnimated(&r));

    player.SetEnabled(false);
    EXPECT_FALSE(AnimationService::IsAnimated(&r));
    EXPECT_FLOAT_EQ(ScaleX(r), 2) << "left on the end pose";

    // Not playing when enabled: neither plays nor stops by itself.
    player.PlayWhenEnabled = false;
    player.SetEnabled(true);
    EXPECT_FALSE(AnimationService::IsAnimated(&r));
    player.Play(&Grow());
    EXPECT_TRUE(AnimationService::IsAnimated(&r));
    player.SetEnabled(false);
    EXPECT_TRUE(AnimationService::IsAnimated(&r));
    player.Stop();
    EXPECT_FALSE(AnimationService::IsAnimated(&r));
}

TEST_F(PlayersTest, APlayerWithNothingToPlayOrStopDoesNothingButStopMakesTheServiceHost) {
    ASSERT_EQ(AnimationService::Existing(), nullptr);
    RectTransform& r = Rect("Empty");
    AnimationPlayer& player = r.GetObject().AddComponent<AnimationPlayer>();
    r.GetObject().SetActive(true);
    player.SetEnabled(false);
    EXPECT_EQ(AnimationService::Existing(), nullptr) << "a disable makes no host";
    player.Stop();
    EXPECT_NE(AnimationService::Existing(), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayersTest, ASequencePlayerPlaysItsPresetsInTurnAndADisableEndsTheSequence) {
    RectTransform& r = Rect("Card");
    AnimationSequencePlayer& player = r.GetObject().AddComponent<AnimationSequencePlayer>();
    ScaleSettings& grow = Grow();
    ScaleSettings& shrink = Grow();
    shrink._from = 2;
    shrink._to = 1;
    player.AnimationsToPlay = {Ref<AnimationSettings>(&grow), Ref<AnimationSettings>(&shrink)};
    r.GetObject().SetActive(true);
    Step(4);
    EXPECT_FLOAT_EQ(ScaleX(r), 2) << "the first preset is over";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(r), 1.5f) << "the second shrinks it back";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(r), 1);
    EXPECT_FALSE(AnimationService::IsAnimated(&r));

    player.Play();
    Step(2);
    r.GetObject().SetActive(false);  // in the first step
    EXPECT_FLOAT_EQ(ScaleX(r), 2) << "stopped on the step's end pose";
    Step(8);
    EXPECT_FLOAT_EQ(ScaleX(r), 2) << "and the next step never starts";
}

TEST_F(PlayersTest, ADispatcherPlaysEachMemberWithItsDelayAndPlaysOnWhenDisabled) {
    RectTransform& a = Rect("A");
    RectTransform& b = Rect("B");
    a.GetObject().SetActive(true);
    b.GetObject().SetActive(true);
    SceneObject& host = SceneObject::Create("Dispatcher");
    host.SetActive(false);
    AnimationDispatcher& dispatcher = host.AddComponent<AnimationDispatcher>();
    ScaleSettings& grow = Grow();
    dispatcher.Dispatch = {{&a, &grow, false, 0},
                           {&b, &grow, true, 0.5f},
                           {nullptr, &grow, false, 0},  // skipped, without a word
                           {&a, nullptr, false, 0}};
    host.SetActive(true);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(a), 1.5f);
    EXPECT_FLOAT_EQ(ScaleX(b), 1) << "half a second later";
    host.SetActive(false);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(a), 2) << "still played with its dispatcher off";
    EXPECT_FLOAT_EQ(ScaleX(b), 1.5f);
    dispatcher.Stop();
    EXPECT_FALSE(AnimationService::IsAnimated(&b));
    EXPECT_FLOAT_EQ(ScaleX(b), 2);
    for (auto& [level, message] : log) EXPECT_NE(level, LogLevel::Warning) << message;
}

TEST_F(PlayersTest, AnAutoRotatorTurnsByItsClock) {
    struct Case {
        AutoRotator::Modes mode;
        bool invert;
        float timeScale;
        float afterOneSecond;  // degrees
    };
    // A step comes at once, then one per physics step (0.02 s) or per frame (0.25 s).
    for (const Case& c :
         {Case{AutoRotator::Modes::FixedTime, false, 1, 61.2f}, Case{AutoRotator::Modes::FixedTime, true, 1, -61.2f},
          Case{AutoRotator::Modes::Time, false, 1, 75}, Case{AutoRotator::Modes::Time, false, 0, 0},
          Case{AutoRotator::Modes::UnscaledTime, false, 0, 75}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", scale " << c.timeScale);
        Time::SetScale(c.timeScale);
        Step();  // so the last frame's step is one of this scale
        SceneObject& o = SceneObject::Create("Wheel");
        o.SetActive(false);
        AutoRotator& rotator = o.AddComponent<AutoRotator>();
        rotator._mode = c.mode;
        rotator._invert = c.invert;
        o.SetActive(true);
        EXPECT_TRUE(rotator.IsRotating());
        Step(4);
        EXPECT_NEAR(TurnZ(o), c.afterOneSecond, 0.01f);
        o.Destroy();
    }
    Time::SetScale(1);
}

TEST_F(PlayersTest, AnAutoRotatorTurnsOnceAtATimeEndsWithItsObjectAndNotWithItsComponent) {
    SceneObject& o = SceneObject::Create("Wheel");
    AutoRotator& rotator = o.AddComponent<AutoRotator>();
    rotator._mode = AutoRotator::Modes::Time;
    rotator._angularSpeed = 40;
    rotator.Play();
    rotator.Play();
    o.GetTransform().SetLocalRotation({1, 0, 0, 0});
    Step(2);
    EXPECT_NEAR(TurnZ(o), 20, 0.01f) << "one rotation: 40 degrees a second";

    rotator.SetEnabled(false);
    Step(1);
    EXPECT_NEAR(TurnZ(o), 30, 0.01f) << "a disabled rotator still turns";

    o.SetActive(false);
    EXPECT_TRUE(rotator.IsRotating()) << "left set when its object goes";
    Step(2);
    o.SetActive(true);  // the component is disabled: nothing restarts
    Step(2);
    EXPECT_NEAR(TurnZ(o), 30, 0.01f);
    rotator.SetEnabled(true);  // enabled again: a fresh rotation, its first step at once
    EXPECT_NEAR(TurnZ(o), 40, 0.01f);

    rotator.Stop();
    EXPECT_FALSE(rotator.IsRotating());
    Step(2);
    EXPECT_NEAR(TurnZ(o), 40, 0.01f);

    // Clearing the flag ends the rotation at its next step.
    rotator.Play();
    rotator.SetIsRotating(false);
    Step(2);
    EXPECT_NEAR(TurnZ(o), 50, 0.01f);
}
