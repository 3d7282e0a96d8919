// The fuel lane of the sample, one rule at a time: a full tank is done as
// soon as it parks; one character to a tank, and one report to a fill; an
// abandoned fill frees the tank; a gun taken in the tank's trigger fills;
// the first time's leniency; the pumps' and the worker's choices; the
// older gun state a character may carry beside the fuel state.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/fuel/tool_state.h"
#include "tests/game/characters/fuel/fuel_sample_fixture.h"

namespace {

using namespace Garage;
using Fuel = CarData::EFuelType;

/// Counts a car's data updates, as a station hears them.
class FuelUpdateCounter final : public Engine::Component {
public:
    // The type needs a name and a base of its own, since SetUp registers it with the engine like a
    // shipped component.
    static void Describe(Engine::TypeBuilder<FuelUpdateCounter>& type) {
        type.Name("Test.FuelUpdateCounter").Base<Engine::Component>();
    }
    // The component is its own listener; updates sent before this call are not counted.
    void Follow(Car& car) { car.AddDataUpdatedListener(this, &FuelUpdateCounter::OnUpdated); }
    void OnUpdated(Car&) { ++count; }
    // Unlike the data updates, this one is hooked up by the test itself, to the player's
    // FillingUpFailEvent.
    void OnOverfill() { ++overfills; }
    int count = 0;
    int overfills = 0;
};

struct FuelLane : GameTests::FuelSampleFixture {
    FuelLane() : FuelSampleFixture("garage-fuel-lane") {}
    void SetUp() override {
        FuelSampleFixture::SetUp();
        // Registered ahead of the tests' AddComponent calls for the counter.
        Engine::TypeRegistry::Register<FuelUpdateCounter>();
        Load();
    }
    /// The worker is left out: it plans for no pump and stays on its seat.
    void Bench() {
        // The fixture's own pumps list was filled in Load and stays as it is, so Pump() still
        // finds the benches after this. Calling it before Load would break that.
        fueler->_toolBenches.clear();
        // Emptying the list does not undo a target already chosen, so the worker is made to plan
        // again at once.
        fueler->UpdateCurrentTarget();
    }
    // Gives the collider that a trigger handler expects, for tests that call the handler directly.
    // The character must have one, as the result is dereferenced.
    Engine::Collider& BodyOf(CharacterController& c) const { return *c.GetComponent<Engine::Collider>(); }
    Engine::Vector3 Tank() const { return ParkedCar()->FuelTank()->Position(); }
};

TEST_F(FuelLane, ACarWithAFullTankIsDoneAsSoonAsItParks) {
    // Set by hand so that the last check proves the flag survived this car, whatever the sample
    // starts with.
    station->SetIsFirstTime(true);
    Car* car = sample->CurrentCar();
    // The car must still be driving in: the data is swapped before it parks, since parking is the
    // moment under test.
    ASSERT_TRUE(car && !lane->CarIsParked);
    car->SetData(*Engine::ContentLibrary::Get().Load<CarData>("CarRequest"));  // wants no fuel
    // Taken from the car itself, because the fixture's ParkedSpec() looks at a parked car and this
    // one is still on its way.
    FuelCarSpec* spec = car->TryGetCarSpec<FuelCarSpec>();
    EXPECT_FALSE(spec->IsFuelEmpty());
    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    // No frame runs after the parking is seen, so the spec has to be done by then, without having
    // been used.
    EXPECT_TRUE(spec->IsDone());
    EXPECT_FALSE(spec->IsUsed());
    EXPECT_FALSE(spec->_visual->ActiveSelf()) << "no marker for a full tank";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 5)) << "it does not hold the lane";
    EXPECT_TRUE(Seated()) << "the worker took no pump for it";
    EXPECT_TRUE(fueler->IsInState("NoToolWorkerState"));
    EXPECT_TRUE(station->IsFirstTime()) << "no fill took place, so the first one is still lenient";
}

TEST_F(FuelLane, ASecondCharacterAtATankStartsNothingAndAFillReportsOnce) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    auto& counter = spec->GetObject().AddComponent<FuelUpdateCounter>();
    // The counter follows the car before anyone reaches the tank, so the single update expected
    // below is the one from the fill.
    counter.Follow(*ParkedCar());
    // Red leaves the worker its yellow pump; had the player taken yellow, the worker would have
    // gone idle and not reached the tank.
    ASSERT_TRUE(TakePump(*Pump(Fuel::Red)));
    ASSERT_TRUE(FramesUntil([&] { return spec->CurrentCharacter() == fueler; }, 10));

    // The handler is called directly with the player's collider, as if he had stepped into the
    // trigger, so the test need not steer him into an occupied tank.
    spec->OnCharacterEnter(BodyOf(*player), *spec->_trigger);
    EXPECT_EQ(spec->CurrentCharacter(), fueler) << "the worker keeps its tank";
    EXPECT_FALSE(player->IsFilling());
    EXPECT_FALSE(player->FuelState()->IsLinkedToACar()) << "he is not held there";

    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 6));
    EXPECT_FALSE(spec->IsWrongFuel()) << "the worker's yellow is judged, not his red";
    EXPECT_EQ(counter.count, 1);
    // A second report after the end, with its first flag set: it must change neither the perfect
    // result nor the update count.
    spec->OnFillFuelEnded(true, false);
    EXPECT_FALSE(spec->IsPerfectFillingUp()) << "a late report is not this fill's";
    EXPECT_EQ(counter.count, 1) << "the car finishes once";
}

TEST_F(FuelLane, AFillTheFillerWalkedAwayFromFreesTheTank) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    ASSERT_TRUE(TakePump(*Pump(Fuel::Yellow)));
    ASSERT_TRUE(WalkTo(
        Tank(), [&] { return spec->CurrentCharacter() == player; }, 5));
    // The gun is taken from him mid-fill: his gauge ends untold.
    player->SwitchTool(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !player->IsFilling(); }, 1));
    // This holds only if the tank let go of the player and the yellow pump became free again, as
    // the worker needs both. The twelve seconds cover its walk to the pump and on to the tank.
    ASSERT_TRUE(FramesUntil([&] { return spec->CurrentCharacter() == fueler; }, 12))
        << "the worker takes the tank over";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 6));
    EXPECT_FALSE(spec->IsWrongFuel());
}

TEST_F(FuelLane, AGunTakenWhileStandingInTheTanksTriggerStartsTheFill) {
    // With the worker about, it could fill the car before the player has his gun.
    Bench();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    Tools::FuelToolBench* pump = Pump(spec->FuelType());
    // The tank's trigger over the pump's spot: he walks into it empty-handed
    // and takes the gun there, never entering it again.
    Engine::Transform& trigger = spec->_trigger->GetTransform();
    // Just x and z are taken from the pump's spot; the trigger keeps its own height, so it still
    // meets a character standing on the ground.
    const Engine::Vector3 spot = pump->InteractionTarget()->Position();
    trigger.SetPosition({spot.x, trigger.Position().y, spot.z});
    ASSERT_TRUE(TakePump(*pump));
    // One second is enough because he need not walk: taking the gun must itself make the tank look
    // at who is already inside its trigger.
    ASSERT_TRUE(FramesUntil([&] { return spec->CurrentCharacter() == player; }, 1)) << "he fills from where he stands";
    EXPECT_TRUE(player->IsFilling());
    EXPECT_TRUE(player->FuelState()->IsLinkedToACar());
    Hold();
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 5.5f));
    Release();
}

TEST_F(FuelLane, TheWrongFuelIsForgivenOnlyInTheStationsFirstTime) {
    // A row gives the station's flag and what must follow from it. In the first time a wrong fuel
    // passes as right and the overshoot is reported; afterwards it counts as wrong and no
    // overshoot is reported.
    struct Case {
        bool firstTime;
        bool wrong, overfillShown;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.firstTime ? "first time" : "after it");
        // The flag is set anew for each case, since the fill in the first case ends the first
        // time.
        station->SetIsFirstTime(c.firstTime);
        Bench();
        // The second case uses the next car of the same sample, so the wait has to cover that
        // car's drive in.
        ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 40));
        FuelCarSpec* spec = ParkedSpec();
        const Fuel asked = spec->FuelType();
        // Picks a pump that cannot match: a car asking for red gets green, and one asking for
        // yellow or green gets red.
        Tools::FuelToolBench* other = Pump(asked == Fuel::Red ? Fuel::Green : Fuel::Red);
        // A new counter on this car's spec starts from zero, so an overshoot from the previous
        // case does not enter this one's count.
        auto& counter = spec->GetObject().AddComponent<FuelUpdateCounter>();
        player->FillingUpFailEvent.Add(&counter, &FuelUpdateCounter::OnOverfill);
        ASSERT_TRUE(TakePump(*other));
        ASSERT_TRUE(WalkTo(
            Tank(), [&] { return spec->CurrentCharacter() == player; }, 5));
        Hold();  // to the end: 5 s
        // Half a second of slack on top of the full fill.
        ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 5.5f));
        Release();
        EXPECT_EQ(spec->IsWrongFuel(), c.wrong);
        EXPECT_EQ(spec->_badSmokeFXs[0]->IsPlaying(), c.wrong);
        EXPECT_EQ(spec->_goodSmokeFXs[0]->IsPlaying(), !c.wrong);
        EXPECT_EQ(counter.overfills, c.overfillShown ? 1 : 0) << "the zone, and its overshoot once, only then";
        EXPECT_FALSE(station->IsFirstTime());
        // Counted from the present value because the second pass starts with a car already served.
        const int served = sample->CarsServed();
        ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == served + 1; }, 10));
        // Out of the lane's way for the next car.
        WalkTo(
            {Where(*player).x, 0, 5}, [&] { return Where(*player).z > 4.5f; }, 3);
    }
}

TEST_F(FuelLane, APumpServesAnyWaitingTankAndSwapsGunsOfAnotherFuel) {
    Bench();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    Tools::FuelToolBench* red = Pump(Fuel::Red);
    Tools::FuelToolBench* yellow = Pump(Fuel::Yellow);
    EXPECT_TRUE(red->IsUsable()) << "the fuel is judged at the end of the fill";
    EXPECT_TRUE(red->IsUsable(*player));
    EXPECT_TRUE(red->CheckIfIsInteractible(*player));
    EXPECT_FALSE(red->CheckIfIsInteractible(*fueler)) << "a worker passing a pump of another fuel leaves it";
    EXPECT_TRUE(yellow->CheckIfIsInteractible(*fueler));
    EXPECT_EQ(red->GetCarPosition(), Tank());

    ASSERT_TRUE(TakePump(*red));
    EXPECT_EQ(player->FuelState()->FuelType(), Fuel::Red);
    // His gun came from this pump, so the bench sees no difference; at the yellow pump the
    // difference is what makes it swap.
    EXPECT_FALSE(red->IsCharacterToolStateDifferent(*player)) << "back at his own pump he gives the gun back";
    ASSERT_TRUE(TakePump(*yellow));
    EXPECT_EQ(player->FuelState()->FuelType(), Fuel::Yellow) << "the yellow gun in place of the red";
    // The swap gives him the yellow gun first; the red pump keeps him as its character until its
    // own gun is back, hence the wait.
    ASSERT_TRUE(FramesUntil([&] { return red->Character() == nullptr; }, 3)) << "the red one went home";
    EXPECT_FALSE(red->IsUsable(*fueler) && yellow->IsUsable(*fueler)) << "his pump is his";

    // A tank that no longer waits: no link, no pump usable.
    ParkedCar()->TryGetCarSpec<FuelCarSpec>()->OnFillFuelEnded(false, false);
    // He still holds the yellow gun, so a refused link can come only from the tank, whose fill was
    // just reported as ended. The call refuses quietly, and the link has to be asked for
    // afterwards.
    player->FuelState()->LinkToFuelTank(*ParkedCar());
    EXPECT_FALSE(player->FuelState()->IsLinkedToACar());
    // The red pump was seen free above, so it is unusable because of the tank and not because
    // someone holds it.
    EXPECT_FALSE(red->IsUsable());
}

TEST_F(FuelLane, TheWorkerGivesThePlayerThePumpOfTheCarsFuelAndComesBack) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    Frames(1);
    Tools::FuelToolBench* yellow = Pump(Fuel::Yellow);  // the first car's fuel
    Engine::Transform* seat = fueler->_idleTarget.Get();
    ASSERT_EQ(fueler->CurrentTarget(), yellow->InteractionTarget());
    // The worker's handlers are called directly and checked with no frame between, so the target
    // must be chosen anew inside the call. Each refused case comes before the one that counts,
    // while the target still shows the state it must keep.
    fueler->OnCharacterTriggeredEnterTool(*player, *Pump(Fuel::Green));
    EXPECT_EQ(fueler->CurrentTarget(), yellow->InteractionTarget()) << "another fuel's pump changes nothing";
    fueler->OnCharacterTriggeredEnterTool(*fueler, *yellow);
    EXPECT_EQ(fueler->CurrentTarget(), yellow->InteractionTarget()) << "only the player's visits count";
    fueler->OnCharacterTriggeredEnterTool(*player, *yellow);
    EXPECT_EQ(fueler->CurrentTarget(), seat);
    // Leaving a pump of another fuel must not call the worker back while the player still has the
    // yellow one.
    fueler->OnCharacterTriggeredExitTool(*player, *Pump(Fuel::Red));
    EXPECT_EQ(fueler->CurrentTarget(), seat);
    fueler->OnCharacterTriggeredExitTool(*player, *yellow);
    EXPECT_EQ(fueler->CurrentTarget(), yellow->InteractionTarget()) << "back to the pump he left";

    // Switched off, the worker hears none of its pumps any more.
    const size_t enter = yellow->EnterTriggerEvent.Count(), exit = yellow->ExitTriggerEvent.Count();
    // The counts are compared with those taken just before, so other listeners on the events do
    // not matter: each must drop by exactly one, the worker's own.
    fueler->SetEnabled(false);
    EXPECT_EQ(yellow->EnterTriggerEvent.Count(), enter - 1);
    EXPECT_EQ(yellow->ExitTriggerEvent.Count(), exit - 1);
}

TEST_F(FuelLane, TheOlderGunStateHoldsTheCharacterAUnitInFrontOfTheTankAndLeavesTheGunsPose) {
    Bench();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    Car& car = *ParkedCar();
    // Added to the object that holds the character's states, so it sits beside the fuel state
    // without replacing it.
    auto& older = player->GetCharacterStateManager()->GetObject().AddComponent<CharacterStates::ToolState>();
    // Both states share one tool, which must be set before the gun's transform is asked for.
    older._tool = player->FuelState()->_tool;
    Engine::Transform* gun = older.FuelTransform();
    ASSERT_TRUE(gun && gun == player->FuelState()->Tool()->VisualTransform());
    EXPECT_EQ(older.ToolTransform(), &older.GetTransform()) << "the hand's point is the state's own";

    older.LinkToFuelTank(car);
    ASSERT_TRUE(older.IsLinkedToACar());
    gun->SetLocalEulerAngles({10, 20, 30});
    // The angles are read back instead of compared with 10, 20 and 30, as a rotation may return
    // them in slightly different numbers.
    const Engine::Vector3 pose = gun->LocalEulerAngles();
    const float height = Where(*player).y;
    // The state is stepped by hand and no frame runs, so whatever moved the player or the gun was
    // this one call.
    older.UpdateState(0.02f);
    const Engine::Vector3 at = Where(*player), tank = Tank();
    EXPECT_NEAR(at.x, tank.x, 1e-4f);
    EXPECT_NEAR(at.z, tank.z + 1, 1e-4f) << "a unit along world forward from the tank";
    EXPECT_NEAR(at.y, height, 1e-4f) << "at his own height";
    // He stands a unit beyond the tank on z, so looking along negative z turns him to face it.
    EXPECT_NEAR(glm::distance(player->GetTransform().Forward(), Engine::Vector3(0, 0, -1)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(gun->LocalEulerAngles(), pose), 0, 1e-3f) << "no tank position taken for a rotation";

    // A tank that no longer waits is refused, as by the fuel state.
    older.UnlinkToFuelTank();
    // The old link was dropped first; otherwise the last check could not tell a refused link from
    // one left over.
    car.TryGetCarSpec<FuelCarSpec>()->OnFillFuelEnded(false, false);
    older.LinkToFuelTank(car);
    EXPECT_FALSE(older.IsLinkedToACar());
}

}  // namespace
