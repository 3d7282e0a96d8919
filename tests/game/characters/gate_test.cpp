// The gate bench on the shipped Meadow road: a character standing in its
// volume lets the parked car through, one car per short gauge, and holds
// the car while the first station has no room for it.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/reflection/codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/gate_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/world/game_manager.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

struct GateBenchTest : FlowFixture {
    GateBenchTest() { content = GARAGE_CONTENT_DIR; }

    Garage::BaseLane* gate = nullptr;
    Garage::Tools::GateToolBench* bench = nullptr;
    int passed = 0;

    void SetUp() override {
        Restart();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        rt->Scenes().LoadBoot("Boot");
        for (int i = 0; i < 60 * 10 && !World(); ++i) Frame();
        ASSERT_NE(World(), nullptr);
        gate = &Find<Garage::BaseLane>("GateLane");
        // A bench of the test's own on the gate lane's far side, clear of the
        // world's bench and of the player.
        Engine::SceneObject& o = Engine::SceneObject::Create("TestGateToolBench");
        o.GetTransform().SetPosition(gate->GetTransform().Position() + Engine::Vector3(0, 0, -4.5f));
        auto& box = o.AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({1.8f, 2, 1.8f});
        bench = &o.AddComponent<Garage::Tools::GateToolBench>();
        bench->SetLane(gate);
        bench->CarPassed.Add(bench, [this] { ++passed; });
        Frame();
        ASSERT_TRUE(WaitFor([&] { return gate->CarIsParked && gate->CurrentCar(); }, 30));
        // The lane hands its benches every car that starts its stand.
        bench->OnCarAssigned(*gate->CurrentCar());
        gate->_carAssignedEvent.Add(bench, [this](Garage::Car& car) { bench->OnCarAssigned(car); });
    }
    static Garage::WorldLevel* World() {
        auto* game = Garage::GameManager::Existing();
        return game ? game->CurrentWorld() : nullptr;
    }
    template <class F>
    bool WaitFor(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    /// The lane keeps that many waiting slots.
    static void SetSlots(Garage::BaseLane& lane, int slots) {
        Engine::ReadContext ctx;
        ASSERT_TRUE(Engine::ReadFields(lane.Type(), &lane, Json{{"_maxWaitingCars", slots}}, ctx));
    }
    /// A bare character that walks onto the bench.
    Garage::CharacterController& Stander() {
        Engine::SceneObject& o = Engine::SceneObject::Create("Stander");
        o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 0));
        o.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
        return o.AddComponent<Garage::CharacterController>();
    }
};

TEST_F(GateBenchTest, ACharacterOnTheBenchLetsOneCarThroughPerGauge) {
    Seconds(1);
    EXPECT_EQ(passed, 0) << "no one stands on the bench";
    Garage::Car* first = gate->CurrentCar();
    Garage::CharacterController& stander = Stander();
    Frame(2);
    EXPECT_EQ(bench->Character(), &stander);
    EXPECT_TRUE(bench->InteractionOngoing());
    EXPECT_TRUE(bench->PlayerCanInteract()) << "a bench made after the world's own one starts too";
    Seconds(0.4f);
    EXPECT_EQ(passed, 0) << "the gauge lasts half a second";
    Seconds(0.2f);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(bench->CurrentCar(), nullptr) << "the passed car is forgotten";
    EXPECT_FALSE(bench->InteractionOngoing());

    // The next car is let through once it is parked, and only then.
    ASSERT_TRUE(WaitFor([&] { return gate->CarIsParked && gate->CurrentCar() && gate->CurrentCar() != first; }, 30))
        << "the first car drove on and the next one parked";
    EXPECT_EQ(passed, 1);
    ASSERT_TRUE(WaitFor([&] { return passed == 2; }, 1)) << "0.5 s gauge plus at most one 0.15 s look";
    EXPECT_EQ(bench->Character(), &stander);

    // Stepping off the bench ends the claim and the repeat.
    stander.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, -6));
    Frame(2);
    EXPECT_EQ(bench->Character(), nullptr);
    EXPECT_FALSE(bench->InteractionOngoing());
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

TEST_F(GateBenchTest, NoCarPassesWhileTheFirstStationHasNoRoom) {
    auto& station = Find<Garage::BaseLane>("FirstStationMainLane");
    auto& gateStation = Find<Garage::GateStation>("Gate");
    station.IsActive = true;  // the station is open
    gateStation.VIPCarIsBlocking = true;
    Stander();
    Seconds(2);
    EXPECT_EQ(passed, 0) << "an accepted VIP car blocks the gate";
    gateStation.VIPCarIsBlocking = false;

    ASSERT_NE(bench->CurrentCar(), nullptr);
    Garage::BaseLane* next =
        gateStation.NextCarZone()
            ? dynamic_cast<Garage::BaseStation*>(gateStation.NextCarZone())->GetNearestLane(*bench->CurrentCar())
            : nullptr;
    ASSERT_NE(next, nullptr);
    SetSlots(*next, next->NbWaitingCars());  // no free waiting slot
    EXPECT_FALSE(bench->CarCanGetPastTheBarrier());
    Seconds(2);
    EXPECT_EQ(passed, 0) << "the first station has no room";
    SetSlots(*next, next->NbWaitingCars() + 1);
    Seconds(0.5f + 0.15f + 0.05f);
    EXPECT_EQ(passed, 1) << "the gauge starts within a look of the slot freeing";
}

}  // namespace
}  // namespace GameTests
