// The mini-game gauges: how each shows and hides, what its fill, arcs and
// targets read for given inputs, and that a new showing or fill never leaves
// an older one running.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/line_renderers.h"
#include "engine/render/shapes.h"
#include "game/characters/gauges/gauge_ui.h"
#include "game/characters/gauges/interaction_ui.h"
#include "game/characters/gauges/pressed_interaction_ui.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "tests/game/characters/gauges/tap_ring.h"
#include "tests/game/flow/flow_fixture.h"

using namespace Garage;

namespace {

// Builds the four gauges as JSON scene objects, loads them into one scene and drives them frame by
// frame. A test calls LoadAll first, because the lookups by name need the loaded objects, then
// changes a gauge through its own methods, lets time pass and reads back scales, angles, heights
// and colours. The lengths of the waits matter: 0.6 seconds lets a show or hide finish, while
// shorter waits land in the middle of one. Callbacks made by Record append to the shared list of
// calls, which shows both what ran and what stayed silent.
struct GaugesTest : GameTests::FlowFixture {
    static Json Shape(const std::string& id, const std::string& type, Json fields = Json::object()) {
        return Object(id, {Component(type, std::move(fields))});
    }
    // The order of the backgrounds carries meaning: ia0 belongs to the usable look with the fill,
    // ia1 to the unusable look with the cross. Swapping the two references would turn the
    // expectations of the tests around.
    static Json Interaction() {
        return Object("ia",
                      {Component("Garage.InteractionUI", {{"_backgrounds", {Ref("ia0"), Ref("ia1")}},
                                                          {"_fillAmount", Ref("iaFill")},
                                                          {"_cross", {Ref("iaCross")}}})},
                      {Shape("ia0", "Engine.Disc"), Shape("ia1", "Engine.Disc"),
                       Shape("iaFill", "Engine.Disc", {{"thickness", 0.1}}), Shape("iaCross", "Engine.Line")});
    }
    static Json Pressed() {
        return Object("pr",
                      {Component("Garage.PressedInteractionUI", {{"_backgrounds", {Ref("pr0")}},
                                                                 {"_fillAmount", Ref("prFill")},
                                                                 {"_perfectZones", {Ref("prZone")}},
                                                                 {"_handTuto", Ref("prHand")}})},
                      {Shape("pr0", "Engine.Disc"), Shape("prFill", "Engine.Disc"), Shape("prZone", "Engine.Disc"),
                       Object("prHand", Json::array())});
    }
    static Json Bar() {
        // The height of 0.15 is also what the bar reads when empty, so the expected heights in the
        // bar test build on it.
        Json fill = Shape("barFill", "Engine.Rectangle", {{"height", 0.15}});
        fill["position"] = {0, -0.75, 0};  // lower edge at -0.825
        return Object("bar",
                      {Component("Garage.GaugeUI", {{"_linesFolder", Ref("barLines")},
                                                    {"_border", Ref("barBorder")},
                                                    {"_background", Ref("barBack")},
                                                    {"_fillAmount", Ref("barFill")},
                                                    {"_handTuto", Ref("barHand")}})},
                      {Shape("barBorder", "Engine.Rectangle"), Shape("barBack", "Engine.Rectangle"), fill,
                       Object("barLines", Json::array()), Object("barHand", Json::array())});
    }
    // The bare object "owner" exists so that a test can destroy the owner of a callback without
    // touching a gauge. Four targets put the ring's targets 90 degrees apart.
    void LoadAll(int ringTargets = 4) {
        Load({Interaction(), Pressed(), Bar(), GameTests::TapRing(ringTargets), Object("owner", Json::array())});
    }
    // Reads only x, which is enough for pieces that scale evenly. The bar hides by flattening y
    // and z with x left at 1, so its test compares whole vectors instead.
    float Scale(const std::string& name) { return Find<Engine::Transform>(name).LocalScale().x; }
    Engine::Disc& Disc(const std::string& name) { return Find<Engine::Disc>(name); }

    /// Plays frames until the ring's cursor reads about that angle.
    void CursorTo(TapTimingInteractionUI& ring, float degrees) {
        // The cursor turns 2 radians a second, about 1.9 degrees a frame, so it cannot step over
        // the two-degree window around the wanted angle. 600 frames cover a little over three
        // turns. Angles are compared without wrapping, so a wanted angle should stay more than a
        // degree away from 180.
        for (int i = 0; i < 600; ++i) {
            if (std::abs(ring.CursorDegrees() - degrees) < 1.0f) return;
            Frame();
        }
        ADD_FAILURE() << "the cursor never reached " << degrees;
    }

    std::vector<std::string> calls;
    /// A callback that records its name, owned by the object "owner".
    Engine::Callback<> Record(const std::string& name) {
        // The name is captured by copy, since the callback runs long after the argument has gone.
        // The owner must still exist when this is called, because Find looks it up here.
        return {&Find<Engine::Transform>("owner"), [this, name] { calls.push_back(name); }};
    }
};

}  // namespace

TEST_F(GaugesTest, CircularFillSweepsFromItsStartAngleAndShowsOrHidesOnlyOnAChange) {
    LoadAll();
    auto& gauge = Find<InteractionUI>("ia");
    EXPECT_FALSE(gauge.IsDisplayed());
    for (const char* piece : {"ia0", "ia1", "iaFill", "iaCross"}) EXPECT_EQ(Scale(piece), 0) << piece;
    EXPECT_FLOAT_EQ(Disc("iaFill").StartAngle(), 1.5f);
    EXPECT_FLOAT_EQ(Disc("iaFill").EndAngle(), 1.51f);

    // An empty fill keeps a sliver of 0.01 past its start angle, and the ratio moves the end over
    // a sweep of 5.95. Half full gives 1.51 + 0.5 * 5.95 = 4.485, and full gives 7.46.
    const struct { float ratio, endAngle; } fills[] = {{0, 1.51f}, {0.5f, 1.51f + 2.975f}, {1, 7.46f}};
    for (auto f : fills) {
        gauge.UpdateValue(f.ratio);
        EXPECT_NEAR(Disc("iaFill").EndAngle(), f.endAngle, 1e-5) << f.ratio;
    }

    EXPECT_TRUE(gauge.SetActive(true, true));
    // Counted after the first showing has started its tweens, so that the two repeated calls below
    // can be compared against it.
    size_t tweens = Engine::TweenSystem::Current()->ActiveCount();
    EXPECT_FALSE(gauge.SetActive(true, true)) << "already shown";
    EXPECT_FALSE(gauge.SetActive(true, false)) << "already shown, whatever the look";
    EXPECT_EQ(Engine::TweenSystem::Current()->ActiveCount(), tweens) << "no tween restarted";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale("ia0"), 1);
    EXPECT_FLOAT_EQ(Scale("iaFill"), 1);
    EXPECT_EQ(Scale("ia1"), 0) << "the cross's panel stays away";

    // Hidden, the fill empties once it has shrunk away.
    EXPECT_TRUE(gauge.SetActive(false, true));
    Seconds(0.6f);
    EXPECT_EQ(Scale("ia0"), 0);
    EXPECT_EQ(Scale("iaFill"), 0);
    EXPECT_FLOAT_EQ(Disc("iaFill").EndAngle(), 1.51f);
}

TEST_F(GaugesTest, AnUnusableBenchShowsTheCrossAndAGaugeHiddenWhileGrowingHidesItsFill) {
    LoadAll();
    auto& gauge = Find<InteractionUI>("ia");
    gauge.SetActive(true, false);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale("ia1"), 1);
    EXPECT_FLOAT_EQ(Scale("iaCross"), 1);
    EXPECT_EQ(Scale("ia0"), 0);
    EXPECT_EQ(Scale("iaFill"), 0);
    gauge.SetActive(false, false);
    Seconds(0.6f);
    EXPECT_EQ(Scale("ia1"), 0);
    EXPECT_EQ(Scale("iaCross"), 0);

    // Left a tenth of a second after it appeared, the fill is still small;
    // the usable look goes all the same.
    gauge.SetActive(true, true);
    Seconds(0.1f);
    // Checks that the hide really comes during growth. Had the fill already reached its size, the
    // rest of the test would only repeat the ordinary hide.
    ASSERT_LT(Scale("iaFill"), 0.9f);
    gauge.SetActive(false, true);
    Seconds(0.6f);
    EXPECT_EQ(Scale("iaFill"), 0);
    EXPECT_EQ(Scale("ia0"), 0);
}

TEST_F(GaugesTest, ShowingAgainSoonAfterAHideKeepsTheNewFill) {
    LoadAll();
    auto& gauge = Find<InteractionUI>("ia");
    gauge.SetActive(true, true);
    Seconds(0.6f);
    gauge.SetActive(false, true);
    // The hide is still running after 0.2 seconds, so its reset of the fill is pending when the
    // gauge is shown again. The later wait of 0.6 seconds goes past the moment that reset was due:
    // the end angle must stay at 1.51 + 0.7 * 5.95 = 5.675 and not drop back to 1.51.
    Seconds(0.2f);
    gauge.SetActive(true, true);
    gauge.UpdateValue(0.7f);
    Seconds(0.6f);
    EXPECT_NEAR(Disc("iaFill").EndAngle(), 1.51f + 0.7f * 5.95f, 1e-5) << "the old hide's reset must not empty it";
}

TEST_F(GaugesTest, TheAutomaticFillCallsBackOnceFullAndANewFillKillsTheRunningOne) {
    LoadAll();
    auto& gauge = Find<InteractionUI>("ia");
    gauge.SetActive(true, true);
    gauge.StartFill(1, Record("first"));
    Seconds(0.5f);
    // One frame of a one-second fill moves the end angle by about 0.1, so the tolerance is about
    // half a frame of travel.
    EXPECT_NEAR(Disc("iaFill").EndAngle(), 1.51f + 0.5f * 5.95f, 0.05f) << "linear";
    EXPECT_TRUE(calls.empty());

    gauge.StartFill(1, Record("second"));
    EXPECT_NEAR(Disc("iaFill").EndAngle(), 1.51f, 1e-5) << "a new fill starts empty";
    // The first fill began 1.4 seconds ago at this point and would have called back at 1.0, so an
    // empty list proves it was killed. The next wait brings the second fill to 1.1 seconds, just
    // past its end.
    Seconds(0.9f);
    EXPECT_TRUE(calls.empty()) << "the first fill was killed and the second is not full yet";
    Seconds(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_NEAR(Disc("iaFill").EndAngle(), 7.46f, 1e-5);
    EXPECT_FALSE(gauge.IsFilling());

    // Stopped early, hidden, or with its owner gone, a fill never calls back.
    calls.clear();
    gauge.StartFill(0.3f, Record("stopped"));
    Seconds(0.1f);
    gauge.StopFill();
    Seconds(0.5f);
    gauge.StartFill(0.3f, Record("hidden"));
    Seconds(0.1f);
    gauge.SetActive(false, true);
    Seconds(0.5f);
    gauge.StartFill(0.3f, Record("ownerless"));
    // Destroying the owner has to be the last of the three cases, because Record needs it alive.
    // The zero-duration fill further down names the gauge itself as owner for the same reason.
    Find<Engine::Transform>("owner").GetObject().Destroy();
    Seconds(0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Errors().empty());

    // A zero duration fills at the next frame.
    gauge.StartFill(0, {&gauge, [this] { calls.push_back("at once"); }});
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"at once"});
}

TEST_F(GaugesTest, PerfectZoneArcsSurroundThePerfectPointNarrowerThanTheAcceptedWindow) {
    LoadAll();
    auto& gauge = Find<PressedInteractionUI>("pr");
    auto& hand = Find<Engine::Transform>("prHand").GetObject();

    // Without a perfect zone the arcs stay away.
    gauge.SetActive(true, false, 0.5f);
    // The hand is switched on and off within the call itself, unlike the panel and arcs, which
    // need time to scale.
    EXPECT_TRUE(hand.ActiveSelf());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale("pr0"), 1);
    EXPECT_EQ(Scale("prZone"), 0);
    gauge.SetActive(false);
    EXPECT_FALSE(hand.ActiveSelf());
    Seconds(0.6f);

    gauge.SetActive(true, true, 0.6f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale("prZone"), 1);
    EXPECT_FLOAT_EQ(gauge.PerfectZoneRatio(), 0.6f);
    // The perfect point is measured from the start angle 1.5, not from the empty end at 1.51. For
    // 0.6 it is 1.5 + 0.6 * 5.95 = 5.07, so the arcs run from 4.87 to 5.28.
    const float sweep = 7.45f - 1.5f, point = 1.5f + 0.6f * sweep;
    EXPECT_NEAR(Disc("prZone").StartAngle(), point - 0.2f, 1e-5);
    EXPECT_NEAR(Disc("prZone").EndAngle(), point + 0.01f + 0.2f, 1e-5);
    // The fill accepts a release within 0.05 of the point; the arcs show less.
    float drawnHalfWindow = (Disc("prZone").EndAngle() - Disc("prZone").StartAngle()) / 2 / sweep;
    // The arcs span 0.41 radians, half of which is 0.205, or about 0.034 of the sweep. A player
    // who releases inside the drawn arcs is therefore within the accepted 0.05.
    EXPECT_LT(drawnHalfWindow, 0.05f);

    gauge.SetActive(false, false, 0);
    Seconds(0.6f);
    EXPECT_NEAR(Scale("prZone"), 0, 1e-6) << "the arcs hide with the gauge, whatever the flag";
}

TEST_F(GaugesTest, TheBarRisesFromItsBottomAndSpringsToEachTapsHeight) {
    LoadAll();
    auto& bar = Find<GaugeUI>("bar");
    auto& fill = Find<Engine::Rectangle>("barFill");
    auto& lines = Find<Engine::Transform>("barLines").GetObject();
    // The rectangle is placed by its centre, so its lower edge lies half a height below the
    // position: -0.75 - 0.075 = -0.825 when empty. To keep that edge still, the centre must rise
    // by half of any growth in height.
    auto bottom = [&] { return fill.GetTransform().LocalPosition().y - fill.Height() / 2; };
    EXPECT_FALSE(lines.ActiveSelf());
    EXPECT_EQ(Find<Engine::Transform>("barBorder").LocalScale(), Engine::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(bar.FillHeight(), 0.15f);
    const float floor = bottom();

    bar.SetActive(true);
    Seconds(0.3f);
    EXPECT_FALSE(lines.ActiveSelf()) << "the marks wait for the frame";
    Seconds(0.3f);
    EXPECT_TRUE(lines.ActiveSelf());
    EXPECT_EQ(Find<Engine::Transform>("barBack").LocalScale(), Engine::Vector3(1, 1, 1));

    bar.UpdateValue(0.5f, false);
    // The height runs from 0.15 to 1.65, so a ratio of 0.5 gives 0.15 + 0.5 * 1.5 = 0.9. With
    // false as second argument the height is there at once, with no frame played.
    EXPECT_FLOAT_EQ(bar.FillHeight(), 0.9f);
    EXPECT_NEAR(bottom(), floor, 1e-5);

    // Ten taps: each springs past its height and settles.
    float highest = 0;
    for (int tap = 1; tap <= 10; ++tap) {
        bar.UpdateValue(tap / 10.0f, true);
        // 18 frames give each spring 0.3 seconds to settle before the next tap. The peak is
        // sampled on every frame because the overshoot is gone by the time the height is compared.
        for (int f = 0; f < 18; ++f) {
            Frame();
            highest = std::max(highest, bar.FillHeight());
        }
        EXPECT_NEAR(bar.FillHeight(), bar.HeightAt(tap / 10.0f), 1e-4) << tap;
    }
    // No tap asks for more than 1.65, so a higher reading can only come from the spring going past
    // its end.
    EXPECT_GT(highest, 1.65f) << "the elastic spring overshoots";
    EXPECT_FLOAT_EQ(bar.FillHeight(), 1.65f);
    EXPECT_NEAR(bottom(), floor, 1e-5);

    // Shown again, it starts empty; hidden before the marks come, it gets none.
    bar.SetActive(false);
    EXPECT_FALSE(lines.ActiveSelf());
    Seconds(0.6f);
    bar.SetActive(true);
    EXPECT_FLOAT_EQ(bar.FillHeight(), 0.15f);
    // Hides the bar before the marks are due, since they were still off 0.3 seconds into the first
    // showing. The wait that follows runs past the time they would have appeared, which catches a
    // delayed switch left behind by the hide.
    Seconds(0.2f);
    bar.SetActive(false);
    Seconds(0.6f);
    EXPECT_FALSE(lines.ActiveSelf());
}

TEST_F(GaugesTest, RingTargetsSitEvenlyFromTheTopAndAreHitOnlyUnderTheCursor) {
    LoadAll();
    auto& ring = Find<TapTimingInteractionUI>("ring");
    EXPECT_FALSE(ring.IsDisplayed()) << "hidden on its first frame";
    // Degrees grow clockwise from the top, while the targets are laid out the other way round:
    // top, left, bottom, right. The bottom one reads 180 and not -180, which decides from which
    // side it can be hit.
    const float degrees[] = {0, -90, 180, 90};
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(ring.Targets()[j].Degrees, degrees[j]) << j;
    EXPECT_NEAR(Find<Engine::Transform>("t0").LocalPosition().y, 0.8f, 1e-5) << "target 0 at the top";
    EXPECT_NEAR(Find<Engine::Transform>("t1").LocalPosition().x, -0.8f, 1e-5);
    EXPECT_FALSE(Find<Engine::Disc>("cursorDisc").Enabled());

    ring.SetActive(true, true);
    EXPECT_TRUE(Find<Engine::Disc>("cursorDisc").Enabled());
    EXPECT_FLOAT_EQ(Find<Engine::Disc>("ringBg").GetColor().a, 0.46f);
    EXPECT_EQ(ring.TargetsRemaining(), 4);

    // The cursor starts on the right, over target 3, and turns towards the top.
    ring.OnTap();
    EXPECT_TRUE(ring.Targets()[3].Triggered);
    EXPECT_EQ(ring.TargetsRemaining(), 3);

    // A miss halfway to the top stops the cursor for a quarter second and
    // ignores taps meanwhile.
    CursorTo(ring, 45);
    // At 45 the nearest targets, at 0 and 90, are both 45 degrees away, so this tap hits nothing.
    ring.OnTap();
    EXPECT_FALSE(ring.CanMove());
    float stopped = ring.CursorDegrees();
    Seconds(0.2f);
    ring.OnTap();
    EXPECT_EQ(ring.TargetsRemaining(), 3) << "taps while stopped are ignored";
    EXPECT_FLOAT_EQ(ring.CursorDegrees(), stopped);
    // 0.3 seconds have now passed since the miss, just over the quarter second. The ignored tap in
    // between has not restarted the stop.
    Seconds(0.1f);
    EXPECT_TRUE(ring.CanMove());

    // The target at the bottom is hit only once the cursor has passed it.
    CursorTo(ring, -175);
    ring.OnTap();
    EXPECT_FALSE(ring.Targets()[2].Triggered) << "-175 is 355 from 180, compared without wrapping";
    // The tap at -175 was a miss, so the cursor stands still for most of this wait. It then passes
    // the bottom, where its reading jumps from -180 to 180, and at 175 it is only 5 degrees from
    // the target.
    Seconds(0.3f);
    CursorTo(ring, 175);
    ring.OnTap();
    EXPECT_TRUE(ring.Targets()[2].Triggered);
}

TEST_F(GaugesTest, SucceededComesAQuarterSecondAfterTheLastHitOnceAShowing) {
    LoadAll();
    auto& ring = Find<TapTimingInteractionUI>("ring");
    int succeeded = 0;
    ring.Succeeded.Add(&ring, [&succeeded] { ++succeeded; });

    // Shown, hidden and shown again: one cursor, turning at its own speed.
    ring.SetActive(true, false);
    Seconds(0.1f);
    ring.SetActive(false, false);
    ring.SetActive(true, false);
    float before = ring.CursorDegrees();
    Frame();
    // One frame at 2 radians a second is about 1.91 degrees. A cursor routine left over from the
    // first showing would double the step.
    EXPECT_NEAR(before - ring.CursorDegrees(), 2.0f / 60 * 180 / 3.14159265f, 0.05f);

    // The angles follow the cursor's travel, which goes down from 90. The last is 176 because the
    // bottom target at 180 is only within reach after the reading has wrapped.
    for (float target : {90.0f, 0.0f, -90.0f, 176.0f}) {
        CursorTo(ring, target);
        ring.OnTap();
    }
    EXPECT_EQ(ring.TargetsRemaining(), 0);
    Seconds(0.2f);
    EXPECT_EQ(succeeded, 0) << "never before a quarter second";
    Seconds(0.1f);
    EXPECT_EQ(succeeded, 1);
    Seconds(1);
    EXPECT_EQ(succeeded, 1) << "the routine of the first showing is gone";
}

TEST_F(GaugesTest, HitTargetsTurnAndShrinkOnATireOrSpinAwayAndAResetBringsThemBack) {
    struct Case {
        bool tireOn;
        float scale, turn, alpha;
    };
    // With the tire on, a hit target shrinks to half size and stays opaque. Without it, the target
    // grows to 2.5 times its size and fades out.
    const Case cases[] = {{true, 0.5f, 180, 1}, {false, 2.5f, -180, 0}};
    for (const Case& c : cases) {
        // Each case loads the scene again and looks its pieces up afresh, so the second one starts
        // with a ring that has no hits.
        LoadAll();
        auto& ring = Find<TapTimingInteractionUI>("ring");
        ring.SetActive(true, c.tireOn);
        ring.OnTap();  // target 3, under the cursor at the start
        Seconds(0.1f);
        auto& t = Find<Engine::Transform>("t3");
        auto& nut = Find<Engine::SpriteRenderer>("t3nut");
        Seconds(0.2f);
        EXPECT_NEAR(t.LocalScale().x, c.scale, 1e-4) << c.tireOn;
        // Half a turn either way ends in the same rotation, and the Euler angle may come back as
        // 180 or -180, so only the size is compared.
        EXPECT_NEAR(std::abs(Engine::Maths::ToEuler(t.LocalRotation()).z), std::abs(c.turn), 0.01f) << c.tireOn;
        // Green is 0xdc in the end colour and 0xd8 in the start colour, a difference of about
        // 0.016, well above the tolerance.
        EXPECT_NEAR(nut.GetColor().g, 0xdc / 255.0f, 1e-3) << "the end colour";
        EXPECT_NEAR(nut.GetColor().a, c.alpha, 1e-4) << c.tireOn;
        EXPECT_NEAR(Find<Engine::SpriteRenderer>("t3bg").GetColor().a, c.alpha, 1e-4) << c.tireOn;

        // No frame is played between hiding, showing and the checks below, so the reset has to
        // happen within these calls.
        ring.SetActive(false, false);
        ring.SetActive(true, c.tireOn);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
        EXPECT_FALSE(ring.Targets()[3].Triggered);
        EXPECT_FLOAT_EQ(nut.GetColor().a, 1);
        EXPECT_NEAR(nut.GetColor().b, 0x4d / 255.0f, 1e-3) << "back to the start colour";
    }
}

TEST_F(GaugesTest, OneTapHitsEveryTargetWithinRange) {
    LoadAll(20);  // 18 degrees apart, so a tap midway reaches two
    auto& ring = Find<TapTimingInteractionUI>("ring");
    ring.SetActive(true, true);
    // 81 lies 9 degrees from both the target at 90 and the one at 72, while the next ones are 27
    // away. Two of the twenty are hit and 18 remain.
    CursorTo(ring, 81);
    ring.OnTap();
    EXPECT_EQ(ring.TargetsRemaining(), 18);
}
