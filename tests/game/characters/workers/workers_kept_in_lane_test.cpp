// A lane keeps its hired workers within its volume: one found outside is
// back at the volume's nearest point the next frame, one inside is left
// where he stands, and a worker the lane did not hire is none of its business.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/lane.h"
#include "tests/game/characters/character_fixture.h"

namespace {

using Garage::WorkerController;

struct WorkersKeptInLane : GameTests::CharacterFixture {
    Garage::Lane* lane = nullptr;

    /// A lane whose volume spans x -3 to 5, y 0 to 2 and z -2 to 2, and which is
    /// not at the world's origin, so that its bounds are read in the world.
    WorkersKeptInLane() {
        auto& o = Engine::SceneObject::Create("Lane");
        o.GetTransform().SetPosition({1, 0, 0});
        auto& box = o.AddComponent<Engine::BoxCollider>();
        box.SetSize({8, 2, 4});
        box.SetCenter({0, 1, 0});
        box.SetIsTrigger(true);
        lane = &o.AddComponent<Garage::Lane>();
    }
    WorkerController& Worker(const std::string& name, Engine::Vector3 at, bool hired = true) {
        auto& w = Make<WorkerController, Garage::CharacterStates::NoToolWorkerState>(name, at, true);
        if (hired) lane->_workers.emplace_back(&w);
        return w;
    }
};

TEST_F(WorkersKeptInLane, AWorkerShovedOutIsBackAtTheNearestPointOfTheLaneTheNextFrame) {
    struct Case {
        const char* name;
        Engine::Vector3 shovedTo, expected;
    };
    const Case cases[] = {
        {"PastTheExit", {-7, 0, 1}, {-3, 0, 1}},   {"PastTheEntry", {9, 0, -1.5f}, {5, 0, -1.5f}},
        {"OffTheFarSide", {2, 0, -6}, {2, 0, -2}}, {"OffACorner", {8, 0, 4}, {5, 0, 2}},
        {"UnderTheFloor", {0, -1, 0}, {0, 0, 0}},
    };
    std::vector<WorkerController*> workers;
    for (const Case& c : cases) workers.push_back(&Worker(c.name, {1, 0, 0}));
    Frame();
    for (size_t i = 0; i < std::size(cases); ++i) workers[i]->GetTransform().SetPosition(cases[i].shovedTo);
    Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Engine::Vector3 at = Where(*workers[i]);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.name;
    }
}

TEST_F(WorkersKeptInLane, AWorkerInsideOrOnTheEdgeIsLeftAloneAndOneNotHiredHereIsNotPulledIn) {
    auto& inside = Worker("Inside", {-1.25f, 0, 0.75f});
    auto& onEdge = Worker("OnTheEdge", {5, 0, -2});
    auto& stranger = Worker("Stranger", {12, 0, 0}, false);
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_EQ(Where(inside), Engine::Vector3(-1.25f, 0, 0.75f)) << "frame " << i;
        EXPECT_EQ(Where(onEdge), Engine::Vector3(5, 0, -2)) << "frame " << i;
        EXPECT_EQ(Where(stranger), Engine::Vector3(12, 0, 0)) << "frame " << i;
    }
}

}  // namespace
