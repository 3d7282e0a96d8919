// The tire change sample as shipped, with the player played only through
// touches: the stick to walk and taps on the ring. The worker changes each
// tire alone; the player changes one alone; the two share a car; a broken
// tire the player drops, or a new one he walks off the lane with, still lets
// the car be served; and a car that parks just after its lane opened gets its
// tire.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/tire_change/tire_change_state.h"
#include "game/economy/ftue/tire_change_tuto_sequence.h"
#include "tests/game/characters/tire_change/tire_change_sample_fixture.h"

namespace {

using namespace Garage;

struct TireChangeSampleRun : GameTests::TireChangeSampleFixture {
    TireChangeSampleRun() : TireChangeSampleFixture("garage-tire-change-sample-run") {}

    // Waits up to 25 seconds for a car that is both parked and raised. A timeout fails the
    // expectation but still returns whatever ParkedSpec() gives, which may be null, so callers
    // assert the result before using it.
    TireChangeCarSpec* LiftedSpec() {
        EXPECT_TRUE(FramesUntil([&] { return ParkedSpec() && ParkedSpec()->IsLifted; }, 25));
        return ParkedSpec();
    }
    // The part is reached through the character's current state. The cast gives null for a state
    // that is not a RepairState, so empty hands and being in some other state read the same here.
    static Tools::CarPart* Held(CharacterController& c) {
        auto* repair = dynamic_cast<CharacterStates::RepairState*>(c.CurrentState());
        return repair ? repair->HeldPart() : nullptr;
    }
    static bool HoldsBroken(CharacterController& c) { return Held(c) && Held(c)->IsBroken; }
    // Not the opposite of HoldsBroken: with no part in hand both are false, so a wait on either
    // one also proves that something is held.
    static bool HoldsNew(CharacterController& c) { return Held(c) && !Held(c)->IsBroken; }
    Engine::Vector3 WheelSpot(TireChangeCarSpec& spec) { return spec.TargetPosition()->Position(); }
    float PlatformHeight() const { return lift->_movingPlatform->LocalPosition().y; }
    /// Sends the worker home and keeps it from planning, for the player's own runs.
    void DismissWorker() {
        // The worker is switched off, not destroyed, so a test can still fetch its components
        // afterwards, as the wheel test does with its collider.
        worker->SetEnabled(false);
        worker->GetObject().SetActive(false);
    }
};

// Two cars are needed to cover both wheels. The waits inside the loop follow the order of the job,
// so a step that never happens fails at its own line instead of at the end.
TEST_F(TireChangeSampleRun, TheWorkerAloneChangesEachTireOnTheLiftAndSitsDownAgain) {
    for (int served = 1; served <= 2; ++served) {
        TireChangeCarSpec* spec = LiftedSpec();
        ASSERT_TRUE(spec);
        // The first pass expects index 0 and the second expects index 1. The same served - 1 later
        // picks which repaired tire must be showing.
        EXPECT_EQ(spec->MissingTireIndex, served - 1) << "front, then rear";
        EXPECT_FLOAT_EQ(PlatformHeight(), lift->_platformMaxHeight);
        EXPECT_EQ(spec->GetCar()->GetTransform().Parent(), lift->_movingPlatform.Get()) << "the car rides the lift";
        EXPECT_NEAR(spec->CarShadow()->Position().y, 0.04f, 0.01f) << "its shadow stays on the ground";

        ASSERT_TRUE(FramesUntil([&] { return worker->IsInState("TireChangeState"); }, 10)) << "to the wheel";
        ASSERT_TRUE(FramesUntil([&] { return HoldsBroken(*worker); }, 5)) << "the broken tire comes off";
        EXPECT_TRUE(spec->IsBrokenTireRemoved);
        ASSERT_TRUE(FramesUntil([&] { return !Held(*worker); }, 10)) << "into the bin";
        ASSERT_TRUE(FramesUntil([&] { return HoldsNew(*worker); }, 10)) << "a new one from the rack";
        ASSERT_TRUE(FramesUntil([&] { return spec->IsNewTirePlaced; }, 10)) << "and on";
        // Read in the frame where the new tire was first seen in place. Placing the tire does not
        // finish the car: IsDone follows within 3 seconds, once the platform is back at its start
        // height.
        EXPECT_TRUE(worker->IsInState("TireChangeState")) << "held at the wheel while the lift comes down";
        EXPECT_FALSE(spec->IsDone());
        ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 3));
        EXPECT_FLOAT_EQ(PlatformHeight(), lift->PlatformStartHeight()) << "done only once the lift is down";
        EXPECT_EQ(spec->GetCar()->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(spec->Tires()[served - 1].RepairedTire->GetObject().ActiveSelf());
        ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == served; }, 10));
        ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
        EXPECT_TRUE(worker->IsInState("NoToolWorkerState"));
    }
}

// The full job by hand: refused at the rack, ring at the wheel, bin, rack, ring again. The worker
// is dismissed before the car is up, or it would take the broken tire off itself.
TEST_F(TireChangeSampleRun, ThePlayerAloneChangesATireByTouch) {
    DismissWorker();
    TireChangeCarSpec* spec = LiftedSpec();
    ASSERT_TRUE(spec);

    // The rack refuses him while the broken tire is on.
    ASSERT_TRUE(WalkTo(rack->InteractionTarget()->Position()));
    // A refusal can only be shown by letting time pass. 90 frames, 1.5 seconds at 60 a second,
    // leave the rack ample chance to hand over a tire if it were going to.
    Frames(90);
    EXPECT_FALSE(Held(*player));
    EXPECT_EQ(rack->Character(), nullptr);

    // At the wheel: the ring; pushing the stick meanwhile does not move him.
    ASSERT_TRUE(WalkTo(WheelSpot(*spec), 0.4f));
    // The ring must be seen open before PlayRing is called. PlayRing returns true as soon as
    // IsTapTiming is false, so calling it too early would pass without a single tap.
    ASSERT_TRUE(FramesUntil([&] { return player->IsTapTiming(); }, 2));
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("TireChangeState"); }, 1));
    // Taken only after he has entered the state, so the distance checked below measures what 30
    // frames of stick do and not the walk that brought him here.
    const Engine::Vector3 held = Where(*player);
    Push({0, 110});
    Frames(30);
    Release();
    EXPECT_LT(glm::distance(Where(*player), held), 0.05f);
    ASSERT_TRUE(PlayRing());
    ASSERT_TRUE(FramesUntil([&] { return HoldsBroken(*player); }, 2));

    ASSERT_TRUE(WalkTo(bin->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return !Held(*player); }, 2)) << "thrown in the bin";
    ASSERT_TRUE(WalkTo(rack->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return HoldsNew(*player); }, 3)) << "the rack lends him the new tire now";

    ASSERT_TRUE(WalkTo(WheelSpot(*spec), 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return player->IsTapTiming(); }, 2));
    ASSERT_TRUE(PlayRing());
    // No wait here, unlike after the first ring: the new tire has to be on by the time the ring
    // closes.
    EXPECT_TRUE(spec->IsNewTirePlaced);
    EXPECT_TRUE(player->IsInState("TireChangeState")) << "drill in hand until the car is finished";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 3));
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("NoToolState"); }, 3));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
}

TEST_F(TireChangeSampleRun, AWorkerAllowedToFetchFirstWaitsForThePlayerToTakeTheTireOff) {
    // Set before any car is up, so the worker's planning for the first one already uses it. With
    // this index it goes to the rack while the broken tire is still on the wheel.
    worker->DefaultBenchIndex = 1;
    TireChangeCarSpec* spec = LiftedSpec();
    ASSERT_TRUE(spec);
    ASSERT_TRUE(FramesUntil([&] { return HoldsNew(*worker); }, 10)) << "it fetches the tire before the wheel is bare";

    EXPECT_FALSE(spec->IsBrokenTireRemoved);

    ASSERT_TRUE(WalkTo(WheelSpot(*spec), 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return player->IsTapTiming(); }, 2));
    // The worker's target is read once and not polled, so it gets two frames to notice that the
    // player has the wheel.
    Frames(2);
    EXPECT_EQ(worker->CurrentTarget(), worker->_waitPoint.Get()) << "it steps aside while he works";
    ASSERT_TRUE(PlayRing());
    ASSERT_TRUE(FramesUntil([&] { return HoldsBroken(*player); }, 2));

    // The walk to the bin does two jobs: it empties his hands, and it takes him off the wheel,
    // which serves one character at a time, so that the waiting worker can step in.
    ASSERT_TRUE(WalkTo(bin->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return spec->IsNewTirePlaced; }, 10)) << "the worker fits its tire";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
    EXPECT_FALSE(Held(*player));
}

TEST_F(TireChangeSampleRun, ABrokenTireThePlayerDropsGoesBackToTheCarAndTheNewOneStillGoesOn) {
    TireChangeCarSpec* spec = LiftedSpec();
    ASSERT_TRUE(spec);
    worker->SetSpeedRatio(0.2f);  // he is at the wheel first
    ASSERT_TRUE(WalkTo(WheelSpot(*spec), 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return player->IsTapTiming(); }, 2));
    ASSERT_TRUE(PlayRing());
    ASSERT_TRUE(FramesUntil([&] { return HoldsBroken(*player); }, 2));
    // Back to full speed before the waits below, whose limits would be tight for a worker at a
    // fifth of its pace.
    worker->SetSpeedRatio(1);
    int returned = 0;
    // Added before he leaves the lane so that the return cannot be missed. The listener holds the
    // local counter by reference, so it must not be called after this test body ends.
    spec->BrokenTireReturned.Add(spec, [&](CarData::ERepairType) { ++returned; });

    // Off the lane with it: the tire flies back to its car and is gone.
    ASSERT_TRUE(WalkTo({4, 0, 7.5f}, 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return !Held(*player); }, 2));
    ASSERT_TRUE(FramesUntil([&] { return returned == 1; }, 2));
    EXPECT_FALSE(spec->Tires()[spec->MissingTireIndex].BrokenTire->GetObject().ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return spec->IsNewTirePlaced; }, 15)) << "the worker fits the new one";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
}

TEST_F(TireChangeSampleRun, ANewTireThePlayerWalksOffWithGoesBackToTheRackAndTheWorkerFitsIt) {
    TireChangeCarSpec* spec = LiftedSpec();
    ASSERT_TRUE(spec);
    // Kept before anyone takes it, so that the checks below can tell this very tire from another
    // one like it.
    Tools::CarPart* tire = rack->Part.Get();
    ASSERT_TRUE(tire);
    // He waits beside the rack while the worker takes the broken tire off,
    // then takes the new one before the worker is back from the bin.
    ASSERT_TRUE(WalkTo(rack->InteractionTarget()->Position() + Engine::Vector3(0, 0, 2.2f)));
    ASSERT_TRUE(FramesUntil([&] { return spec->IsBrokenTireRemoved; }, 10));
    ASSERT_TRUE(WalkTo(rack->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) == tire; }, 3));
    ASSERT_TRUE(WalkTo({4, 0, 7.5f}, 0.4f)) << "off the lane with it";
    ASSERT_TRUE(FramesUntil([&] { return !Held(*player); }, 2));
    // Both halves are needed: the flag says nobody has the tire, and the parent says it is
    // attached to its original place again.
    ASSERT_TRUE(
        FramesUntil([&] { return !tire->IsTaken && tire->GetTransform().Parent() == tire->InitialParent(); }, 1))
        << "the tire goes back to the rack";
    // Still false after being carried off, so the true expected below can only come from the
    // worker fitting it.
    EXPECT_FALSE(tire->IsFixed);
    ASSERT_TRUE(FramesUntil([&] { return spec->IsNewTirePlaced; }, 15))
        << "no deadlock: the worker fetches and fits it";
    EXPECT_TRUE(tire->IsFixed) << "the very tire he carried off";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 60)) << "and the next one too";
}

// Replays a car call that the rack had to ignore. The rack's car is cleared, the lane is shut and
// the call is made by hand; then the lane opens again, and parking is the rack's remaining chance
// to learn of the car.
TEST_F(TireChangeSampleRun, ACarParkingJustAfterItsLaneOpenedGetsItsTire) {
    // The car was called while the lane was still shut: the rack ignored it.
    ASSERT_TRUE(FramesUntil([&] { return rack->GetCar() != nullptr; }, 15));
    Car* car = rack->GetCar();
    // The car must still be on its way. Had it parked already, the parking that this test relies
    // on would be over before the rack was cleared.
    ASSERT_FALSE(lane->CarIsParked);
    rack->SetCar(nullptr);
    lane->IsActive = false;
    rack->OnCarAssigned(*car);
    EXPECT_EQ(rack->GetCar(), nullptr) << "a shut lane's cars open nothing";
    lane->IsActive = true;

    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    EXPECT_EQ(rack->GetCar(), car) << "taken when it parks";
    EXPECT_TRUE(rack->CanBeUsed());
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 40)) << "and the worker serves it";
}

TEST_F(TireChangeSampleRun, TheWheelTakesOneCharacterAtATimeAndOnlyOnceTheCarIsUp) {
    DismissWorker();
    // LiftedSpec() would wait too long here: the first check needs the moment when the car is
    // parked but not yet up.
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    TireChangeCarSpec* spec = ParkedSpec();
    TriggerEvent& wheel = *spec->Tires()[spec->MissingTireIndex].Trigger;
    Engine::Collider& body = *player->GetComponent<Engine::Collider>();
    int entered = 0, left = 0;
    spec->CharacterEnteredEvent.Add(spec, [&] { ++entered; });
    spec->CharacterExitEvent.Add(spec, [&] { ++left; });

    ASSERT_FALSE(spec->IsLifted);
    // The handler is called directly with the player's collider and the wheel's trigger, so each
    // rule is tried without walking him there.
    spec->OnCharacterEnter(body, wheel);
    EXPECT_EQ(entered, 0) << "nothing while the lift rises, not even a refusal";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsLifted; }, 3));

    spec->CharacterInteractsWithTire = true;  // someone is in the ring
    spec->OnCharacterEnter(body, wheel);
    EXPECT_EQ(entered, 0) << "a second character gets nothing";
    // The worker never entered, yet its exit clears the flag and raises the exit event once. The
    // cleared flag also matters for the next step, where a busy wheel would turn the player away
    // for a different reason.
    spec->OnCharacterExit(*worker->GetComponent<Engine::Collider>(), wheel);
    EXPECT_FALSE(spec->CharacterInteractsWithTire) << "anyone leaving frees the wheel";
    EXPECT_EQ(left, 1);

    // Carrying a part that is not a new tire for a bare wheel: refused.
    player->SwitchCarPart(spec->Tires()[1 - spec->MissingTireIndex].BrokenTire.Get());
    Frames(2);
    ASSERT_TRUE(player->IsInState("RepairState"));
    spec->OnCharacterEnter(body, wheel);
    // Unlike the two silent cases above, a raised and free wheel does announce him, so the count
    // goes to 1. The wrong part still gets him no ring, no hold on the wheel and no change of
    // state.
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(spec->CharacterInteractsWithTire);
    EXPECT_FALSE(player->IsTapTiming());
    Frames(2);
    EXPECT_FALSE(player->IsInState("TireChangeState"));
}

TEST_F(TireChangeSampleRun, ACarAskingForNoWheelOfItsOwnIsDoneWhenItParks) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    // A separate copy with its own request, so the test itself calls the parking handlers for it,
    // in the order it wants to check.
    Engine::SceneObject& copy = Engine::Instantiate(sample->_carTemplate->GetObject(), nullptr);
    Car& car = *copy.GetComponent<Car>();
    auto& request = Engine::Asset::Make<CarData>("NoWheelRequest");
    // The wheels are numbered 0 and 1, so 5 matches neither, and both must show their repaired
    // tire from the start.
    ASSERT_TRUE(Engine::OverwriteFromJson(request, Engine::Json{{"_missingTire", 5}}));
    car.SetData(request);
    auto* spec = car.TryGetCarSpec<TireChangeCarSpec>();
    ASSERT_TRUE(spec);
    for (const TireChangeCarSpec::STire& tire : spec->Tires()) {
        EXPECT_TRUE(tire.RepairedTire->GetObject().ActiveSelf());
        EXPECT_FALSE(tire.BrokenTire->GetObject().ActiveSelf());
    }
    // The lift hears the parking first: it leaves such a car on the ground.
    const float ground = car.GetTransform().Position().y, body = spec->GetTransform().LocalPosition().y;
    lift->OnCarParked(car);
    spec->OnCarParked(*lane);
    EXPECT_TRUE(spec->IsDone());
    EXPECT_TRUE(station->CheckCar(car));
    // The whole lift time plus 10 spare frames, so a rise that started late would still show. A
    // duration of 1 second would give 70 frames.
    Frames(static_cast<int>(lift->_liftDuration * 60) + 10);
    EXPECT_NE(car.GetTransform().Parent(), lift->_movingPlatform.Get());
    EXPECT_FLOAT_EQ(car.GetTransform().Position().y, ground);
    EXPECT_FLOAT_EQ(spec->GetTransform().LocalPosition().y, body) << "nor raises its body";
}

}  // namespace

namespace {

using namespace Garage;

struct TireChangeTutorialRun : GameTests::TireChangeSampleFixture {
    TireChangeTutorialRun() : TireChangeSampleFixture("garage-tire-change-tutorial-run") {}
};

// The player is never moved here: the worker does the whole job while the guide follows the car's
// progress from target to target.
TEST_F(TireChangeTutorialRun, ItPointsAtTheBrokenWheelThenTheBinThenTheRackAndEndsWithTheCar) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("TireChangeGuide");
    auto& tuto = holder.AddComponent<TireChangeTutoSequence>();
    tuto._lane = dynamic_cast<Lane*>(lane);
    tuto._player = player;
    tuto._bin = bin;
    // The order matters: the bin is at index 0 and the rack at index 1, and the index checked
    // after the throw counts into this list.
    tuto._toolBenches = {Engine::Ref<Tools::ToolBench>(bin), Engine::Ref<Tools::ToolBench>(rack)};
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 25));
    TireChangeCarSpec* spec = ParkedSpec();
    // The target is read once, so the guide gets two frames to react to the parked car. The single
    // frame after the tire comes off serves the same purpose.
    Frames(2);
    EXPECT_EQ(tuto.CurrentTarget(), spec->TutoTargetPosition()) << "the broken wheel first";
    EXPECT_EQ(tuto.CurrentShape(), spec->TargetShape());

    ASSERT_TRUE(FramesUntil([&] { return spec->IsBrokenTireRemoved; }, 10));
    Frames(1);
    EXPECT_EQ(tuto.CurrentTarget(), bin->InteractionTarget()) << "then the bin";
    EXPECT_TRUE(tuto.CurrentShape() && tuto.CurrentShape() == bin->InteractionShape()) << "and its floor ring";
    ASSERT_TRUE(FramesUntil([&] { return tuto.PartThrown(); }, 10));
    EXPECT_EQ(tuto.CurrentTargetIndex(), 1) << "then the rack";
    ASSERT_TRUE(FramesUntil([&] { return tuto.IsDone; }, 20)) << "and it ends with the car";
    EXPECT_FALSE(tuto.IsFirstTime());
}

}  // namespace
