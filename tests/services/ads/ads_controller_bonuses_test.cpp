// The bonus spawner in a world with one lane of three bonus spots under the
// player: when the first and later pickups come, which kind and at what
// price, and what a watched speed or worker bonus sets off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/lane.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/bonuses/bonus_spot.h"
#include "services/bonuses/money_rv_bonus.h"
#include "tests/services/bonuses/bonus_fixture.h"

namespace {

using Garage::AdsController;
using Garage::RVBonus;

// Each test calls World first, which boots a scene from JSON and fills in ads, lane and start; the
// helpers rely on these, so none of them works before it. Arrive then feeds remote values,
// DisplayTimes runs frames while noting when pickups appear, and Shown and Pickup look at the
// result. Calling World again in one test boots a new scene and resets the three fields, while
// saved data carries over unless ClearData is called.
struct SpawnerTest : GameTests::BonusFixture {
    AdsController* ads = nullptr;
    Garage::Lane* lane = nullptr;
    float start = 0;

    /// A world of one lane, the player on it, and a spawner of these pickups.
    void World(const std::string& pickups, const std::string& fields = "", const std::string& objects = "") {
        // Both objects and fields are spliced into the JSON as raw text, so a non-empty one must
        // bring its own leading comma and end without one.
        Boot(true, objects + R"(,
            {"name": "RemoteConfig", "components": [{"type": "BriskTools.RemoteConfigs.RemoteConfigMaster",
                "fields": {"initializeAtStart": true}}]},
            {"name": "Lane", "components": [{"type": "Garage.Lane", "fields": {"_rvSpotsContainer": {"$ref": "spots"}}}],
             "children": [{"name": "Spots", "id": "spots", "components": [{"type": "Garage.BonusSpotContainer"}],
               "children": [
                 {"name": "A", "position": [3, 0, 0], "components": [{"type": "Garage.BonusSpot"}]},
                 {"name": "B", "position": [6, 0, 0], "components": [{"type": "Garage.BonusSpot"}]},
                 {"name": "C", "position": [9, 0, 0], "components": [{"type": "Garage.BonusSpot"}]}]}]},
            {"name": "Ads", "components": [{"type": "Garage.AdsController", "fields": {
                "_rvBonusInfos": [)" +
                       pickups +
                       R"(], "_moneyGainPercents": [0.5, 0, 0.125],
                "_workerBonusDuration": 20, "_workerBonusSpeed": 3)" +
                       fields + "}}]}");
        ads = AdsController::Existing();
        // ASSERT macros return from the function they stand in, so World has to be void.
        ASSERT_NE(ads, nullptr);
        std::vector<Garage::Lane*> lanes;
        rt->Scenes().FindObjectsOfType(lanes);
        // Picked by name, since a test may add lanes of its own, as the last one does with
        // "Other".
        for (Garage::Lane* l : lanes)
            if (l->GetObject().Name() == "Lane") lane = l;
        lane->IsActive = true;
        player->SetCurrentLane(lane);
        ads->_player = player;
        // Taken after the boot, so times count from zero again for every World.
        start = Engine::Time::Now();
    }
    // Entries({"Chest", "Car"}) gives {"RvBonus": {"$template": "Chest"}}, {"RvBonus":
    // {"$template": "Car"}}, ready to stand inside the _rvBonusInfos array.
    static std::string Entries(std::vector<std::string> names) {
        std::string s;
        for (const std::string& n : names)
            s += std::string(s.empty() ? "" : ", ") + R"({"RvBonus": {"$template": ")" + n + "\"}}";
        return s;
    }
    // Pickups not on display can be among these, so callers check IsActive() where it matters;
    // Shown does it for them.
    std::vector<RVBonus*> Pickups() {
        std::vector<RVBonus*> all;
        ads->GetComponentsInChildren(all, true);
        return all;
    }
    std::vector<RVBonus*> Shown() {
        std::vector<RVBonus*> shown;
        for (RVBonus* b : Pickups())
            if (b->IsActive()) shown.push_back(b);
        return shown;
    }
    // Matches the start of the name, so "Chest" does not find "BigChest". Null when there is no
    // such pickup.
    RVBonus* Pickup(const std::string& name) {
        for (RVBonus* b : Pickups())
            if (b->GetObject().Name().starts_with(name)) return b;
        return nullptr;
    }
    /// Seconds from the world's start at which pickups were displayed, up to `until`.
    std::vector<float> DisplayTimes(float until) {
        // Only a rise in the count from one frame to the next is noted: counts of 0, 1, 1, 0, 1
        // give two times. Pickups already up at the call are not noted, and two that appear in one
        // frame give one time. As `until` counts from start and not from the call,
        // DisplayTimes(120) after DisplayTimes(60) runs 60 s more.
        std::vector<float> times;
        size_t was = Shown().size();
        while (Engine::Time::Now() - start < until) {
            Frame();
            const size_t now = Shown().size();
            if (now > was) times.push_back(Engine::Time::Now() - start);
            was = now;
        }
        return times;
    }
    void Arrive(std::map<std::string, std::string> values) { services->Arrive(std::move(values)); }
};

// The sizes must agree too, so a pickup too many fails as well as a late one. With a tolerance of
// 1.1, an expected 31 accepts about 29.9 to 32.1.
MATCHER_P2(Near, expected, tolerance, "") {
    if (arg.size() != expected.size()) return false;
    for (size_t i = 0; i < arg.size(); ++i)
        if (arg[i] < expected[i] - tolerance || arg[i] > expected[i] + tolerance) return false;
    return true;
}

}  // namespace

TEST_F(SpawnerTest, TheFirstChestWaitsForTheFirstBonusDelayAndLaterOnesForTheInterval) {
    // Chests stay 30 s; the spot is free again 3 s later.
    struct Case {
        const char* name;
        bool remote;
        bool shownBefore;
        std::vector<float> times;
    };
    // The first look for remote values is at the start, then once a second.
    for (const Case& c :
         {Case{"remote values at once", true, false, {31, 91, 151}},
          Case{"no remote values", false, false, {35, 95, 155}}, Case{"a later run", false, true, {60, 120, 180}}}) {
        SCOPED_TRACE(c.name);
        // The last case needs the shown flag saved by the case before it, so the order of the
        // cases matters.
        if (!c.shownBefore) ClearData();
        World(Entries({"Chest"}));
        // Even an empty set counts as an arrival: it brings the first chest at 31 s instead of 35.
        if (c.remote) Arrive({});
        EXPECT_EQ(AdsController::FirstBonusShown(), c.shownBefore);
        // The window closes just after the latest expected time, 180, and well before a fourth
        // chest could come, at 211 in the earliest case.
        EXPECT_THAT(DisplayTimes(181), Near(c.times, 1.1f));
        EXPECT_TRUE(AdsController::FirstBonusShown());
    }
}

// Each stage blocks the spawner by one condition alone: no room, then no lane under the player,
// then a lane that is not active. The windows follow on from each other, ending at 60, 120, 180
// and 190 s.
TEST_F(SpawnerTest, NoPickupComesWithRoomForNoneOrOffTheLane) {
    World(Entries({"Chest"}));
    Arrive({{"MaxBonusDisplay", "0"}, {"BonusInterval", "5"}, {"FirstBonusAt", "5"}});
    EXPECT_TRUE(DisplayTimes(60).empty());
    Arrive({{"MaxBonusDisplay", "1"}});
    player->SetCurrentLane(nullptr);
    EXPECT_TRUE(DisplayTimes(120).empty());
    player->SetCurrentLane(lane);
    lane->IsActive = false;
    EXPECT_TRUE(DisplayTimes(180).empty());
    lane->IsActive = true;
    EXPECT_EQ(DisplayTimes(190).size(), 1u);
}

TEST_F(SpawnerTest, OnlyChestsComeAloneAndTheOtherKindsComeBesideOne) {
    // The chest is listed last, so its coming alone cannot be put down to the order of the list.
    World(Entries({"Car", "Magnet", "Chest"}));
    Arrive({{"FirstBonusAt", "1"}, {"BonusInterval", "1"}, {"BonusDuration", "0.5"}});
    for (float t = 0; t < 40; t += 1) {
        // DisplayTimes takes a time since start, so "one more second" is the time elapsed plus 1.
        DisplayTimes(Engine::Time::Now() - start + 1);
        for (RVBonus* b : Shown()) EXPECT_EQ(b->Type(), RVBonus::BonusType::Money);
    }

    // Pickups now outlast the 60 s that follow, so they can gather until all the spots are taken.
    Arrive({{"MaxBonusDisplay", "3"}, {"BonusDuration", "1000"}});
    DisplayTimes(Engine::Time::Now() - start + 60);
    EXPECT_EQ(Shown().size(), 3u) << "the three spots hold a chest, the car and the magnet";
    for (const char* spot : {"A", "B", "C"})
        EXPECT_NE(Find<Garage::BonusSpot>(*lane, spot)->ActiveBonus(), nullptr) << spot;
}

TEST_F(SpawnerTest, AChestHoldsTheDearestUnlockInReachPlusItsLevelsGainRoundedHalfToEven) {
    // No unlock in reach: a base of 100. Level 0 gains 0.5, the big chest 0.125.
    World(Entries({"Chest"}));
    Arrive({{"FirstBonusAt", "1"}});
    DisplayTimes(4);
    auto* chest = dynamic_cast<Garage::MoneyRVBonus*>(Pickup("Chest"));
    ASSERT_TRUE(chest && chest->IsActive());
    EXPECT_EQ(chest->Amount(), 150);
    WalkTo(chest->GetTransform().Position());
    ASSERT_TRUE(OfferUp());
    EXPECT_EQ(Find<Engine::Text>(*Offer(), "title")->GetText(), "150 COINS");
    Watch();
    EXPECT_EQ(Money(), 150);

    // Clears the shown flag, so that FirstBonusAt counts again in the second world.
    ClearData();
    World(Entries({"BigChest"}), R"(, "_bigChestCooldown": 50)");
    Arrive({{"FirstBonusAt", "1"}, {"BonusInterval", "1"}, {"BonusDuration", "1"}});
    const std::vector<float> times = DisplayTimes(70);
    // 100 plus 0.125 of it is 112.5, and the tie goes to the even 112, not up to 113.
    EXPECT_EQ(dynamic_cast<Garage::MoneyRVBonus*>(Pickup("BigChest"))->Amount(), 112);  // 112.5
    ASSERT_EQ(times.size(), 2u) << "a big chest, then none for the cooldown";
    // The 50 s cooldown plus one of the 1 s waits set above. A third chest would come past 100 s,
    // outside the 70 s window.
    EXPECT_NEAR(times[1] - times[0], 51, 1.5f);
}

TEST_F(SpawnerTest, AWatchedSpeedBonusTakesEverySpeedPickupAwayUntilItsBoostIsOver) {
    World(Entries({"Chest", "Car", "Shoes"}));
    Arrive({{"FirstBonusAt", "1"}, {"BonusInterval", "1"}, {"BonusDuration", "1000"}, {"MaxBonusDisplay", "3"}});
    DisplayTimes(60);
    ASSERT_EQ(Shown().size(), 3u);
    RVBonus* car = Pickup("Car");
    WalkTo(car->GetTransform().Position());
    ASSERT_TRUE(OfferUp());
    Watch();
    EXPECT_GT(player->SpeedRatio(), 1);
    // The car and the shoes both go, though only the car was watched; the chest stays.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->Type(), RVBonus::BonusType::Money);
    // Away from the spots at x = 3, 6 and 9, so he is not standing where a pickup comes back.
    WalkTo({20, 0, 20});
    DisplayTimes(Engine::Time::Now() - start + 100);
    EXPECT_EQ(Shown().size(), 1u) << "none while the boost runs";
    DisplayTimes(Engine::Time::Now() - start + 30);
    EXPECT_EQ(Shown().size(), 3u) << "both again once it is over";
}

TEST_F(SpawnerTest, AWatchedWorkerBonusMakesTheWorkersFastUntilItsGaugeHides) {
    World(Entries({"Chest", "Worker"}));
    using Machine = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
    auto& root = Engine::SceneObject::Create("Worker");
    // Kept inactive until its state machine and first state are wired up, then switched on whole.
    root.SetActive(false);
    root.AddComponent<Engine::NavMeshAgent>();
    root.AddComponent<Garage::AIMover>();
    auto& worker = root.AddComponent<Garage::WorkerController>();
    auto& states = Engine::SceneObject::Create("States", &root.GetTransform());
    auto& machine = states.AddComponent<Machine>();
    machine.currentState = &states.AddComponent<Garage::CharacterStates::NoToolWorkerState>();
    worker._characterStateManager = &machine;
    root.SetActive(true);
    // The speed before the bonus, to compare with once it has run out.
    const float ratio = worker.SpeedRatio();

    // Walking onto a pickup is enough once the remote values say so.
    Arrive({{"FirstBonusAt", "1"},
            {"BonusInterval", "1"},
            {"BonusDuration", "1000"},
            {"MaxBonusDisplay", "2"},
            {"StopForRV", "false"}});
    DisplayTimes(60);
    RVBonus* bonus = Pickup("Worker");
    ASSERT_TRUE(bonus && bonus->IsActive());
    Press();
    WalkTo(bonus->GetTransform().Position());
    ASSERT_TRUE(OfferUp());
    EXPECT_EQ(Find<Engine::Text>(*Offer(), "time")->GetText(), "20 SEC");
    Watch();
    EXPECT_EQ(worker.SpeedRatio(), 3);
    EXPECT_TRUE(Menus::WorkerBonusTimerMenu::Existing()->IsShownOrAlmost());
    EXPECT_FALSE(bonus->IsAvailable());
    // 19 s and then 2 more fall on either side of the 20 s set by _workerBonusDuration.
    Seconds(19);
    EXPECT_EQ(worker.SpeedRatio(), 3);
    Seconds(2);
    EXPECT_EQ(worker.SpeedRatio(), ratio);
    EXPECT_TRUE(bonus->IsAvailable());
}

TEST_F(SpawnerTest, TheFlowsTakeTheRemoteUnlockOfferTimerAfterTheFirstBonusDelayOrAtOnceOnceABonusWasShown) {
    const std::string flow = R"(, {"name": "Flow", "id": "flow", "components": [{"type": "Garage.FTUEManager",
        "fields": {"_name": "Wash", "_autoStart": false}}]})";
    const std::string flows = R"(, "_worldFTUEManagers": [{"$ref": "flow"}])";
    World(Entries({"Chest"}), flows, flow);
    auto* manager = rt->Scenes().FindObjectOfType<Garage::FTUEManager>(true);
    ASSERT_NE(manager, nullptr);
    Arrive({{"UnlockRVTimer", "15"}});
    // 29 s and then 3 more fall on either side of the 31 s at which the first chest comes when
    // remote values are there.
    Seconds(29);
    EXPECT_EQ(manager->UnlockRVTimer(), Garage::FTUEManager::kDefaultUnlockRVTimer);
    Seconds(3);
    EXPECT_EQ(manager->UnlockRVTimer(), 15);
    EXPECT_EQ(Shown().size(), 1u);

    // The next run restores 15 and hands it over before the flows start.
    World(Entries({"Chest"}), flows, flow);
    // The new World has its own manager, so the pointer from the first must not be used again.
    manager = rt->Scenes().FindObjectOfType<Garage::FTUEManager>(true);
    // No values arrive and no time passes in this world, so 15 can only come from saved data.
    EXPECT_EQ(manager->UnlockRVTimer(), 15);
}

TEST_F(SpawnerTest, ABonusWithAFirstTimeCheckWaitsForItsStationAndItsStep) {
    const std::string objects = R"(,
        {"name": "Other", "id": "other", "components": [{"type": "Garage.Lane"}]},
        {"name": "Station", "id": "station", "components": [{"type": "Garage.GateStation", "fields": {"_lanes": [{"$ref": "other"}]}}]},
        {"name": "Flow", "id": "flow", "components": [{"type": "Garage.FTUEManager",
            "fields": {"_name": "Wash", "_autoStart": false, "Station": {"$ref": "station"}}}]})";
    // Written out by hand because Entries has no place for FTUECheck and FlowIndex.
    World(
        R"({"RvBonus": {"$template": "Chest"}}, {"RvBonus": {"$template": "Car"}, "FTUECheck": {"$ref": "flow"}, "FlowIndex": 1})",
        "", objects);
    auto* flow = rt->Scenes().FindObjectOfType<Garage::FTUEManager>(true);
    // The station's lane is not the one the player is on, so closing it holds back the car but not
    // the chest.
    Garage::BaseLane* other = flow->Station()->Lanes()[0].Get();
    Arrive({{"FirstBonusAt", "1"}, {"BonusInterval", "1"}, {"BonusDuration", "1000"}, {"MaxBonusDisplay", "2"}});
    struct Case {
        const char* name;
        bool stationOpen;
        int step;
        size_t shown;
    };
    // Pickups stay 1000 s, so the chest from the first case is still up in the last, where the car
    // makes it 2. The case that lets the car in has to come last, as the car would stay up too.
    for (const Case& c :
         {Case{"station closed", false, 1, 1}, Case{"step before it", true, 0, 1}, Case{"its step", true, 1, 2}}) {
        SCOPED_TRACE(c.name);
        other->IsActive = c.stationOpen;
        flow->SetCurrentStep(c.step);
        DisplayTimes(Engine::Time::Now() - start + 20);
        EXPECT_EQ(Shown().size(), c.shown);
    }
}
