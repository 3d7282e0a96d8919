// The fuel sample as shipped, with the player played only through touches
// on the stick: the worker fills each car alone from the pump of its fuel;
// the player fills one by touch, releasing in the perfect zone; the player
// brings the wrong fuel while the worker works; and the player walks off
// with the gun. After each car both are free to go on.
#include <gtest/gtest.h>

#include "tests/game/characters/fuel/fuel_sample_fixture.h"

namespace {

using namespace Garage;
using Fuel = CarData::EFuelType;

// The base SetUp runs before Load, because Load searches the scenes through the runtime. A failed
// assertion inside Load leaves just that method, but gtest then skips the test body, so the tests
// use fueler and station without checking them for null.
struct FuelSampleRun : GameTests::FuelSampleFixture {
    FuelSampleRun() : FuelSampleFixture("garage-fuel-sample-run") {}
    void SetUp() override {
        FuelSampleFixture::SetUp();
        Load();
    }
    // A lane without an account reads as 0 here instead of crashing, so a money check then fails
    // on the amount.
    float Money() const { return lane->GetAccount() ? lane->GetAccount()->Get(0) : 0; }
    // The parked car is dereferenced unchecked, so call this while a car stands in the lane and
    // not after it has driven off.
    Engine::Vector3 Tank() const { return ParkedCar()->FuelTank()->Position(); }
};

TEST_F(FuelSampleRun, TheWorkerAloneFillsEachCarFromThePumpOfItsFuel) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    EXPECT_TRUE(spec->IsFuelEmpty());
    EXPECT_TRUE(spec->_visual->ActiveSelf()) << "the marker shows at the tank";
    ASSERT_EQ(spec->FuelType(), Fuel::Yellow);
    // The worker gets one frame after the parking to pick its target before the target is read.
    Frames(1);
    EXPECT_EQ(fueler->CurrentTarget(), Pump(Fuel::Yellow)->InteractionTarget()) << "yellow, past the free red pump";
    ASSERT_TRUE(FramesUntil([&] { return fueler->IsInState("FuelState"); }, 10));
    EXPECT_EQ(Pump(Fuel::Yellow)->Character(), fueler);
    ASSERT_TRUE(FramesUntil([&] { return spec->CurrentCharacter() == fueler; }, 10)) << "it walks the gun to the tank";
    EXPECT_TRUE(fueler->FuelState()->IsLinkedToACar());
    EXPECT_NEAR(glm::distance(Where(*fueler), Tank()), 0, 0.05f) << "held at the tank";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 6));
    EXPECT_FALSE(spec->IsWrongFuel());
    EXPECT_FALSE(spec->IsPerfectFillingUp()) << "a worker's fill is never perfect";
    EXPECT_TRUE(spec->_goodSmokeFXs[0]->IsPlaying());
    EXPECT_FALSE(spec->_visual->ActiveSelf());
    EXPECT_FALSE(station->IsFirstTime()) << "the first reaction ends the station's first time";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
    EXPECT_EQ(Pump(Fuel::Yellow)->Character(), nullptr) << "the gun went back";

    // The next car asks for green.
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr && ParkedSpec() != spec; }, 30));
    // The holder of the green pump is checked rather than the car's fuel: a worker that went back
    // to yellow out of habit would run out the ten seconds here.
    ASSERT_TRUE(FramesUntil([&] { return Pump(Fuel::Green)->Character() == fueler; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 20));
}

TEST_F(FuelSampleRun, ThePlayerFillsByTouchAndAPerfectReleasePaysItsBonusOnce) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    Tools::FuelToolBench* yellow = Pump(Fuel::Yellow);
    ASSERT_TRUE(TakePump(*yellow)) << "he walks into the yellow pump and stands for the gauge";
    // No frame runs between taking the pump and this check, so the worker must already have turned
    // to its idle target by the time the gun is the player's.
    EXPECT_EQ(fueler->CurrentTarget(), fueler->_idleTarget.Get()) << "the worker leaves him the pump";

    // The walk ends as soon as the tank has the player as its character; reaching the spot alone
    // would not satisfy it.
    ASSERT_TRUE(WalkTo(
        Tank(), [&] { return spec->CurrentCharacter() == player; }, 5));
    ASSERT_TRUE(player->IsFilling());
    EXPECT_TRUE(player->FuelState()->IsLinkedToACar());
    // Held down until the perfect point, then let go.
    const float perfect = player->PerfectRatio();
    // Frames are counted at 60 a second, cut to a whole number, less one because the touch itself
    // takes up frames around the count. With a ratio of 0.5 and a duration of 5 s, 0.5 * 5 * 60 is
    // 150, so 149 run before the lift. Changing releaseFrames in the fixture shifts this timing.
    Hold();
    Frames(static_cast<int>(perfect * PlayerController::kFillDuration * 60) - 1);
    // His place is read while the finger is still down; after the release the fill ends and he is
    // free to leave the tank.
    const Engine::Vector3 held = Where(*player);
    Release();
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 1));
    EXPECT_TRUE(spec->IsPerfectFillingUp());
    EXPECT_FALSE(spec->IsWrongFuel());
    EXPECT_NEAR(glm::distance(held, Tank()), 0, 0.05f) << "the stick could not move him off the tank";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    // Two more seconds give a second payment time to arrive; checked at the moment of serving, a
    // double bonus could slip through.
    Frames(120);
    // The whole account is compared, so at level 1 it must hold exactly 1 * 5 + 5 = 10.
    EXPECT_EQ(Money(), lane->Level() * 5 + 5) << "the bonus, paid once";

    // He walks again, and the worker serves the next car.
    const Engine::Vector3 before = Where(*player);
    // A stick pushed toward negative y moves him toward positive z. Gaining more than a unit shows
    // that the tank no longer holds him.
    ASSERT_TRUE(WalkUntil(
        {0, -100}, [&] { return Where(*player).z > before.z + 1; }, 2));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 40));
}

TEST_F(FuelSampleRun, TheWrongGunWhileTheWorkerFillsStartsNothingAndBothGoOn) {
    // Outside the first time a wrong fuel is judged as wrong, which the comparison of
    // IsWrongFuel() with the player's link below depends on.
    station->SetIsFirstTime(false);
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    ASSERT_TRUE(TakePump(*Pump(Fuel::Red)));
    EXPECT_NE(fueler->CurrentTarget(), fueler->_idleTarget.Get()) << "another fuel's pump changes nothing";
    // Player and worker race for the tank, so the walk stops at whoever claims it, or at a fill
    // that is already over.
    ASSERT_TRUE(WalkTo(
        Tank(), [&] { return spec->CurrentCharacter() != nullptr || spec->IsDone(); }, 8));
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 12)) << "whoever came first fills it";
    // One check covers both outcomes of the race: if the player is linked to the car, his red gun
    // did the fill and it must be wrong; if not, the worker filled it and it must be right. It has
    // to be read before further frames send the gun back.
    EXPECT_EQ(spec->IsWrongFuel(), player->IsInState("FuelState") && player->FuelState()->IsLinkedToACar());
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(
        FramesUntil([&] { return !player->IsInState("FuelState") && Pump(Fuel::Red)->Character() == nullptr; }, 5))
        << "his gun went back too";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 40)) << "no one is stuck";
}

TEST_F(FuelSampleRun, WalkingOffWithTheGunSendsItBackAndTheWorkerFillsTheCar) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    FuelCarSpec* spec = ParkedSpec();
    ASSERT_TRUE(TakePump(*Pump(Fuel::Yellow)));
    // The worker has to be idle first, or its taking the yellow pump later would not show that it
    // came back for it.
    ASSERT_EQ(fueler->CurrentTarget(), fueler->_idleTarget.Get());
    // Off the lane toward the camera.
    ASSERT_TRUE(WalkUntil(
        {0, -100}, [&] { return !player->IsInState("FuelState"); }, 4))
        << "the gun goes back";
    ASSERT_TRUE(FramesUntil([&] { return Pump(Fuel::Yellow)->Character() == fueler; }, 10)) << "the worker takes it";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 15));
    EXPECT_FALSE(spec->IsWrongFuel());
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
}

}  // namespace
