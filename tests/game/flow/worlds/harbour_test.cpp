// The shipped Harbour road with every station bought to its three lanes
// and every worker hired: the gate worker lets the cars in, and washers,
// mechanics, pumpers and fuelers alone wash each car, fit every dented
// part it asks for, pump up its flat tires and fill it with its own fuel,
// station after station, with nobody else touching it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/game/flow/worlds/world_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

const char* const kStations[] = {"WashingStation", "RepairStation", "TireInflatingStation", "FuelStation"};
// Each station's lane objects, in driving order: the washing station keeps
// a name of its own.
const char* const kLanePrefixes[] = {"HarbourWashingStation", "RepairStation", "TireInflatingStation", "FuelStation"};

struct HarbourTest : WorldFixture {
    /// Boots into Harbour with that zone save.
    void Load(const std::string& zones) { Boot("Harbour", zones); }
};

TEST_F(HarbourTest, WorkersAloneWashRepairPumpAndFuelEveryCar) {
    std::vector<std::pair<std::string, int>> zones = {{"Harbour_Gate_Worker", 1}};
    for (const char* station : kStations) {
        for (const char* zone : {"_Zone", "_TopLaneZone", "_BottomLaneZone"})
            zones.emplace_back(std::string("Harbour_") + station + zone, 1);
        // Three hires: a worker on each lane.
        zones.emplace_back(std::string("Harbour_") + station + "_Workers", 3);
    }
    Load(Bought(zones));
    for (int i = 0; i < 3 * 60; ++i) Frame();  // the bought zones open their lanes
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    // The cars each station has handed on, to be checked off at the last one.
    std::set<const Garage::Car*> washed, repaired, pumped;
    int served = 0, dirty = 0, unfitted = 0, flat = 0, unfilled = 0, skipped = 0;
    for (const char* key : {"Top", "Main", "Bottom"}) {
        auto lane = [&](int station) -> Garage::BaseLane& {
            auto& found = Find<Garage::BaseLane>(std::string(kLanePrefixes[station]) + key + "Lane");
            EXPECT_TRUE(found.IsActive) << kLanePrefixes[station] << key;
            return found;
        };
        Garage::BaseLane& washing = lane(0);
        washing._carFinishedEvent.Add(&washing, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::WashingCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Harbour car comes dirty";
            dirty += spec->ThereIsDirt() || spec->ThereIsSoap() ? 1 : 0;
            washed.insert(&car);
        });
        Garage::BaseLane& repair = lane(1);
        repair._carFinishedEvent.Add(&repair, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::RepairCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Harbour car can be repaired";
            EXPECT_FALSE(spec->ActiveZoneIndexes().empty()) << "every Harbour car asks for a part";
            for (int i : spec->ActiveZoneIndexes()) unfitted += spec->RepairZones()[i].Repaired ? 0 : 1;
            repaired.insert(&car);
        });
        Garage::BaseLane& tires = lane(2);
        tires._carFinishedEvent.Add(&tires, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::TireInflatingCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Harbour car has a flat tire";
            flat += spec->IsBackTireInflated() && spec->IsFrontTireInflated() ? 0 : 1;
            pumped.insert(&car);
        });
        Garage::BaseLane& fuel = lane(3);
        fuel._carFinishedEvent.Add(&fuel, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::FuelCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Harbour car wants fuel";
            unfilled += spec->IsFuelEmpty() || spec->IsWrongFuel() ? 1 : 0;
            // A car reaches the pumps only through the three stations before.
            skipped += washed.erase(&car) && repaired.erase(&car) && pumped.erase(&car) ? 0 : 1;
            ++served;
        });
    }
    for (int i = 0; i < 200 * 60; ++i) Frame();
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(served, 6) << "the workers serve car after car on every lane";
    EXPECT_EQ(dirty, 0) << "a car leaves the washing lane clean and rinsed";
    EXPECT_EQ(unfitted, 0) << "a car leaves the repair lane with every part it asked for";
    EXPECT_EQ(flat, 0) << "a car leaves the tire lane with both tires full";
    EXPECT_EQ(unfilled, 0) << "a car leaves the pumps full of its own fuel";
    EXPECT_EQ(skipped, 0) << "every car is served at each station in turn";
}

}  // namespace
}  // namespace GameTests
