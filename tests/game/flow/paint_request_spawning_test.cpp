// The spawner's choice of request for a model that avoids a paint colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/flow/cars/painting_car_spec.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using Garage::CarData;

struct PaintRequestSpawning : FlowFixture {};

TEST_F(PaintRequestSpawning, AModelNeverGetsARequestForThePaintItAvoids) {
    // The templates and assets are written before Load, because the manager below names them by
    // "$template" and "$asset". RedCar is the only model on offer, so the spawner can't satisfy
    // the test by picking another car.
    WriteFile(
        content / "templates" / "RedCar.json",
        CarObject("RedCar", 4, 20, {Component("Garage.PaintingCarSpec", {{"_colorPaintToAvoid", "Red"}})}).dump());
    WriteFile(content / "assets" / "WantsRed.json",
              R"({"type": "Garage.CarData", "fields": {"_paintingRequested": "Red"}})");
    WriteFile(content / "assets" / "WantsBlue.json",
              R"({"type": "Garage.CarData", "fields": {"_paintingRequested": "Blue"}})");
    ASSERT_TRUE(
        Load({RoadObject("StartRoad", 0, 30), RoadObject("EndRoad", -30, 6), ZoneObject("Start", "StartRoad"),
              ZoneObject("End", "EndRoad"),
              Object("Manager", {Component("Garage.StationsManager",
                                           {{"_carRefs", {{{"$template", "RedCar"}}}},
                                            {"_carDataRefs", {{{"$asset", "WantsRed"}}, {{"$asset", "WantsBlue"}}}},
                                            {"_startCarZone", Ref("Start")},
                                            {"_endCarZone", Ref("End")},
                                            {"_spawnCarDelay", 0.1},
                                            {"_numberOfCarsBeforeUnlockFirstZone", 12}})})}));
    std::vector<const Garage::Car*> seen;
    // The cap is 60 * 40 = 2400 frames, about 40 s at 60 frames a second, so a spawner that stalls
    // ends the loop instead of hanging the test.
    for (int f = 0; f < 60 * 40 && seen.size() < 12; ++f) {
        Frame();
        std::vector<Garage::Car*> all;
        rt->Scenes().FindObjectsOfType(all);
        // A car without data has no request to check yet, so it is skipped and looked at again on
        // a later frame. Each pointer enters `seen` once.
        for (Garage::Car* c : all)
            if (c->Data() && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                seen.push_back(c);
                EXPECT_EQ(c->Data()->PaintingRequested(), CarData::EPaintType::Blue);
            }
    }
    // Without a minimum, a run that spawned nothing would pass, since the colour check above would
    // never execute.
    EXPECT_GE(seen.size(), 6u) << "as many as the road holds";
}

}  // namespace
}  // namespace GameTests
