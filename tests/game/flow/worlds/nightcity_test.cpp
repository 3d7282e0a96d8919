// The shipped Night city road with every station bought and every worker
// hired, the gate's included: with nobody else touching a car, each is
// washed, has its dented parts fitted and its broken tire changed, and is
// filled with the fuel it asks for, then drives off the road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "game/flow/zones/stations_manager.h"
#include "tests/game/flow/worlds/world_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

// Prefixes of the lane objects' names: with key "Top" the first gives
// "NightCityWashingStationTopLane". The listeners pick stations by index, so the order must stay
// washing, repair, tires, fuel.
const char* const kStations[] = {"NightCityWashingStation", "RepairStation", "TireChangeStation", "FuelStation"};

struct NightCityTest : WorldFixture {
    /// Boots into Night city with that zone save.
    void Load(const std::string& zones) { Boot("NightCity", zones); }
};

TEST_F(NightCityTest, WorkersAloneWashRepairChangeTiresAndFuelEveryCar) {
    // Pairs a zone's name with the number saved for it. The loop adds four entries a station, so
    // the list ends with 1 + 4 * 4 = 17.
    std::vector<std::pair<std::string, int>> zones = {{"NightCity_Gate_Worker", 1}};
    for (const char* station : {"WashingStation", "RepairStation", "TireChangeStation", "FuelStation"}) {
        for (const char* zone : {"_Zone", "_TopLaneZone", "_BottomLaneZone"})
            zones.emplace_back(std::string("NightCity_") + station + zone, 1);
        // Three hires: a worker on each lane.
        zones.emplace_back(std::string("NightCity_") + station + "_Workers", 3);
    }
    Load(Bought(zones));
    Play(3);  // the bought zones open their lanes
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    struct Tally {
        int served = 0, unserved = 0;
    } washed, repaired, changed, fuelled;
    // Both branches are int lvalues, so the conditional picks the counter itself and the increment
    // lands in the Tally passed in.
    auto tally = [](Tally& t, bool done) { ++(done ? t.served : t.unserved); };
    int left = 0;
    auto& cars = Find<Garage::StationsManager>("Cars");
    cars.CarDeleted.Add(&cars, [&](Garage::Car&) { ++left; });
    // The listeners run during the later Play, after this loop has ended. They may refer to the
    // tallies and to tally, declared outside it, but a reference to key or lane would dangle.
    for (const char* key : {"Top", "Main", "Bottom"}) {
        for (const char* station : kStations)
            ASSERT_TRUE(Find<Garage::BaseLane>(std::string(station) + key + "Lane").IsActive) << station << key;
        auto lane = [&](const char* station) -> Garage::BaseLane& {
            return Find<Garage::BaseLane>(std::string(station) + key + "Lane");
        };
        // A failed ASSERT_NE returns from this lambda only: the test is marked failed, the car is
        // left out of the tally and play goes on.
        lane(kStations[0])._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::WashingCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Night city car comes dirty";
            tally(washed, !spec->ThereIsDirt() && !spec->ThereIsSoap());
        });
        lane(kStations[1])._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::RepairCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Night city car can be repaired";
            // Starts false for a car with no active zones, since the loop would then check nothing
            // and count the car as repaired.
            bool fitted = !spec->ActiveZoneIndexes().empty();
            for (int i : spec->ActiveZoneIndexes()) fitted = fitted && spec->RepairZones()[i].Repaired;
            tally(repaired, fitted);
        });
        lane(kStations[2])._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::TireChangeCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Night city car comes for a lift";
            tally(changed, spec->IsNewTirePlaced);
        });
        lane(kStations[3])._carFinishedEvent.Add(&cars, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::FuelCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Night city car has a tank";
            // A car that asks for no fuel counts as unserved, so a filled tank alone is not
            // enough.
            tally(fuelled, spec->AsksForFuel() && !spec->IsFuelEmpty() && !spec->IsWrongFuel());
        });
    }
    Play(200);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    const std::pair<const char*, Tally*> stations[] = {
        {"washing", &washed}, {"repair", &repaired}, {"tire change", &changed}, {"fuel", &fuelled}};
    for (const auto& [name, t] : stations) {
        // Each tally joins three lanes, so 15 cars in 200 seconds is five a lane, or one every 40
        // seconds.
        EXPECT_GE(t->served, 15) << name << ": its three workers serve car after car";
        EXPECT_EQ(t->unserved, 0) << name << ": no car leaves it with its service undone";
    }
    // Up to three fuelled cars may still be driving out when play stops: with 18 fuelled, at least
    // 15 must have been deleted.
    EXPECT_GE(left, fuelled.served - 3) << "served cars drive off the road";
}

}  // namespace
}  // namespace GameTests
