// The gate bench on the shipped Meadow road: a character standing in its
// volume lets the parked car through, one car per short gauge, and holds
// the car while the first station has no room for it.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/reflection/codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/gate_tool_bench.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/gate_state.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/workers/gate_worker_controller.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/world/game_manager.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {
namespace {

struct GateBenchTest : FlowFixture {
    GateBenchTest() { content = GARAGE_CONTENT_DIR; }

    Garage::BaseLane* gate = nullptr;
    Garage::Tools::GateToolBench* bench = nullptr;
    BriskTools::UnlockZone::UnlockZone* workerZone = nullptr;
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
        // The zone that hires the gate worker, not bought yet.
        workerZone = &Engine::SceneObject::Create("GateWorkerZone").AddComponent<BriskTools::UnlockZone::UnlockZone>();
        bench->_workerZone = workerZone;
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
    /// A hired gate worker standing in the bench's volume, in the gate
    /// state, with an animator that keeps the lever's trigger.
    Garage::GateWorkerController& GateWorker(Engine::Transform& seat) {
        using namespace BriskTools::CharacterController::Scripts::Runtime;
        Engine::SceneObject& o = Engine::SceneObject::Create("GateWorker");
        o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 0));
        o.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
        o.AddComponent<Engine::NavMeshAgent>();
        o.AddComponent<Garage::AIMover>();
        auto& worker = o.AddComponent<Garage::GateWorkerController>();
        worker._toolBenches = {bench};
        worker._idleTarget = &seat;
        auto& model = Engine::SceneObject::Create("Model", &o.GetTransform());
        model.AddComponent<Engine::Animator>().SetController(
            Engine::ContentLibrary::Get().Load<Engine::AnimatorController>("CharacterMotion"));
        model.AddComponent<CharacterAnimator>();
        auto& states = Engine::SceneObject::Create("States", &o.GetTransform());
        auto& machine = states.AddComponent<CharacterStateManager>();
        machine.currentState = &states.AddComponent<Garage::CharacterStates::NoToolWorkerState>();
        states.AddComponent<Garage::CharacterStates::GateState>();
        worker._characterStateManager = &machine;
        return worker;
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
    auto& station = Find<Garage::BaseLane>("WashingStationMainLane");
    auto& gateStation = Find<Garage::GateStation>("Gate");
    station.IsActive = true;  // the station is open
    gateStation.VIPCarIsBlocking = true;
    Stander();
    Seconds(2);
    EXPECT_EQ(passed, 0) << "an accepted VIP car blocks the gate";
    gateStation.VIPCarIsBlocking = false;

    // The bonus offer on screen holds the car too, and lets it go once hidden.
    auto& offer = Engine::SceneObject::Create("RVBonusMenu").AddComponent<Menus::RVBonusMenu>();
    offer.ShowImmediately();
    ASSERT_TRUE(offer.IsShownOrAlmost());
    EXPECT_FALSE(bench->CarCanGetPastTheBarrier());
    Seconds(2);
    EXPECT_EQ(passed, 0) << "the bonus offer is on screen";
    offer.HideImmediately();
    EXPECT_TRUE(bench->CarCanGetPastTheBarrier());
    offer.GetObject().Destroy();
    Frame();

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

TEST_F(GateBenchTest, EveryGateBenchStartsAsThePlayers) {
    // As the next world's gate bench does, after this one has started.
    EXPECT_TRUE(bench->PlayerCanInteract());
    auto& next = Engine::SceneObject::Create("NextGateToolBench").AddComponent<Garage::Tools::GateToolBench>();
    Frame();
    EXPECT_TRUE(next.PlayerCanInteract());
}

TEST_F(GateBenchTest, AHiredGateWorkerLetsEachCarThroughPullingTheLever) {
    Engine::Transform& seat = Engine::SceneObject::Create("FarSeat").GetTransform();
    seat.SetPosition(bench->GetTransform().Position() + Engine::Vector3(8, 0, 8));
    Garage::GateWorkerController& worker = GateWorker(seat);
    const Engine::Vector3 stand = worker.GetTransform().Position();
    Frame(2);
    EXPECT_TRUE(worker.IsInState("GateState"));
    EXPECT_EQ(bench->Character(), &worker) << "it stands in the bench's volume";
    auto* animator = worker.GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    int pulls = 0;
    bench->CarPassed.Add(bench, [&] { pulls += animator->GetBool("Gate") ? 1 : 0; });
    ASSERT_TRUE(WaitFor([&] { return passed == 1; }, 1)) << "its half-second wait lets the car through";
    EXPECT_EQ(pulls, 1) << "it pulled the lever as the car passed";
    animator->ResetTrigger("Gate");

    // Cars finishing and a target far away leave it where the scene put it.
    worker.GetCharacterStateManager()->UpdateTarget(seat.Position());
    ASSERT_TRUE(WaitFor([&] { return gate->CurrentCar() != nullptr; }, 30));
    worker.OnCarFinished(*gate->CurrentCar());
    ASSERT_TRUE(WaitFor([&] { return passed == 2; }, 30)) << "the second and last car before a station is bought";
    EXPECT_EQ(pulls, 2);
    EXPECT_LT(glm::distance(worker.GetTransform().Position(), stand), 0.01f);
    EXPECT_EQ(worker.CurrentTarget(), bench->InteractionTarget());
    EXPECT_TRUE(worker.IsInState("GateState"));
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

TEST_F(GateBenchTest, TheWorkerZonesFirstNoticeSendsThePlayerOffTheBarrierForGood) {
    // A car stands at the barrier; the player keeps the first station full so
    // no gauge runs while he is held.
    Engine::SceneObject& o = Engine::SceneObject::Create("Player");
    o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 0));
    o.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
    auto& player = o.AddComponent<Garage::PlayerController>();
    Frame(2);
    ASSERT_EQ(bench->Character(), &player);
    ASSERT_TRUE(bench->PlayerCanInteract());

    // Whatever the notice says, the first one hands the barrier to the worker.
    workerZone->SetIsLocked(true);
    EXPECT_FALSE(bench->PlayerCanInteract());
    EXPECT_EQ(bench->Character(), nullptr) << "the held player is released";
    EXPECT_FALSE(bench->InteractionOngoing());
    Seconds(2);
    EXPECT_EQ(passed, 0) << "the repeat stopped with him";

    // Stepping off and on again takes nothing, and a later unlock changes nothing.
    o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 6));
    Frame(2);
    workerZone->SetIsLocked(false);
    o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 0));
    Seconds(2);
    EXPECT_EQ(bench->Character(), nullptr);
    EXPECT_FALSE(bench->PlayerCanInteract());
    EXPECT_EQ(passed, 0);

    // The worker still can: it is held and lets the car pass.
    Engine::Transform& seat = Engine::SceneObject::Create("Seat").GetTransform();
    o.GetTransform().SetPosition(bench->GetTransform().Position() + Engine::Vector3(0, 1, 6));
    GateWorker(seat);
    ASSERT_TRUE(WaitFor([&] { return passed == 1; }, 2));
}

}  // namespace
}  // namespace GameTests
