// The shipped Meadow road: cars come in, and the first two stop at the gate
// and wait there while its first station is still unbought.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "tests/game/game_fixture.h"

namespace GameTests {
namespace {

struct MeadowTest : GameFixture {
    MeadowTest() { content = GARAGE_CONTENT_DIR; }
};

TEST_F(MeadowTest, TwoCarsDriveUpAndQueueAtTheGate) {
    Restart();
    rt->Scenes().LoadBoot("Meadow");
    Frame(60 * 30);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    std::vector<Garage::Car*> cars;
    rt->Scenes().FindObjectsOfType(cars);
    ASSERT_EQ(cars.size(), 2u);
    std::vector<Garage::BaseLane*> lanes;
    rt->Scenes().FindObjectsOfType(lanes);
    Garage::BaseLane* gateLane = nullptr;
    for (auto* l : lanes)
        if (l->GetObject().Name() == "GateLane") gateLane = l;
    ASSERT_NE(gateLane, nullptr);
    ASSERT_NE(gateLane->CurrentCar(), nullptr);
    EXPECT_TRUE(gateLane->CarIsParked) << "the first car waits at the barrier";
    EXPECT_EQ(gateLane->NbWaitingCars(), 1) << "the second queues behind it";
}

}  // namespace
}  // namespace GameTests
