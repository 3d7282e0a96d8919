// The VIP car: asked for by the ad manager, it slides onto the gate's VIP
// lane and counts down its offer; accepted, it drives ahead of every other
// car into the service flow and pays double at each lane; not accepted, it
// drives off and is removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/zones/stations_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace GameTests {
namespace {

using namespace Garage;
using Menus::RVBonusMenu;
using Menus::VIPCarTimerMenu;

constexpr float kServiceTime = 12;  // s a station takes with a car

/// Served in a fixed time at each station. At the gate it passes as the
/// gate bench lets cars pass: while the first station has a free slot and
/// no accepted VIP car has priority.
class TimedService final : public CarSpec {
public:
    // Both car templates in this file name this type, so the VIP car is served by the same rules
    // as an ordinary one.
    static void Describe(Engine::TypeBuilder<TimedService>& type) { type.Name("Test.TimedService").Base<CarSpec>(); }
    void OnCarParked(BaseLane& lane) override {
        // The cast gives null at an ordinary station, and the rest of the method branches on that:
        // a car at the gate is not marked as in use, while at a station it is held for its service
        // time.
        auto* gate = dynamic_cast<GateStation*>(lane.GetBaseStation());
        if (gate && GetCar()->TryGetCarSpec<VIPCarSpec>()) return;  // the VIP lane parks nobody
        if (!gate) _isUsed = true;
        // The routine outlives this call, so it gets a Ref to the lane, which it can test after
        // each wait, and not the bare reference.
        StartRoutine(Serve(Engine::Ref<BaseLane>(&lane)));
    }
    void OnCarExit() override {}
    // Service is remembered per station name, so a car washed at "Wash" still counts as unserved
    // at "Paint".
    bool DoneAt(const BaseStation& s) const { return done.count(s.GetObject().Name()) > 0; }
    std::set<std::string> done;

private:
    // The gate case polls every 0.25 s until no VIP car has priority and the next station has
    // room, then reports without marking anything as done, since the gate's check needs nothing
    // from the spec. The station case waits out the service time first. Both test the lane and its
    // current car after waiting, because either may have changed in the meantime.
    Engine::Routine Serve(Engine::Ref<BaseLane> lane) {
        if (auto* gate = dynamic_cast<GateStation*>(lane->GetBaseStation())) {
            Engine::Ref<GateStation> gateRef(gate);
            while (lane && gateRef && (gateRef->VIPCarIsBlocking || !NextHasRoom(*gateRef)))
                co_await Engine::Seconds(0.25f);
            if (lane && lane->CurrentCar() == GetCar()) GetCar()->DataUpdatedByCarSpec(false, false);
            co_return;
        }
        co_await Engine::Seconds(kServiceTime);
        if (!lane || lane->CurrentCar() != GetCar()) co_return;
        // The station is recorded before the report, as TimedStation's check looks it up through
        // DoneAt when the report arrives. In the other order the check would fail and the car
        // would not be finished.
        done.insert(lane->GetBaseStation()->GetObject().Name());
        _isUsed = false;
        GetCar()->DataUpdatedByCarSpec(true, false);
    }
    // One free slot in any lane of the next station is enough. The zone after the gate must itself
    // be a station, as the result of the cast is used without a test; in this world it is Wash.
    static bool NextHasRoom(GateStation& gate) {
        auto* next = dynamic_cast<BaseStation*>(gate.NextCarZone());
        for (BaseLane* l : next->GetLanes(true))
            if (l->NbCarSlotAvailables() > 0) return true;
        return false;
    }
};

class TimedStation final : public BaseStation {
public:
    static void Describe(Engine::TypeBuilder<TimedStation>& type) {
        type.Name("Test.TimedStation").Base<BaseStation>();
    }
    // Passes a car only if it carries a TimedService that has been completed at this very station.
    // A car without one is never let through.
    bool CheckCar(Car& car) override {
        auto* s = car.TryGetCarSpec<TimedService>();
        return s && s->DoneAt(*this);
    }

protected:
    void DisplayReaction(Car&) override {}
};

/// The start road, the gate with its VIP lane, two one-lane stations in a
/// row (one waiting slot each) and the end road, toward -X, behind a boot
/// scene with the offer and countdown screens. The spawner sends `cars`
/// ordinary cars, a second apart, and makes VIP cars on the gate's request.
struct VipCar : FlowFixture {
    using Json = Engine::Json;

    // Writes everything that doesn't depend on the test: assets, car templates, screens and the
    // boot scene. LoadWorld then adds the scene with the roads and stations, which refers to these
    // files by name.
    VipCar() {
        Engine::TypeRegistry::Register<TimedService>();
        Engine::TypeRegistry::Register<TimedStation>();
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        WriteFile(content / "assets" / "Request.json", R"({"type": "Garage.CarData", "fields": {}})");
        // The formula is a constant, so a lane earns 10 for each ordinary car. The balances
        // checked further down follow from this number.
        WriteFile(content / "assets" / "Revenue10.json",
                  R"({"type": "BriskTools.Tierkit.IncrementalStat", "fields": {"saveLevelInPrefs": false,
                      "valueFormula": "10"}})");
        WriteFile(content / "templates" / "Car.json", CarObject("Car", 4, 8, {Component("Test.TimedService")}).dump());
        // The VIP car has the ordinary service and the offer side by side. The names passed to Ref
        // are those of the child objects added just below, so the two lists have to be changed
        // together.
        Json vip = CarObject(
            "Vip", 4, 8,
            {Component("Test.TimedService"), Component("Garage.VIPCarSpec", {{"_trigger", Ref("offer")},
                                                                             {"_shape", Ref("outline")},
                                                                             {"_startPositionOffset", 6},
                                                                             {"_menuTitle", "VIP"},
                                                                             {"_handVisual", Ref("hand")},
                                                                             {"_sideBackWindow", Ref("window")},
                                                                             {"_roofTopWindow", Ref("roof")},
                                                                             {"_vipGuy", Ref("guy")}})});
        vip["children"] = {
            Object("offer",
                   {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {2, 2, 3}}}),
                    Component("Garage.TriggerEvent", {{"m_triggerWithLayers", 1}})},
                   Json::array(), {2.5f, 1, 0}),
            Object("outline", Json::array(), Json::array(), {2.5f, 0, 0}),
            Object("hand", Json::array(), Json::array(), {1, 1, -1}),
            Object("window", Json::array(), Json::array(), {0.8f, 1, -1}),
            Object("roof", Json::array(), Json::array(), {0, 1.2f, -0.5f}),
            Object("guy", Json::array(), Json::array(), {0, 1.5f, -0.5f}),
        };
        WriteFile(content / "templates" / "Vip.json", vip.dump());
        // The second argument begins with a comma because Screen pastes it directly after the
        // "basics" field. The ids "box", "time" and "button" must match the ones given to Child.
        Screen("VIPCarTimerMenu",
               R"(, "_container": {"$ref": "box"}, "_timerText": {"$ref": "time"}, "_button": {"$ref": "button"})",
               Child("box", R"({"type": "Engine.Image"})",
                     Child("time", R"({"type": "Engine.Text"})") + ", " +
                         Child("button", R"({"type": "Engine.Image"}, {"type": "Engine.Button"})")));
        Screen("RVBonusMenu", "", "");
        WriteFile(content / "assets" / "Touch.json", R"({"type": "BriskTools.TouchInput.TouchManagerSettings"})");
        // Holds what the flow scene relies on: the vault with its currency, touch input and the
        // two menus. It is loaded first, and the flow scene is added on top.
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Vault", "components": [{"type": "BriskTools.Vault.Vault", "fields": {"items": [{"$asset": "Money"}]}}]},
            {"name": "Input", "components": [{"type": "BriskTools.TouchInput.TouchInputHandler",
                "fields": {"Settings": {"$asset": "Touch"}}}]},
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager", "fields": {"_menusTemplates": [
                {"$template": "VIPCarTimerMenu"}, {"$template": "RVBonusMenu"}]}}]}]})");
    }
    // Builds the template by joining strings. `id` is both the file name and, after "Menus.", the
    // component type. `fields` must be empty or start with a comma, and `children` must be empty
    // or a list of objects separated by commas; otherwise the result is not valid JSON.
    void Screen(const std::string& id, const std::string& fields, const std::string& children) {
        WriteFile(content / "templates" / (id + ".json"),
                  R"({"name": ")" + id + R"(", "components": [{"type": "Engine.Canvas"}, {"type": "Menus.)" + id +
                      R"(", "fields": {"basics": {"Body": {"$ref": "body"}, "InstanceMode": "Managed"})" + fields +
                      R"(}}], "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [)" +
                      children + "]}]}");
    }
    // The same text serves as the object's name and as its id, and the id is what "$ref" entries
    // point to. A RectTransform comes first, followed by the given components, of which there must
    // be at least one because of the comma before them.
    static std::string Child(const std::string& id, const std::string& components, const std::string& children = "") {
        return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "components": [{"type": "Engine.RectTransform"}, )" +
               components + R"(], "children": [)" + children + "]}";
    }
    // The roads are children of the lane, so their positions are relative to it: front 4 to 2,
    // inside 2 to -2, back -2 to -6. WashLane at x = 0 therefore ends at -6, and PaintLane at x =
    // -10 starts its front road at -10 + 4 = -6, so the two join up. Each lane has separate
    // accounts for ordinary and VIP money, told apart by the "Vip" suffix.
    static Json Lane(const std::string& id, const std::string& station, float x, float z) {
        return Object(id,
                      {Component("Garage.BaseLane", {{"_station", Ref(station)},
                                                     {"_frontRoad", Ref(id + "Front")},
                                                     {"_insideRoad", Ref(id + "Inside")},
                                                     {"_backRoad", Ref(id + "Back")},
                                                     {"_currencyType", {{"$asset", "Money"}}},
                                                     {"_revenueStat", {{"$asset", "Revenue10"}}},
                                                     {"_account", {{"<Id>k__BackingField", id}}},
                                                     {"_vipAccount", {{"<Id>k__BackingField", id + "Vip"}}}})},
                      {RoadObject(id + "Front", 4, 2), RoadObject(id + "Inside", 2, 4), RoadObject(id + "Back", -2, 4)},
                      {x, 0, z});
    }

    /// firstVip: no VIP car has come yet on this device, so the first one gets a camera visit.
    void LoadWorld(int cars, bool firstVip = false) {
        // VipLane is the first lane of the gate and lies beside GateLane, 6 units away in z.
        // `cars` goes to the spawner as the number of cars sent before a first zone is unlocked,
        // so 0 gives a world without ordinary traffic.
        std::vector<Json> objects = {
            RoadObject("StartRoad", 30, 14),
            ZoneObject("Start", "StartRoad", "Gate"),
            Object("Gate", {Component("Garage.GateStation", {{"_lanes", {Ref("VipLane"), Ref("GateLane")}},
                                                             {"_previousCarZone", Ref("Start")},
                                                             {"_nextCarZone", Ref("Wash")},
                                                             {"_stationManager", Ref("Cars")},
                                                             {"CarExitDelay", 0.5}})}),
            Lane("VipLane", "Gate", 10, -6),
            Lane("GateLane", "Gate", 10, 0),
            Object("Wash", {Component("Test.TimedStation", {{"_lanes", {Ref("WashLane")}},
                                                            {"_previousCarZone", Ref("Gate")},
                                                            {"_nextCarZone", Ref("Paint")}})}),
            Lane("WashLane", "Wash", 0, 0),
            Object("Paint", {Component("Test.TimedStation", {{"_lanes", {Ref("PaintLane")}},
                                                             {"_previousCarZone", Ref("Wash")},
                                                             {"_nextCarZone", Ref("End")}})}),
            Lane("PaintLane", "Paint", -10, 0),
            RoadObject("EndRoad", -16, 30),
            ZoneObject("End", "EndRoad"),
            Object("Cars",
                   {Component("Garage.StationsManager", {{"_carRefs", {{{"$template", "Car"}}}},
                                                         {"_vipCarRefs", {{{"$template", "Vip"}}}},
                                                         {"_carDataRefs", {{{"$asset", "Request"}}}},
                                                         {"_startCarZone", Ref("Start")},
                                                         {"_stations", {Ref("Gate"), Ref("Wash"), Ref("Paint")}},
                                                         {"_endCarZone", Ref("End")},
                                                         {"_spawnCarDelay", 1},
                                                         {"_numberOfCarsBeforeUnlockFirstZone", cars}})}),
            Object("Player",
                   {Component("Engine.CharacterMover"), Component("Garage.CharacterMover"),
                    Component("Garage.PlayerController")},
                   Json::array(), {0, 0, 30}),
            Object("Cams", {Component("Garage.CameraFlowManager", {{"_player", Ref("Player")}})}),
        };
        Json camera = Object("Camera", {Component("Engine.Camera"), Component("Engine.CameraBrain")});
        camera["tag"] = "MainCamera";
        objects.push_back(camera);
        Json scene = Json::object();
        scene["objects"] = objects;
        WriteFile(content / "scenes" / "Flow.json", scene.dump());
        Restart();
        // Set after the restart and before the first scene is loaded, so the value is in place
        // before any VIP car can be requested.
        BriskTools::Core::Extensions::PrefsX::SetBool("FirstVIPCar", firstVip);
        Engine::EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        // The flow scene is loaded on top of the boot scene, so the menus and the vault stay alive
        // beside it. The loop allows the load up to three more frames.
        auto op = rt->Scenes().LoadAdditive("Flow");
        for (int i = 0; i < 3 && !op->done; ++i) Frame();
        // Errors logged while loading are turned into test failures here, which points to a broken
        // fixture before the later checks fail for less obvious reasons.
        for (const std::string& e : Errors()) ADD_FAILURE() << e;
        Find<StationsManager>("Cars").CarDeleted.Add(&Find<StationsManager>("Cars"),
                                                     [this](Car& c) { removed.push_back(c.GetObject().Name()); });
    }

    /// Asks for a VIP car as the ad manager's timer does, and lets it slide in.
    VIPCarSpec& RequestAndArrive() {
        // The car is looked up right after the event, with no frame in between, so the gate has to
        // create it while the event is being handled. The wait that follows covers the slide onto
        // the lane.
        AdsController::Instance()->VIPCarSpawnRequested.Invoke();
        VIPCarSpec* vip = Vip();
        EXPECT_NE(vip, nullptr);
        Seconds(4.1f);
        return *vip;
    }
    // Returns the first VIP car made from a template, or null if there is none. VipCount below
    // applies the same name filter to count them all.
    VIPCarSpec* Vip() {
        std::vector<VIPCarSpec*> all;
        rt->Scenes().FindObjectsOfType(all);
        for (VIPCarSpec* v : all)
            if (v->GetObject().Name().find("(Clone)") != std::string::npos) return v;
        return nullptr;
    }
    int VipCount() {
        std::vector<VIPCarSpec*> all;
        rt->Scenes().FindObjectsOfType(all);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](VIPCarSpec* v) {
            return v->GetObject().Name().find("(Clone)") != std::string::npos;
        }));
    }
    // The countdown screen contains a single text, so the first one found is the time. If there is
    // none, the empty string makes a comparison fail instead of crashing.
    std::string TimerText() {
        std::vector<Engine::Text*> texts;
        VIPCarTimerMenu::Instance()->GetComponentsInChildren(texts, true);
        return texts.empty() ? "" : texts.front()->GetText();
    }
    /// The player steps into the car's offer outline (or out of it, far away).
    void PlayerAt(const Engine::Vector3& at) {
        // The player is placed directly, without walking. The 0.2 s give the trigger some frames
        // to notice that the player has entered or left.
        Find<Engine::Transform>("Player").SetPosition(at);
        Seconds(0.2f);
    }
    // The offer's trigger sits 1 above the ground, so taking 1 off its height puts the player's
    // feet on the ground inside it.
    void StepIn(VIPCarSpec& vip) { PlayerAt(vip._trigger->GetTransform().Position() - Engine::Vector3(0, 1, 0)); }
    void StepOut() { PlayerAt({0, 0, 30}); }
    // Raises the menu's success event by hand, so no video has to play. The event belongs to the
    // one shared menu and names no car, which is why a test can also use it for a video that has
    // nothing to do with the offer.
    static void WatchVideo() {
        RVBonusMenu* menu = RVBonusMenu::Instance();
        menu->RewardedVideoSuccessEvent.Invoke(*menu);
    }
    // A missing account gives -1, which can't be mistaken for an account that exists but holds 0.
    float Balance(const std::string& lane, bool vip) {
        BaseLane& l = Find<BaseLane>(lane);
        auto account = vip ? l.GetVipAccount() : l.GetAccount();
        return account ? account->Get(0) : -1;  // the money, the vault's first currency
    }
    // Counts the log lines that begin with this text; rfind with position 0 matches at the start
    // only. The total runs from the beginning of the log, so tests compare it with the sum of all
    // visits so far.
    int CameraVisits() const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const auto& entry) {
            return entry.second.rfind("CameraFlowManager move to Vip", 0) == 0;
        }));
    }

    // Filled by the manager's CarDeleted event. It holds names, as the cars themselves are gone
    // afterwards, and its size tells how many cars have been taken out of the world.
    std::vector<std::string> removed;
};

TEST_F(VipCar, TheCountdownReads59AtOnceStandsStillWhileTheOfferIsUpAndTheCarNeverLeavesUnderItsOffer) {
    LoadWorld(0);
    VIPCarSpec& vip = RequestAndArrive();
    AdsController::Instance()->VIPCarSpawnRequested.Invoke();
    Frame();
    EXPECT_EQ(VipCount(), 1) << "a second request while one waits is ignored";
    VIPCarTimerMenu* timer = VIPCarTimerMenu::Instance();
    EXPECT_TRUE(timer->IsShownOrAlmost());
    EXPECT_EQ(TimerText(), "0:59");
    Seconds(2);  // the window opens and the hand comes out, then the outline shows
    ASSERT_TRUE(vip._trigger->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(vip._handVisual->GetObject().ActiveInHierarchy());

    StepIn(vip);
    RVBonusMenu* offer = RVBonusMenu::Instance();
    ASSERT_TRUE(offer->IsShownOrAlmost()) << "walking in opens the offer";
    const float atOpen = vip.RemainingTime();
    Seconds(10);
    // Exact equality works because the countdown moves in whole seconds: 10 s under the offer
    // change nothing, and 3.05 s after closing it exactly 3 have been taken off.
    EXPECT_EQ(vip.RemainingTime(), atOpen) << "seconds under the offer do not count";
    offer->Hide();
    Seconds(3.05f);
    EXPECT_EQ(vip.RemainingTime(), atOpen - 3);

    // Closed unwatched, the offer has let go of the car: a later video for
    // something else accepts nothing.
    Seconds(1);
    WatchVideo();
    Frame();
    EXPECT_FALSE(vip.IsDone());

    // Another offer's screen is up: walking in opens nothing over it.
    StepOut();
    // The screen is opened directly here and not by the car, so it counts as another offer's. The
    // player has stepped out first, because the car reacts to walking in.
    offer->Show();
    Seconds(1);
    StepIn(vip);
    EXPECT_FALSE(vip.IsOfferOpen());
    offer->Hide();
    Seconds(1);

    // Its own offer opened in its last second: it waits on under it and can still be accepted.
    StepOut();
    while (vip.RemainingTime() > 0) Frame();
    StepIn(vip);
    ASSERT_TRUE(vip.IsOfferOpen());
    // A car whose time has run out is gone in well under 20 s, so still finding it here shows that
    // the open offer holds it back.
    Seconds(20);
    ASSERT_EQ(VipCount(), 1) << "it does not leave under its own offer";
    EXPECT_TRUE(vip._trigger->GetObject().ActiveInHierarchy()) << "still waiting for its video";
    WatchVideo();
    Frame();
    EXPECT_TRUE(vip.IsDone());
    EXPECT_FALSE(timer->IsShownOrAlmost());
    EXPECT_FALSE(offer->IsShownOrAlmost());
}

TEST_F(VipCar, AnAcceptedCarGoesAheadOfTheQueueIntoAFullFirstStationAndPaysDoubleAtEveryLane) {
    LoadWorld(4);
    VIPCarSpec& vip = RequestAndArrive();
    // Wait for the washing lane to serve one car with one more queued, and a third at the barrier.
    BaseLane& wash = Find<BaseLane>("WashLane");
    BaseLane& barrier = Find<BaseLane>("GateLane");
    // The three conditions together describe a jam: a car on the washing stand, no free slot
    // behind it and an ordinary car held at the gate. Only then does it mean anything that the VIP
    // car gets ahead.
    auto full = [&] { return wash.CarIsParked && wash.NbCarSlotAvailables() == 0 && barrier.CarIsParked; };
    for (int f = 0; f < 60 * 40 && !full(); ++f) Frame();
    ASSERT_TRUE(full());
    Engine::Ref<Car> atBarrier(barrier.CurrentCar());
    StepIn(vip);
    WatchVideo();
    GateStation& gate = Find<GateStation>("Gate");
    // Checked with no frame in between: accepting the offer must block the gate at once, or the
    // car at the barrier could take the next free slot.
    EXPECT_TRUE(gate.VIPCarIsBlocking);

    // The cars in the order they park at the washing stand from now on.
    struct Parked {
        Engine::Ref<Car> car;
        bool vip;
    };
    std::vector<Parked> order;
    // Ends once five cars are gone, the four ordinary ones and the VIP. The cap of 12000 frames is
    // about 200 s.
    for (int f = 0; f < 60 * 200 && removed.size() < 5; ++f) {
        Frame();
        Car* current = wash.CurrentCar();
        // The same car stays on the stand for many frames, so it is added only when it differs
        // from the last entry.
        if (current && wash.CarIsParked && (order.empty() || order.back().car.Get() != current))
            order.push_back({Engine::Ref<Car>(current), current->TryGetCarSpec<VIPCarSpec>() != nullptr});
    }
    ASSERT_EQ(removed.size(), 5u) << "every car went through to the end, none stranded";
    // Gives the index of the first match, or the size of the list when nothing matches. That is
    // why the VIP's index is first checked to lie inside the list before it is compared.
    auto at = [&](auto pred) { return std::find_if(order.begin(), order.end(), pred) - order.begin(); };
    const auto vipAt = at([](const Parked& p) { return p.vip; });
    const auto barrierAt = at([&](const Parked& p) { return p.car == atBarrier; });
    ASSERT_LT(vipAt, static_cast<long>(order.size()));
    EXPECT_LT(vipAt, barrierAt) << "the VIP car goes before the car that waited at the barrier";
    EXPECT_FALSE(gate.VIPCarIsBlocking);
    EXPECT_EQ(gate.CurrentVipCar(), nullptr);
    for (const char* lane : {"WashLane", "PaintLane"}) {
        // Each lane earns 10 a car. The one VIP car pays 2 * 10 = 20 into the VIP account, and the
        // four ordinary cars pay 4 * 10 = 40 into the other.
        EXPECT_EQ(Balance(lane, true), 20) << lane << ": twice its revenue, in its VIP account";
        EXPECT_EQ(Balance(lane, false), 40) << lane << ": the four ordinary cars, in its own";
    }
}

TEST_F(VipCar, ATimedOutCarDrivesOffAndIsRemovedAndTheFirstCarAloneGetsACameraVisit) {
    LoadWorld(0, true);
    VIPCarSpec& vip = RequestAndArrive();
    EXPECT_EQ(CameraVisits(), 1) << "the first VIP car of the game is shown";
    // The default passed is true, so the check fails if the flag was never written as well as if
    // it was left set.
    EXPECT_FALSE(BriskTools::Core::Extensions::PrefsX::GetBool("FirstVIPCar", true));
    // Two quick taps on the countdown queue one visit.
    VIPCarTimerMenu* timer = VIPCarTimerMenu::Instance();
    Seconds(5);
    timer->ButtonClicked.Invoke();
    timer->ButtonClicked.Invoke();
    Seconds(5);
    // One visit on arrival plus one for the two taps makes 2.
    EXPECT_EQ(CameraVisits(), 2);

    const float zeroIn = vip.RemainingTime();
    // The countdown ends one second after it reads 0, which is zeroIn + 1 from now. Another 5.9 s
    // is just short of the 6.5 s the car needs to drive off, and the extra second below takes it
    // past that point.
    Seconds(zeroIn + 1 + 5.9f);
    EXPECT_EQ(VipCount(), 1) << "still driving off";
    EXPECT_FALSE(timer->IsShownOrAlmost());
    EXPECT_FALSE(vip._trigger->GetObject().ActiveInHierarchy());
    Seconds(1);
    EXPECT_EQ(VipCount(), 0) << "removed about 6.5 s after the countdown ended";
    EXPECT_EQ(removed.size(), 1u);

    // The next request makes a new car, which no camera visits.
    RequestAndArrive();
    EXPECT_EQ(VipCount(), 1);
    // Still 2: the flag was cleared by the first car, so the second arrival adds no visit.
    EXPECT_EQ(CameraVisits(), 2);
}

TEST_F(VipCar, RemovingAVipCarHidesItsCountdownAndClosesItsOffer) {
    LoadWorld(0);
    VIPCarSpec& vip = RequestAndArrive();
    // The outline has to be showing before the player can walk into it, and that comes some time
    // after the car has arrived.
    Seconds(2);
    StepIn(vip);
    ASSERT_TRUE(vip.IsOfferOpen());
    vip.GetCar()->GetObject().Destroy();  // as a world switch does
    Frame(2);
    EXPECT_FALSE(VIPCarTimerMenu::Instance()->IsShownOrAlmost());
    EXPECT_FALSE(RVBonusMenu::Instance()->IsShownOrAlmost()) << "no offer is left for a car that is gone";
    WatchVideo();  // a later, unrelated video
    Frame();
    // The removed car must no longer be listening to the offer screen. A success event that still
    // reached it could show up here as a logged error.
    EXPECT_TRUE(Errors().empty());
    // The gate is idle again: the next request brings a new car.
    RequestAndArrive();
    // Exactly one car, and its countdown is back on screen, so the removal left neither the gate
    // nor the timer menu stuck in its earlier state.
    EXPECT_EQ(VipCount(), 1);
    EXPECT_TRUE(VIPCarTimerMenu::Instance()->IsShownOrAlmost());
}

}  // namespace
}  // namespace GameTests
