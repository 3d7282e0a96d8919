// The tire inflating sample as shipped, with the player played only through
// touches: the worker pumps a car's two tires alone; the player takes a pump
// by the stick and pumps a tire by taps while the worker takes the other;
// and the player walking off with the pump leaves the car to the worker.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/game/characters/tire_inflating/tire_inflating_sample_fixture.h"

namespace {

using namespace Garage;

struct TireInflatingSampleRun : GameTests::TireInflatingSampleFixture {
    TireInflatingSampleRun() : TireInflatingSampleFixture("garage-tire-inflating-sample-run") {}

    void SetUp() override {
        TireInflatingSampleFixture::SetUp();
        Load();
    }
    /// Walks the player into the near pump bench and waits out its gauge.
    void TakePumpA() {
        ASSERT_TRUE(WalkTo(pumpA->InteractionTarget()->Position(), 0.4f));
        ASSERT_TRUE(FramesUntil([&] { return player->IsInState("TireInflatingState"); }, 3));
        EXPECT_EQ(pumpA->Character(), player);
    }
    /// Walks the player into a wheel's trigger until the pump links him to it.
    void WalkIntoWheel(Wheel& wheel) {
        const Engine::Vector3 trigger = wheel.Trigger()->GetTransform().Position();
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (PlayerPump()->IsLinkedToACar()) return true;
                const Engine::Vector3 d = trigger - Where(*player);
                Push(glm::normalize(Engine::Vector2(-d.x, -d.z)) * 110.0f);
                return false;
            },
            4));
        Release();
        EXPECT_EQ(PlayerPump()->TireTrigger(), wheel.Trigger());
    }
};

TEST_F(TireInflatingSampleRun, TheWorkerAlonePumpsTheBackTireThenTheFrontAndSitsDownAgain) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    TireInflatingCarSpec* spec = ParkedSpec();
    EXPECT_FALSE(spec->IsBackTireInflated());
    EXPECT_FALSE(spec->IsFrontTireInflated());
    EXPECT_TRUE(spec->IsUsed());
    auto* state = pumper->TireInflatingState();
    ASSERT_TRUE(FramesUntil([&] { return state->IsLinkedToACar(); }, 12)) << "it takes a pump to a tire";
    EXPECT_EQ(state->TireTrigger(), spec->BackTire()->Trigger()) << "the back one first";
    const float start = Engine::Time::Now();
    ASSERT_TRUE(FramesUntil([&] { return spec->IsBackTireInflated(); }, 8));
    EXPECT_NEAR(Engine::Time::Now() - start, 5.0f, 0.3f) << "ten pumps, half a second each at level 1";
    EXPECT_FALSE(spec->IsDone());
    ASSERT_TRUE(FramesUntil([&] { return state->IsLinkedToACar(); }, 5)) << "then it walks to the front one";
    EXPECT_EQ(state->TireTrigger(), spec->FrontTire()->Trigger());
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 8));
    EXPECT_TRUE(station->CheckCar(*spec->GetCar()));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
    EXPECT_TRUE(pumper->IsInState("NoToolWorkerState"));
    EXPECT_EQ(pumpA->Character(), nullptr);
    EXPECT_EQ(pumpB->Character(), nullptr);
}

TEST_F(TireInflatingSampleRun, ThePlayerPumpsOneTireByTapsWhileTheWorkerPumpsTheOther) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    TireInflatingCarSpec* spec = ParkedSpec();
    TakePumpA();
    ASSERT_TRUE(FramesUntil([&] { return pumpB->Character() == pumper; }, 6)) << "the worker takes the other pump";

    WalkIntoWheel(*spec->BackTire());
    const Engine::Vector3 trigger = spec->BackTire()->Trigger()->GetTransform().Position();
    EXPECT_NEAR(glm::distance(Where(*player), trigger + Engine::Vector3(0, 0, 0.8f)), 0, 0.05f)
        << "he stands behind the wheel, facing it";
    // The stick no longer moves him while he pumps; the finger on it was his first pump.
    Push({110, 0});
    Frames(20);
    Release();
    EXPECT_NEAR(glm::distance(Where(*player), trigger + Engine::Vector3(0, 0, 0.8f)), 0, 0.05f);

    auto* state = pumper->TireInflatingState();
    ASSERT_TRUE(FramesUntil([&] { return state->IsLinkedToACar(); }, 8));
    EXPECT_EQ(state->TireTrigger(), spec->FrontTire()->Trigger()) << "the worker took the other tire";

    const float flat = spec->BackTire()->GetTransform().LocalScale().x;
    EXPECT_EQ(player->CurrentSpamTouch().Counter, 1);
    for (int i = 0; i < 8; ++i) Tap();
    EXPECT_FALSE(spec->IsBackTireInflated());
    Frames(20);
    EXPECT_GT(spec->BackTire()->GetTransform().LocalScale().x, flat) << "each tap swells the tire";
    Tap();
    EXPECT_TRUE(spec->IsBackTireInflated()) << "the tenth tap fills it";
    EXPECT_FALSE(PlayerPump()->IsLinkedToACar());
    EXPECT_EQ(spec->BackTire()->GetTransform().LocalScale().x, 1);

    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 8)) << "the worker fills the front one";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    // Neither is stuck: the pumps go back, the worker sits, the player walks.
    ASSERT_TRUE(FramesUntil([&] { return pumpA->Character() == nullptr && pumpB->Character() == nullptr; }, 5));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 15));
    const Engine::Vector3 before = Where(*player);
    Push({0, -110});
    Frames(30);
    Release();
    EXPECT_GT(glm::distance(Where(*player), before), 1);
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 60)) << "the next car is served too";
}

TEST_F(TireInflatingSampleRun, WhenThePlayerWalksOffWithThePumpTheWorkerFinishesTheCar) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    TireInflatingCarSpec* spec = ParkedSpec();
    TakePumpA();
    WalkIntoWheel(*spec->BackTire());
    for (int i = 0; i < 10; ++i) Tap();
    ASSERT_TRUE(spec->IsBackTireInflated());

    // Off the lane with the pump in hand, halfway to the front tire's job.
    ASSERT_TRUE(WalkTo({9.5f, 0, 4.5f}, 0.5f));
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("TireInflatingState"); }, 2)) << "the pump goes back";
    EXPECT_EQ(pumper->WatchedPlayer(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return pumpA->Character() == nullptr; }, 3)) << "and is free again";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 20)) << "the worker pumps what is left";
    EXPECT_TRUE(spec->IsFrontTireInflated());
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
}

}  // namespace
