// Each shipped world with every station, side lane and worker bought: for
// two minutes of cars, every hired worker does all his work (his seat, his
// benches, the walk round the car, the spots by it) within the volume of
// the lane he serves, which puts back any worker found outside it. A place
// beyond that volume would be out of his reach for good.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/characters/states/base_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/lanes/base_lane.h"
#include "tests/game/flow/worlds/world_fixture.h"

namespace GameTests {
namespace {

// A worker walking out is put back the next frame: he may end a frame past
// the edge by one frame's walk, no more (at his top speed, about 0.15 m).
constexpr float kOneStep = 0.25f;

struct WorkerPlaces : WorldFixture, testing::WithParamInterface<const char*> {
    /// Every zone of the world but the lanes' looks, at its last level.
    std::vector<std::pair<std::string, int>> EverythingBought() {
        std::vector<std::pair<std::string, int>> zones;
        std::vector<BriskTools::UnlockZone::UnlockZone*> all;
        rt->Scenes().FindObjectsOfType(all, true);
        for (auto* zone : all) {
            const auto* prices =
                dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone->GetConditionsData());
            if (dynamic_cast<Garage::RevenueUnlockZone*>(zone) || !zone->Account() || !prices) continue;
            zones.emplace_back(zone->Account()->Id, static_cast<int>(prices->PriceConditions().size()));
        }
        return zones;
    }
};

/// How far a point lies outside a box; 0 inside or on it.
float Outside(const Engine::Bounds& b, const Engine::Vector3& p) {
    return glm::length(p - b.ClosestPoint(p));
}

TEST_P(WorkerPlaces, EveryHiredWorkerWorksWithinHisLane) {
    Boot(GetParam(), "{}");
    if (HasFatalFailure()) return;
    Boot(GetParam(), Bought(EverythingBought()));
    if (HasFatalFailure()) return;
    Play(3);  // the bought zones open their lanes
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    std::vector<Garage::WorkerController*> workers;
    rt->Scenes().FindObjectsOfType(workers, true);
    ASSERT_GE(workers.size(), 13u) << "the gate worker and one a lane of four stations";
    for (auto* w : workers) ASSERT_TRUE(w->GetObject().ActiveInHierarchy()) << w->GetObject().Name() << " is hired";

    struct Worst {
        float by = 0;
        std::string where;
    };
    std::map<std::string, Worst> worst;
    int served = 0;
    // A worker serves the lane he is placed under.
    auto laneOf = [](Garage::WorkerController* w) { return w->GetComponentInParent<Garage::BaseLane>(true); };
    for (auto* w : workers)
        if (Garage::BaseLane* lane = laneOf(w)) lane->_carFinishedEvent.Add(lane, [&](Garage::Car&) { ++served; });
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frame();
        for (auto* w : workers) {
            Garage::BaseLane* lane = laneOf(w);
            ASSERT_NE(lane, nullptr) << w->GetObject().Name() << " stands under a lane";
            Engine::Collider* volume = lane->GetCollider();
            ASSERT_NE(volume, nullptr) << lane->GetObject().Name();
            const Engine::Vector3 at = w->GetTransform().Position();
            const float by = Outside(volume->GetBounds(), at);
            Worst& mine = worst[lane->GetObject().Name() + "/" + w->GetObject().Name()];
            if (by <= mine.by) continue;
            std::ostringstream where;
            const auto* state = w->CurrentState();
            const Engine::Transform* target = w->CurrentTarget();
            where << lane->GetObject().Name() << ": " << by << " m out at (" << at.x << ", " << at.y << ", " << at.z
                  << ") in " << (state ? state->Type().name : "no state") << ", walking to "
                  << (target ? target->GetObject().Name() : "nothing");
            mine = {by, where.str()};
        }
    }
    EXPECT_GE(served, 6) << "the workers serve car after car";
    for (const auto& [name, w] : worst) EXPECT_LE(w.by, kOneStep) << name << " on " << w.where;
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorkerPlaces, testing::Values("Meadow", "Desert", "Harbour", "SnowPass", "NightCity"),
                         [](const testing::TestParamInfo<const char*>& world) { return std::string(world.param); });

}  // namespace
}  // namespace GameTests
