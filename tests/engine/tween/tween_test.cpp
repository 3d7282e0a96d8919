// The tween lines of the engine's contract, played through real frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/tween/tween.h"

using namespace Engine;

namespace {

// Time moves in quarter seconds, so a 0.5 s tween ends after exactly two frames and results can
// often be compared without a tolerance. The fixture owns a Runtime, a box whose transform is
// moved and an Ear whose log shows which callbacks ran and in what order. A test starts tweens,
// steps frames and then looks at the transform and the log; nothing advances between calls to
// Frame. Where a shorter step is needed to catch a peak, the test calls Frame directly.
constexpr double kStep = 0.25;  // exact in binary, so durations end on frames

/// Hears tweens and owns their callbacks; one property of its own to tween.
class Ear : public Component {
public:
    static void Describe(TypeBuilder<Ear>& type) { type.Name("Test.Ear").Base<Component>(); }
    std::vector<std::string> log;
    Transform* watched = nullptr;
    std::vector<Vector3> seenAtCompletion;
    float level = 0;
    Color tint = Color::White();

    float Level() const { return level; }
    void SetLevel(float v) { level = v; }
    const Color& Tint() const { return tint; }
    void SetTint(const Color& c) { tint = c; }
    void OnValue(float v) { log.push_back("value " + std::to_string(v)); }
    void Done() {
        log.push_back("done");
        // The position is taken inside the callback, so a test can tell whether the end value was
        // already written when completion was announced.
        if (watched) seenAtCompletion.push_back(watched->LocalPosition());
    }
    void Started() { log.push_back("start"); }
    void Killed() { log.push_back("kill"); }
    void Called() { log.push_back("call"); }
};

/// Notes a transform's x in its update, before or after the tween phase.
class Reader : public Component {
public:
    static void Describe(TypeBuilder<Reader>& type) { type.Name("Test.Reader").Base<Component>(); }
    Transform* target = nullptr;
    std::vector<float> seen;

protected:
    void Update() override { seen.push_back(target->LocalPosition().x); }
};
class EarlyReader : public Reader {
public:
    // The sign of the priority decides which side of the tween phase the update falls on: -1 here
    // runs before it, and the 1 of LateReader after it.
    static void Describe(TypeBuilder<EarlyReader>& type) { type.Name("Test.EarlyReader").Base<Reader>().Priority(-1); }
};
class LateReader : public Reader {
public:
    static void Describe(TypeBuilder<LateReader>& type) { type.Name("Test.LateReader").Base<Reader>().Priority(1); }
};

class Waiter : public Component {
public:
    static void Describe(TypeBuilder<Waiter>& type) { type.Name("Test.Waiter").Base<Component>(); }
    std::vector<std::string> log;
    // The handle is taken by value so that it lives in the coroutine's frame across the wait; a
    // reference could dangle once the caller moves on.
    Routine AwaitMove(Tween tween) {
        log.push_back("waiting");
        co_await tween.Wait();
        log.push_back("resumed");
    }
};

struct TweenTest : ::testing::Test {
    // Declared first because members are initialised in order and the scene objects below are
    // created within this Runtime. The references do not own them.
    Runtime rt{{}};
    SceneObject& box = SceneObject::Create("box");
    Transform& t = box.GetTransform();
    Ear& ear = SceneObject::Create("ear").AddComponent<Ear>();

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(kStep);
    }
    Vector3 At() const { return t.LocalPosition(); }
};

}  // namespace

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyBeforeItsCallback) {
    ear.watched = &t;
    Vector3 end(0.7f, -0.3f, 1.1f);  // values whose differences do not round back exactly
    // The delay takes two frames and the move four, so the tween completes on the sixth.
    Tween::LocalMove(t, end, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(&ear, &Ear::Done);
    t.SetLocalPosition({0.1f, 0.1f, 0.1f});  // moved after the call, before the start
    Step(2);
    EXPECT_EQ(At(), Vector3(0.1f)) << "still waiting out its delay";
    // Half of the second has passed: x is 0.1 + 0.5 * (0.7 - 0.1) = 0.4. Had the start been read
    // at the call, when x was 0, it would be 0.35.
    Step(2);  // 0.5 s of 1 s
    EXPECT_NEAR(At().x, 0.4f, 1e-5f) << "half way from where it stood when it started";
    Step(2);
    ASSERT_EQ(ear.seenAtCompletion.size(), 1u);
    EXPECT_EQ(ear.seenAtCompletion[0], end) << "on its end value when the callback runs";
    // Further frames must not complete the tween a second time; the log still holds a single
    // "done".
    Step(4);
    EXPECT_EQ(ear.log, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, NeverCompletesInsideTheCallThatMakesIt) {
    // A duration or delay of zero still waits for a frame, so the caller can finish chaining
    // callbacks onto the tween before any of them can run.
    Tween a = Tween::LocalMove(t, {5, 0, 0}, 0).OnComplete(&ear, &Ear::Done);
    Tween b = Tween::DelayedCall(&ear, 0, &Ear::Called);
    EXPECT_EQ(At(), Vector3(0));
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(ear.log.empty());
    Step();
    EXPECT_EQ(At(), Vector3(5, 0, 0));
    EXPECT_EQ(ear.log, (std::vector<std::string>{"done", "call"})) << "in creation order";
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, RunsInTheTweenPhaseBetweenTheUpdates) {
    SceneObject& readers = SceneObject::Create("readers");
    auto& early = readers.AddComponent<EarlyReader>();
    auto& late = readers.AddComponent<LateReader>();
    early.target = late.target = &t;
    // With no duration the tween does all its work in one phase of one frame, so a reader sees
    // either the old 0 or the final 3 and nothing between.
    Tween::LocalMoveX(t, 3, 0);
    Step();
    EXPECT_EQ(early.seen, std::vector<float>{0}) << "priority 0 and below run before tweens";
    EXPECT_EQ(late.seen, std::vector<float>{3}) << "priorities above 0 run after";
}

TEST_F(TweenTest, CurveEaseOvershootsAndEndsOnTheCurvesLastValue) {
    // Up past the target and back to the start: a bump.
    AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1.4f, 0, 0}, {1, 0, 0, 0}});
    Tween::Scale(t, 2, 1.0f).SetEase(bump).OnComplete(&ear, &Ear::Done);
    Step(2);
    EXPECT_NEAR(t.LocalScale().x, 2.4f, 1e-5f) << "past the end value at the curve's peak";
    Step(2);
    EXPECT_EQ(t.LocalScale(), Vector3(1)) << "exactly the start: the curve ends at 0";
    EXPECT_EQ(ear.log.size(), 1u);
}

TEST_F(TweenTest, BackAndElasticEasesOvershootTheEnd) {
    for (Ease e : {Ease::OutBack, Ease::OutElastic}) {
        t.SetLocalPosition(Vector3(0));
        Tween::LocalMoveX(t, 1, 1.0f).SetEase(e);
        float highest = 0;
        // Forty frames of 0.025 s cover the one second, fine enough to catch an overshoot that
        // quarter-second steps could miss.
        for (int i = 0; i < 40; ++i) {
            rt.Frame(0.025);
            highest = std::max(highest, At().x);
        }
        EXPECT_GT(highest, 1.05f) << *EnumOf<Ease>().NameOf(static_cast<int>(e));
        EXPECT_EQ(At().x, 1.0f);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::LocalMoveX(t, 1, 1.0f);
    Step(2);
    // OutQuad at one half is 1 - 0.5^2 = 0.75, where a linear tween would stand at 0.5.
    EXPECT_NEAR(At().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, GoesOnForInactiveTargetsAndDiesSilentlyWithDestroyedOnes) {
    box.SetActive(false);
    Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    Step();
    EXPECT_NEAR(At().x, 0.5f, 1e-6f) << "an inactive target still moves";

    SceneObject& doomed = SceneObject::Create("doomed");
    Tween gone =
        Tween::LocalMoveX(doomed.GetTransform(), 1, 1.0f).OnComplete(&ear, &Ear::Done).OnKill(&ear, &Ear::Killed);
    Step();
    // The target goes a quarter of the way through a one second tween. The eight frames that
    // follow are two seconds, enough for it to have completed had it lived on.
    doomed.Destroy();
    Step(8);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_TRUE(ear.log.empty()) << "no completion and no kill notice for a destroyed target";
}

TEST_F(TweenTest, ACallbackWhoseOwnerIsGoneIsSkippedAndTheTweenGoesOn) {
    SceneObject& other = SceneObject::Create("other");
    Ear& doomed = other.AddComponent<Ear>();
    // The target and the owner of the callback are different objects here; only the owner is
    // destroyed, so the move must still reach its end.
    Tween::LocalMoveX(t, 2, 0.5f).OnComplete(&doomed, &Ear::Done);
    // Lasting a single frame, this tween reports just its final value, which std::to_string prints
    // with six decimals.
    Tween::Value(&ear, 0.0f, 1.0f, 0.25f, &Ear::OnValue);
    other.Destroy();
    Step(2);
    EXPECT_EQ(At().x, 2.0f);
    EXPECT_EQ(ear.log, std::vector<std::string>{"value 1.000000"});
}

TEST_F(TweenTest, TwoOnOnePropertyBothRunAndTheLaterWritesLast) {
    std::vector<std::string> order;
    Tween::LocalMoveX(t, 1, 0.5f).OnComplete(&ear, [&] { order.push_back("first"); });
    Tween::LocalMoveX(t, 9, 0.5f).OnComplete(&ear, [&] { order.push_back("second"); });
    // Both tweens end on this frame. They are played in the order of creation, so the second one's
    // 9 overwrites the first one's 1, and the completions come in the same order.
    Step(2);
    EXPECT_EQ(At().x, 9.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, SingleAxisTweensWriteThatAxisOnly) {
    Tween::LocalMoveY(t, 4, 0.5f);
    Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear);
    Tween::ScaleZ(t, 3, 0.5f);
    Step();
    // The tweens on x and y write again after this, so each has to keep the axes it does not own
    // as they are now, not as they were at its start.
    t.SetLocalPosition({At().x, At().y, 7});  // another writer on z meanwhile
    Step();
    EXPECT_EQ(At(), Vector3(2, 4, 7));
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 3));
}

TEST_F(TweenTest, KillingNeitherCompletesNorCallsBack) {
    Tween a = Tween::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear).OnComplete(&ear, &Ear::Done).OnUpdate(&ear, [&] {
        ear.log.push_back("update");
    });
    Step(2);
    a.Kill();
    // Kill takes effect within the call, without waiting for a frame. The log later holds two
    // updates, one for each frame that was played.
    EXPECT_FALSE(a.IsActive());
    EXPECT_NEAR(At().x, 0.5f, 1e-6f) << "stays where it stood";
    Step(4);
    EXPECT_NEAR(At().x, 0.5f, 1e-6f);
    EXPECT_EQ(ear.log, (std::vector<std::string>{"update", "update"}));

    ear.log.clear();
    Tween b = Tween::LocalMoveX(t, 3, 1.0f).OnComplete(&ear, &Ear::Done).OnKill(&ear, &Ear::Killed);
    // No frame has run since b was made, so the end value and both callbacks come from inside this
    // call, completion before kill.
    b.Kill(true);
    EXPECT_EQ(At().x, 3.0f) << "Kill(true) completes: end value and callback";
    EXPECT_EQ(ear.log, (std::vector<std::string>{"done", "kill"}));
}

TEST_F(TweenTest, CompleteWithoutCallbacksJumpsToTheEndQuietly) {
    Tween a = Tween::LocalMoveX(t, 3, 1.0f).SetDelay(2).OnComplete(&ear, &Ear::Done).OnStart(&ear, &Ear::Started);
    // The tween is still in its two second delay. Completing skips the rest of it, writes the end
    // value and, with false, leaves out the start callback as well as the completion.
    a.Complete(false);
    EXPECT_EQ(At().x, 3.0f);
    EXPECT_TRUE(ear.log.empty());
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenTest, KillByTargetOrIdAndStaleHandlesAreSafe) {
    Tween a = Tween::LocalMoveX(t, 1, 1.0f);
    Tween b = Tween::Scale(t, 2, 1.0f);
    // A delayed call moves nothing, so the id is what lets KillTweensOf find it through the box.
    Tween c = Tween::DelayedCall(&ear, 1, &Ear::Called).SetId(box);
    Tween other = Tween::LocalMoveX(ear.GetTransform(), 1, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(t));
    // The count covers the move and the scale, both aimed at t. The tween on the ear's own
    // transform is untouched.
    EXPECT_EQ(Tween::KillTweensOf(t), 2);
    EXPECT_EQ(Tween::KillTweensOf(box), 1) << "the delayed call carries the object as its id";
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
    EXPECT_TRUE(other.IsActive());

    // The pool hands a's slot to a new tween; a's handle must not reach it.
    Tween fresh = Tween::LocalMoveY(t, 5, 0.25f);
    a.Kill();
    a.Complete();
    a.Pause();
    EXPECT_TRUE(fresh.IsActive());
    // Handles must compare unequal even when both refer to the same slot of the pool, or an old
    // handle could pass for the new tween.
    EXPECT_FALSE(a == fresh);
    Step();
    EXPECT_EQ(At().y, 5.0f);
    EXPECT_TRUE(ear.log.empty());
    // A handle that never referred to a tween accepts the same calls and does nothing.
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween a = Tween::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear);
    Step();
    a.Pause();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(a.IsActive());
    // A whole second passes while paused and must not count: one frame before and three after add
    // up to the one second duration.
    Step(4);
    EXPECT_NEAR(At().x, 0.25f, 1e-6f);
    a.Play();
    Step(3);
    EXPECT_EQ(At().x, 1.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldToFollowTheAngles) {
    t.SetLocalEulerAngles({0, 350, 0});
    Tween::LocalRotate(t, Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    // From 350 to 10 degrees is 20 degrees through 0, so the middle is 0. Interpolating the plain
    // numbers would pass through 180.
    Step(2);
    EXPECT_NEAR(Maths::Angle(t.LocalRotation(), Maths::FromEuler({0, 0, 0})), 0, 0.01f) << "through 0, not 180";
    Step(2);

    t.SetLocalRotation(Quaternion(1, 0, 0, 0));
    // As rotations, 0 and 360 degrees are the same, so the shortest way would not move at all.
    // FullTurns follows the angles instead and stands at 180 half way.
    Tween::LocalRotate(t, Vector3(0, 360, 0), 1.0f, RotateMode::FullTurns).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(Maths::Angle(t.LocalRotation(), Maths::FromEuler({0, 180, 0})), 0, 0.01f) << "half a whole turn";
    Step(2);
    EXPECT_NEAR(Maths::Angle(t.LocalRotation(), Quaternion(1, 0, 0, 0)), 0, 0.01f);

    // A quaternion target given the long way round (negated) still goes short.
    t.SetRotation(Quaternion(1, 0, 0, 0));
    // A quaternion and its negative are the same rotation, but blending towards the negative
    // without flipping its sign would go the long way round. Half way must be 45 degrees.
    Quaternion target = -Maths::FromEuler({0, 90, 0});
    Tween::Rotate(t, target, 1.0f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(Maths::Angle(t.Rotation(), Maths::FromEuler({0, 45, 0})), 0, 0.01f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float expected;
    } cases[] = {
        {LoopType::Restart, 3, 2.0f},
        {LoopType::Yoyo, 2, 0.0f},  // there and back ends on the start
        {LoopType::Yoyo, 3, 2.0f},
        {LoopType::Incremental, 3, 6.0f},
    };
    for (const Case& c : cases) {
        t.SetLocalPosition(Vector3(0));
        int completions = 0;
        Tween::LocalMoveX(t, 2, 0.5f).SetLoops(c.loops, c.type).OnComplete(&ear, [&] { ++completions; });
        // A pass of half a second takes two frames. Completion is counted once for the whole run
        // of loops, not once per pass.
        Step(2 * c.loops);
        EXPECT_EQ(At().x, c.expected) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completions, 1);
    }
    t.SetLocalPosition(Vector3(0));
    Tween forever = Tween::LocalMoveX(t, 2, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    Step(3);  // 0.75 s: the middle of the second pass, on the way back
    EXPECT_NEAR(At().x, 1.0f, 1e-6f);
    EXPECT_EQ(forever.CompletedLoops(), 1);
    // A tween that loops forever has no total length, and -1 stands for that when the loops are
    // included.
    EXPECT_EQ(forever.Duration(true), -1.0f);
    forever.Kill();
}

TEST_F(TweenTest, GameTimeForTweensUnscaledForDelayedCalls) {
    Time::SetScale(0);
    Tween::LocalMoveX(t, 1, 0.5f);
    Tween::LocalMoveY(t, 1, 0.5f).SetUnscaled();
    // Delayed calls run on unscaled time without being told to, so this one fires although game
    // time is stopped.
    Tween::DelayedCall(&ear, 0.5f, &Ear::Called);
    Step(3);
    EXPECT_EQ(At().x, 0.0f) << "game time stands still";
    EXPECT_EQ(At().y, 1.0f);
    EXPECT_EQ(ear.log, std::vector<std::string>{"call"});
    Time::SetScale(2);
    // At a scale of 2 one frame is half a second of game time, the whole length of the tween on x,
    // which had made no progress until now.
    Step();
    EXPECT_EQ(At().x, 1.0f);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    t.SetLocalPosition({1, 0, 0});
    // The end value is taken as an offset from the start: 1 + 2 = 3.
    Tween::LocalMove(t, {2, 0, 0}, 0.5f).SetRelative();
    Step(2);
    EXPECT_EQ(At(), Vector3(3, 0, 0));
    t.SetLocalPosition(Vector3(0));
    Tween a = Tween::LocalMove(t, {3, 4, 0}, 2.0f).SetSpeedBased();  // 5 units at 2 a second
    Step();
    // With SetSpeedBased the 2.0 is a speed, so the length is 5 / 2 = 2.5 s. It depends on the
    // distance from the start value, which is read when the tween starts, so it is checked after a
    // frame. That frame and the nine below make up the ten it takes.
    EXPECT_EQ(a.Duration(), 2.5f);
    Step(9);
    EXPECT_EQ(At(), Vector3(3, 4, 0));
}

TEST_F(TweenTest, PunchShakeAndJumpMoveAndComeToRest) {
    Tween::PunchScale(t, Vector3(0.5f), 1.0f, 10, 1);
    Tween::ShakePosition(t, 1.0f, Vector3(1));
    // The peaks start at the resting values, scale 1 and distance 0, so the checks below pass only
    // if the effects really moved the transform.
    float widest = 1, farthest = 0;
    for (int i = 0; i < 40; ++i) {
        rt.Frame(0.025);
        widest = std::max(widest, t.LocalScale().x);
        farthest = std::max(farthest, glm::length(At()));
    }
    EXPECT_GT(widest, 1.2f);
    EXPECT_GT(farthest, 0.1f);
    EXPECT_EQ(t.LocalScale(), Vector3(1)) << "punches end on the start";
    EXPECT_EQ(At(), Vector3(0)) << "shakes too";

    // Two jumps of height 2 in one second make arcs of half a second each. The first peaks at 0.25
    // s and lands at 0.5 s, while x goes evenly and is at 4 * 0.25 = 1 after the first frame.
    Tween::Jump(t, {4, 0, 0}, 2, 2, 1.0f).SetEase(Ease::Linear);
    rt.Frame(0.25);
    EXPECT_NEAR(At().y, 2.0f, 1e-5f) << "the top of the first of two arcs";
    EXPECT_NEAR(At().x, 1.0f, 1e-5f);
    rt.Frame(0.25);
    EXPECT_NEAR(At().y, 0.0f, 1e-5f) << "down between the arcs";
    Step(2);
    EXPECT_EQ(At(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, TweensAnyPropertyThroughGetterAndSetter) {
    ear.level = 1;
    Tween::To(&ear, &Ear::Level, &Ear::SetLevel, 0.0f, 0.5f).SetEase(Ease::Linear);
    // Fade works on a whole colour through the getter and setter, so it has to read the colour
    // again each frame to keep red, green and blue as others leave them.
    Tween::Fade(&ear, &Ear::Tint, &Ear::SetTint, 0.0f, 0.5f).SetEase(Ease::Linear);
    Step();
    EXPECT_NEAR(ear.level, 0.5f, 1e-6f);
    ear.tint.r = 0.25f;  // changed by someone else: a fade touches only alpha
    Step();
    EXPECT_EQ(ear.level, 0.0f);
    EXPECT_EQ(ear.tint, (Color{0.25f, 1, 1, 0}));

    Tween::To(&ear, &Ear::Tint, &Ear::SetTint, Color::Black(), 0.25f);
    Step();
    EXPECT_EQ(ear.tint, Color::Black());
}

TEST_F(TweenTest, SequenceLaysOutItsPartsOnOneTimeline) {
    // A (1 s), a gap of 0.5, B (1 s), and C inserted at 0: C and A start together, B at 1.5 s.
    SceneObject& other = SceneObject::Create("other");
    Transform& u = other.GetTransform();
    std::vector<std::string> order;
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear).OnComplete(&ear, [&] { order.push_back("A"); }))
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveY(t, 1, 1.0f).SetEase(Ease::Linear).OnStart(&ear, [&] { order.push_back("B+"); }))
        .Insert(0, Tween::LocalMoveX(u, 1, 0.5f).OnComplete(&ear, [&] { order.push_back("C"); }))
        .AppendCallback(&ear, [&] { order.push_back("end"); })
        .OnComplete(&ear, [&] { order.push_back("sequence"); });
    // The appended parts give the length: 1 + 0.5 + 1. The insertion at 0 lies within that and
    // neither lengthens the sequence nor moves B.
    EXPECT_EQ(s.Duration(), 2.5f);
    Step(2);
    EXPECT_NEAR(At().x, 0.5f, 1e-6f);
    EXPECT_EQ(u.LocalPosition().x, 1.0f);
    // A part reads its start value when its own turn comes, not when it was appended, so this
    // change made at 0.5 s is what B begins from at 1.5 s.
    t.SetLocalPosition({At().x, -3, 0});  // B has not started: it will start from here
    Step(4);
    EXPECT_EQ(At().x, 1.0f);
    EXPECT_EQ(At().y, -3.0f) << "B starts at 1.5 s";
    Step(2);
    EXPECT_NEAR(At().y, -1.0f, 1e-5f) << "half way from -3 to 1";
    Step(2);
    EXPECT_EQ(At(), Vector3(1, 1, 0));
    // The entries follow the timeline: C ends at 0.5 s, A at 1 s, B starts at 1.5 s. At 2.5 s the
    // appended callback comes before the sequence's own completion.
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B+", "end", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceJoinPrependAndLoops) {
    int calls = 0;
    Sequence s = Sequence::Create();
    // The join starts the scale together with the move, and the interval put in front shifts both
    // to run from 0.5 s to 1 s. One pass is thus four frames, and both passes together take eight.
    s.Append(Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::ScaleX(t, 3, 0.5f).SetEase(Ease::Linear))
        .PrependInterval(0.5f)
        .AppendCallback(&ear, [&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo);
    Step(3);  // 0.75 s: half way into the moves
    EXPECT_NEAR(At().x, 1.0f, 1e-6f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-6f);
    Step(1);  // end of the first pass
    EXPECT_EQ(At().x, 2.0f);
    // Played backwards, the moves come first and the half second of waiting last, so all four
    // frames are needed to finish the sequence.
    Step(4);  // back again
    EXPECT_EQ(At().x, 0.0f) << "a back-and-forth pair ends on the start";
    EXPECT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_EQ(calls, 1) << "callbacks fire going forward";
    EXPECT_FALSE(s.IsActive());

    // Restart loops rewind the parts.
    Sequence r = Sequence::Create();
    r.Append(Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear)).SetLoops(2);
    // The first pass ends on the second frame with x at 2. The third frame is half way through the
    // next pass, which gives 1 only if x was put back to 0.
    Step(3);
    EXPECT_NEAR(At().x, 1.0f, 1e-6f) << "second pass, from the start again";
    Step();
    EXPECT_EQ(At().x, 2.0f);
}

TEST_F(TweenTest, KillingASequenceStopsItsPartsQuietly) {
    Sequence s = Sequence::Create();
    Tween part = Tween::LocalMoveX(t, 1, 1.0f).OnComplete(&ear, &Ear::Done);
    s.Append(part).OnComplete(&ear, &Ear::Done);
    Step();
    EXPECT_TRUE(part.IsActive());
    s.Kill();
    // Five more frames are longer than the part's one second, so a part that survived the kill
    // would have completed and logged by now.
    Step(5);
    EXPECT_FALSE(part.IsActive());
    EXPECT_TRUE(ear.log.empty());
    // The sequence and its part both have to be released, so nothing at all may still count as
    // active.
    EXPECT_EQ(rt.GetSystem<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, RoutinesAwaitATweenUntilItCompletesOrDies) {
    Waiter& w = SceneObject::Create("waiter").AddComponent<Waiter>();
    Tween a = Tween::LocalMoveX(t, 1, 0.5f);
    w.StartRoutine(w.AwaitMove(a));
    Step();
    EXPECT_EQ(w.log, std::vector<std::string>{"waiting"});
    // The tween completes on this frame and the waiting routine resumes in the same frame, without
    // losing one.
    Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"waiting", "resumed"})) << "routines run after tweens";

    w.log.clear();
    // Five seconds is far more than the test plays, so only the kill can end the wait. The routine
    // then resumes during the next frame, not inside Kill.
    Tween b = Tween::LocalMoveX(t, 0, 5.0f);
    w.StartRoutine(w.AwaitMove(b));
    Step();
    b.Kill();
    Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"waiting", "resumed"}));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    // A chain made from completion callbacks starts on the next frame, never at once.
    Tween second;
    // The new tween is made while tweens are being played, so the system must cope with additions
    // at that moment. At the end of this frame x is still 1, and the next frame takes it to 2.
    Tween::LocalMoveX(t, 1, 0.25f).OnComplete(&ear, [&] { second = Tween::LocalMoveX(t, 2, 0.25f); });
    Tween victim = Tween::LocalMoveY(t, 5, 1.0f);
    // The kill likewise happens in the middle of the tween phase and hits another tween that is
    // still running.
    Tween::DelayedCall(&ear, 0, [&] { victim.Kill(); });
    Step();
    EXPECT_EQ(At().x, 1.0f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(victim.IsActive());
    Step();
    EXPECT_EQ(At().x, 2.0f);
}

TEST_F(TweenTest, PooledRecordsAreReused) {
    auto& system = rt.GetSystem<TweenSystem>();
    for (int round = 0; round < 3; ++round) {
        // A hundred tweens on one axis all end on the next frame and must all give up their
        // records, or the count in the following round would exceed 100. The last one made writes
        // last, which leaves x at 99.
        for (int i = 0; i < 100; ++i) Tween::LocalMoveX(t, static_cast<float>(i), 0.25f);
        EXPECT_EQ(system.ActiveCount(), 100u);
        Step();
        EXPECT_EQ(system.ActiveCount(), 0u);
    }
    EXPECT_EQ(At().x, 99.0f);
}
