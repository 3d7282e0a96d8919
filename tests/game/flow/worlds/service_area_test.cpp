// Half an hour of a small service area, played headless behind the boot
// scene: cars come through the gate, a washing and a painting station (open,
// full and still locked), a stand-in player sweeps the takings and buys the
// stations and their side lanes, and the game is quit and restarted and the
// world switched away and back along the way. No car may be lost, stuck or
// paid twice, and nothing bought or earned may be lost or repeated.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene.h"
#include "game/economy/vault/collecter.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/station.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "game/flow/zones/stations_manager.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/flow/world/boot_scene.h"
#include "tests/services/services_fixture.h"

namespace GameTests {
namespace {

using namespace Garage;
using BriskTools::UnlockZone::UnlockZone;
using Json = Engine::Json;
using F = FlowFixture;

constexpr float kServiceTime = 6;  // game seconds a station takes: longer than cars come, so every lane fills
constexpr float kFrame = 0.1f;     // a coarse frame keeps half an hour cheap; physics still steps 0.02 s

/// The test's requirement: the gate's bench lets a car pass once the first
/// station can take it (or is closed); a station serves it in a fixed time.
class ServedSpec final : public CarSpec {
public:
    // The car template asks for this component by the name given here, so the two strings must
    // match.
    static void Describe(Engine::TypeBuilder<ServedSpec>& type) { type.Name("Test.ServedSpec").Base<CarSpec>(); }
    // Starts the wait as a coroutine that outlives this call, which is why the lane is handed over
    // as a Ref that can be tested after each wait. The gate leaves _isUsed alone; a service
    // station sets it until Serve is through.
    void OnCarParked(BaseLane& lane) override {
        BaseStation* station = lane.GetBaseStation();
        if (!station) return;
        if (!station->IsGate()) _isUsed = true;
        StartRoutine(Serve(Engine::Ref<BaseLane>(&lane)));
    }
    void OnCarExit() override {}
    // Keyed by the station object's name, so one spec can be done at "Wash" and still be waiting
    // at "Paint".
    bool DoneAt(const BaseStation& station) const { return done.count(station.GetObject().Name()) > 0; }

    float bornAt = Engine::Time::Now();
    std::set<std::string> done;
    // Counts lane finish events by station name. The set above can't show a repeat, since
    // inserting a name twice leaves it unchanged.
    std::map<std::string, int> finishes;

private:
    // Runs one stop of the car. At the gate it polls four times a second until there is room
    // ahead; at a service station it waits kServiceTime. Both paths check again afterwards that
    // the lane exists and still holds this car, because either may have changed during the wait.
    Engine::Routine Serve(Engine::Ref<BaseLane> lane) {
        if (lane->GetBaseStation()->IsGate()) {
            // The gate bench's rule: pass when the next station has a free slot or is closed.
            while (lane && !NextHasRoom(*lane)) co_await Engine::Seconds(0.25f);
            co_await Engine::Seconds(0.3f);
            if (lane && lane->CurrentCar() == GetCar()) GetCar()->DataUpdatedByCarSpec(false, false);
            co_return;
        }
        co_await Engine::Seconds(kServiceTime);
        if (!lane || lane->CurrentCar() != GetCar()) co_return;
        // Recorded before the car is told, so that a CheckCar made from that call already finds
        // this station in the set.
        done.insert(lane->GetBaseStation()->GetObject().Name());
        _isUsed = false;
        GetCar()->DataUpdatedByCarSpec(true, false);
    }
    // True when the gate car may drive on. With every lane of an active next station at zero free
    // slots it is false, and the caller asks again a quarter of a second later.
    static bool NextHasRoom(BaseLane& gateLane) {
        // The cast gives null when the next zone is no station at all, and the car then passes as
        // it does for a closed one.
        auto* next = dynamic_cast<BaseStation*>(gateLane.GetBaseStation()->NextCarZone());
        if (!next || !next->IsActive()) return true;
        for (BaseLane* l : next->GetLanes(true))
            if (l->NbCarSlotAvailables() > 0) return true;
        return false;
    }
};

/// A service station finished with a car once the car's requirement was served there.
class ServiceStation final : public Station {
public:
    static void Describe(Engine::TypeBuilder<ServiceStation>& type) {
        type.Name("Test.ServiceStation").Base<Station>();
    }
    // Reads what Serve recorded and changes nothing, so it can be asked repeatedly. A car without
    // a ServedSpec is never finished here.
    bool CheckCar(Car& car) override {
        auto* spec = car.TryGetCarSpec<ServedSpec>();
        return spec && spec->DoneAt(*this);
    }

protected:
    void DisplayReaction(Car&) override {}
};

/// The stand-in player: every second it sweeps the lanes' takings into the
/// world's player account, then stands in the first zone it can buy, and
/// steps out and back in when the zone stopped taking its money.
class Buyer final : public Engine::Component, public ICollecter {
public:
    static void Describe(Engine::TypeBuilder<Buyer>& type) {
        type.Name("Test.Buyer").Base<Engine::Component>();
        // These names are the keys World writes into the Buyer object; both lists come from the
        // scene data.
        type.Field("_zones", &Buyer::_zones).Field("_lanes", &Buyer::_lanes);
    }
    bool Active() override { return true; }
    void OnCollect(Collectible&) override {}
    void OnSpend() override {}
    Engine::Vector3 Position() override { return GetTransform().Position(); }
    // Looked up on each call, since the current world changes with a switch. The result is null
    // while no world is in, and Update stops on that.
    BriskTools::Vault::AccountPtr Account() override {
        WorldLevel* world = WorldLevel::Instance();
        return world ? world->PlayerAccount() : nullptr;
    }
    // List order decides what is bought first, as the first zone at level 0 that is unlocked and
    // active wins. Null means nothing can be bought at the moment, which the test also uses to
    // wait for a target.
    UnlockZone* Target() {
        for (auto& z : _zones)
            if (z && z->Level() == 0 && !z->IsLocked() && z->IsActive()) return z.Get();
        return nullptr;
    }
    const std::vector<Engine::Ref<UnlockZone>>& Zones() const { return _zones; }

protected:
    void Update() override {
        // Counts game time, so at kFrame steps the body runs about every tenth frame. Setting the
        // clock to zero drops any excess over one second.
        if ((_clock += Engine::Time::Delta()) < 1) return;
        _clock = 0;
        BriskTools::Vault::AccountPtr mine = Account();
        WorldLevel* world = WorldLevel::Instance();
        // Leaves before a lane is touched: takings spent with no player account to receive them
        // would be lost.
        if (!mine || !world) return;
        BriskTools::Vault::Currency* money = world->DefaultCurrency();
        for (auto& lane : _lanes) {
            BriskTools::Vault::AccountPtr takings = lane ? lane->GetAccount() : nullptr;
            if (!takings || takings->Get(money) <= 0) continue;
            // Read before Spend empties the account. The same amount then goes to the player, so a
            // sweep moves money without changing the total.
            const float amount = takings->Get(money);
            takings->Spend(money, amount, {});
            mine->Gain(money, amount, GetTransform().Position());
        }
        UnlockZone* zone = Target();
        // Also the Buyer's starting place. The zones' boxes reach from z 14.5 to 17.5, so z 40 is
        // well clear of them.
        const Engine::Vector3 away(0, 0, 40);
        // Makes one move a second. Outside the target it steps in; inside it stays while the zone
        // is paying, or while it holds less than 1. Stepping away makes Contains false, so the
        // next pass brings it back and starts a new visit.
        if (!zone) {
            GetTransform().SetPosition(away);
        } else if (!zone->Contains(this)) {
            GetTransform().SetPosition(zone->GetTransform().Position());
        } else if (!zone->IsPaying(*this) && mine->Get(money) >= 1) {
            GetTransform().SetPosition(away);  // out of money earlier: leave, and come back next second
        }
    }

private:
    std::vector<Engine::Ref<UnlockZone>> _zones;
    std::vector<Engine::Ref<BaseLane>> _lanes;
    float _clock = 0;
};

// ---- the world, written as data -----------------------------------------------------

Json Road(const std::string& id, Engine::Vector3 from, Engine::Vector3 to) {
    // The road component points at the spline on its own object, and two children mark the ends:
    // "StartRoad" gets "StartRoadA" at x 60 and "StartRoadB" at x 20.
    return F::Object(id, {F::Component("Engine.Spline"), F::Component("Garage.Road", {{"_spline", F::Ref(id)}})},
                     {F::Object(id + "A", Json::array(), Json::array(), from),
                      F::Object(id + "B", Json::array(), Json::array(), to)});
}

// Builds one world's scene as JSON. The constructor calls Station, Lane and Zone, which add to
// objects and note the ids that the Buyer needs. Cars drive towards negative x, from 60 at the
// start road to -36 at the end, past the gate at 16, Wash at 4 and Paint at -8.
struct World {
    std::string name;
    std::vector<Json> objects;
    std::vector<std::string> lanes, zones;

    // Prefixes account ids with the world's name, so "World0_WashZone" and "World1_WashZone" hold
    // separate money. Balance is called with ids of this form.
    std::string Id(const std::string& s) const { return name + "_" + s; }

    // Adds the lane's three roads to objects and its id to lanes, but only returns the lane
    // itself: the caller has to push it. The revenue picks an asset by name, so 10 needs a
    // "Revenue10" file.
    Json Lane(const std::string& id, const std::string& station, const std::string& type, float x, float z,
              Engine::Vector3 frontFrom, float backTo, int revenue, Json extra = Json::object()) {
        Json fields = {{"_station", F::Ref(station)},
                       {"_insideRoad", F::Ref(id + "Inside")},
                       {"_backRoad", F::Ref(id + "Back")},
                       {"_currencyType", {{"$asset", "Money"}}},
                       {"_revenueStat", {{"$asset", "Revenue" + std::to_string(revenue)}}},
                       {"_account", {{"<Id>k__BackingField", Id(id)}}}};
        fields["_frontRoad"] = F::Ref(id + "Front");
        // Extra fields are merged over the defaults above, so an equal key replaces the default.
        for (auto& [k, v] : extra.items()) fields[k] = v;
        // Each road starts where the one before it ends. For WashTop, with x 4 and z -6, cars go
        // from (12, 0, 0) to (6, 0, -6), through to (2, 0, -6), then back to the middle at (0, 0,
        // 0).
        objects.push_back(Road(id + "Front", frontFrom, {x + 2, 0, z}));
        objects.push_back(Road(id + "Inside", {x + 2, 0, z}, {x - 2, 0, z}));
        objects.push_back(Road(id + "Back", {x - 2, 0, z}, {backTo, 0, z}));
        lanes.push_back(id);
        // Its look: a skin whose side walls sink as the lanes beside it open.
        fields["_defaultSkin"] = F::Ref(id + "Skin");
        Json skin = F::Object(id + "Skin",
                              {F::Component("Garage.SkinLane", {{"_topWall", F::Ref(id + "TopWall")},
                                                                {"_bottomWall", F::Ref(id + "BottomWall")}})},
                              {F::Object(id + "TopWall", {F::Component("Garage.MovableWall")}),
                               F::Object(id + "BottomWall", {F::Component("Garage.MovableWall")})});
        return F::Object(id, {F::Component(type, fields)}, {skin}, {x, 0, z});
    }
    // The price becomes part of an asset name, 300 giving "Price300", so the fixture must write a
    // file for it. Each box is 3 wide and the zones stand 5 apart: the one at x 10 ends at 8.5 and
    // the one at x 5 at 6.5, so the Buyer can stand in one without touching its neighbour.
    void Zone(const std::string& id, float price, float x, bool locked = false) {
        objects.push_back(F::Object(
            id,
            {F::Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {3, 2, 3}}, {"center", {0, 1, 0}}}),
             F::Component(
                 "BriskTools.UnlockZone.UnlockZone",
                 {{"_isLocked", locked},
                  {"_account", {{"<Id>k__BackingField", Id(id)}}},
                  {"_unlockConditionsData", {{"$asset", "Price" + std::to_string(static_cast<int>(price))}}},
                  {"_paymentCurve", {{"keys", {{{"time", 0}, {"value", 0.1}}, {{"time", 1}, {"value", 0.1}}}}}},
                  {"_stackPercent", 10},
                  {"_triggerDelay", 0.2},
                  {"_triggerInterstitialOnSuccess", false}})},
            Json::array(), {x, 0, 16}));
        zones.push_back(id);
    }
    // Side lanes lie 6 to either side of the main one and share its entry and exit points. The
    // refs name lanes and zones that are added to objects later, and the constructor has to create
    // "Zone", "TopZone" and "BottomZone" for every id passed in.
    void Station(const std::string& id, float x, const std::string& previous, const std::string& next,
                 Engine::Vector3 entry, float backTo, int stationId) {
        objects.push_back(
            F::Object(id, {F::Component("Test.ServiceStation",
                                        {{"_lanes", {F::Ref(id + "Top"), F::Ref(id + "Main"), F::Ref(id + "Bottom")}},
                                         {"_previousCarZone", F::Ref(previous)},
                                         {"_nextCarZone", F::Ref(next)},
                                         {"_stationZone", F::Ref(id + "Zone")},
                                         {"Id", stationId},
                                         {"StationName", id}})}));
        objects.push_back(Lane(id + "Top", id, "Garage.BaseLane", x, -6, entry, backTo, 10));
        objects.push_back(
            Lane(id + "Main", id, "Garage.MainLane", x, 0, entry, backTo, 10,
                 {{"_topLaneZone", F::Ref(id + "TopZone")}, {"_bottomLaneZone", F::Ref(id + "BottomZone")}}));
        objects.push_back(Lane(id + "Bottom", id, "Garage.BaseLane", x, 6, entry, backTo, 10));
    }

    explicit World(std::string n) : name(std::move(n)) {
        // The level object carries the world's own name, which UntilIn reads back to build keys
        // such as "World0.PaintTop".
        objects.push_back(F::Object(
            name, {F::Component("Garage.WorldLevel", {{"_saveData", {{"$asset", name + "Save"}}},
                                                      {"_defaultCurrency", {{"$asset", "Money"}}},
                                                      {"_playerAccount", {{"<Id>k__BackingField", Id("Player")}}}})}));
        objects.push_back(Road("StartRoad", {60, 0, 0}, {20, 0, 0}));
        objects.push_back(F::ZoneObject("Start", "StartRoad", "Gate"));
        objects.push_back(
            F::Object("Gate", {F::Component("Garage.GateStation", {{"_lanes", {F::Ref("GateVip"), F::Ref("GateLane")}},
                                                                   {"_previousCarZone", F::Ref("Start")},
                                                                   {"_nextCarZone", F::Ref("Wash")},
                                                                   {"StationName", "Gate"},
                                                                   {"CarExitDelay", 0.5}})}));
        // Made without Lane, so it gets no roads or account entry here and is missing from the
        // list the Buyer sweeps.
        objects.push_back(F::Object("GateVip", {F::Component("Garage.BaseLane", {{"_station", F::Ref("Gate")}})},
                                    Json::array(), {16, 0, -6}));
        // Earns 5 a car, so two cars make up the 10 that WashZone costs.
        objects.push_back(Lane("GateLane", "Gate", "Garage.BaseLane", 16, 0, {20, 0, 0}, 12, 5));
        // Stations are bought in driving order; each side lane after the one before it.
        Station("Wash", 4, "Gate", "Paint", {12, 0, 0}, 0, 1);
        // Entry at x -4 lies past Wash's exit at 0, and the exit at -14 comes before the end road
        // at -16, so the stretches never overlap.
        Station("Paint", -8, "Wash", "End", {-4, 0, 0}, -14, 2);
        objects.push_back(Road("EndRoad", {-16, 0, 0}, {-36, 0, 0}));
        objects.push_back(F::Object("End", {F::Component("Garage.CarZone", {{"_insideRoad", F::Ref("EndRoad")},
                                                                            {"_previousCarZone", F::Ref("Paint")}})}));
        // The order of these calls is the order of the Buyer's list. Moving a line changes what is
        // bought first, and the test's early checks count on WashZone coming first at 10 and the
        // next price being 300.
        Zone("WashZone", 10, 10);
        Zone("WashBottomZone", 300, 5);
        Zone("PaintZone", 600, 0);
        Zone("PaintBottomZone", 900, -5);
        Zone("WashTopZone", 1200, -10);
        Zone("PaintTopZone", 1500, -15);
        Json zoneRefs = Json::array(), laneRefs = Json::array();
        for (auto& z : zones) zoneRefs.push_back(F::Ref(z));
        for (auto& l : lanes) laneRefs.push_back(F::Ref(l));
        objects.push_back(F::Object("Buyer",
                                    {F::Component("Engine.SphereCollider", {{"radius", 0.5}}),
                                     F::Component("Test.Buyer", {{"_zones", zoneRefs}, {"_lanes", laneRefs}})},
                                    Json::array(), {0, 0, 40}));
        objects.push_back(F::Object(
            "Cars",
            {F::Component("Garage.StationsManager", {{"_carRefs", {{{"$template", "Car"}}}},
                                                     {"_carDataRefs", {{{"$asset", "Request"}}}},
                                                     {"_startCarZone", F::Ref("Start")},
                                                     {"_stations", {F::Ref("Gate"), F::Ref("Wash"), F::Ref("Paint")}},
                                                     {"_endCarZone", F::Ref("End")},
                                                     {"_firstStationZone", F::Ref("WashZone")}})}));
    }
};

// Writes a complete content folder in its constructor: currency, stats, prices, a car, two worlds
// and the boot scene. Boot then starts the game on it as often as the test likes, while the
// counters stay in the fixture and add up across restarts.
struct ServiceArea : ServicesFixture {
    ServiceArea() {
        // Must come before a scene or template is loaded, because those name the three types by
        // their "Test." strings.
        Engine::TypeRegistry::Register<ServedSpec>();
        Engine::TypeRegistry::Register<ServiceStation>();
        Engine::TypeRegistry::Register<Buyer>();
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        WriteFile(content / "assets" / "Request.json", R"({"type": "Garage.CarData", "fields": {}})");
        WriteFile(content / "assets" / "GameSave.json", R"({"type": "BriskTools.Core.Save.GameManagerSaveData",
            "fields": {"saveConfig": {"fileName": "game"}}})");
        for (int r : {5, 10})
            WriteFile(content / "assets" / ("Revenue" + std::to_string(r) + ".json"),
                      Json{{"type", "BriskTools.Tierkit.IncrementalStat"},
                           {"fields", {{"saveLevelInPrefs", false}, {"valueFormula", std::to_string(r)}}}}
                          .dump());
        // Has to list every price passed to World::Zone; a new price there needs a new entry here.
        for (int p : {10, 300, 600, 900, 1200, 1500})
            WriteFile(content / "assets" / ("Price" + std::to_string(p) + ".json"),
                      R"({"type": "BriskTools.UnlockZone.UnlockConditionsByPriceData", "fields": {
                          "_conditionsBySimplePrices": [{"Prices": [{"currency": {"$asset": "Money"}, "amount": )" +
                          std::to_string(p) + "}]}]}}");
        WriteFile(content / "templates" / "Car.json",
                  F::CarObject("Car", 4, 8, {F::Component("Test.ServedSpec")}).dump());
        std::string entries;
        // Both worlds have the same layout and differ by name alone. Each gets a save file of its
        // own, which keeps what is bought in one out of the other.
        for (int i = 0; i < 2; ++i) {
            const std::string n = "World" + std::to_string(i);
            WriteFile(content / "assets" / (n + "Save.json"),
                      R"({"type": "BriskTools.Core.Save.WorldSaveData", "fields": {"saveConfig": {"fileName": ")" + n +
                          R"("}}})");
            WriteFile(content / "assets" / (n + ".json"),
                      R"({"type": "Garage.LevelData", "fields": {"m_sceneReference": {"scenePath": ")" + n +
                          R"("}, "_save": {"$asset": ")" + n + R"(Save"}}})");
            Json scene = Json::object();
            scene["objects"] = World(n).objects;
            WriteFile(content / "scenes" / (n + ".json"), scene.dump());
            // The comma goes before the second entry only, giving {"$asset": "World0"}, {"$asset":
            // "World1"}. This order sets the indexes 0 and 1 that UntilIn waits for.
            entries += std::string(i ? ", " : "") + R"({"$asset": ")" + n + R"("})";
        }
        WriteFile(content / "assets" / "Worlds.json",
                  R"({"type": "BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop",
                      "fields": {"m_levelsData": [)" +
                      entries + "]}}");
        WriteFile(content / "scenes" / "Boot.json", BootScene());
    }

    // What every run segment has seen, kept across restarts.
    int delivered = 0, spawnedOld = 0;
    // Keyed by world and lane, such as "World0.WashTop", because the two worlds use the same lane
    // names.
    std::map<std::string, int> finishedAt, earnedAt, revenueOf;
    int finishedTwice = 0, instalments = 0;

    // Dereferences without a check, so UntilIn asserts that the manager exists before using it.
    GameManager& Game() { return *GameManager::Existing(); }
    WorldLevel& WorldNow() { return *WorldLevel::Instance(); }
    // Matches the scene as well as the name, as "WashMain" exists in both worlds. Returns null
    // when the current world has no such object; it needs a world to be in.
    template <class T>
    T* Named(const std::string& name) {
        std::vector<T*> all;
        rt->Scenes().FindObjectsOfType(all, true);
        for (T* t : all)
            if (t->GetObject().Name() == name && t->GetObject().GetScene() == WorldNow().GetObject().GetScene())
                return t;
        return nullptr;
    }
    Buyer& TheBuyer() { return *Named<Buyer>("Buyer"); }

    /// Plays until the world at index is in and its cover open, then follows its lanes and cars.
    void UntilIn(int index) {
        ASSERT_NE(GameManager::Existing(), nullptr) << (Errors().empty() ? "" : Errors().front());
        // Waits at most 200 frames, or 20 game seconds. The index is part of the condition because
        // right after a switch the old world may still be the current one.
        for (int i = 0; i < 200 && (Game().IsLevelLoading() || Game().LevelIndex() != index || !WorldLevel::Instance());
             ++i)
            rt->Frame(kFrame);
        ASSERT_FALSE(Game().IsLevelLoading());
        ASSERT_NE(WorldLevel::Instance(), nullptr) << (Errors().empty() ? "" : Errors().front());
        const std::string world = WorldNow().GetObject().Name();
        std::vector<BaseLane*> lanes;
        rt->Scenes().FindObjectsOfType(lanes, true);
        for (BaseLane* lane : lanes) {
            if (lane->GetObject().GetScene() != WorldNow().GetObject().GetScene()) continue;
            // Captured by value below, since the handlers are called long after this loop has
            // moved on.
            const std::string key = world + "." + lane->GetObject().Name();
            revenueOf[key] = lane->Revenue();
            lane->_carFinishedEvent.Add(lane, [this, key, lane](Car& car) {
                ++finishedAt[key];
                auto* spec = car.TryGetCarSpec<ServedSpec>();
                // The count lives on the car's spec, so it follows one car through a station
                // whichever lane it used. The second finish at a station already adds to
                // finishedTwice.
                if (spec && ++spec->finishes[lane->GetBaseStation()->GetObject().Name()] > 1) ++finishedTwice;
            });
            if (lane->GetAccount())
                lane->GetAccount()->Changed.Add(
                    lane, [this, key](BriskTools::Vault::Currency&, float change, Engine::Vector3) {
                        // Only positive changes are added, so the Buyer's sweeps out of this
                        // account leave the earned total as it is.
                        if (change > 0) earnedAt[key] += static_cast<int>(change);
                    });
        }
        std::vector<UnlockZone*> zones;
        rt->Scenes().FindObjectsOfType(zones, true);
        for (UnlockZone* zone : zones)
            zone->EventCharacterPaid.Add(zone, [this](BriskTools::Vault::Currency&, int) { ++instalments; });

        auto* cars = Named<StationsManager>("Cars");
        ASSERT_NE(cars, nullptr);
        cars->CarDeleted.Add(cars, [this](Car&) { ++delivered; });
    }
    // Starts a run and leaves it ready to play in the expected world. It serves for the first
    // start and for each restart after Quit, and UntilIn hooks up the lanes and cars of the new
    // run.
    void Boot(int expectedWorld) {
        StartRun();
        services->answerInsideShow = true;  // an ad closes as it opens, so game time runs on
        rt->Scenes().LoadBoot("Boot");
        rt->Frame(kFrame);
        UntilIn(expectedWorld);
    }
    /// Plays game seconds, checking every ten that no car is older than the oldest a flowing road allows.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            rt->Frame(kFrame);
            // True on the first frame and then about once in ten seconds, so even Play(1) makes
            // one check.
            if (std::fmod(t, 10.0f) < kFrame) CheckCars();
        }
    }
    void CheckCars() {
        std::vector<ServedSpec*> cars;
        rt->Scenes().FindObjectsOfType(cars);
        // Only spawned cars have "(Clone)" in their name, so the template is passed over. A car
        // over the limit is counted again at each check: the total tells sightings, not cars, and
        // the test wants zero.
        for (ServedSpec* car : cars)
            if (car->GetObject().Name().find("(Clone)") != std::string::npos && Engine::Time::Now() - car->bornAt > 240)
                ++spawnedOld;
    }
    // Gives -1 for an id the vault doesn't know, which sets it apart from an account holding 0.
    float Balance(const std::string& id) {
        BriskTools::Vault::AccountPtr account;
        return BriskTools::Vault::Vault::Get(id, account) ? account->Get(0) : -1;
    }
    int Bought() {
        int n = 0;
        // The conditional covers the whole "z && level" test, so a null ref adds 0.
        for (auto& z : TheBuyer().Zones()) n += z && z->Level() > 0 ? 1 : 0;
        return n;
    }
};

TEST_F(ServiceArea, CarsFlowForHalfAnHourThroughRestartsAndWorldSwitchesWithNoneLostStuckOrPaidTwice) {
    Boot(0);
    // Two cars come before the first station is bought; their gate fees buy it.
    Play(30);
    EXPECT_EQ(Bought(), 1) << "the two gate fees buy the washing station";
    EXPECT_TRUE(Named<BaseLane>("WashMain")->IsActive);
    // PaintZone costs 600, far more than two gate fees.
    EXPECT_FALSE(Named<BaseLane>("PaintMain")->IsActive);

    // Restarts and switches at moments picked across the run, one of them in the middle of a payment.
    Play(6 * 60);
    EXPECT_GE(Bought(), 2) << "a side lane or the next station";
    for (int i = 0; i < 200 && !TheBuyer().Target(); ++i) Play(1);
    // Steps single frames, up to 40 game seconds, to stop inside a payment; whole seconds could
    // jump over it.
    for (int i = 0; i < 400 && !(TheBuyer().Target() && TheBuyer().Target()->IsPaying(TheBuyer())); ++i)
        rt->Frame(kFrame);
    ASSERT_TRUE(TheBuyer().Target() && TheBuyer().Target()->IsPaying(TheBuyer())) << "paying when the game quits";
    // Copied as a string because the zone object belongs to the run that is about to quit.
    const std::string paying = TheBuyer().Target()->GetObject().Name();
    const int boughtBefore = Bought();
    // Halfway through a payment the money is split over two accounts. With 120 paid in and 80
    // still in hand the sum is 200, whichever instalment the quit falls on, so the sum is what
    // gets compared after the restart.
    const float held = Balance("World0_Player") + Balance("World0_" + paying);
    rt->Quit();
    Boot(0);
    EXPECT_EQ(Bought(), boughtBefore) << "levels come back from the zone save, none twice";
    EXPECT_FLOAT_EQ(Balance("World0_Player") + Balance("World0_" + paying), held)
        << "what was paid toward the zone and what was left are both kept";
    EXPECT_TRUE(Named<BaseLane>("WashMain")->IsActive) << "the bought station opens again at load";

    Play(5 * 60 + 17.3f);
    Game().SwitchStand(1);
    // Has to follow each switch before anything is looked up: it waits for the new world and
    // attaches the counters to its lanes.
    UntilIn(1);
    EXPECT_EQ(Bought(), 0) << "the other world keeps its own zones";
    Play(63);
    // The first zone costs 10 and the next 300, so about a minute is enough for one purchase and
    // too short for two.
    EXPECT_EQ(Bought(), 1);
    Game().SwitchStand(0);
    UntilIn(0);
    // More may have been bought during the five minutes played since the restart, hence no exact
    // number.
    EXPECT_GE(Bought(), boughtBefore);

    Play(8 * 60 + 41.9f);
    rt->Quit();
    Boot(0);
    // The fixed stretches come to 30 + 360 + 317.3 + 63 + 521.9 + 540 = 1832.2 seconds, before
    // counting the waits for a payment.
    Play(9 * 60);  // over half an hour of game time in all

    EXPECT_EQ(Bought(), 6) << "every station and side lane is bought in half an hour";
    for (const char* lane : {"WashTop", "WashMain", "WashBottom", "PaintTop", "PaintMain", "PaintBottom"})
        EXPECT_TRUE(Named<BaseLane>(lane)->IsActive) << lane;
    // At least ten instalments for each of the six zones here, and ten more for the one bought in
    // the other world.
    EXPECT_GE(instalments, 6 * 10 + 10) << "zones take their price in instalments";
    EXPECT_EQ(finishedTwice, 0);
    EXPECT_EQ(spawnedOld, 0) << "no car lives four minutes: none lost or stuck";
    EXPECT_GT(delivered, 200);
    for (auto& [lane, n] : finishedAt) {
        // Fifty cars at a lane that earns 10 are owed 500. The checks accept 460 to 500: a higher
        // sum means a car paid twice, a lower one means more than four payments went missing.
        const int owed = n * revenueOf[lane];
        EXPECT_LE(earnedAt[lane], owed) << lane << " is paid once a car";
        EXPECT_GE(earnedAt[lane], owed - 4 * revenueOf[lane]) << lane << " loses at most the drops under way at a quit";
    }
    // Its zone is the last and dearest on the list, so a car finished here shows that the final
    // purchase really took cars.
    EXPECT_GT(finishedAt["World0.PaintTop"], 0);
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace GameTests
