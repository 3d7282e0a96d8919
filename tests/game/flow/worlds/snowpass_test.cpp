// The shipped Snow pass road with its gate worker hired and its four
// stations bought, each with its three lanes and a worker on every lane:
// with nobody else touching them, every car that comes in dirty, with a
// broken tire, a colour wanted and an empty tank is washed, re-tired,
// painted in its colour and filled with its fuel, in that order, and
// drives on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/cars/painting_car_spec.h"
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

// Each station's object name and the key of its accounts, in driving order.
struct StationNames {
    const char* object;
    const char* account;
};
constexpr StationNames kStations[] = {{"SnowPassWashingStation", "WashingStation"},
                                      {"TireChangeStation", "TireChangeStation"},
                                      {"SnowPassPaintingStation", "PaintingStation"},
                                      {"FuelStation", "FuelStation"}};
constexpr const char* kLanes[] = {"TopLane", "MainLane", "BottomLane"};

struct SnowPassTest : WorldFixture {
    /// Boots into Snow pass with that zone save.
    void Load(const std::string& zones) { Boot("SnowPass", zones); }
};

TEST_F(SnowPassTest, WorkersAloneGiveEveryCarEveryServiceOfThePassAndItDrivesOn) {
    std::string zones = R"({"zoneSaveDatas": [{"Id": "SnowPass_Gate_Worker", "Level": 1})";
    for (const StationNames& st : kStations) {
        for (const char* zone : {"_Zone", "_TopLaneZone", "_BottomLaneZone"})
            zones += std::string(R"(, {"Id": "SnowPass_)") + st.account + zone + R"(", "Level": 1})";
        // Three hires: a worker on each lane.
        zones += std::string(R"(, {"Id": "SnowPass_)") + st.account + R"(_Workers", "Level": 3})";
    }
    Load(zones + "]}");
    Play(3);  // the bought zones open their lanes
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    // What each car has had done, one bit a station, and what went wrong.
    std::map<const Garage::Car*, int> done;
    std::map<std::string, int> servedOnLane;
    int finished = 0, skipped = 0, unwashed = 0, oldTire = 0, unpainted = 0, unfilled = 0;
    auto& cars = Find<Garage::StationsManager>("Cars");
    for (int s = 0; s < 4; ++s)
        for (const char* key : kLanes) {
            const std::string id = std::string(kStations[s].object) + key;
            auto& lane = Find<Garage::BaseLane>(id);
            ASSERT_TRUE(lane.IsActive) << id;
            lane._carFinishedEvent.Add(&cars, [&, s, id](Garage::Car& car) {
                ++servedOnLane[id];
                int& mask = done[&car];
                if (mask != (1 << s) - 1) ++skipped;
                mask |= 1 << s;
                if (s == 0) {
                    auto* spec = car.TryGetCarSpec<Garage::WashingCarSpec>();
                    ASSERT_NE(spec, nullptr) << "every Snow pass car comes for a wash";
                    unwashed += spec->ThereIsDirt() || spec->ThereIsSoap() ? 1 : 0;
                } else if (s == 1) {
                    auto* spec = car.TryGetCarSpec<Garage::TireChangeCarSpec>();
                    ASSERT_NE(spec, nullptr) << "every Snow pass car comes for a lift";
                    oldTire += spec->IsNewTirePlaced ? 0 : 1;
                } else if (s == 2) {
                    auto* spec = car.TryGetCarSpec<Garage::PaintingCarSpec>();
                    ASSERT_NE(spec, nullptr);
                    EXPECT_TRUE(spec->HasRequest()) << "every Snow pass car asks for paint";
                    unpainted += spec->IsFullPainted() && !spec->IsWrongColor() ? 0 : 1;
                } else {
                    auto* spec = car.TryGetCarSpec<Garage::FuelCarSpec>();
                    ASSERT_NE(spec, nullptr);
                    EXPECT_TRUE(spec->AsksForFuel()) << "every Snow pass car asks for fuel";
                    unfilled += !spec->IsFuelEmpty() && !spec->IsWrongFuel() ? 0 : 1;
                    ++finished;
                    done.erase(&car);
                }
            });
        }
    Play(200);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    for (const StationNames& st : kStations)
        for (const char* key : kLanes)
            EXPECT_GE(servedOnLane[std::string(st.object) + key], 2)
                << st.object << key << ": its worker serves car after car";
    EXPECT_GE(finished, 6) << "cars reach the end of the pass";
    EXPECT_EQ(skipped, 0) << "no car leaves a station having missed one before it";
    EXPECT_EQ(unwashed, 0) << "the washers leave no dirt and no foam";
    EXPECT_EQ(oldTire, 0) << "the changers fit a new tire on every car";
    EXPECT_EQ(unpainted, 0) << "the painters paint every car all over in its colour";
    EXPECT_EQ(unfilled, 0) << "the fuelers fill every tank with its own fuel";
}

}  // namespace
}  // namespace GameTests
