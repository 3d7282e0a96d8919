// The shipped Meadow road: cars come in and the first two stop at the gate,
// under a barrier that lifts, while its first station is for sale; they
// cross the closed station unserved, and once a collecter has bought it
// every car is served there, paid for once and reaches the end of the road,
// also after a restart. The road is watched on its own: here cars come
// clean, so the washing station hands each on as it parks.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/reflection/codec.h"
#include "engine/scene/scene.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/stations/painting_station.h"
#include "game/flow/stations/station.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "game/flow/zones/stations_manager.h"
#include "services/ads/ads_controller.h"
#include "tests/game/economy/vault/money_fixture.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

using BriskTools::UnlockZone::UnlockZone;

constexpr float kGateFee = 10;       // MeadowGateFee
constexpr float kStationFee = 8;     // MeadowFirstStationRevenue
constexpr float kStationPrice = 15;  // MeadowFirstStationPrice

struct MeadowTest : FlowFixture {
    MeadowTest() {
        content = GARAGE_CONTENT_DIR;
        Engine::TypeRegistry::Register<TestCollecter>();
    }
    int deleted = 0;
    int servedAtStation = 0;

    /// Boots into Meadow; `zones`, when given, is the zone save it finds.
    void Load(const std::string& zones = "") {
        Restart();
        if (!zones.empty()) WriteFile(data / "SaveZone.save", zones);
        deleted = servedAtStation = 0;
        // Every request the world's spawner draws from comes clean.
        const std::vector<std::string> requests = Requests();
        ASSERT_FALSE(requests.empty());
        for (const std::string& name : requests) {
            auto* request = Engine::ContentLibrary::Get().Load<Garage::CarData>(name);
            ASSERT_NE(request, nullptr) << name;
            Engine::ReadContext ctx;
            ASSERT_TRUE(Engine::ReadFields(request->Type(), request, Json{{"_isDirty", false}}, ctx));
        }
        // The world comes up as it does in the game: booted, then loaded
        // by the game manager behind the cover.
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        rt->Scenes().LoadBoot("Boot");
        for (int i = 0; i < 60 * 10 && !World(); ++i) Frame();
        ASSERT_NE(World(), nullptr) << "Meadow loads from the boot scene";
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        auto& cars = Find<Garage::StationsManager>("Cars");
        cars.CarDeleted.Add(&cars, [this](Garage::Car&) { ++deleted; });
        for (const char* lane : {"WashingStationTopLane", "WashingStationMainLane", "WashingStationBottomLane"})
            Find<Garage::BaseLane>(lane)._carFinishedEvent.Add(&cars, [this](Garage::Car&) { ++servedAtStation; });
    }
    /// The request assets that the baked Meadow scene's spawner lists.
    static std::vector<std::string> Requests() {
        std::vector<std::string> names;
        std::ifstream file(std::string(GARAGE_CONTENT_DIR) + "/scenes/Meadow.json");
        const Json scene = Json::parse(file, nullptr, false);
        std::function<void(const Json&)> walk = [&](const Json& o) {
            for (const Json& c : o.value("components", Json::array()))
                if (c.value("type", "") == "Garage.StationsManager")
                    for (const Json& r : c["fields"]["_carDataRefs"]) names.push_back(r["$asset"]);
            for (const Json& child : o.value("children", Json::array())) walk(child);
        };
        if (scene.is_object())
            for (const Json& o : scene["objects"]) walk(o);
        return names;
    }
    static Garage::WorldLevel* World() {
        auto* game = Garage::GameManager::Existing();
        return game ? game->CurrentWorld() : nullptr;
    }
    std::vector<Garage::Car*> Cars() {
        std::vector<Garage::Car*> cars;
        rt->Scenes().FindObjectsOfType(cars);
        return cars;
    }
    /// Plays on; with `pass`, every car parked at the barrier is let
    /// through, as the gate bench does.
    void Play(float seconds, bool pass = true) {
        auto& gate = Find<Garage::BaseLane>("GateLane");
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (pass && gate.CarIsParked && gate.CurrentCar()) gate.CurrentCar()->DataUpdatedByCarSpec(false, false);
            Frame();
        }
    }
    float Balance(const std::string& lane) { return Find<Garage::BaseLane>(lane).GetAccount()->Get(0); }
    float StationTakings() {
        return Balance("WashingStationTopLane") + Balance("WashingStationMainLane") +
               Balance("WashingStationBottomLane");
    }
    bool Open(const std::string& lane) { return Find<Garage::BaseLane>(lane).IsActive; }
};

TEST_F(MeadowTest, TheFirstTwoCarsQueueAtTheGateWhileTheStationIsForSale) {
    Load();
    Play(30, false);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(Cars().size(), 2u) << "no more cars come before the first station is bought";
    auto& gate = Find<Garage::BaseLane>("GateLane");
    ASSERT_NE(gate.CurrentCar(), nullptr);
    EXPECT_TRUE(gate.CarIsParked) << "the first car waits at the barrier";
    EXPECT_EQ(gate.NbWaitingCars(), 1) << "the second queues behind it";

    // The barrier's quarter turn lifts its pole clear of the cars.
    Engine::Transform& tip = Find<Engine::Transform>("Tip");
    EXPECT_LT(tip.Position().y, 1.5f);
    Find<Garage::GateExit>("Barrier").Open();
    Play(1.5f, false);
    EXPECT_GT(tip.Position().y, 5.5f) << "the raised pole stands up";

    auto& zone = Find<UnlockZone>("WashingStationZone");
    EXPECT_FALSE(zone.IsLocked()) << "the first station is on sale from the start";
    EXPECT_EQ(zone.Level(), 0);
    for (const char* name : {"WashingStationTopLane", "WashingStationMainLane", "WashingStationBottomLane"}) {
        auto& lane = Find<Garage::BaseLane>(name);
        EXPECT_FALSE(lane.IsActive) << name;
        ASSERT_NE(lane.CurrentSkinLane(), nullptr) << name;
        EXPECT_FALSE(lane.CurrentSkinLane()->GetObject().ActiveInHierarchy()) << name << " hides its look";
    }
    EXPECT_TRUE(Find<UnlockZone>("WashingStationTopZone").IsLocked()) << "side lanes wait for their station";
    EXPECT_TRUE(Find<UnlockZone>("WashingStationBottomZone").IsLocked());
}

TEST_F(MeadowTest, CarsCrossTheClosedStationAndOnceItIsBoughtAreServedThereToTheEnd) {
    Load();
    Play(60);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(deleted, 2) << "both cars crossed the closed station and left the road";
    EXPECT_TRUE(Cars().empty()) << "and none came after them";
    EXPECT_EQ(Balance("GateLane"), 2 * kGateFee);
    EXPECT_EQ(StationTakings(), 0) << "a closed station is crossed unpaid";
    ASSERT_GE(2 * kGateFee, kStationPrice) << "two gate fees buy the first station";

    // A collecter holding the two fees stands in the station's zone and pays.
    auto& zone = Find<UnlockZone>("WashingStationZone");
    Engine::SceneObject& o = Engine::SceneObject::Create("Collecter");
    o.GetTransform().SetPosition(zone.GetTransform().Position() + Engine::Vector3(0, 0.5f, 0));
    o.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
    auto& collecter = o.AddComponent<TestCollecter>();
    collecter.account = BriskTools::Vault::Vault::Open("MeadowTestPlayer");
    collecter.account->Store(0, 2 * kGateFee);
    Play(1, false);
    zone.StartManualInteraction(collecter);
    Play(8, false);
    ASSERT_EQ(zone.Level(), 1);
    EXPECT_EQ(collecter.account->Get(0), 2 * kGateFee - kStationPrice);
    EXPECT_TRUE(Open("WashingStationMainLane"));
    EXPECT_FALSE(Find<UnlockZone>("WashingStationTopZone").IsLocked()) << "the side lanes go on sale";
    EXPECT_FALSE(Find<UnlockZone>("WashingStationBottomZone").IsLocked());
    o.Destroy();

    // Cars come again, and each is served at the station once and drives on.
    Play(240);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(servedAtStation, 20) << "about one car every 4 s once the station is open";
    Play(30, false);  // the last served cars leave and their money lands
    EXPECT_EQ(deleted, 2 + servedAtStation) << "every served car reached the end of the road";
    EXPECT_EQ(StationTakings(), kStationFee * servedAtStation) << "each car paid the station once";
    for (const char* lane : {"WashingStationTopLane", "WashingStationMainLane", "WashingStationBottomLane"})
        EXPECT_FALSE(Find<Garage::BaseLane>(lane).IsThereACar()) << lane << " is left empty behind the gate";

    // The bought station opens again from its save, and cars still flow.
    Load();
    EXPECT_TRUE(Open("WashingStationMainLane"));
    EXPECT_FALSE(Find<UnlockZone>("WashingStationTopZone").IsLocked());
    EXPECT_FALSE(Find<Garage::Station>("WashingStation").StationZone()->GetObject().ActiveSelf());
    Play(60);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(servedAtStation, 8);
    Play(30, false);
    EXPECT_EQ(deleted, servedAtStation);
}

TEST_F(MeadowTest, EachStationGoesOnSaleOnceTheOneBeforeHasItsLastLaneAlsoAtEveryLoad) {
    // Lock flags are not saved: what the save holds opens the zones anew.
    const std::string bought =
        R"({"Id": "Meadow_FirstStation_Zone", "Level": 1}, {"Id": "Meadow_FirstStation_TopLaneZone", "Level": 1})";
    Load(R"({"zoneSaveDatas": [)" + bought + "]}");
    Play(5, false);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Open("WashingStationTopLane"));
    EXPECT_TRUE(Find<UnlockZone>("PaintingStationZone").IsLocked()) << "the bottom lane is not open yet";

    Load(R"({"zoneSaveDatas": [)" + bought + R"(, {"Id": "Meadow_FirstStation_BottomLaneZone", "Level": 1}]})");
    Play(5, false);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Open("WashingStationBottomLane"));
    EXPECT_FALSE(Find<UnlockZone>("PaintingStationZone").IsLocked());
    EXPECT_TRUE(Find<UnlockZone>("TireInflatingStationZone").IsLocked()) << "one station at a time";
    EXPECT_TRUE(Find<UnlockZone>("FuelStationZone").IsLocked());
}

TEST_F(MeadowTest, HiredPumpersAndFuelersServeEveryCarAloneAndItDrivesOn) {
    // Washing, tire inflating and fuel open on their main lanes, each of
    // the last two with its first worker hired; the cars come clean, so
    // what stops them is their flat tires and empty tanks.
    std::string zones = R"({"Id": "Meadow_FirstStation_Zone", "Level": 1})";
    for (const char* station : {"TireInflatingStation", "FuelStation"})
        zones += std::string(R"(, {"Id": "Meadow_)") + station + R"(_Zone", "Level": 1}, {"Id": "Meadow_)" + station +
                 R"(_Workers", "Level": 1})";
    Load(R"({"zoneSaveDatas": [)" + zones + "]}");
    int pumped = 0, filled = 0;
    auto& cars = Find<Garage::StationsManager>("Cars");
    Find<Garage::BaseLane>("TireInflatingStationMainLane")._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
        auto* tires = car.TryGetCarSpec<Garage::TireInflatingCarSpec>();
        ASSERT_TRUE(tires);
        EXPECT_TRUE(tires->IsBackTireInflated() && tires->IsFrontTireInflated());
        ++pumped;
    });
    Find<Garage::BaseLane>("FuelStationMainLane")._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
        auto* fuel = car.TryGetCarSpec<Garage::FuelCarSpec>();
        ASSERT_TRUE(fuel);
        EXPECT_FALSE(fuel->IsFuelEmpty());
        ++filled;
    });
    Play(240);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(pumped, 8) << "the pumper serves a car every half minute at least";
    EXPECT_GE(filled, 8) << "and so does the fueler, the car after him";
    EXPECT_GE(deleted, filled - 1) << "filled cars drive off the road";
}

TEST_F(MeadowTest, AWasherWhoseSpeedBonusStartsOrEndsMidWashFinishesTheCar) {
    Load(R"({"zoneSaveDatas": [{"Id": "Meadow_FirstStation_Zone", "Level": 1},
                               {"Id": "Meadow_FirstStation_Workers", "Level": 1}]})");
    for (const std::string& name : Requests()) {  // dirty again, for the washer
        Engine::ReadContext ctx;
        ASSERT_TRUE(Engine::ReadFields(Engine::ContentLibrary::Get().Load<Garage::CarData>(name)->Type(),
                                       Engine::ContentLibrary::Get().Load<Garage::CarData>(name),
                                       Json{{"_isDirty", true}}, ctx));
    }
    auto* ads = Garage::AdsController::Existing();
    ASSERT_NE(ads, nullptr);
    auto& lane = Find<Garage::BaseLane>("WashingStationMainLane");
    Play(20);
    // The bonus comes and goes at every point of his work: walking up, washing, going back.
    Garage::Car* parked = nullptr;
    float parkedFor = 0, longest = 0;
    for (int cycle = 0; cycle < 30; ++cycle) {
        ads->WorkerBonusTriggered.Invoke(2.0f);
        for (float t = 0; t < 5.3f; t += 0.1f) {
            if (t > 2.1f && t < 2.2f) ads->WorkerBonusOver.Invoke();
            Play(0.1f);
            Garage::Car* now = lane.CarIsParked ? lane.CurrentCar() : nullptr;
            parkedFor = now && now == parked ? parkedFor + 0.1f : 0;
            parked = now;
            longest = std::max(longest, parkedFor);
        }
    }
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(servedAtStation, 8) << "in 160 s";
    EXPECT_LT(longest, 40) << "no car waits on the stand for a washer who forgot it";
}

TEST_F(MeadowTest, TheHiredPainterPaintsEachCarInTheColourItAsksForAndItLeaves) {
    // The road up to the painting station is bought, and its first painter hired.
    Load(R"({"zoneSaveDatas": [{"Id": "Meadow_FirstStation_Zone", "Level": 1},
        {"Id": "Meadow_FirstStation_TopLaneZone", "Level": 1}, {"Id": "Meadow_FirstStation_BottomLaneZone", "Level": 1},
        {"Id": "Meadow_PaintingStation_Zone", "Level": 1}, {"Id": "Meadow_PaintingStation_Workers", "Level": 1}]})");
    ASSERT_TRUE(Open("PaintingStationMainLane"));
    auto& station = Find<Garage::PaintingStation>("PaintingStation");
    ASSERT_TRUE(station.IsFirstTime());
    struct Served {
        Garage::CarData::EPaintType requested;
        bool wrong;
    };
    std::vector<Served> served;
    Find<Garage::BaseLane>("PaintingStationMainLane")._carFinishedEvent.Add(&station, [&](Garage::Car& car) {
        auto* painting = car.TryGetCarSpec<Garage::PaintingCarSpec>();
        ASSERT_NE(painting, nullptr);
        EXPECT_TRUE(painting->IsFullPainted());
        served.push_back({painting->ColorPaintRequested(), painting->IsWrongColor()});
    });
    Play(150);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_GE(served.size(), 3u) << "the painter serves car after car on his own";
    EXPECT_FALSE(station.IsFirstTime()) << "the first painted car ends the station's first time";
    for (const Served& s : served) {
        EXPECT_NE(s.requested, Garage::CarData::EPaintType::None) << "every Meadow car asks for paint";
        EXPECT_FALSE(s.wrong) << "he loads the gun at the bucket of the asked colour";
    }
    Play(30, false);
    for (const char* lane : {"PaintingStationTopLane", "PaintingStationMainLane", "PaintingStationBottomLane"})
        EXPECT_FALSE(Find<Garage::BaseLane>(lane).IsThereACar()) << lane << ": every painted car drove on";
}

TEST(WorldKeys, EachWorldRemembersItsWashingAndPaintingStationsAndTutorialsUnderNamesOfItsOwn) {
    auto read = [](const std::string& path) {
        std::ifstream file(std::string(GARAGE_CONTENT_DIR) + "/" + path);
        return Engine::Json::parse(file, nullptr, false);
    };
    // Their first times are stored under their object names, once for the install.
    auto names = [&](const std::string& world) {
        std::set<std::string> found;
        const Engine::Json scene = read("scenes/" + world + ".json");
        std::function<void(const Engine::Json&)> walk = [&](const Engine::Json& o) {
            for (const Engine::Json& c : o.value("components", Engine::Json::array())) {
                const std::string type = c.value("type", "");
                if (type == "Garage.PaintingStation" || type == "Garage.WashingStation" ||
                    type.ends_with("TutoSequence"))
                    found.insert(o.value("name", ""));
            }
            for (const Engine::Json& child : o.value("children", Engine::Json::array())) walk(child);
        };
        if (scene.is_object())
            for (const Engine::Json& o : scene["objects"]) walk(o);
        return found;
    };
    // Every world of the level sequence, by its scene.
    std::vector<std::string> worlds;
    const Engine::Json sequence = read("assets/Worlds.json");
    ASSERT_TRUE(sequence.is_object());
    for (const Engine::Json& level : sequence["fields"]["m_levelsData"])
        worlds.push_back(
            read("assets/" + level["$asset"].get<std::string>() + ".json")["fields"]["m_sceneReference"]["scenePath"]);
    ASSERT_GE(worlds.size(), 2u);
    std::vector<std::set<std::string>> keys;
    for (const std::string& world : worlds) {
        keys.push_back(names(world));
        EXPECT_GE(keys.back().size(), 4u)
            << world << ": its washing station and its gate and washing tutorials at least";
    }
    for (size_t a = 0; a < worlds.size(); ++a)
        for (size_t b = a + 1; b < worlds.size(); ++b)
            for (const std::string& name : keys[a])
                EXPECT_EQ(keys[b].count(name), 0u) << name << " is in " << worlds[a] << " and " << worlds[b];
}

}  // namespace
}  // namespace GameTests
