// Revenue and worker zones: the hiring flow and its replay at load, the
// skin screens they open, what the lane does with the choice, the held-back
// interstitial and the screen titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/skin_character.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/skin_choice.h"
#include "game/economy/zones/visual_zone.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "services/ads/advertisement.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/analytics/analytics.h"
#include "tests/game/economy/zones/zone_fixture.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/services/fake_services.h"
#include "tests/ui/screens/skins/skin_menu_fixture.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "ui/screens/skins/revenue_menu.h"
#include "ui/screens/skins/worker_menu.h"

namespace GameTests {
namespace {

using Garage::RevenueUnlockZone;
using Garage::WorkerController;
using Garage::WorkerUnlockZone;
using Step = WorkerUnlockZone::UnlockInfo;

/// Interstitials may show at every ask, from the first level-up on.
void StartAds(GameFixture& run) {
    Engine::SceneObject::Create("Ads").AddComponent<BriskTools::PylonManager::Advertisement>();
    auto& values = BriskTools::PylonManager::AdvertisementRemoteValues::Get();
    // Both limits are set before the update call that puts them to use.
    values._firstInterAt = 0;
    values._interEvery = 0;
    BriskTools::PylonManager::Advertisement::OnRemoteConfigsUpdated();
    BriskTools::PylonManager::Analytics::SetLevel(1);
    BriskTools::PylonManager::Analytics::ProgressionStart();
    run.Frame(130);  // the ads have seen one ready
}

int Interstitials(const FakeServices& s) {
    // rfind from position 0 tests for a prefix: "interstitial:Hires" counts whatever its
    // placement, and rewarded videos do not.
    return static_cast<int>(std::count_if(s.shown.begin(), s.shown.end(),
                                          [](const std::string& ad) { return ad.rfind("interstitial", 0) == 0; }));
}

// designs and designValues run in parallel, one entry per event. Events of this name sent without
// a value are skipped, so the result may be shorter than the number of events; their order is
// kept.
std::vector<float> Values(const FakeServices& s, const std::string& name) {
    std::vector<float> values;
    for (size_t i = 0; i < s.designs.size(); ++i)
        if (s.designs[i] == name && s.designValues[i]) values.push_back(*s.designValues[i]);
    return values;
}

// ---------------------------------------------------------------- workers

struct WorkerZones : ZoneFixture {
    std::unique_ptr<FakeServices> services;
    // These pointers belong to the current run. Start makes the objects anew, so nothing taken
    // from them may be used after a second Start.
    std::vector<WorkerController*> workers;
    WorkerUnlockZone* zone = nullptr;
    Engine::VirtualCamera* cam = nullptr;
    SkinMenuParts parts;
    Menus::WorkerMenu* menu = nullptr;

    /// A run with two hidden workers (three looks for level 2, the second
    /// for level 3 too), a worker screen and a zone on the flow.
    void Start(std::vector<Step> flow) {
        // Dropped first, because assigning a new unique_ptr builds the new object before it
        // deletes the old one, and two fakes would then exist at once.
        services.reset();
        StartZoneRun();
        services = std::make_unique<FakeServices>();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        StartAds(*this);
        // The old pointers belong to the run that just ended; without this a second Start would
        // leave four entries in the list.
        workers.clear();
        for (int i = 0; i < 2; ++i) workers.push_back(&MakeWorker("Worker" + std::to_string(i)));
        Engine::SceneObject& camObject = Engine::SceneObject::Create("WorkerCam");
        cam = &camObject.AddComponent<Engine::VirtualCamera>();
        menu = &MakeSkinMenu<Menus::WorkerMenu>("WorkerMenu", parts);
        Engine::SceneObject& o = Engine::SceneObject::Create("Hires");
        // Stays inactive until the flow, camera and workers are set, as the zone replays its saved
        // steps on loading and needs all of them for that.
        o.SetActive(false);
        o.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(2, 1, 2));
        zone = &o.AddComponent<WorkerUnlockZone>();
        // Names the saved record and also the ad placement and analytics event, hence
        // "interstitial:Hires" and "Hires_SkinValidated" in the tests.
        zone->_account->Id = "Hires";
        zone->_triggerDelay = 0;
        // The flow was passed by value, so moving it leaves the caller's list intact for a second
        // Start.
        zone->_flow = std::move(flow);
        zone->_workerCam = cam;
        for (WorkerController* w : workers) zone->_workers.push_back(w);
        o.SetActive(true);
        Frame();
    }
    Garage::SkinCharacter& Look(WorkerController& w, const std::string& name) {
        auto& o = Engine::SceneObject::Create(name, &w.GetTransform());
        o.SetActive(false);
        return o.AddComponent<Garage::SkinCharacter>();
    }
    WorkerController& MakeWorker(const std::string& name) {
        using Machine = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
        auto& root = Engine::SceneObject::Create(name);
        // Never switched on here: an inactive worker is one not hired yet, and the zone's hire
        // step activates him.
        root.SetActive(false);
        root.AddComponent<Engine::NavMeshAgent>();
        root.AddComponent<Garage::AIMover>();
        auto& w = root.AddComponent<WorkerController>();
        auto& states = Engine::SceneObject::Create("States", &root.GetTransform());
        auto& machine = states.AddComponent<Machine>();
        machine.currentState = &states.AddComponent<Garage::CharacterStates::NoToolWorkerState>();
        w._characterStateManager = &machine;
        w._camTargetToLookAt = &Engine::SceneObject::Create("Look", &root.GetTransform()).GetTransform();
        // Entry 0 holds the looks of level 2 and entry 1 those of level 3, so the index is the
        // level less 2. Level 1 has no entry.
        for (int level = 2; level <= 3; ++level) {
            WorkerController::SkinsByLevel entry;
            const std::string l = std::to_string(level);
            entry._standard01 = &Look(w, "A" + l);
            entry._standard02 = &Look(w, "B" + l);
            entry._deluxe = &Look(w, "D" + l);
            w._skinsByLevels.push_back(entry);
        }
        return w;
    }
    // Hired means active, listed in the zone's own order of workers.
    std::vector<bool> Hired() const {
        std::vector<bool> hired;
        for (WorkerController* w : workers) hired.push_back(w->GetObject().ActiveSelf());
        return hired;
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (WorkerController* w : workers) levels.push_back(w->CurrentLevel());
        return levels;
    }
    // Clicks the way a player does: pick the card, then confirm it. The screen must be open and id
    // must be 1 to 3; the lists start at 0, so card 3 sits at index 2.
    void Validate(int id) {
        parts.cards[static_cast<size_t>(id - 1)]->_selectionButton->onClick.Invoke();
        parts.validations[static_cast<size_t>(id - 1)]->button()->onClick.Invoke();
        if (id == 3) services->Finish(true);  // its video, watched to the end
    }
};

/// Counts the zone's announcements.
class ZoneEar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZoneEar>& type) {
        type.Name("GameTests.SkinZoneEar").Base<Engine::Component>();
    }
    void Raised(UnlockZone&) { ++raises; }
    // Reads the choice while the event is being raised, so the test sees what a listener would
    // see. The cast to a reference throws if another kind of zone ever raises it.
    void Validated(UnlockZone& z) { validated.push_back(dynamic_cast<WorkerUnlockZone&>(z).CurrentSkinSelected()); }
    int raises = 0;
    std::vector<int> validated;
};

TEST_F(WorkerZones, TwoHiresThenARaiseThatOpensTheScreenAndWaitsForTheChoice) {
    Engine::TypeRegistry::Register<ZoneEar>();
    Start({Step::ActiveWorker, Step::ActiveWorker, Step::LevelUpWorker});
    // Made after Start, because Start begins a new run.
    auto& ear = Engine::SceneObject::Create("Ear").AddComponent<ZoneEar>();
    zone->WorkerLevelledUp.Add(&ear, &ZoneEar::Raised);
    zone->SkinValidated.Add(&ear, &ZoneEar::Validated);
    EXPECT_FALSE(cam->GetObject().ActiveSelf()) << "hidden until a screen opens";
    // The camera is aimed at the first worker before any purchase, while he is still hidden.
    EXPECT_EQ(cam->LookAt(), workers[0]->CamTargetToLookAt());

    // Stands in for a paid level: the first step of the flow hires worker 0.
    zone->LevelUp(false);
    EXPECT_EQ(Hired(), (std::vector<bool>{true, false}));
    EXPECT_EQ(services->shown, std::vector<std::string>{"interstitial:Hires"}) << "a hire opens no screen";
    // The fake keeps an ad up until it is told to finish, so each one is closed before the next
    // level.
    services->Finish(true);

    // Gives the first worker a choice that differs from the untouched value, so the copy made by
    // the second hire can be recognised.
    workers[0]->SetCurrentSkinSelected(2);  // as a former raise left him
    // Tells about the step to be bought next: false while that is a hire, true once the two hires
    // are done.
    EXPECT_FALSE(zone->WithLevelUp());
    zone->LevelUp(false);
    EXPECT_EQ(Hired(), (std::vector<bool>{true, true}));
    EXPECT_EQ(workers[1]->CurrentSkinSelected(), 2) << "the new hire dresses like the first";
    services->Finish(true);

    EXPECT_TRUE(zone->WithLevelUp());
    zone->LevelUp(false);
    // The two already shown belong to the two hires.
    EXPECT_EQ(services->shown.size(), 2u) << "the raise holds its interstitial back";
    EXPECT_TRUE(menu->IsShownOrAlmost());
    EXPECT_EQ(menu->_title->GetText(), "") << "no lane: no station name";
    EXPECT_EQ(menu->_level->GetText(), "LEVEL 2") << "the level the raise reaches";
    EXPECT_EQ(Levels(), (std::vector<int>{2, 2}));
    EXPECT_EQ(ear.raises, 1);
    // Worker 1 had skin 2 from his hire; opening the screen puts the first skin on both, before
    // anything is confirmed.
    EXPECT_EQ(workers[1]->CurrentSkinSelected(), 1) << "the screen offers skin 1 first, on every worker";
    EXPECT_TRUE(cam->GetObject().ActiveSelf());
    EXPECT_FALSE(zone->Collider()->Enabled()) << "no payment while the choice is open";

    Validate(2);
    EXPECT_EQ(ear.validated, std::vector<int>{2});
    EXPECT_EQ(workers[0]->CurrentSkinSelected(), 2);
    // Level 2 uses entry 0, and skin 2 is its _standard02.
    EXPECT_EQ(workers[0]->CurrentSkin(), workers[0]->_skinsByLevels[0]._standard02.Get());
    EXPECT_TRUE(menu->IsHiddenOrAlmost());
    EXPECT_FALSE(cam->GetObject().ActiveSelf());
    EXPECT_TRUE(zone->Collider()->Enabled());
    // The interstitial held back by the raise comes now, making three with the two of the hires.
    EXPECT_EQ(services->shown.size(), 3u) << "after the choice";
    EXPECT_EQ(Values(*services, "Hires_SkinValidated"), std::vector<float>{2});
}

TEST_F(WorkerZones, ItsPadReadsNewForAHireAndLevelUpForARaise) {
    Start({Step::ActiveWorker, Step::LevelUpWorker});
    Engine::SceneObject& pad = Engine::SceneObject::Create("Visual", &zone->GetTransform());
    // Inactive until its zone and label are set, so it never runs without them.
    pad.SetActive(false);
    auto& label = Engine::SceneObject::Create("Level", &pad.GetTransform()).AddComponent<Engine::Text>();
    auto& visual = pad.AddComponent<BriskTools::UnlockZone::VisualZone>();
    visual._unlockZone = zone;
    visual._levelText = &label;
    pad.SetActive(true);
    // The text follows the step to be bought next, here the hire.
    visual.SetDisplay(false);
    EXPECT_EQ(label.GetText(), "NEW");
    zone->LevelUp(false);
    services->Finish(true);
    // Drawn again after the purchase, now that the raise is next.
    visual.SetDisplay(false);
    EXPECT_EQ(label.GetText(), "LEVEL UP");
}

TEST_F(WorkerZones, TheThirdSkinShowsNoInterstitial) {
    // A flow that begins with a raise opens the screen at the first level, though no worker is
    // hired yet.
    Start({Step::LevelUpWorker});
    zone->LevelUp(false);
    ASSERT_TRUE(menu->IsShownOrAlmost());
    Validate(3);
    // Counted by prefix because the fake's list may also hold the video of skin 3, so its size
    // would not answer the question.
    EXPECT_EQ(Interstitials(*services), 0);
    EXPECT_EQ(Values(*services, "Hires_SkinValidated"), std::vector<float>{3});
}

TEST_F(WorkerZones, ALoadReplaysEveryBoughtStepWithinBounds) {
    struct Case {
        std::vector<Step> flow;
        // How many levels are bought; hired and levels are what both the purchases and the later
        // load must give.
        int level;
        std::vector<bool> hired;
        std::vector<int> levels;
    } cases[] = {
        {{Step::ActiveWorker, Step::ActiveWorker, Step::LevelUpWorker}, 2, {true, true}, {1, 1}},
        // Past the flow the last step repeats: raises stop at the top level.
        {{Step::ActiveWorker, Step::ActiveWorker, Step::LevelUpWorker}, 7, {true, true}, {4, 4}},
        // Hires past the last worker change nothing.
        {{Step::ActiveWorker}, 5, {true, true}, {1, 1}},
        {{}, 3, {false, false}, {1, 1}},
    };
    // Each case runs twice, bought step by step and then loaded from the save, and both must
    // agree. With 7 levels on the three-step flow, two go to hires and five repeat the raise: from
    // level 1 the workers reach 4 after three and stay there.
    for (const Case& c : cases) {
        // As bought, one level-up after another; validating each raise's screen.
        Start(c.flow);
        for (int i = 0; i < c.level; ++i) {
            zone->LevelUp(false);
            // Hires open no screen, so there is something to confirm only after a raise.
            if (menu->IsShownOrAlmost()) Validate(1);
        }
        EXPECT_EQ(Hired(), c.hired) << "bought, level " << c.level;
        EXPECT_EQ(Levels(), c.levels) << "bought, level " << c.level;

        Start(c.flow);  // a restart on the same save
        // The zone counts each purchase, even one that changed nothing: the empty flow still
        // reaches level 3.
        EXPECT_EQ(zone->Level(), c.level);
        EXPECT_EQ(Hired(), c.hired) << "loaded, level " << c.level;
        EXPECT_EQ(Levels(), c.levels) << "loaded, level " << c.level;
        EXPECT_FALSE(menu->IsShownOrAlmost()) << "a load opens no screen";
        // Equals the number of workers hired, so it stops at 2 when a flow asks for more hires and
        // stays 0 with an empty flow.
        EXPECT_EQ(zone->CurrentWorkerIndex(), std::count(c.hired.begin(), c.hired.end(), true));
        // The cases share the id "Hires"; without this the next one would start at the level
        // bought here.
        std::filesystem::remove(ZoneFile());
    }
}

TEST_F(WorkerZones, AfterARestartANewHireKeepsItsOwnLookWhenTheFirstHasNoChoice) {
    Start({Step::ActiveWorker, Step::ActiveWorker});
    zone->LevelUp(false);
    // The save now holds one hire, so loading it activates worker 0 and leaves the second hire to
    // be bought.
    Start({Step::ActiveWorker, Step::ActiveWorker});
    ASSERT_EQ(Hired(), (std::vector<bool>{true, false}));
    ASSERT_EQ(workers[0]->CurrentSkinSelected(), -1) << "a loaded worker has no choice of its own";
    // The looks begin at level 2; at level 1 a chosen skin would have nothing to show.
    for (WorkerController* w : workers) w->SetCurrentLevel(2);
    workers[1]->SetCurrentSkinSelected(2);  // the look the world save gave him
    zone->LevelUp(false);
    ASSERT_EQ(Hired(), (std::vector<bool>{true, true}));
    // A first worker without a choice has nothing to pass on: copying his -1 would wipe out the
    // look set above.
    EXPECT_EQ(workers[1]->CurrentSkinSelected(), 2);
    EXPECT_FALSE(workers[1]->SpeedDeluxeIsActivated()) << "no deluxe look for free";
}

// ---------------------------------------------------------------- lanes

struct RevenueZones : FlowFixture {
    std::unique_ptr<FakeServices> services;
    SkinMenuParts parts;
    Menus::RevenueMenu* menu = nullptr;

    // Builds a lane with three skin lanes, ids 1 to 3, named after it: "Lane" gets "LaneS1" to
    // "LaneS3", the names that the level entries in Start refer to.
    static Json Lane(const std::string& id, const std::string& station, Json extra = Json::object()) {
        Json fields = {{"_station", Ref(station)}};
        // Applied after _station, so an extra field with that key would replace it.
        for (auto& [k, v] : extra.items()) fields[k] = v;
        Json skins = Json::array();
        for (int i = 1; i <= 3; ++i)
            skins.push_back(Object(id + "S" + std::to_string(i), {Component("Garage.SkinLane", {{"_id", i}})}));
        // All start hidden; a skin is seen only once the lane switches it on.
        for (auto& skin : skins) skin["active"] = false;
        return Object(id, {Component("Garage.Lane", fields)}, {Object(id + "Skins", Json::array(), skins)});
    }
    /// A washing lane and its revenue zone, a gate lane, a player inside
    /// the zone and the lane skin screen.
    void Start(bool withLevelUp = true) {
        services.reset();
        // Both assets must be written before Load, as the scene refers to them by name.
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        // At level 1 the formula gives 8.6 + 4 = 12.6, shown as 13; the station's deluxe bonus of
        // 5 makes it 17.6, shown as 18.
        WriteFile(content / "assets" / "Revenue.json",
                  R"({"type": "BriskTools.Tierkit.IncrementalStat",
                      "fields": {"valueProgressionType": "Formula", "valueFormula": "8.6 + 4 * level"}})");
        // Listed twice in the lane below, so two levels in a row find the same three skins.
        Json skinsByLevel = {
            {"_standard01", Ref("LaneS1")}, {"_standard02", Ref("LaneS2")}, {"_deluxe", Ref("LaneS3")}};
        // Zone and lane refer to each other by name, so renaming either object means changing both
        // references.
        Load({Object("Vault", {Component("BriskTools.Vault.Vault", {{"items", {{{"$asset", "Money"}}}}})}),
              Object("WashingStation",
                     {Component("Garage.PassThroughStation", {{"_lanes", {Ref("Lane")}}, {"_deluxeRevenueBonus", 5}})},
                     {Lane("Lane", "WashingStation",
                           {{"_revenueZone", Ref("Zone")},
                            {"_revenueStat", {{"$asset", "Revenue"}}},
                            {"_skinsByLevels", {skinsByLevel, skinsByLevel}}})}),
              Object("GateStation", {Component("Garage.GateStation", {{"_lanes", {Ref("GateLane")}}})},
                     {Lane("GateLane", "GateStation")}),
              Object("SkinCam", {Component("Engine.VirtualCamera", {{"priority", 10}})}),
              Object("Zone",
                     {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {2, 2, 2}}}),
                      Component("Garage.RevenueUnlockZone", {{"_account", {{"<Id>k__BackingField", "Rev"}}},
                                                             {"_lane", Ref("Lane")},
                                                             {"_skinCam", Ref("SkinCam")},
                                                             {"_withLevelUp", withLevelUp},
                                                             {"_triggerDelay", 0}})},
                     Json::array(), {0, 0, 20})});
        services = std::make_unique<FakeServices>();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        StartAds(*this);
        menu = &MakeSkinMenu<Menus::RevenueMenu>("RevenueMenu", parts);
        Engine::SceneObject& p = Engine::SceneObject::Create("Player");
        // Placed within the zone's box around z 20, so he is inside from the first frames on
        // without walking in.
        p.GetTransform().SetPosition({0, 0.5f, 20});
        p.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
        p.AddComponent<Garage::PlayerController>();
        // Lets the trigger notice the player; a level bought earlier would find no last collecter.
        Frame(3);
    }
    RevenueUnlockZone& Zone() { return Find<RevenueUnlockZone>("Zone"); }
    Garage::Lane& TheLane() { return Find<Garage::Lane>("Lane"); }
    Garage::PlayerController& Player() { return Find<Garage::PlayerController>("Player"); }
    // Picks and confirms a card as in the worker tests: id is 1 to 3, and only skin 3 has a video
    // to finish.
    void Validate(int id) {
        parts.cards[static_cast<size_t>(id - 1)]->_selectionButton->onClick.Invoke();
        parts.validations[static_cast<size_t>(id - 1)]->button()->onClick.Invoke();
        if (id == 3) services->Finish(true);
    }
    // Returns 0 when the lane shows no skin, which no real id can be mistaken for.
    int ShownSkin() {
        Garage::SkinLane* skin = TheLane().CurrentSkinLane();
        return skin ? skin->Id() : 0;
    }
};

TEST_F(RevenueZones, ALevelUpOpensTheLaneSkinsAndTheLaneFollowsTheChoice) {
    Start();
    RevenueUnlockZone& zone = Zone();
    // Checked first because the lock tested below is meant for the player who stands in the zone.
    ASSERT_EQ(zone.GetLastCollecter<Garage::PlayerController>(), &Player());
    zone.LevelUp(false);
    EXPECT_TRUE(services->shown.empty()) << "held back for the choice";
    ASSERT_TRUE(menu->IsShownOrAlmost());
    EXPECT_EQ(menu->_title->GetText(), "WASHING  LANE");
    EXPECT_EQ(menu->_level->GetText(), "LEVEL 2");
    EXPECT_EQ(parts.cards[0]->_revenue->GetText(), "+13/<sprite name=Car>") << "12.6 a car at level 1";
    EXPECT_EQ(parts.cards[2]->_revenue->GetText(), "+18/<sprite name=Car>") << "with the deluxe bonus";
    EXPECT_EQ(ShownSkin(), 1) << "skin 1 is offered first, on the lane itself";
    EXPECT_TRUE(Player().IsLocked());
    EXPECT_TRUE(Find<Engine::VirtualCamera>("SkinCam").GetObject().ActiveSelf());

    parts.cards[2]->_selectionButton->onClick.Invoke();
    // Selecting a card is enough to change the zone and the lane, bonus included; confirming comes
    // later.
    EXPECT_EQ(zone.CurrentSkinSelected(), 3);
    EXPECT_EQ(ShownSkin(), 3);
    EXPECT_TRUE(TheLane().RevenueBonusIsActivated());

    // The confirmed skin replaces the one only looked at, so the lane must move from 3 back to 2.
    Validate(2);
    EXPECT_EQ(ShownSkin(), 2);
    EXPECT_FALSE(Player().IsLocked());
    EXPECT_FALSE(Find<Engine::VirtualCamera>("SkinCam").GetObject().ActiveSelf());
    EXPECT_EQ(services->shown, std::vector<std::string>{"interstitial:Rev"});
    // A single value: looking at skin 3 without confirming it sent no event.
    EXPECT_EQ(Values(*services, "Rev_SkinValidated"), std::vector<float>{2});
    // Closes the interstitial so that it is not in the way of the next level and its video.
    services->Finish(true);

    zone.LevelUp(false);
    Validate(3);
    // Still the one from the first level-up; the video itself is not counted.
    EXPECT_EQ(Interstitials(*services), 1) << "no interstitial after the video skin";
    EXPECT_EQ(ShownSkin(), 3);
}

TEST_F(RevenueZones, WithoutLevelUpTheZoneKeepsItsOwnInterstitialAndOpensNothing) {
    // Without the level-up there is no choice to wait for, so the interstitial shows within
    // LevelUp itself.
    Start(false);
    Zone().LevelUp(false);
    EXPECT_FALSE(menu->IsShownOrAlmost());
    EXPECT_FALSE(Player().IsLocked());
    EXPECT_EQ(services->shown, std::vector<std::string>{"interstitial:Rev"});
}

TEST_F(RevenueZones, TitlesComeFromTheStationOfAnyLane) {
    Start();
    // This lane has a station but no revenue zone, stat or skin entries, so the title can rest on
    // the station alone. The two spaces belong to the expected text.
    EXPECT_EQ(Garage::SkinChoice::Title(&Find<Garage::Lane>("GateLane"), " LANE"), "GATE  LANE")
        << "a gate lane has a station too";
    struct Case {
        const char* name;
        const char* kind;
        const char* title;
    } cases[] = {{"TireChangeStation", " LANE", "TIRE CHANGE LANE"},
                 {"WashingStation", " LANE", "WASHING  LANE"},
                 {"WashingStation", " WORKER", "WASHING  WORKER"},
                 {"Paint", " LANE", "PAINT"}};
    // The comparison is exact, spaces included: "TIRE CHANGE LANE" has one before the kind and
    // "WASHING  LANE" two. "Paint" does not end in "Station" and comes back in capitals without
    // the kind.
    for (const Case& c : cases) EXPECT_EQ(Garage::SkinChoice::Title(c.name, c.kind), c.title) << c.name;
}

}  // namespace
}  // namespace GameTests
