// The UI tween service and its presets, played through real frames: one
// animation per rect, end poses, end callbacks of once, loop and ping-pong
// presets, sequences, fades and the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/animation_service.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"

using namespace Engine;
using namespace BriskTools::Menus::Animations;
using PlayBack = AnimationSettings::AnimationPlayBackType;

namespace {

// Four of these steps make one second, the usual length of a preset here, so checks can name a
// pose by frame count. A step such as 0.1 would gather rounding error and could end a pass one
// frame late.
constexpr double kStep = 0.25;  // exact in binary, so passes end on frames

/// Hears end callbacks, and notes what the rect showed when each came.
class Ear final : public Component {
public:
    static void Describe(TypeBuilder<Ear>& type) { type.Name("Tests.AnimationEar").Base<Component>(); }
    // Runs inside the service's callback, so it records the scale and the animated state of that
    // very moment; a test that looked after the frame would miss what came in between.
    void Done() {
        ++ends;
        if (watched) seen.push_back(watched->GetTransform().LocalScale().x);
        animatedAtEnd = watched && AnimationService::IsAnimated(watched);
    }
    Action Bound() { return Action::Bind(this, &Ear::Done); }
    int ends = 0;
    // Not owned. Done reads through it, so no callback may arrive once its rect is gone.
    RectTransform* watched = nullptr;
    // One entry per callback, in order of arrival, while animatedAtEnd keeps just the latest
    // answer.
    std::vector<float> seen;
    bool animatedAtEnd = false;
};

// GoogleTest builds a new fixture for each test, so the counts in the ear start at zero and the
// rect starts at scale 1 with nothing playing.
struct AnimationServiceTest : GameTests::GameFixture {
    RectTransform* rect = nullptr;
    Ear* ear = nullptr;

    AnimationServiceTest() {
        Restart();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        rect = &Rect("Button", canvas);
        ear = &SceneObject::Create("Ear").AddComponent<Ear>();
        ear->watched = rect;
        Step();  // so the clocks' last step is one of ours
    }
    // The size and position are part of the expected numbers in the slide tests; changing them
    // here shifts those results.
    static RectTransform& Rect(std::string_view name, SceneObject& parent) {
        RectTransform& r = SceneObject::Create(name, &parent.GetTransform()).AddComponent<RectTransform>();
        r.SetSizeDelta({300, 200});
        r.SetAnchoredPosition({100, 50});
        return r;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) GameTests::GameFixture::rt->Frame(kStep);
    }

    // The straight curve makes the curve's value equal the share of the pass that is over: from
    // scale 1 to 2 over 1 s, two frames give 0.5 and so scale 1.5. Fields not set here keep the
    // defaults of their type, and several tests lean on that.
    template <class T>
    static T& Preset(float duration = 1, PlayBack playBack = PlayBack::PlayOnce) {
        T& p = Asset::Make<T>("Preset");
        p._duration = duration;
        p._playBackType = playBack;
        p._curve = AnimationCurve::Linear(0, 0, 1, 1);
        return p;
    }
    /// A bounce whose curve peaks at 1 half way and comes back to 0.
    static BounceSettings& Bounce(float amount = 0.5f) {
        // Replaces the straight curve from Preset. With the amount at 0.5 the peak is 1 + 0.5 * 1
        // = 1.5, and since the curve returns to 0 the end pose equals the scale the bounce began
        // with.
        BounceSettings& b = Preset<BounceSettings>();
        b._amount = amount;
        b._curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
        return b;
    }
    float ScaleX() const { return rect->GetTransform().LocalScale().x; }
};

}  // namespace

TEST_F(AnimationServiceTest, ABounceOverARunningBounceStartsFromItsEndPoseAndDropsItsCallback) {
    BounceSettings& bounce = Bounce();
    AnimationService::Play(rect, &bounce, ear->Bound());
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f) << "swollen half way";
    // Played at the peak on purpose. Had the second bounce read the scale as it stood, it would
    // have started from 1.5 and left the rect swollen at its end.
    auto second = AnimationService::Play(rect, &bounce, ear->Bound());
    EXPECT_EQ(second->FromScale(), Vector3(1)) << "read after the first was put on its end pose";
    EXPECT_EQ(second->ToScale(), Vector3(1.5f));
    // Eight frames are 2 s, twice the length of the second pass, so a callback kept from the first
    // would have been counted by now.
    Step(8);
    EXPECT_EQ(ear->ends, 1) << "only the second pass ended";
    EXPECT_EQ(rect->GetTransform().LocalScale(), Vector3(1)) << "repeated bounces never pile up";
    EXPECT_FALSE(AnimationService::IsAnimated(rect));
    EXPECT_FALSE(ear->animatedAtEnd) << "a finished pass leaves the map before the caller hears of it";
}

TEST_F(AnimationServiceTest, APlayOnceEndsOnItsEndPoseAndAZeroLengthOneEndsInTheCallThatStartsIt) {
    ScaleSettings& grow = Preset<ScaleSettings>();
    grow._to = 2;
    grow._from = 1;
    // Up to 3 half way: an overshooting curve goes past the to-scale and ends on its value at 1.
    grow._curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    // The pass takes four frames, checked in parts: at 0.5 s the curve gives 2, so the scale is 1
    // + 2 * (2 - 1) = 3; at 0.75 s no end has been heard; at 1 s the value 1 gives scale 2.
    AnimationService::Play(rect, &grow, ear->Bound());
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "the first frame applies the start of the pass";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 3);
    Step(1);
    EXPECT_EQ(ear->ends, 0);
    Step(1);
    // The ear saw 2, so the end pose is in place before the callback runs.
    EXPECT_EQ(ear->seen, std::vector<float>{2});

    ScaleSettings& snap = Preset<ScaleSettings>(0);
    snap._to = 4;
    // No frame runs between this call and the checks, so whatever they see happened before Play
    // returned. Callers must be ready to hear their callback inside the call.
    AnimationService::Play(rect, &snap, ear->Bound());
    EXPECT_EQ(ear->seen, (std::vector<float>{2, 4})) << "end pose and callback at once";
    EXPECT_FALSE(AnimationService::IsAnimated(rect));
}

TEST_F(AnimationServiceTest, ACallersDelayReplacesThePresetsDelayForTheFirstPassOnly) {
    ScaleSettings& grow = Preset<ScaleSettings>(0.5f, PlayBack::Loop);
    grow._from = 1;
    grow._to = 2;
    grow._delay = 0.5f;
    // Timeline in frames: 4 of the caller's delay, 2 of the pass, 2 of the preset's own delay,
    // then the second pass. If the caller's delay were kept for later passes, the scale would
    // still be 1 at the ninth frame instead of 1.5.
    AnimationService::Play(rect, &grow, 1.0f, ear->Bound());
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "the start pose is held during the delay";
    Step(4);  // 1 s: the caller's delay is over, the pass starts
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step(2);
    EXPECT_EQ(ear->ends, 1);
    Step(2);  // the next pass waits the preset's own 0.5 s
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);

    // A delay of 0 or below leaves the preset's own.
    grow._playBackType = PlayBack::PlayOnce;
    // The ear already stands at 1 from the loop. Two frames of delay and two of the pass bring it
    // to 2; without the preset's delay the scale would be 2 after the first two frames.
    AnimationService::Play(rect, &grow, -1.0f, ear->Bound());
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step(2);
    EXPECT_EQ(ear->ends, 2);
}

// The order differs from a preset played once: there the ear sees the end pose and an idle rect,
// here it sees the start pose of the next pass and a rect still animated.
TEST_F(AnimationServiceTest, ALoopCallsBackOnceJustAfterItsSecondPassStarted) {
    ScaleSettings& grow = Preset<ScaleSettings>(0.5f, PlayBack::Loop);
    grow._from = 1;
    grow._to = 2;
    auto instance = AnimationService::Play(rect, &grow, ear->Bound());
    Step(2);
    ASSERT_EQ(ear->ends, 1);
    EXPECT_EQ(ear->seen, std::vector<float>{1}) << "the next pass has already applied its start";
    EXPECT_TRUE(ear->animatedAtEnd);
    Step(8);
    EXPECT_EQ(ear->ends, 1) << "later passes carry no callback";
    EXPECT_TRUE(AnimationService::IsAnimated(rect));
    // Ten frames hold five passes of two frames, so a sixth has just begun at scale 1. The 2 seen
    // below therefore comes from Stop and not from where the pass happened to be.
    AnimationService::Stop(instance);
    EXPECT_FALSE(AnimationService::IsAnimated(rect));
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "stopped on the forward end pose";
    Step(4);
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "and nothing runs on";
}

TEST_F(AnimationServiceTest, APingPongRunsBackFirstAndStopsOnTheForwardEndPose) {
    ScaleSettings& grow = Preset<ScaleSettings>(1, PlayBack::PingPong);
    grow._from = 1;
    grow._to = 2;
    // Frames 1 to 4 run from 2 down to 1, frames 5 to 8 from 1 up to 2, and so on. The callback
    // comes after the first pass, not after a full trip there and back.
    auto instance = AnimationService::Play(rect, &grow, ear->Bound());
    EXPECT_TRUE(instance->Reversed());
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "from the curve's value at 1";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    Step(2);
    EXPECT_EQ(ear->ends, 1);
    EXPECT_FALSE(instance->Reversed()) << "the second pass runs forward";
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
    Step(7);
    EXPECT_EQ(ear->ends, 1);
    // Twelve frames in, the third pass, a reversed one, has just ended at scale 1, yet stopping
    // puts the rect on 2. The end pose does not depend on the direction the pass was running in.
    instance->Stop();
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    EXPECT_FALSE(AnimationService::IsAnimated(rect));
}

// A zero-length preset played once ends inside Play. If a repeating one did the same, each pass
// would start the next at once and the call would never return, so its passes are spread over
// frames.
TEST_F(AnimationServiceTest, ZeroLengthLoopsAndPingPongsLastAFrameAPass) {
    for (PlayBack kind : {PlayBack::Loop, PlayBack::PingPong}) {
        ScaleSettings& snap = Preset<ScaleSettings>(0, kind);
        snap._from = 1;
        snap._to = 3;
        // Both rounds share one ear, so the count must start again.
        ear->ends = 0;
        auto instance = AnimationService::Play(rect, &snap, ear->Bound());
        EXPECT_EQ(ear->ends, 0) << "no pass ends inside the call";
        Step(1);
        EXPECT_EQ(ear->ends, 1);
        // Remembered so that the next frame can be compared with it: one pass a frame flips the
        // flag, while two would flip it back and look like none.
        bool reversed = instance->Reversed();
        Step(1);
        if (kind == PlayBack::PingPong) {
            EXPECT_NE(instance->Reversed(), reversed) << "one pass a frame";
        }
        // The loop shows its to-scale of 3. The ping-pong shows the pose its current pass starts
        // from: 3 when reversed, 1 when forward.
        EXPECT_FLOAT_EQ(ScaleX(), kind == PlayBack::Loop ? 3 : (instance->Reversed() ? 3 : 1));
        Step(3);
        EXPECT_EQ(ear->ends, 1);
        AnimationService::Stop(rect);
    }
}

// Each preset reads its from-scale when its step starts, so the scales chain: 1 to 2, 2 to 3, then
// 3 to 0.5, two frames each. A loop never ends by itself, so the sequence moves on at the loop's
// one callback.
TEST_F(AnimationServiceTest, ASequencePlaysEachStepFromTheLastOnesEndPoseAndHandsOnAfterALoopsFirstPass) {
    ScaleSettings& grow = Preset<ScaleSettings>(0.5f);
    grow._useInitialScaleFrom = true;
    grow._to = 2;
    ScaleSettings& pulse = Preset<ScaleSettings>(0.5f, PlayBack::Loop);
    pulse._useInitialScaleFrom = true;
    pulse._to = 3;
    ScaleSettings& shrink = Preset<ScaleSettings>(0.5f);
    shrink._useInitialScaleFrom = true;
    shrink._to = 0.5f;
    auto sequence = AnimationService::Play(
        rect, {Ref<AnimationSettings>(&grow), Ref<AnimationSettings>(&pulse), Ref<AnimationSettings>(&shrink)});
    ASSERT_TRUE(sequence);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "grown, and the pulse starts from there";
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 2.5f);
    // When the loop calls back, its second pass has already set the scale back to 2. Replacing it
    // puts the rect on the end pose 3, which the shrink then reads as its start.
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 3) << "the loop's first pass ended: the shrink took the rect from its end pose";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_TRUE(sequence->IsOver());
    EXPECT_FALSE(AnimationService::IsAnimated(rect));

    // Stopped, it stops its step where the step ends and starts no more.
    auto stopped = AnimationService::Play(rect, {Ref<AnimationSettings>(&grow), Ref<AnimationSettings>(&shrink)});
    Step(1);
    // After one frame the rect is half way from 0.5 to 2, at 1.25, and Stop carries it to 2. The
    // four frames that follow would be enough for the shrink to play out, had it been started.
    stopped->Stop();
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    Step(4);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(AnimationServiceTest, ASequenceOfZeroLengthStepsPlaysEachOnceAndEnds) {
    ScaleSettings& a = Preset<ScaleSettings>(0);
    a._to = 2;
    ScaleSettings& b = Preset<ScaleSettings>(0, PlayBack::Loop);
    b._to = 3;
    ScaleSettings& c = Preset<ScaleSettings>(0);
    c._to = 4;
    // The same preset may stand in a list more than once. The two steps before the loop run inside
    // this call, and the loop is the first to need a frame.
    auto sequence = AnimationService::Play(rect, {Ref<AnimationSettings>(&a), Ref<AnimationSettings>(&a),
                                                  Ref<AnimationSettings>(&b), Ref<AnimationSettings>(&c)});
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "both once-steps ended at once; the loop's pass lasts a frame";
    EXPECT_TRUE(AnimationService::IsAnimated(rect));
    // A single frame ends the loop's pass, starts the last step and, as that has no length, ends
    // it too.
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 4);
    EXPECT_TRUE(sequence->IsOver());
    EXPECT_FALSE(AnimationService::IsAnimated(rect)) << "the loop was replaced by the last step";
}

TEST_F(AnimationServiceTest, StopAllDispatchAndLookUps) {
    // This is the rect's own object, so B and C become its children. The checks read local scales,
    // which a parent's scale does not enter.
    SceneObject& canvas = rect->GetObject();
    std::vector<RectTransform*> rects{rect, &Rect("B", canvas), &Rect("C", canvas)};
    ScaleSettings& grow = Preset<ScaleSettings>();
    grow._to = 2;
    ScaleSettings& other = Preset<ScaleSettings>(1, PlayBack::Loop);
    other._to = 3;
    // Rects and presets are paired by index, and the shorter list sets how many play.
    EXPECT_EQ(AnimationExtends::PlayAnimationDispatch(rects, {&grow, &other}).size(), 2u);
    EXPECT_FALSE(AnimationService::IsAnimated(rects[2])) << "no preset for the third rect";
    // Given one preset, the dispatch plays it on each rect. This replaces the loop on B, so a
    // look-up by that preset finds nothing afterwards.
    auto all = AnimationExtends::PlayAnimationDispatch(rects, &grow);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(AnimationService::InstancesPlayingSetting(&grow), all) << "in the order they started";
    EXPECT_TRUE(AnimationService::InstancesPlayingSetting(&other).empty()) << "replaced on its rect";
    Step(1);
    // One frame into a pass of 1 s the rects are far from their end, so the 2 on each shows that
    // stopping them together also applies end poses.
    AnimationService::StopAllAnimations();
    for (RectTransform* r : rects) {
        EXPECT_FALSE(AnimationService::IsAnimated(r));
        EXPECT_FLOAT_EQ(r->GetTransform().LocalScale().x, 2);
    }
}

// A refused Play returns null and logs a message of its own for each cause. No callback is run for
// it either: the ear is still at 0 at the end of the test.
TEST_F(AnimationServiceTest, MissingRectsAndPresetsWarnAndChangeNothing) {
    ScaleSettings& grow = Preset<ScaleSettings>();
    EXPECT_EQ(AnimationService::Play(nullptr, &grow, ear->Bound()), nullptr);
    EXPECT_TRUE(Logged("Trying to animate a null RectTransform..."));
    EXPECT_EQ(AnimationService::Play(rect, nullptr, ear->Bound()), nullptr);
    EXPECT_TRUE(Logged("Trying to play a null AnimationSetting..."));
    // An empty list is refused like a null preset.
    EXPECT_EQ(AnimationService::Play(rect, std::vector<Ref<AnimationSettings>>{}), nullptr);
    EXPECT_TRUE(Logged("Trying to play a null AnimationSetting sequence..."));
    EXPECT_FALSE(AnimationService::IsAnimated(rect));

    // A sequence whose next preset is missing stops there.
    ScaleSettings& snap = Preset<ScaleSettings>(0);
    snap._to = 2;
    AnimationService::Play(rect, {Ref<AnimationSettings>(&snap), Ref<AnimationSettings>()});
    EXPECT_FLOAT_EQ(ScaleX(), 2);

    // A rect destroyed mid-pass ends the pass without its end pose or callback.
    AnimationService::Play(rect, &grow, ear->Bound());
    Step(1);
    // The handle is taken while the rect is alive. After the destroy the raw pointer must not be
    // used any more, whereas the handle turns false and can still be asked.
    Ref<RectTransform> gone(rect);
    rect->GetObject().Destroy();
    // Twice the length of the pass, so an end callback that outlived the rect would have come.
    Step(8);
    EXPECT_EQ(ear->ends, 0);
    EXPECT_FALSE(gone);
    AnimationService::Stop(gone.Get());  // harmless
}

// Instance creates the host when there is none and returns the same one after that. Where the host
// is placed is decided at creation, which is why the first must go before the case with a
// MenuManager can be tried.
TEST_F(AnimationServiceTest, TheHostIsARootWithoutARegistryAndLivesUnderOne) {
    AnimationService* host = AnimationService::Instance();
    EXPECT_EQ(host->GetObject().Name(), "[Animation Service]");
    EXPECT_EQ(host->GetTransform().Parent(), nullptr);
    EXPECT_EQ(AnimationService::Instance(), host);
    host->GetObject().Destroy();
    Step(1);

    SceneObject& menus = SceneObject::Create("Menus");
    // Away from the origin, so that the local position checked below tells a host placed on its
    // parent from one left at the world's origin, which would read (-5, -5, 0).
    menus.GetTransform().SetPosition({5, 5, 0});
    menus.AddComponent<BriskTools::Menus::MenuManager>();
    AnimationService* again = AnimationService::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTransform().Parent(), &menus.GetTransform());
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vector3(0));
}

TEST_F(AnimationServiceTest, FadesAndDelayedActionsRunOnGameTime) {
    CanvasGroup& group = rect->GetObject().AddComponent<CanvasGroup>();
    AnimationService& host = *AnimationService::Instance();
    host.FadeIn(group, 1, ear->Bound());
    Step(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // Replaces the first fade at alpha 0.5 and drops its callback: of the two fades, one end is
    // counted below.
    host.FadeIn(group, 1, ear->Bound());
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "a fade over a fade starts again";
    Time::SetScale(0);
    Step(8);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "no game time passes";
    EXPECT_EQ(ear->ends, 0);
    Time::SetScale(1);
    // One frame more than the four a 1 s fade needs, so the check is on where the fade ends and
    // not on its exact last frame. The fade out below gets a spare frame in the same way.
    Step(5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(ear->ends, 1);
    host.FadeOut(group, 0.5f, {});
    Step(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    EXPECT_TRUE(AnimationService::ActionIn({}, 0.5f)) << "a handle, though nothing will run";
    // Due after three frames. The empty action above falls due on the second, where the count must
    // not move.
    AnimationService::ActionIn(ear->Bound(), 0.75f);
    Step(2);
    EXPECT_EQ(ear->ends, 1);
    Step(1);
    EXPECT_EQ(ear->ends, 2);
}

// ---- the presets' kinds -----------------------------------------------------

TEST_F(AnimationServiceTest, SlidesGoFromAnOffsetToWhereTheRectStandsOrBack) {
    using D = SlideSettings::Direction;
    using T = AnimationSettings::AnimationDirection;
    // In runs from the offset place to where the rect stands, Out the other way. The offset is
    // twice the rect's size along the axis: from the bottom, 50 - 2 * 200 = -350. With absolute
    // set it is the preset's own 80: 50 - 80 = -30. An unknown direction gives zero for the offset
    // place, an unknown type zero for both.
    struct Case {
        D direction;
        T type;
        bool absolute;
        Vector3 from, to;
    };
    // The rect stands at (100, 50) and is 300 x 200.
    const Case cases[] = {
        {D::Bottom, T::In, false, {100, -350, 0}, {100, 50, 0}},
        {D::Bottom, T::In, true, {100, -30, 0}, {100, 50, 0}},
        {D::Top, T::Out, false, {100, 50, 0}, {100, 450, 0}},
        {D::Left, T::In, false, {-500, 50, 0}, {100, 50, 0}},
        {D::Right, T::Out, true, {100, 50, 0}, {180, 50, 0}},
        {static_cast<D>(9), T::In, false, {0, 0, 0}, {100, 50, 0}},
        {D::Top, static_cast<T>(9), false, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SlideSettings& slide = Preset<SlideSettings>();
        slide._direction = c.direction;
        slide._type = c.type;
        slide._absolute = c.absolute;
        slide._offset = 80;
        // Makes the instance without playing it, so the rect is not moved and the next case starts
        // from (100, 50) again.
        auto instance = slide.CreateInstance(*AnimationService::Instance(), *rect);
        EXPECT_EQ(instance->FromPos(), c.from) << static_cast<int>(c.direction) << " " << static_cast<int>(c.type);
        EXPECT_EQ(instance->ToPos(), c.to);
    }

    SlideSettings& in = Preset<SlideSettings>();
    in._direction = D::Bottom;
    // The type and the absolute flag are left at their defaults, which act as In and by size here:
    // 400 units in four frames, so -150 half way.
    AnimationService::Play(rect, &in, {});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, -350));
    Step(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, -150));
    Step(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, 50));
}

TEST_F(AnimationServiceTest, SpinsScalesAndBouncesWriteTheirPartsOfThePose) {
    Transform& t = rect->GetTransform();
    // No length, so the pose is there when Play returns. It leaves the rect turned by 90 degrees
    // with a flat z, which makes a telling start for the next preset.
    SpinScaleSettings& spinScale = Preset<SpinScaleSettings>(0);
    spinScale._to = 90;
    spinScale._toScale = 2;
    AnimationService::Play(rect, &spinScale, {});
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 0)) << "a spin-scale flattens z";
    EXPECT_NEAR(Maths::Angle(t.LocalRotation(), Maths::AngleAxis(90, Maths::Forward)), 0, 1e-3f);

    SlideSpinScaleSettings& all = Preset<SlideSpinScaleSettings>();
    all._direction = SlideSettings::Direction::Left;
    all._from = 0;
    all._to = 120;
    // Otherwise the pass would start from the rect's current scale (2, 2, 0) and not from the
    // field.
    all._useInitialScaleFrom = false;
    all._fromScale = 0;
    all._toScale = 1;
    auto instance = AnimationService::Play(rect, &all, {});
    EXPECT_EQ(instance->FromScale(), Vector3(0)) << "from the field, not the flattened scale";
    EXPECT_NEAR(Maths::Angle(instance->FromRot(), Quaternion(1, 0, 0, 0)), 0, 1e-3f)
        << "a pose of scale 0 keeps its rotation";
    // Half way for the three parts at once: scale 0.5, a turn of 60 of 120 degrees, and x at -500
    // + 600 / 2 = -200.
    Step(2);
    EXPECT_EQ(t.LocalScale(), Vector3(0.5f)) << "z too";
    EXPECT_NEAR(Maths::Angle(t.LocalRotation(), Maths::AngleAxis(60, Maths::Forward)), 0, 1e-2f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-200, 50));
    Step(2);

    // The scale at the top of the curve, from a start of 1 with an amount of 0.5: a growing axis
    // reaches 1.5, and a squash takes the other axis down to 0.5. Z moves in the uniform bounce
    // alone.
    struct Case {
        BounceSettings::Direction direction;
        Vector3 peak;
    };
    const Case bounces[] = {
        {BounceSettings::Direction::Uniform, {1.5f, 1.5f, 1.5f}},
        {BounceSettings::Direction::Horizontal, {1.5f, 1, 1}},
        {BounceSettings::Direction::Vertical, {1, 1.5f, 1}},
        {BounceSettings::Direction::SquashHorizontal, {1.5f, 0.5f, 1}},
        {BounceSettings::Direction::SquashVertical, {0.5f, 1.5f, 1}},
        {static_cast<BounceSettings::Direction>(7), {0, 0, 0}},
    };
    for (const Case& c : bounces) {
        // A bounce builds on the scale it finds, so each case needs the same start for its peak to
        // match the table.
        t.SetLocalScale(Vector3(1));
        BounceSettings& bounce = Bounce();
        bounce._direction = c.direction;
        AnimationService::Play(rect, &bounce, {});
        Step(2);
        EXPECT_EQ(t.LocalScale(), c.peak) << static_cast<int>(c.direction);
        AnimationService::Stop(rect);
    }
    // Read after Stop, so the end pose is zero as well, where a known direction would be back at
    // its starting scale.
    EXPECT_EQ(t.LocalScale(), Vector3(0)) << "an unknown direction scales to zero";
}

// Fade speed is fixed by the time a full fade takes, not by the distance left: here 0.25 a frame,
// so from 0.5 the group reaches 0 after two frames and then rests.
TEST_F(AnimationServiceTest, PresetFadesKeepAFullFadesSpeedAndPingPongBetweenTheirEnds) {
    CanvasGroup& group = rect->GetObject().AddComponent<CanvasGroup>();
    struct Case {
        AnimationSettings::AnimationDirection direction;
        float alpha;
        std::vector<float> seen;  // after each frame
    };
    using Dir = AnimationSettings::AnimationDirection;
    const Case cases[] = {
        {Dir::Out, 1, {0.75f, 0.5f, 0.25f, 0}},
        {Dir::Out, 0.5f, {0.25f, 0, 0, 0}},     // half the way in half the time
        {Dir::In, 1, {0.25f, 0.5f, 0.75f, 1}},  // jumps to 0 first
    };
    for (const Case& c : cases) {
        FadeSettings& fade = Preset<FadeSettings>();
        ASSERT_TRUE(fade.Fade()) << "a fade preset fades from the start";
        fade._fadeDirection = c.direction;
        group.SetAlpha(c.alpha);
        AnimationService::Play(rect, &fade, {});
        std::vector<float> seen;
        // Noted frame by frame because the end alone proves little: a fade from 0.5 stretched over
        // the full second would also finish on 0.
        for (int i = 0; i < 4; ++i) {
            Step(1);
            seen.push_back(group.Alpha());
        }
        // Exact comparison works since quarters have no rounding error in a float.
        EXPECT_EQ(seen, c.seen) << static_cast<int>(c.direction) << " from " << c.alpha;
    }

    FadeSettings& none = Preset<FadeSettings>();
    none._fadeDuration = 0;
    // Neither 0 nor 1, so a write of either end would be noticed.
    group.SetAlpha(0.3f);
    AnimationService::Play(rect, &none, {});
    Step(4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f) << "a fade of no length leaves the alpha alone";

    // A ping-pong that fades in, from alpha 1: down, up, down, each pass ending on its own end.
    FadeSettings& pong = Preset<FadeSettings>(1, PlayBack::PingPong);
    group.SetAlpha(1);
    AnimationService::Play(rect, &pong, {});
    std::vector<float> ends;
    // Four frames are one pass, so each reading falls where a pass ends and the next begins. The
    // two share a pose, which keeps the alpha from jumping at the turn.
    for (int pass = 0; pass < 3; ++pass) {
        Step(4);
        ends.push_back(group.Alpha());
    }
    EXPECT_EQ(ends, (std::vector<float>{0, 1, 0}));
    AnimationService::Stop(rect);
}

TEST_F(AnimationServiceTest, DuringADelayAPingPongHoldsThePoseItsNextPassStartsFrom) {
    // The delay applies before each pass, so a round is two frames of waiting and two of moving: 2
    // is held, then 1.5 and 1, then 1 is held before the way up.
    ScaleSettings& grow = Preset<ScaleSettings>(0.5f, PlayBack::PingPong);
    grow._from = 1;
    grow._to = 2;
    grow._delay = 0.5f;
    AnimationService::Play(rect, &grow, {});
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "held at the curve's value at 1 before the reversed pass";
    Step(2);  // the delay ends, and the pass's first frame continues from the held pose
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "the reversed pass ends on the start, and the forward delay holds it";
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);

    // With the delay before the first iteration, the rect keeps its own pose meanwhile.
    AnimationService::Stop(rect);
    // Set after Stop, which would otherwise overwrite it with the end pose. As 7 lies outside the
    // preset's range of 1 to 2, reading it back during the delay proves that no pose was applied
    // yet.
    rect->GetTransform().SetLocalScale(Vector3(7));
    grow._delayBeforeFirstIteration = true;
    AnimationService::Play(rect, &grow, {});
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(), 7);
}
