// The gate's guided visit, which walks the player through the first
// payments and hands over to the next station's visit, and the washing
// station's, whose water jet step follows the worker's hire.
#include "game/characters/benches/gate_tool_bench.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/ftue/gate_tuto_sequence.h"
#include "game/economy/ftue/washing_tuto_sequence.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "tests/game/economy/ftue/tuto_fixture.h"

namespace Tests {

/// The station visit the gate hands over to, ended by hand.
class NextTuto final : public Garage::TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<NextTuto>& type) {
        type.Name("Tests.NextTuto").Base<Garage::TutoSequence>();
    }
    void End() { RaiseTutoEnded(); }
};

}  // namespace Tests

namespace {

using BriskTools::UnlockZone::UnlockZone;
using Engine::Vector3;

struct GateTest : GameTests::TutoFixture {
    Garage::Tools::GateToolBench* gate = nullptr;
    UnlockZone* station = nullptr;
    UnlockZone* worker = nullptr;
    Engine::Transform* drop = nullptr;
    Tests::NextTuto* next = nullptr;
    Garage::FTUEManager* flow = nullptr;
    Garage::GateTutoSequence* tuto = nullptr;
    int hides = 0;

    /// The gate's visit with the player holding balance and the first
    /// station's zone at stationLevel; the next visit is not started.
    void Build(float balance, int stationLevel) {
        hides = 0;
        gate = &MakeBench<Garage::Tools::GateToolBench>("GateToolBench", {3, 0, 0});
        station = &Zone("WashingZone", {0, 0, 10}, true);
        station->SetLevel(stationLevel);
        worker = &Zone("GateWorkerZone", {-6, 0, 0});
        drop = &Point("MoneyDrop", {-2, 0, -3});
        auto& n = Engine::SceneObject::Create("WashingTuto");
        n.SetActive(false);
        next = &n.AddComponent<Tests::NextTuto>();
        auto& f = Engine::SceneObject::Create("GateFlow");
        f.SetActive(false);
        flow = &f.AddComponent<Garage::FTUEManager>();
        flow->_name = "GateFlow_";
        flow->_autoStart = false;
        f.SetActive(true);
        tuto = &MakeTuto<Garage::GateTutoSequence>("GateTuto", {gate});
        tuto->_unlockZone = station;
        tuto->_workerZone = worker;
        tuto->_nextStationTutoSequence = next;
        tuto->_gateFTUE = flow;
        tuto->_moneyDropZone = drop;
        tuto->_checkMoney = true;
        tuto->_moneyNeededIfCheckMoney = 20;
        tuto->_hideEvent.Add(tuto, [this] { ++hides; });
        Gain(balance);
        tuto->GetObject().SetActive(true);
        Frame(30);  // the arrow's pop out at start
    }
    Engine::Transform* Target() const { return tuto->CurrentTarget(); }
    Engine::Transform* GateTarget() const { return gate->InteractionTarget(); }
    /// The station is bought and the gate lets its next car through.
    void BuyStationAndPassACar() {
        station->LevelUp(false);
        Frame(5);
        ASSERT_EQ(Target(), GateTarget()) << "back to the gate until a car passes";
        gate->CarPassed.Invoke();
    }
};

TEST_F(GateTest, GuidesTheFirstPaymentsInOrderThenHandsOverToTheWorkerZone) {
    Build(0, 0);
    // Before the first car has come, the gate bench is already the thing to do.
    Frame(60);
    EXPECT_EQ(Target(), GateTarget());
    EXPECT_NEAR(ArrowScale(), 1, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform().Position().x, GateTarget()->Position().x, 1e-3f) << "the arrow over the bench";
    EXPECT_EQ(gate->InteractionShape()->GetColor(), Engine::Color(1, 0, 0, 1));
    ASSERT_EQ(line->PositionCount(), 2u);
    EXPECT_NEAR(line->GetPosition(1).x, GateTarget()->Position().x, 1e-3f) << "the line runs to the gate bench";
    lane->Park(*car);
    Frame(5);
    EXPECT_EQ(Target(), GateTarget()) << "the first car carries on from the gate";
    EXPECT_EQ(gate->InteractionShape()->GetColor(), Engine::Color(1, 0, 0, 1));

    lane->Finish(*car);  // the car went through
    Frame(10);
    EXPECT_EQ(Target(), drop) << "no money yet: the fees are picked up first";
    EXPECT_EQ(gate->InteractionShape()->GetColor(), Engine::Color::White());
    Gain(15);
    EXPECT_EQ(Target(), drop);
    EXPECT_TRUE(station->IsLocked());
    Gain(5);
    EXPECT_EQ(Target(), &station->GetTransform());
    EXPECT_FALSE(station->IsLocked()) << "the guide opens the zone it points at";

    BuyStationAndPassACar();
    Frame(120);
    EXPECT_LT(ArrowScale(), 1e-3f);
    EXPECT_FALSE(line->GetObject().ActiveSelf());
    EXPECT_EQ(Target(), GateTarget()) << "waiting for the station's visit to end";
    EXPECT_FALSE(flow->IsDone) << "the gate's flow waits too";

    next->End();
    Frame(20);
    EXPECT_NE(Target(), &worker->GetTransform()) << "a breath before the worker zone";
    Frame(20);
    EXPECT_EQ(Target(), &worker->GetTransform());
    EXPECT_TRUE(line->GetObject().ActiveSelf());
    EXPECT_TRUE(flow->IsDone) << "the gate's flow was played";
    Frame(60);
    EXPECT_NEAR(ArrowScale(), 1, 1e-3f);

    worker->Account()->Gain(money, 5, Vector3(0));  // the first payment hides the guide
    Frame(30);
    EXPECT_FALSE(tuto->GetObject().ActiveSelf());
    EXPECT_FALSE(tuto->IsDone);
    EXPECT_TRUE(FirstTime("GateTuto"));

    worker->LevelUp(false);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_FALSE(FirstTime("GateTuto"));
    EXPECT_EQ(hides, 1);
}

TEST_F(GateTest, WithTheStationBoughtAtStartTheVisitEndsAndTheFlowPlays) {
    Build(0, 1);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_FALSE(FirstTime("GateTuto"));
    EXPECT_FALSE(tuto->GetObject().ActiveSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(flow->IsDone);
}

TEST_F(GateTest, WithMoneyInHandTheStationZoneComesRightAfterTheGate) {
    Build(5, 0);
    lane->Park(*car);
    Frame(5);
    EXPECT_EQ(Target(), &station->GetTransform());
    EXPECT_FALSE(station->IsLocked());
    lane->Finish(*car);
    Frame(10);
    EXPECT_EQ(Target(), &station->GetTransform()) << "money in hand: no money step";
}

TEST_F(GateTest, AStationBoughtBeforeItsTurnSendsTheGuideBackToTheGate) {
    Build(5, 0);
    station->LevelUp(false);  // bought before the first car came in
    lane->Park(*car);
    Frame(5);
    EXPECT_EQ(Target(), GateTarget());
    gate->CarPassed.Invoke();
    next->End();
    Frame(40);
    EXPECT_EQ(Target(), &worker->GetTransform());
}

// The station's visit can end before the gate's last car passes (its car
// came in earlier, or it was over at start): the gate goes on at once.
TEST_F(GateTest, HandsOverWhenTheStationsVisitHasAlreadyEnded) {
    for (bool doneAtStart : {false, true}) {
        SCOPED_TRACE(doneAtStart);
        NewRun();
        Build(25, 0);
        if (doneAtStart) {
            BriskTools::Core::Extensions::PrefsX::SetBool("TutoFirstTime_WashingTuto", false);
            next->GetObject().SetActive(true);
            Frame();
            ASSERT_TRUE(next->IsDone);
        } else {
            next->End();
        }
        lane->Park(*car);
        Frame(5);
        BuyStationAndPassACar();
        Frame(40);
        EXPECT_EQ(Target(), &worker->GetTransform());
        EXPECT_TRUE(flow->IsDone);
        BriskTools::Core::Extensions::PrefsX::SetBool("TutoFirstTime_WashingTuto", true);
    }
}

struct WashingTest : GameTests::TutoFixture {
    Tests::GuidedBench* sponge = nullptr;
    Tests::GuidedBench* jet = nullptr;
    Garage::WorkerUnlockZone* worker = nullptr;
    Engine::Transform* drop = nullptr;
    Garage::WashingTutoSequence* tuto = nullptr;
    int ends = 0;

    void Build(float balance) {
        ends = 0;
        sponge = &Bench("SpongeToolBench", {4, 0, 0}, {4, 0, 3});
        jet = &Bench("WaterJetToolBench", {0, 0, 4}, {-4, 0, 3});
        auto& w = Engine::SceneObject::Create("WashingWorkerZone");
        w.GetTransform().SetPosition({-6, 0, 0});
        w.SetActive(false);
        worker = &w.AddComponent<Garage::WorkerUnlockZone>();
        worker->_account->Id = "WashingWorkerZone";
        w.SetActive(true);
        drop = &Point("MoneyDrop", {-2, 0, -3});
        tuto = &MakeTuto<Garage::WashingTutoSequence>("WashingTuto", {sponge, jet});
        tuto->_workerUnlockZone = worker;
        tuto->_waterJetBench = jet;
        tuto->_moneyDropZone = drop;
        tuto->_checkMoney = true;
        tuto->_moneyNeededIfCheckMoney = 20;
        tuto->_hasAStepAfterBaseTuto = true;
        tuto->TutoEnded.Add(tuto, [this] { ++ends; });
        Gain(balance);
        tuto->GetObject().SetActive(true);
        Frame(30);  // the arrow's pop out at start
    }
    Engine::Transform* Target() const { return tuto->CurrentTarget(); }
    /// The car parks, the sponge is taken and the car is done.
    void WashTheCar() {
        lane->Park(*car);
        Frame(5);
        ASSERT_EQ(Target(), sponge->InteractionTarget());
        sponge->Hold(player);
        sponge->InteractEvent.Invoke(*player);
        EXPECT_EQ(Target(), sponge->carSpot.Get());
        lane->Finish(*car);
        Frame(10);
    }
};

TEST_F(WashingTest, TheMoneyStepCountsTheGainSinceItBeganThenTheJetFollowsTheHire) {
    Build(50);
    WashTheCar();
    EXPECT_EQ(Target(), drop);
    tuto->UpdateCurrentTarget();  // a later look, as a lane notice brings
    EXPECT_EQ(ends, 0) << "50 in hand is not money earned here";
    Gain(10);
    EXPECT_EQ(ends, 0);
    Gain(10);
    EXPECT_EQ(ends, 1);
    Frame(30);
    EXPECT_LT(ArrowScale(), 1e-3f);
    EXPECT_TRUE(tuto->GetObject().ActiveSelf()) << "a later step follows";
    EXPECT_TRUE(FirstTime("WashingTuto")) << "not stored before the jet step";
    sponge->InteractEvent.Invoke(*player);
    Frame(10);
    EXPECT_EQ(Target(), drop) << "the first part no longer guides";

    worker->LevelUp(false);
    EXPECT_EQ(Target(), jet->InteractionTarget());
    Frame(120);
    EXPECT_NEAR(ArrowScale(), 1, 1e-3f);
    EXPECT_EQ(jet->InteractionShape()->GetColor(), Engine::Color(1, 0, 0, 1));

    // The player takes the jet: the visit ends once the jet is put down.
    auto& machine = MachineOf(*player);
    auto empty = machine.currentState;
    machine.currentState = nullptr;
    jet->InteractEvent.Invoke(*player);
    Frame(10);
    EXPECT_FALSE(tuto->IsDone);
    EXPECT_EQ(jet->InteractionShape()->GetColor(), Engine::Color::White());
    machine.currentState = empty;
    Frame(2);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_FALSE(FirstTime("WashingTuto"));
    Frame(30);
    EXPECT_FALSE(tuto->GetObject().ActiveSelf());
    EXPECT_EQ(ends, 1);
}

// A quit before the worker's hire shows the first part again; after it, the
// jet step cannot come back (the zone is not bought twice), so the visit ends
// at start rather than replaying on every run.
TEST_F(WashingTest, WhatARestartShowsAtEachPoint) {
    Build(0);
    lane->Park(*car);
    Frame(5);
    ASSERT_EQ(Target(), sponge->InteractionTarget());

    NewRun();  // in the middle of the first part
    Build(0);
    WashTheCar();
    Gain(20);
    Gain(20);
    ASSERT_EQ(ends, 1);

    NewRun();  // after the first part, the worker not hired
    Build(0);
    EXPECT_FALSE(tuto->IsDone);
    lane->Park(*car);
    Frame(5);
    EXPECT_EQ(Target(), sponge->InteractionTarget()) << "the first part again";
    worker->LevelUp(false);
    EXPECT_EQ(Target(), jet->InteractionTarget());
    EXPECT_EQ(ends, 1) << "the jet step closes a first part still running";

    NewRun();  // the worker hired, the jet never taken
    Build(0);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_FALSE(FirstTime("WashingTuto"));
    EXPECT_EQ(ends, 0);
    lane->Park(*car);
    Frame(30);
    EXPECT_LT(ArrowScale(), 1e-3f);

    NewRun();  // and every run after
    Build(0);
    EXPECT_TRUE(tuto->IsDone);
}

TEST_F(WashingTest, ACharacterOtherThanThePlayerAtTheJetEndsTheVisitAtOnce) {
    Build(0);
    worker->LevelUp(false);
    auto& other = Make<Garage::CharacterController>("Worker", {5, 0, 5});
    jet->InteractEvent.Invoke(other);
    EXPECT_TRUE(tuto->IsDone);
}

}  // namespace
