// The shipped Desert road with its washing, repair and tire change stations
// bought and their workers hired: every car that comes in with a dented
// part and a broken tire has the part fitted by a mechanic and the tire
// changed on the lift by a changer, with nobody else touching it, and
// drives on with its tires still full; and the work is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/reflection/codec.h"
#include "engine/scene/scene.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/game/flow/worlds/world_fixture.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

const char* const kRequests[] = {"DesertRequestDoor", "DesertRequestTrunk", "DesertRequestHood", "DesertRequestTire"};

struct DesertTest : WorldFixture {
    /// Boots into Desert with that zone save, its cars washed already.
    void Load(const std::string& zones) {
        Boot("Desert", zones, [] {
            for (const char* name : kRequests) {
                auto* request = Engine::ContentLibrary::Get().Load<Garage::CarData>(name);
                ASSERT_NE(request, nullptr) << name;
                Engine::ReadContext ctx;
                ASSERT_TRUE(Engine::ReadFields(request->Type(), request, Json{{"_isDirty", false}}, ctx));
            }
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(Garage::GameManager::Existing()->LevelIndex(), 1) << "Desert is the second world";
    }
    /// Plays on, letting every car at the barrier through.
    void Play(float seconds) {
        auto& gate = Find<Garage::BaseLane>("GateLane");
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (gate.CarIsParked && gate.CurrentCar()) gate.CurrentCar()->DataUpdatedByCarSpec(false, false);
            Frame();
        }
    }
};

TEST_F(DesertTest, WorkersAloneFitEveryDentedPartAndChangeEveryBrokenTire) {
    std::vector<std::pair<std::string, int>> zones;
    for (const char* station : {"WashingStation", "RepairStation", "TireChangeStation"})
        for (const char* zone : {"_Zone", "_TopLaneZone", "_BottomLaneZone"})
            zones.emplace_back(std::string("Desert_") + station + zone, 1);
    // Three hires: a worker on each lane.
    zones.emplace_back("Desert_RepairStation_Workers", 3);
    zones.emplace_back("Desert_TireChangeStation_Workers", 3);
    Load(Bought(zones));
    Play(3);  // the bought zones open their lanes
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    int repaired = 0, changed = 0, flat = 0, unfitted = 0;
    for (const char* key : {"Top", "Main", "Bottom"}) {
        auto& repair = Find<Garage::BaseLane>(std::string("RepairStation") + key + "Lane");
        ASSERT_TRUE(repair.IsActive) << key;
        repair._carFinishedEvent.Add(&repair, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::RepairCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Desert car can be repaired";
            EXPECT_FALSE(spec->ActiveZoneIndexes().empty()) << "every Desert car asks for a part";
            for (int i : spec->ActiveZoneIndexes()) unfitted += spec->RepairZones()[i].Repaired ? 0 : 1;
            ++repaired;
        });
        auto& tires = Find<Garage::BaseLane>(std::string("TireChangeStation") + key + "Lane");
        ASSERT_TRUE(tires.IsActive) << key;
        tires._carFinishedEvent.Add(&tires, [&](Garage::Car& car) {
            auto* spec = car.TryGetCarSpec<Garage::TireChangeCarSpec>();
            ASSERT_NE(spec, nullptr) << "every Desert car comes for a lift";
            EXPECT_TRUE(spec->IsNewTirePlaced);
            const Garage::CarData* data = car.Data();
            ASSERT_NE(data, nullptr);
            flat += data->IsBackTireInflated() && data->IsFrontTireInflated() ? 0 : 1;
            ++changed;
        });
    }
    Play(150);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_GE(repaired, 6) << "each mechanic fits parts car after car";
    EXPECT_GE(changed, 6) << "each changer changes tires car after car";
    EXPECT_EQ(unfitted, 0) << "a car leaves the repair lane with every part it asked for";
    EXPECT_EQ(flat, 0) << "no Desert car asks to have its tires pumped up";

    // Each step of the work sounds: cars coming and going, a done car held
    // up by a busy lane ahead, the pay falling, a worker greeting his car,
    // parts off, into the bin, from the bench and on.
    auto* audio = BriskTools::AudioManager::AudioManager::Existing();
    ASSERT_NE(audio, nullptr);
    for (const char* id : {"CarDriving", "CarStarting", "CarStopping", "CarWaiting", "DropMoney", "Worker", "FootSteps",
                           "DetachCarPart", "UseBin", "PartTakenFromBench", "TakeCarPart", "FixCarPart"})
        EXPECT_TRUE(audio->StartedSounds().contains(id)) << id << " was never heard";
}

}  // namespace
}  // namespace GameTests
