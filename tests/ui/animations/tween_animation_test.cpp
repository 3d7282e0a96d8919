// The tween components: play forward and back from their start values,
// restart cleanly, wait out a random delay on real time, and chain into
// sequences.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/tweens/tween_kinds.h"
#include "ui/animations/tweens/tween_sequence.h"

using namespace Engine;
using namespace TweenAnimations;

namespace {

// Plays single tween components and a sequence of them, stepping the game in quarter seconds and
// reading the transform or UI part after each stretch. Make builds an object with one linear
// tween, Play starts it, and Step moves the clock. The tweens here keep their default length,
// which four steps cover, so two steps land on the midpoint. Counter gives the sequence test a
// method that can be bound by name.
constexpr double kStep = 0.25;  // exact in binary, so tweens end on frames

struct TweenAnimationTest : GameTests::GameFixture {
    TweenAnimationTest() { Restart(); }
    // Passes real seconds to the runtime. Game time follows the time scale, so at a scale of 0
    // these steps still move real time on.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(kStep);
    }
    // Each call makes a new object. Linear easing replaces the component's own, so the expected
    // values can be worked out by plain proportion.
    template <class T>
    T& Make(std::string_view name = "Animated") {
        T& a = SceneObject::Create(name).AddComponent<T>();
        a.ease = Ease::Linear;
        return a;
    }
};

/// Counts a data-bound call.
class Counter final : public Component {
public:
    // Registers Hit under its name, because the sequence's callback data refers to the method by
    // that string.
    static void Describe(TypeBuilder<Counter>& type) {
        type.Name("Tests.Counter").Base<Component>();
        type.Method("Hit", &Counter::Hit);
    }
    void Hit() { ++hits; }
    int hits = 0;
};

}  // namespace

TEST_F(TweenAnimationTest, BackwardJumpsToTheEndAndTweensToTheStart) {
    TweenScale& s = Make<TweenScale>();
    s.startScale = Vector3(1);
    s.endScale = Vector3(2);
    // From 2 back to 1: two steps give 1.5 and four give 1. The object stands at 2 before any
    // frame has run.
    Tween t = s.Play(false);
    EXPECT_EQ(s.GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(t, s.tweener);
    Step(2);
    EXPECT_NEAR(s.GetTransform().LocalScale().x, 1.5f, 1e-5f);
    Step(2);
    EXPECT_EQ(s.GetTransform().LocalScale(), Vector3(1));
    EXPECT_FALSE(s.tweener.IsActive());
}

TEST_F(TweenAnimationTest, PlayingAgainKillsTheRunningTweenAndStartsFromTheStartValue) {
    TweenLocalMoveX& m = Make<TweenLocalMoveX>();
    // Y and z get values of their own, so a tween that wrote the whole position would show up
    // below.
    m.GetTransform().SetLocalPosition({0, 7, 9});
    m.startX = 0;
    m.endX = 4;
    // Keeps its own handle to the first tween, because m.tweener refers to the second one after
    // the next Play.
    Tween first = m.Play(true);
    Step(2);
    EXPECT_NEAR(m.GetTransform().LocalPosition().x, 2, 1e-5f);
    Tween second = m.Play(true);
    EXPECT_FALSE(first.IsActive()) << "killed where it stood";
    EXPECT_EQ(m.GetTransform().LocalPosition(), Vector3(0, 7, 9)) << "back at the start, other axes untouched";
    Step(4);
    EXPECT_EQ(m.GetTransform().LocalPosition(), Vector3(4, 7, 9));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenAnimationTest, ARandomDelayRunsOnRealTimeAndPlayReturnsTheLastTween) {
    TweenLocalMoveY& m = Make<TweenLocalMoveY>();
    m.startY = 1;
    m.endY = 3;
    m.playRandomDelay = true;
    m.randomMinValue = 0.5f;
    m.randomMaxValue = 1.5f;
    // Stopping game time separates the two clocks: the delay can run out while the tween it starts
    // stands still.
    Time::SetScale(0);
    // The new tween does not exist until the delay is over, so Play can only hand back the
    // previous handle, which is empty here.
    EXPECT_FALSE(m.Play(true).IsActive()) << "nothing was played before";
    // The start value is applied at once and does not wait for the delay.
    EXPECT_EQ(m.GetTransform().LocalPosition().y, 1);
    Step(1);
    EXPECT_FALSE(m.tweener.IsActive()) << "the shortest delay has not passed";
    // With the step above this makes seven, past the longest delay of 1.5 s, so the drawn value
    // does not matter.
    Step(6);  // 1.75 s of real time at a time scale of 0
    ASSERT_TRUE(m.tweener.IsActive()) << "made after the delay, at a time scale of 0";
    EXPECT_EQ(m.GetTransform().LocalPosition().y, 1) << "the tween itself runs on game time";
    Time::SetScale(1);
    Step(8);
    EXPECT_EQ(m.GetTransform().LocalPosition().y, 3);

    Tween last = m.tweener;
    m.Play(false);
    EXPECT_EQ(m.GetTransform().LocalPosition().y, 3) << "backwards starts from the end value";
    EXPECT_FALSE(last.IsActive());
}

TEST_F(TweenAnimationTest, EaseLoopsAndCurveComeFromTheComponent) {
    TweenLocalMoveZ& m = Make<TweenLocalMoveZ>();
    m.endZ = 2;
    // A yoyo loop is one leg: four steps go out to 2 and the next four come back to 0.
    m.loops = 2;
    m.loopType = LoopType::Yoyo;
    m.Play(true);
    Step(4);
    EXPECT_NEAR(m.GetTransform().LocalPosition().z, 2, 1e-5f);
    Step(4);
    EXPECT_EQ(m.GetTransform().LocalPosition().z, 0) << "two back-and-forth loops end at the start";

    // Unset ease: the curve shapes it, overshooting and ending on its last value.
    m.ease = Ease::Unset;
    // Back to a single leg, so that the tween stops on the curve's last value and not at the
    // start.
    m.loops = 1;
    // The curve's value scales the way from 0 to 2: 1.5 at half time gives 3, and 1 at the end
    // gives 2.
    m.curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    m.Play(true);
    Step(2);
    EXPECT_NEAR(m.GetTransform().LocalPosition().z, 3, 1e-5f);
    Step(2);
    EXPECT_EQ(m.GetTransform().LocalPosition().z, 2);
}

TEST_F(TweenAnimationTest, WorldRotationsStartFromTheirWorldAngleUnderARotatedParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent's turn tells world from local: a start of 30 degrees taken as local would face
    // 120 in the world.
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    TweenRotate& r = SceneObject::Create("Child", &parent.GetTransform()).AddComponent<TweenRotate>();
    r.startRotation = {0, 30, 0};
    r.endRotation = {0, 60, 0};
    r.SetToStartValue(true);
    // Compares the angle between the rotations, since different Euler triples can describe the
    // same one.
    EXPECT_NEAR(Maths::Angle(r.GetTransform().Rotation(), Maths::FromEuler({0, 30, 0})), 0, 1e-3f);
    r.Play(true);
    Step(4);
    EXPECT_NEAR(Maths::Angle(r.GetTransform().Rotation(), Maths::FromEuler({0, 60, 0})), 0, 1e-3f);
}

TEST_F(TweenAnimationTest, UiKindsTweenTheirPartAndDoNothingWithoutOne) {
    TweenFade& fade = Make<TweenFade>();
    fade.startAlpha = 0.2f;
    fade.endAlpha = 0.9f;
    EXPECT_FALSE(fade.Play(true).IsActive()) << "no canvas group: no tween";
    EXPECT_FALSE(fade.Display(true, true).IsActive());

    // Adding the group after the failed calls is enough; the calls that follow find it.
    CanvasGroup& group = fade.GetObject().AddComponent<CanvasGroup>();
    // The first argument picks the end alpha or the start alpha, and a false second one writes it
    // without a tween.
    EXPECT_FALSE(fade.Display(true, false).IsActive());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.9f) << "shown at once: the end alpha";
    fade.Display(false, false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
    fade.UpdateCanvasGroup(false);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    fade.Play(true);
    Step(4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.9f);

    TweenFillAmount& fill = Make<TweenFillAmount>("Fill");
    Image& image = fill.GetObject().AddComponent<Image>();
    fill.startFillAmount = 1;
    fill.endFillAmount = 0.25f;
    // Half way from 1 down to 0.25 is 1 - 0.75 / 2 = 0.625.
    fill.Play(true);
    Step(2);
    EXPECT_NEAR(image.FillAmount(), 0.625f, 1e-5f);
    // Does not stop the running tween. Both have half a second left and finish on the same frame,
    // one at 0.25 and the other at 1.
    fill.MoveToStartValue(0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1) << "both tweens ran; the later one writes last";
}

TEST_F(TweenAnimationTest, SequencePartsKeepTheirPlacesOnTheTimeline) {
    TweenLocalMoveX& a = Make<TweenLocalMoveX>("A");
    TweenLocalMoveX& b = Make<TweenLocalMoveX>("B");
    TweenLocalMoveX& c = Make<TweenLocalMoveX>("C");
    TweenLocalMoveX& late = Make<TweenLocalMoveX>("Late");
    for (TweenLocalMoveX* m : {&a, &b, &c, &late}) m->endX = 1;
    late.playRandomDelay = true;
    // Equal bounds turn the random delay into exactly 3 s.
    late.randomMinValue = late.randomMaxValue = 3;
    Counter& counter = SceneObject::Create("Counter").AddComponent<Counter>();

    TweenSequence& seq = SceneObject::Create("Sequence").AddComponent<TweenSequence>();
    // The timeline comes out as A from 0 to 1 s, a gap to 1.5 s, B to 2.5 s and then the callback,
    // with C alongside A. Parts that set no method are appended.
    seq.sequenceParts.resize(6);
    seq.sequenceParts[0].animation = Ref<TweenAnimation>(&a);
    seq.sequenceParts[1].addMethod = AddMethod::AppendInterval;
    seq.sequenceParts[1].intervalDuration = 0.5f;
    seq.sequenceParts[2].animation = Ref<TweenAnimation>(&b);
    seq.sequenceParts[3].addMethod = AddMethod::Insert;
    seq.sequenceParts[3].animation = Ref<TweenAnimation>(&c);
    // Its Play returns an inactive tween because of the delay, so it takes up no time and the
    // callback still falls at 2.5 s.
    seq.sequenceParts[4].animation = Ref<TweenAnimation>(&late);
    seq.sequenceParts[5].addMethod = AddMethod::AppendCallback;
    seq.sequenceParts[5].callback.persistent.push_back({Ref<Entity>(&counter), "Hit", nullptr});

    Sequence s = seq.Play();
    EXPECT_TRUE(s.IsActive());
    Step(2);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(c.GetTransform().LocalPosition().x, 0.5f, 1e-5f) << "inserted at 0: with A";
    Step(4);  // 1.5 s
    EXPECT_EQ(b.GetTransform().LocalPosition().x, 0) << "B waits for A and the interval";
    Step(2);
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    Step(2);  // 2.5 s: the end
    EXPECT_EQ(b.GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(counter.hits, 1);
    EXPECT_FALSE(s.IsActive()) << "the delayed part added no tween that would hold the sequence";
    EXPECT_EQ(late.GetTransform().LocalPosition().x, 0);
    // Fourteen steps in all. The late tween has run for half a second since its delay ended, hence
    // 0.5.
    Step(4);  // 3.5 s: the delayed part started on its own at 3 s
    EXPECT_NEAR(late.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenAnimationTest, SequenceStartValuesComeFromTheFirstPartAndEndValuesFromTheLast) {
    SceneObject& o = SceneObject::Create("Shared");
    // Both tweens drive the x of one object, so the position tells which part was applied last: 1
    // and 4 belong to the outer ends, 2 and 3 to the inner ones.
    TweenLocalMoveX& p = o.AddComponent<TweenLocalMoveX>();
    TweenLocalMoveX& q = o.AddComponent<TweenLocalMoveX>();
    p.startX = 1;
    p.endX = 2;
    q.startX = 3;
    q.endX = 4;
    TweenSequence& seq = o.AddComponent<TweenSequence>();
    seq.sequenceParts.resize(3);
    seq.sequenceParts[0].animation = Ref<TweenAnimation>(&p);
    seq.sequenceParts[1].addMethod = AddMethod::AppendInterval;  // no animation: skipped
    seq.sequenceParts[2].animation = Ref<TweenAnimation>(&q);
    seq.SetToStartValue();
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 1);
    seq.SetToEndValue();
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 4);
}
