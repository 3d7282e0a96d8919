// The first-time flow: its saved keys, where it resumes, its camera tour,
// the world level its level-ups raise, the skin choice's hiding, the end of
// the flow and the world's count of done flows.
#include "game/economy/ftue/ftue_manager.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "services/ads/ads_controller.h"
#include "tests/game/economy/ftue/ftue_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace {

using Garage::FTUEManager;
using UnlockZone = BriskTools::UnlockZone::UnlockZone;

/// Counts a flow's done events.
class DoneCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DoneCounter>& type) {
        type.Name("Tests.DoneCounter").Base<Engine::Component>();
    }
    // Counts from the moment of the call. A flow that finishes while the world loads has already
    // raised its event by then, so it is not in `count`.
    void Listen(FTUEManager& flow) { flow.DoneEvent.Add(this, &DoneCounter::OnDone); }
    void OnDone(FTUEManager&) { ++count; }
    int count = 0;
};

struct FtueTest : GameTests::FtueFixture {
    FtueTest() { Engine::TypeRegistry::Register<DoneCounter>(); }
    DoneCounter& CountDone(FTUEManager& flow) {
        auto& c = Engine::SceneObject::Create("Done").AddComponent<DoneCounter>();
        c.Listen(flow);
        return c;
    }
    // The fallback of -1 tells a key that was never written from a saved step 0.
    static int Saved(const std::string& key) { return Engine::Preferences::Get().GetInt(key, -1); }
};

TEST_F(FtueTest, ANewGameStartsAtStepZeroWithEveryFlagFalseUnderKeysNamedAfterTheFlow) {
    // The second flow is given neither a name nor steps, so it shows the defaults, and it is told
    // not to start by itself.
    LoadWorld({Zone("A", 10), Zone("B", 20), Zone("C", 30)},
              {Flow("Wash_", {StepOf({Cond("A", 1), Cond("B", 1)}), StepOf({Cond("C", 1)})}),
               Object("Plain", {Component("Garage.FTUEManager", {{"_autoStart", false}})})});
    FTUEManager& wash = Manager("Wash_");
    EXPECT_EQ(wash.CurrentStep(), 0);
    EXPECT_EQ(wash.CurrentConditions(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Saved("Wash_FTUE_CurrentStep"), -1) << "a new game has no saved step";
    // Unlike the step, the condition flags are written as soon as the flow starts, one per
    // condition of the running step.
    EXPECT_EQ(BriskTools::Core::Extensions::PrefsX::GetBoolArray("Wash_FTUE_CurrentConditions"),
              (std::vector<bool>{false, false}));
    EXPECT_TRUE(wash.IsPlaying);
    // The running step's zones show; the later step's stay hidden.
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(Shown("C"));
    EXPECT_EQ(Manager("Plain")._name, "_FTUE_");
    EXPECT_FALSE(Manager("Plain").IsPlaying) << "a flow that does not start by itself waits for Play";
}

TEST_F(FtueTest, AtStartTheFlowTakesTheFirstStepWhoseRequiredZonesAreNotAllAtTheirLevel) {
    struct Case {
        const char* what;
        // -1 stands for no saved step: the key is then not written at all.
        int savedStep;
        int a, b, c;
        // Steps count from 0, so with three steps a value of 3 is one past the last and means the
        // flow is done.
        int expected;
    };
    // Step 0: A at 1. Step 1: B at 1 and C at 1 (and A at 2, optional). Step 2: A at 2.
    const Case cases[] = {
        {"a new game", -1, 0, 0, 0, 0},
        {"zones ahead of a lost step", -1, 1, 1, 1, 2},
        {"one of two required zones", 1, 1, 1, 0, 1},
        {"a step saved ahead of its zones", 2, 0, 0, 0, 0},
        {"a finished flow whose zones are there", 3, 2, 1, 1, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one data folder, so levels and preferences of the previous case have to
        // go before the new ones are written.
        ClearData();
        SaveLevels({{"A", k.a}, {"B", k.b}, {"C", k.c}});
        if (k.savedStep >= 0) {
            Restart();
            // Both the zone levels and the step must be in place before LoadWorld, because the
            // flow picks its step as the world starts.
            Engine::Preferences::Get().SetInt("W_FTUE_CurrentStep", k.savedStep);
            Engine::Preferences::Get().WriteIfChanged();
        }
        LoadWorld({Zone("A", 10), Zone("B", 20), Zone("C", 30)},
                  {Flow("W_", {StepOf({Cond("A", 1)}),
                               StepOf({Cond("B", 1), Cond("C", 1), Cond("A", 2, {{"IsOptional", true}})}),
                               StepOf({Cond("A", 2)})})});
        // The zones decide, not the saved number. With A, B and C at 1 and no saved step, steps 0
        // and 1 pass, although the optional A at 2 is unmet, and step 2 holds because A needs 2.
        // With step 2 saved but the zones at 0, the flow goes back to 0.
        EXPECT_EQ(Manager("W_").CurrentStep(), k.expected);
        EXPECT_EQ(Manager("W_").IsDone, k.expected == 3);
    }
}

TEST_F(FtueTest, AStepOfOptionalZonesAloneKeepsItsSavedPassageAtStart) {
    // Step 1 holds only an optional zone: nothing but a validation passes it.
    for (int savedStep : {-1, 2}) {
        SCOPED_TRACE(savedStep < 0 ? "not yet validated" : "validated in an earlier run");
        ClearData();
        SaveLevels({{"A", 1}});
        if (savedStep >= 0) {
            Restart();
            Engine::Preferences::Get().SetInt("W_FTUE_CurrentStep", savedStep);
            Engine::Preferences::Get().WriteIfChanged();
        }
        // O stays at level 0 in both passes, so its level cannot tell whether the step was
        // validated; the saved step is what carries that.
        LoadWorld({Zone("A", 10), Zone("O", 20), Zone("B", 30)},
                  {Flow("W_", {StepOf({Cond("A", 1)}), StepOf({Cond("O", 1, {{"IsOptional", true}})}, true),
                               StepOf({Cond("B", 1)})})});
        // With nothing saved, A at 1 passes step 0 and the flow waits at step 1. With 2 saved, it
        // must not fall back to the optional step, and it stops at 2 because B is still at 0.
        EXPECT_EQ(Manager("W_").CurrentStep(), savedStep < 0 ? 1 : 2);
    }
}

TEST_F(FtueTest, AFinishedFlowStopsAtStartSwitchesItselfOffAndIsDoneOnce) {
    // A already meets the only step, so the flow finishes during LoadWorld, before the test can
    // listen to it.
    SaveLevels({{"A", 1}});
    LoadWorld({Zone("A", 10)}, {Flow("W_", {StepOf({Cond("A", 1, {{"DontHide", true}})})})});
    FTUEManager& flow = Manager("W_");
    EXPECT_TRUE(flow.IsDone);
    EXPECT_FALSE(flow.GetObject().ActiveSelf());
    EXPECT_TRUE(Shown("A")) << "a done DontHide zone stays in the world";
    // Attached after the start, so a count of 0 means that playing again raises no second event.
    auto& done = CountDone(flow);
    flow.Play();  // a tutorial may play it again
    EXPECT_EQ(done.count, 0) << "the done event was raised once, at start";
    // Playing again must not add to the world's count either, or its worlds zone could open while
    // other flows are still going.
    EXPECT_EQ(Find<Garage::WorldLevel>("World").FTUEsDone(), 1);
}

TEST_F(FtueTest, ALevelUpIsHandledOnceHoweverManyCameraArrivalsArmedItsStep) {
    // A needs two level-ups, so one of them can be checked while its condition is still open. O is
    // optional and B needs a single one.
    LoadWorld({Zone("A", 10), Zone("B", 20), Zone("O", 30)},
              {Flow("W_", {StepOf({Cond("A", 2), Cond("B", 1), Cond("O", 1, {{"IsOptional", true}})})},
                    {{"_camOnStart", true}})});
    FTUEManager& flow = Manager("W_");
    auto& done = CountDone(flow);
    EXPECT_EQ(Cams().QueuedCount(), 3u) << "the tour visits each pending zone";
    // Each arrival arms the whole step, so the handler of A is requested three times. Were it
    // subscribed three times, the single level-up below would raise the world level by 3.
    Seconds(20);  // three arrivals, each arming every condition of the step
    ASSERT_EQ(Cams().QueuedCount(), 0u);
    EXPECT_TRUE(Shown("A") && Shown("B") && Shown("O"));

    ZoneNamed("A").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 1) << "one level-up, one world level";
    EXPECT_TRUE(Shown("A")) << "A needs level 2";
    ZoneNamed("O").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 1) << "an optional zone does not raise the world level";
    EXPECT_FALSE(Shown("O"));
    ZoneNamed("A").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 2);
    EXPECT_FALSE(Shown("A"));
    // B is the last required condition, so this one call raises the world level, ends the step and
    // finishes the flow.
    ZoneNamed("B").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 3);
    EXPECT_TRUE(flow.IsDone);
    EXPECT_EQ(done.count, 1);
    // A goes on to level 3 here, but its handler must be gone once the condition has passed.
    ZoneNamed("A").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 3) << "a passed condition's zone no longer counts";
}

TEST_F(FtueTest, AStepThatNoCameraVisitsIsArmedAtOnceAndPassedWhenAlreadyComplete) {
    SaveLevels({{"C", 1}});
    // Steps 1 and 2 ask for no camera, so no arrival will ever arm them; the flow has to do it as
    // it enters them.
    LoadWorld({Zone("A", 10), Zone("B", 20), Zone("C", 30)},
              {Flow("W_", {StepOf({Cond("A", 1)}), StepOf({Cond("B", 1, {{"NoCam", true}})}),
                           StepOf({Cond("C", 1, {{"NoCam", true}})})})});
    FTUEManager& flow = Manager("W_");
    EXPECT_FALSE(Shown("B"));
    ZoneNamed("A").LevelUp(false);
    EXPECT_EQ(flow.CurrentStep(), 1);
    EXPECT_EQ(Cams().QueuedCount(), 0u);
    EXPECT_TRUE(Shown("B")) << "shown without a camera visit";
    // This passes step 1 and, in the same call, step 2, because C was saved at level 1. C never
    // levels up in this run, so the world level counts A and B alone and stops at 2.
    ZoneNamed("B").LevelUp(false);
    EXPECT_EQ(WorldLevel(), 2) << "its handler was subscribed";
    EXPECT_TRUE(flow.IsDone) << "the last step was complete already";
    EXPECT_EQ(flow.CurrentStep(), 3);
}

TEST_F(FtueTest, AZoneQueuedByAnotherVisitStillGetsItsStepArmed) {
    LoadWorld({Zone("A", 10), Zone("B", 20)}, {Flow("W_", {StepOf({Cond("A", 1)}), StepOf({Cond("B", 1)})})});
    // B is in the camera's queue before its step begins, so the flow cannot count on a visit of
    // its own to arm that step.
    Cams().AddTarget(&ZoneNamed("B").GetTransform(), 5, 0);  // the hint's tour got there first
    ZoneNamed("A").LevelUp(false);
    // No frame has run since A levelled up, so B is shown without waiting for the camera to
    // arrive.
    EXPECT_TRUE(Shown("B"));
    ZoneNamed("B").LevelUp(false);
    EXPECT_TRUE(Manager("W_").IsDone);
}

TEST_F(FtueTest, ArrivalsLeaveDoneConditionsAloneAndPassFinishedZones) {
    // D was paid for in an earlier run; F has no price left at its level.
    SaveLevels({{"D", 1}, {"F", 3}});
    // F is saved at 3, the end of its three prices, yet the step asks for 4. That keeps the step
    // open on a zone that can no longer level up.
    LoadWorld({Zone("A", 10), Zone("D", 20), Zone("F", 30)},
              {Flow("W_", {StepOf({Cond("A", 1), Cond("D", 1), Cond("F", 4)})}, {{"_camOnStart", true}})});
    // The two visits are to A and F. A finished zone such as F is still visited as long as its
    // condition is open.
    EXPECT_EQ(Cams().QueuedCount(), 2u) << "no visit to the done zone";
    Money(0);  // nothing is affordable
    Seconds(20);
    EXPECT_FALSE(Shown("D")) << "a done zone is not shown again by an arrival";
    EXPECT_TRUE(Shown("A"));
    OpenStation();
    std::vector<Engine::Ref<Engine::Transform>> zones;
    EXPECT_TRUE(Manager("W_").HasStepsToShow(zones));
    ASSERT_EQ(zones.size(), 1u) << "only zones that can still level up";
    EXPECT_EQ(zones[0].Get(), &ZoneNamed("A").GetTransform());
    // The 10 is the price of A's first level. F has no price left and must be passed over without
    // an error.
    EXPECT_EQ(Manager("W_").GetMostExpensiveCurrentUnlock(), 10);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FtueTest, ASkinValidationThatLeavesTheStepOpenShowsItsZonesAgain) {
    Json revenue =
        Object("R", {Component("Garage.RevenueUnlockZone", {{"_account", {{"<Id>k__BackingField", "R"}}},
                                                            {"_unlockConditionsData", {{"$asset", "Prices"}}}})});
    // Both ways of choosing must end in the same state; they differ in when the world level rises.
    for (bool withScreen : {true, false}) {
        SCOPED_TRACE(withScreen ? "the choice waits on its screen" : "no screen: the choice is made at once");
        ClearData();
        LoadWorld({Zone("A", 10), revenue},
                  {Flow("W_", {StepOf({Cond("R", 1), Cond("A", 1)}), StepOf({Cond("A", 2)})})});
        auto& r = Find<Garage::RevenueUnlockZone>("R");
        // Without a level-up of this kind there would be no skin choice, and the test would prove
        // nothing.
        ASSERT_TRUE(r.WithLevelUp());
        // The zone's own listener opens the screen; with it gone the choice stays open.
        if (withScreen) r.Events().EventCurrentConditionSuccess.Remove(&r, &Garage::RevenueUnlockZone::OnLevelUp);
        r.LevelUp(false);
        if (withScreen) {
            EXPECT_FALSE(Shown("A")) << "hidden while the skin is chosen";
            EXPECT_EQ(WorldLevel(), 0) << "the skin choice is not made yet";
            // Raises the event that ends the skin choice by hand. The level-up held back since
            // LevelUp is counted now, taking the world level from 0 to 1.
            r.SkinValidated.Invoke(r);
        }
        EXPECT_EQ(WorldLevel(), 1);
        EXPECT_TRUE(Shown("A")) << "the step still waits for A";
        EXPECT_FALSE(Shown("R"));
        // A at level 1 completes step 0. The flow then stops at step 1, which wants the same zone
        // at level 2.
        ZoneNamed("A").LevelUp(false);
        EXPECT_EQ(Manager("W_").CurrentStep(), 1);
    }
}

TEST_F(FtueTest, TheWorldCountsItsDoneFlowsAndOpensItsZoneWhenTheLastIsDone) {
    // Each flow waits on a zone of its own, so they can be finished one after the other.
    LoadWorld({Zone("A", 10), Zone("B", 20)},
              {Flow("One_", {StepOf({Cond("A", 1)})}), Flow("Two_", {StepOf({Cond("B", 1)})})});
    EXPECT_FALSE(WorldZoneOpen()) << "locked while a flow is going";
    ZoneNamed("A").LevelUp(false);
    // The finished flow is counted at once, but one of two is not enough to open the worlds zone.
    EXPECT_EQ(Find<Garage::WorldLevel>("World").FTUEsDone(), 1);
    EXPECT_FALSE(WorldZoneOpen());
    ZoneNamed("B").LevelUp(false);
    EXPECT_EQ(Find<Garage::WorldLevel>("World").FTUEsDone(), 2);
    EXPECT_TRUE(WorldZoneOpen());
}

}  // namespace

TEST_F(FtueTest, TheTourTurnsAShownZoneThePlayerCannotAffordIntoItsOffer) {
    struct Case {
        const char* what;
        float money;
        // The timer also acts as the switch: 0 turns the offers off, even for a zone that has one
        // and cannot be paid for.
        float timer;
        bool hasOffer;
        bool offered;
    };
    for (const Case& c :
         {Case{"unaffordable", 0, 20, true, true}, Case{"affordable", 10, 20, true, false},
          Case{"offers switched off", 0, 0, true, false}, Case{"no offer to switch to", 0, 20, false, false}}) {
        SCOPED_TRACE(c.what);
        ClearData();
        // B's pad with its trigger, and its offer beside it, switched off.
        Json b = Zone("B", 20);
        // The collider goes in front of the zone component, which moves from index 0 to index 1.
        // The field set below relies on that position.
        b["components"].insert(b["components"].begin(),
                               Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {2, 2, 2}}}));
        if (c.hasOffer) {
            b["components"][1]["fields"]["_rvUnlockBonus"] = Ref("BOffer");
            Json offer = Object(
                "BOffer", {Component("Garage.UnlockZoneRVBonus", {{"_triggerEvent", Ref("BOfferTrigger")}})},
                {Object("BOfferTrigger",
                        {Component("Engine.BoxCollider", {{"isTrigger", true}}), Component("Garage.TriggerEvent")})});
            // The offer starts inactive beside the pad, so it shows when the zone switches over to
            // it and not before.
            offer["active"] = false;
            b["children"].push_back(offer);
        }
        LoadWorld({Zone("A", 10), b}, {Flow("W_", {StepOf({Cond("A", 1)}), StepOf({Cond("B", 1)})})});
        UnlockZone& zone = ZoneNamed("B");
        Manager("W_").SetUnlockRVTimer(c.timer);
        // B costs 10, so the second case holds exactly its price, and that already counts as
        // affordable.
        Money(c.money);
        // Passing step 0 sends the camera to B. The money and the timer must be set by now, since
        // the choice between pad and offer follows the arrival.
        ZoneNamed("A").LevelUp(false);
        Seconds(8);  // the camera reaches B, and a second later the switch is due
        ASSERT_EQ(Cams().QueuedCount(), 0u);
        EXPECT_TRUE(Shown("B"));
        EXPECT_EQ(zone.IsOfferRunning(), c.offered);
        // The pad's collider and the offer exclude each other: once the offer runs, the collider
        // is off, and in the other three cases it stays on.
        EXPECT_EQ(zone.Collider()->Enabled(), !c.offered) << "a zone that is not offered keeps taking payment";
    }
}
