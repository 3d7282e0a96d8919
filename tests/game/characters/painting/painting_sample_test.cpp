// The painting sample as shipped, with the player played only through
// touches on the stick: the worker paints a car alone; the player takes the
// gun, loads a colour and sprays the car round while the worker waits; a
// player who walks off with the gun mid-job leaves it to the worker; and a
// wrong colour displeases the customer.
#include <gtest/gtest.h>

#include "game/characters/painting/paint_gun_state.h"
#include "game/economy/ftue/painting_tuto_sequence.h"
#include "game/flow/cars/car.h"
#include "tests/game/characters/painting/painting_sample_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace {

using namespace Garage;
using EPaintType = CarData::EPaintType;

// Plays the sample with planning and scene left running, so the player acts through the stick and
// the worker decides for himself. Start comes first in each test; a preference that must hold
// during loading is set before it.
struct PaintingSampleRun : GameTests::PaintingSampleFixture {
    PaintingSampleRun() : PaintingSampleFixture("garage-painting-sample-run") {}

    void Start() { Load(); }
    /// Steers the player by the stick onto a world point, then lets go.
    bool WalkTo(Engine::Vector3 target, float seconds = 6) {
        // The time limit is counted at 60 pushes a second: the default of 6 allows at most 360.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Re-aimed on each pass, so a path bent by an obstacle is corrected. Height is dropped
            // because only the ground distance matters.
            Engine::Vector3 d = target - Where(*player);
            d.y = 0;
            // Leaving here also keeps a zero-length vector out of normalize when the player
            // already stands on the target.
            if (glm::length(d) < 0.25f) break;
            d = glm::normalize(d);
            // The stick offset runs opposite to the world direction on both axes: a target
            // straight along +x gives a push of -120 in x and 0 in z.
            Push({-d.x * 120, -d.z * 120});
        }
        Release();
        Engine::Vector3 d = target - Where(*player);
        // Arrival is judged after the release with twice the loop's margin, so a small drift
        // between 0.25 and 0.5 still counts. Running out of pushes further away returns false.
        return glm::length(Engine::Vector2(d.x, d.z)) < 0.5f;
    }
    /// The gun, then the bucket of that colour, by touch.
    void LoadGun(EPaintType color) {
        ASSERT_TRUE(WalkTo(gun->InteractionTarget()->Position()));
        // The gun has to be in hand before the walk to the bucket, since a bucket does not serve a
        // character without one.
        ASSERT_TRUE(FramesUntil([&] { return player->IsInState("PaintGunState"); }, 5)) << "the gauge fills";
        Tools::PaintBucketToolBench* bucket = Bucket(color);
        ASSERT_TRUE(WalkTo(bucket->InteractionTarget()->Position()));
        ASSERT_TRUE(FramesUntil([&] { return GunState()->Color() == color; }, 5));
    }
    /// Into the car, then round it with the stick held still.
    void SprayRound(int seconds) {
        // The heading is taken once and never re-aimed, unlike WalkTo: the stick must stay still
        // while the player is carried round the car.
        Engine::Vector3 d = glm::normalize(lane->GetTransform().Position() - Where(*player));
        // The spec is looked up on each pass because the car may leave. With no parked car the
        // condition stays true and the pushes run to the limit, 1800 for 30 seconds.
        for (int i = 0; i < seconds * 60 && !(ParkedSpec() && ParkedSpec()->IsDone()); ++i)
            Push({-d.x * 120, -d.z * 120});
        Release();
    }
    // The player's gun state; a test that follows the worker asks the painter for his own.
    CharacterStates::PaintGunState* GunState() const { return player->GetState<CharacterStates::PaintGunState>(); }
};

TEST_F(PaintingSampleRun, TheWorkerAlonePaintsEachCarAndSitsDownAgain) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    // Kept from here on so that later checks concern this first car, whatever is parked by then.
    PaintingCarSpec* spec = ParkedSpec();
    EXPECT_FALSE(spec->IsFullPainted());
    ASSERT_TRUE(FramesUntil([&] { return painter->IsInState("PaintGunState"); }, 10)) << "it takes the gun";
    auto* state = painter->GetState<CharacterStates::PaintGunState>();
    ASSERT_TRUE(FramesUntil([&] { return state->Color() == EPaintType::Blue; }, 10)) << "dips it in blue";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 40)) << "and sprays the car all round";
    EXPECT_FALSE(spec->IsWrongColor());
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
    // Both claims must be gone once he sits: the gun bench's and the bucket's. Serving a second
    // car below then shows that the cycle can start again.
    EXPECT_EQ(gun->Character(), nullptr);
    EXPECT_EQ(Bucket(EPaintType::Blue)->Character(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 90)) << "and the next one";
}

TEST_F(PaintingSampleRun, ThePlayerPaintsTheCarByTouchWhileTheWorkerWaits) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    PaintingCarSpec* spec = ParkedSpec();
    LoadGun(EPaintType::Blue);
    EXPECT_EQ(gun->Character(), player);
    EXPECT_EQ(painter->CurrentTarget(), painter->_idleTarget.Get()) << "the worker gives way";
    SprayRound(30);
    ASSERT_TRUE(spec->IsDone()) << "painted zones: " << spec->NbPaintedPart();
    EXPECT_FALSE(spec->IsWrongColor());
    // The car was finished by the player alone; the worker may take the gun only for the next one.
    EXPECT_FALSE(painter->IsInState("PaintGunState"));
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("PaintGunState"); }, 3)) << "the gun goes back";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return painter->IsInState("PaintGunState"); }, 30))
        << "the worker takes the next car";
}

TEST_F(PaintingSampleRun, WhenThePlayerWalksOffWithTheGunMidJobTheWorkerFinishesIt) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    PaintingCarSpec* spec = ParkedSpec();
    LoadGun(EPaintType::Blue);
    Engine::Vector3 d = glm::normalize(lane->GetTransform().Position() - Where(*player));
    // Same fixed heading as SprayRound, but it stops at the first painted zone instead of at the
    // end of the job. The limit of 600 pushes is ten seconds.
    for (int i = 0; i < 600 && spec->NbPaintedPart() < 1; ++i) Push({-d.x * 120, -d.z * 120});
    Release();
    ASSERT_GE(spec->NbPaintedPart(), 1);
    // The job has to be left partial, with 1 to 3 of the 4 zones painted. At 4 the car would be
    // done and the worker would have nothing to finish.
    ASSERT_LT(spec->NbPaintedPart(), 4);
    // Off the lane toward the camera: his gun flies back to its stand.
    ASSERT_TRUE(WalkTo({0.5f, 0, 8.5f}, 8));
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("PaintGunState"); }, 3));
    ASSERT_TRUE(FramesUntil([&] { return painter->IsInState("PaintGunState"); }, 15)) << "the worker fetches the gun";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 40)) << "and finishes the car";
    EXPECT_FALSE(spec->IsWrongColor());
}

TEST_F(PaintingSampleRun, AWrongColourDispleasesTheCustomerAndBothGoOn) {
    // Set before the sample loads. On a first visit a wrong colour still gets the happy reaction,
    // so the angry bubble checked below would not show.
    BriskTools::Core::Extensions::PrefsX::SetBool("TutoFirstTime_Painting", false);
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    PaintingCarSpec* spec = ParkedSpec();
    // The bubble hangs under the car and not under the spec, so the car is kept as well.
    Car* car = lane->CurrentCar();
    LoadGun(EPaintType::Red);
    SprayRound(30);
    ASSERT_TRUE(spec->IsDone());
    EXPECT_TRUE(spec->IsWrongColor());
    Engine::Transform* angry = car->GetTransform().Find("Bubble/Angry");
    ASSERT_TRUE(angry);
    EXPECT_TRUE(angry->GetObject().ActiveSelf());
    // Neither is stuck: the car leaves, the gun goes back, the worker paints the next one.
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    // Two records have to agree: the player's state machine has left the gun state and the bench
    // no longer names him as its user.
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("PaintGunState") && gun->Character() != player; }, 5));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 90)) << "the worker serves the next car";
}

TEST_F(PaintingSampleRun, TheFirstVisitPointsAtTheGunThenTheBucketThenTheCar) {
    Start();
    auto* tuto = rt->Scenes().FindObjectOfType<PaintingTutoSequence>();
    ASSERT_TRUE(tuto);
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    PaintingCarSpec* spec = ParkedSpec();
    // Gives the tutorial a frame with the car parked before its target is read.
    Frames(1);
    EXPECT_EQ(tuto->CurrentTarget(), gun->InteractionTarget());
    ASSERT_TRUE(WalkTo(gun->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("PaintGunState"); }, 5));
    Tools::PaintBucketToolBench* blue = Bucket(EPaintType::Blue);
    // The tutorial's target follows what is still needed: the gun, then the bucket, then the car.
    // The gesture hint starts only at the last of these, so it is checked as off here and on after
    // loading.
    EXPECT_EQ(tuto->CurrentTarget(), blue->InteractionTarget()) << "the gun in hand is passed over";
    EXPECT_FALSE(spec->_paintTutorial->IsPlaying);
    ASSERT_TRUE(WalkTo(blue->InteractionTarget()->Position()));
    ASSERT_TRUE(FramesUntil([&] { return GunState()->Color() == EPaintType::Blue; }, 5));
    EXPECT_EQ(tuto->CurrentTarget(), blue->CarTarget()) << "then the car";
    EXPECT_TRUE(spec->_paintTutorial->IsPlaying) << "the gesture hint runs round it";
    SprayRound(30);
    ASSERT_TRUE(spec->IsDone());
    ASSERT_TRUE(FramesUntil([&] { return tuto->IsDone; }, 3)) << "nothing is left to point at";
    // Finishing the job ends the first visit for the station as well as for the tutorial.
    EXPECT_FALSE(station->IsFirstTime());
}

}  // namespace
