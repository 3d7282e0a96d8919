// Screen transitions: each kind's poses over unscaled or game time, and one
// asset serving two screens at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "tests/ui/framework/screens_fixture.h"

using namespace UiTests;
using BriskTools::Menus::Action;
using namespace BriskTools::Menus::Transitions;

namespace {

struct Transitions : ScreensFixture {
    template <class T>
    T* Load(const std::string& name, const std::string& kind, const std::string& fields) {
        // Written right before it is loaded, so a test can add assets after Boot() has started the
        // run.
        Asset(name, kind, fields);
        return Engine::ContentLibrary::Get().Load<T>(name);
    }
    /// Plays the transition on a shown screen and counts its callbacks.
    Menu* Start(Transition& t, int& done) {
        // Every playing started here is on ProbeA, so a second Start() replaces one still running.
        // The counter is captured by reference and must outlive the playing.
        ProbeA* a = ProbeA::Instance();
        a->ShowImmediately();
        t.Play(*a, Action::Bind(a, [&done] { ++done; }));
        return a;
    }
    static Engine::Vector2 Position(Menu& m) { return m.BodyRect()->AnchoredPosition(); }
    static Engine::Vector3 Scale(Menu& m) { return m.BodyRect()->GetTransform().LocalScale(); }
};

// A curve that rises to 1.5 half way and comes back to 1.
const char* kOvershoot = R"({"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1.5}, {"time": 1, "value": 1}]})";

}  // namespace

TEST_F(Transitions, EachKindEndsExactlyOnItsEndPoseAndCallsBackOnce) {
    // The empty string leaves the registry without default transitions, so the poses come from the
    // transition under test.
    Boot("");
    struct Case {
        const char* kind;
        std::string fields;
        std::function<void(Menu&)> check;
    };
    // Positions are given in body sizes: Move ends at 0.5 x 400 = 200 and MoveAndFade at 1 x 800 =
    // 800. Wait and Animator have an empty check, as they are tested for their timing and callback
    // alone.
    const std::vector<Case> cases = {
        {"Fade", R"({"_fromAlpha": 0.2, "_toAlpha": 0.8})", [](Menu& m) { EXPECT_FLOAT_EQ(Alpha(m), 0.8f); }},
        {"Move", R"({"_from": [0, -1], "_to": [0.5, 0]})",
         [](Menu& m) { EXPECT_EQ(Position(m), Engine::Vector2(200, 0)); }},
        {"Scale", R"({"_from": [0, 0, 0], "_to": [2, 2, 1]})",
         [](Menu& m) { EXPECT_EQ(Scale(m), Engine::Vector3(2, 2, 1)); }},
        {"Pop", R"({"_popProperties": {"ToAlpha": 0.5}})",
         [](Menu& m) {
             EXPECT_FLOAT_EQ(Alpha(m), 0.5f);
             EXPECT_EQ(Scale(m), Engine::Vector3(1));
         }},
        {"MoveAndFade", R"({"_moveFadeProperties": {"ToPosition": [0, 1]}})",
         [](Menu& m) {
             EXPECT_EQ(Position(m), Engine::Vector2(0, 800)) << "units of the body's 400 x 800";
             EXPECT_FLOAT_EQ(Alpha(m), 1);
         }},
        {"Wait", R"({})", [](Menu&) {}},
        {"Animator", R"({"parameterName": "Open"})", [](Menu&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* t = Load<Transition>(std::string("T") + c.kind, c.kind, c.fields);
        ASSERT_TRUE(t);
        int done = 0;
        Menu* m = Start(*t, done);
        // None of the cases sets a duration, so this brackets the default: 12 frames (0.2 s) are
        // too few for any kind, and 18 frames (0.3 s) are enough for all.
        Seconds(0.2f);
        EXPECT_EQ(done, 0);
        Seconds(0.1f);
        EXPECT_EQ(done, 1);
        c.check(*m);
        EXPECT_FALSE(Registry()->HasTransition(*m)) << "the registry forgets a finished playing";
    }
}

TEST_F(Transitions, CurvesShapeTheWayButOnlyMovesOvershoot) {
    Boot("");
    auto* fade = Load<Fade>("OverFade", "Fade", std::string(R"({"_curve": )") + kOvershoot + "}");
    auto* move = Load<Move>("OverMove", "Move", std::string(R"({"_to": [1, 0], "_curve": )") + kOvershoot + "}");
    int done = 0;
    Menu* m = Start(*fade, done);
    float highest = 0;
    // Samples the pose before each of 20 frames, about 0.33 s in all, which covers the whole fade.
    // The curve peaks at 1.5, yet no sample may pass 1.
    for (int i = 0; i < 20; ++i, Frame()) highest = std::max(highest, Alpha(*m));
    EXPECT_FLOAT_EQ(highest, 1.0f) << "an alpha stays between its two values";

    Start(*move, done);
    float farthest = 0;
    for (int i = 0; i < 20; ++i, Frame()) farthest = std::max(farthest, Position(*m).x);
    // The samples need not hit the peak of the curve exactly, so the bound lies well below it. The
    // last key has the value 1, which brings the body back to 1 x 400.
    EXPECT_GT(farthest, 500) << "past the end at 400";
    EXPECT_EQ(Position(*m).x, 400);
}

TEST_F(Transitions, PopHoldsItsScaleUntilItsDelayWhileTheFadeRuns) {
    Boot("");
    auto* pop = Load<Pop>("LatePop", "Pop", R"({"_popProperties": {"ScaleDelay": 0.1}})");
    // The delay counts towards the total: 0.1 s of waiting plus 0.25 s of scaling.
    EXPECT_FLOAT_EQ(pop->_popProperties.TotalDuration(), 0.35f);
    int done = 0;
    Menu* m = Start(*pop, done);
    Seconds(0.05f);
    EXPECT_EQ(Scale(*m), Engine::Vector3(0));
    EXPECT_GT(Alpha(*m), 0);
    // Now 18 frames, or 0.3 s, have passed: a pop that ignored its delay would be over by now. Six
    // more frames reach 0.4 s, past the total of 0.35 s.
    Seconds(0.25f);
    EXPECT_EQ(done, 0);
    Seconds(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(Transitions, ZeroDurationsEndInsidePlayAndAStoppedClockStopsOnlyGameTimeKinds) {
    Boot("");
    auto* instant = Load<Fade>("Instant", "Fade", R"({"_duration": 0})");
    int done = 0;
    Menu* m = Start(*instant, done);
    // No frame has run since Play(), so the callback came from inside it. Code that starts a
    // transition must be ready for that.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Registry()->HasTransition(*m));

    Engine::Time::SetScale(0);
    auto* fade = Load<Fade>("Fade", "Fade", "{}");
    auto* wait = Load<Wait>("Wait", "Wait", "{}");
    int faded = 0, waited = 0;
    // Played on ProbeB because a second playing on ProbeA would replace the first. The fade
    // finishes under the stopped clock, so it runs on unscaled time, while the wait needs game
    // time.
    fade->Play(*ProbeB::Instance(), Action::Bind(m, [&] { ++faded; }));
    wait->Play(*m, Action::Bind(m, [&] { ++waited; }));
    Seconds(0.5f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(waited, 0);
    // The scale is global to the engine, so it is put back here, and that also lets the wait go on
    // to its end.
    Engine::Time::SetScale(1);
    Seconds(0.3f);
    EXPECT_EQ(waited, 1);
}

TEST_F(Transitions, OneAssetAnimatesTwoScreensIndependently) {
    Boot("");
    auto* fade = Load<Fade>("Shared", "Fade", R"({"_duration": 0.5})");
    ProbeA* a = ProbeA::Instance();
    ProbeB* b = ProbeB::Instance();
    int doneA = 0, doneB = 0;
    fade->Play(*a, Action::Bind(a, [&] { ++doneA; }));
    Seconds(0.25f);
    fade->Play(*b, Action::Bind(b, [&] { ++doneB; }));
    Seconds(0.1f);
    // At 0.35 s the first screen is 70% through its 0.5 s and the second, started 0.25 s later,
    // 20%. Progress kept in the asset would give both the same pose.
    EXPECT_GT(Alpha(*a), Alpha(*b));
    Seconds(0.2f);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
    Seconds(0.25f);
    EXPECT_EQ(doneB, 1);

    // A new playing for a screen replaces its old one, whose callback never comes.
    fade->Play(*a, Action::Bind(a, [&] { doneA += 10; }));
    fade->Play(*a, Action::Bind(a, [&] { ++doneA; }));
    Seconds(0.6f);
    EXPECT_EQ(doneA, 2);
}
