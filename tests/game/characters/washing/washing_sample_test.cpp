// The washing sample as shipped, with the player played only through
// touches on the stick: the worker washes a car alone; the player takes the
// sponge first and the worker rinses behind him; a player who walks off the
// lane mid-wash leaves the car to the worker; and after each car both are
// free to go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/washing_worker_controller.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/game_types.h"
#include "tests/game/characters/washing/washing_sample_fixture.h"

namespace {

using namespace Garage;

struct WashingSampleRun : GameTests::WashingSampleFixture {
    WashingSampleRun() : WashingSampleFixture("garage-washing-sample-run") {}

    void SetUp() override {
        WashingSampleFixture::SetUp();
        Load();
    }
};

TEST_F(WashingSampleRun, TheWorkerAloneWashesEachCarCleanAndSitsDownAgain) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    WashingCarSpec* spec = ParkedSpec();
    EXPECT_TRUE(spec->ThereIsDirt());
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("SpongeState"); }, 10)) << "it goes for the sponge first";
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("WaterJetState"); }, 40)) << "then the jet";
    EXPECT_FALSE(spec->ThereIsDirt());
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 40));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 10));
    EXPECT_TRUE(washer->IsInState("NoToolWorkerState"));
    EXPECT_EQ(sponge->Character(), nullptr);
    EXPECT_EQ(jet->Character(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 90)) << "and the next one";
}

TEST_F(WashingSampleRun, WhenThePlayerTakesTheSpongeTheWorkerRinsesWhatHeSoaps) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    WashingCarSpec* spec = ParkedSpec();
    ASSERT_TRUE(FramesUntil([&] { return washer->CurrentTarget() == sponge->InteractionTarget(); }, 1));

    // Run left along the benches into the sponge's volume and stand for the gauge.
    Push({120, 0});
    ASSERT_TRUE(FramesUntil([&] { return sponge->Character() == player; }, 5)) << "he claims it before the worker";
    EXPECT_EQ(washer->CurrentTarget(), jet->InteractionTarget()) << "the worker turns to the jet";
    FramesUntil([&] { return Where(*player).x < -2.0f; }, 2);
    Release();
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("SpongeState"); }, 3));
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("WaterJetState"); }, 10));

    // Down to the car and round it while the stick is held.
    Push({0, -120});
    auto* state = player->GetState<CharacterStates::SpongeState>();
    ASSERT_TRUE(FramesUntil([&] { return state->IsLinkedToCar(); }, 5));
    ASSERT_TRUE(FramesUntil([&] { return !spec->ThereIsDirt(); }, 30)) << "he soaps every zone";
    EXPECT_TRUE(washer->IsInState("WaterJetState")) << "the worker kept the jet";
    Frames(60);
    Release();
    EXPECT_FALSE(player->IsInState("SpongeState")) << "the sponge went back once the dirt was gone";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 40)) << "the worker rinses it all";
    EXPECT_EQ(jet->Character(), washer);
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));

    // Neither is stuck: the worker sits, then washes the next car; the player walks.
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 15));
    const Engine::Vector3 before = Where(*player);
    Push({0, 120});
    Frames(30);
    Release();
    EXPECT_GT(glm::distance(Where(*player), before), 1);
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 90));
}

TEST_F(WashingSampleRun, WalkingOffTheLaneWithTheSpongeMidWashLeavesTheCarToTheWorker) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    WashingCarSpec* spec = ParkedSpec();
    Push({120, 0});
    ASSERT_TRUE(FramesUntil([&] { return Where(*player).x < -2.0f; }, 3));
    Release();
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("SpongeState"); }, 3));

    // Some of the car soaped, then straight out from its walk and off the lane.
    Push({0, -120});
    ASSERT_TRUE(FramesUntil([&] { return spec->ThereIsSoap(); }, 5));
    const Engine::Spline& walk = *spec->GetCar()->PlayerSpline();
    const Engine::Vector3 along = glm::normalize(walk.TangentAtDistance(walk.NearestDistance(Where(*player))));
    const Engine::Vector3 away = glm::cross(Engine::Vector3(0, 1, 0), along);
    Push({-away.x * 120, -away.z * 120});
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("SpongeState"); }, 4)) << "the sponge goes back";
    Release();
    EXPECT_TRUE(spec->ThereIsDirt()) << "he left mid-wash";
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("SpongeState"); }, 10)) << "the worker takes it";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 60)) << "and washes the car to the end";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 90)) << "and the next one";
}

TEST_F(WashingSampleRun, BringingTheSpongeBackHandsItToTheWorker) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    Push({120, 0});
    ASSERT_TRUE(FramesUntil([&] { return Where(*player).x < -2.0f; }, 3));
    Release();
    ASSERT_TRUE(FramesUntil([&] { return player->IsInState("SpongeState"); }, 3));
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("WaterJetState"); }, 10));

    // A step toward the car and back onto the bench gives the sponge back.
    Push({0, -120});
    ASSERT_TRUE(FramesUntil([&] { return Where(*player).z > -3.4f; }, 2));
    Push({0, 120});
    ASSERT_TRUE(FramesUntil([&] { return Where(*player).z < -4.6f; }, 2));
    Release();
    ASSERT_TRUE(FramesUntil([&] { return !player->IsInState("SpongeState"); }, 3));
    EXPECT_TRUE(washer->IsInState("WaterJetState")) << "it keeps the jet for half a second";
    ASSERT_TRUE(FramesUntil([&] { return washer->IsInState("SpongeState"); }, 8)) << "then swaps it for the sponge";
    ASSERT_TRUE(FramesUntil([&] { return jet->Character() == nullptr; }, 2)) << "the jet went back to its bench";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 90)) << "and it washes the car alone";

    // Switched off, the worker hears none of its benches any more.
    const size_t enter = sponge->EnterTriggerEvent.Count(), exit = sponge->ExitTriggerEvent.Count();
    washer->SetEnabled(false);
    EXPECT_EQ(sponge->EnterTriggerEvent.Count(), enter - 1);
    EXPECT_EQ(sponge->ExitTriggerEvent.Count(), exit - 1);
}

TEST_F(WashingSampleRun, ThePlayersClaimsAndLeavesMoveTheWorkerBetweenJetSeatAndSponge) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 20));
    Frames(1);
    ASSERT_EQ(washer->CurrentTarget(), sponge->InteractionTarget());
    // Heard as the benches raise them, before the player's gauge ends.
    washer->_defaultIndex = 1;
    washer->OnCharacterTriggeredEnterTool(*player, *sponge);
    EXPECT_EQ(washer->CurrentTarget(), sponge->InteractionTarget()) << "any other index keeps its plan";
    washer->OnCharacterTriggeredEnterTool(*player, *jet);
    EXPECT_EQ(washer->CurrentTarget(), sponge->InteractionTarget()) << "a jet claim leaves other plans";
    washer->_defaultIndex = 0;
    washer->OnCharacterTriggeredEnterTool(*washer, *sponge);
    EXPECT_EQ(washer->CurrentTarget(), sponge->InteractionTarget()) << "only the player's claims count";
    washer->OnCharacterTriggeredEnterTool(*player, *sponge);
    EXPECT_EQ(washer->CurrentTarget(), jet->InteractionTarget()) << "the sponge is his: to the jet";
    washer->OnCharacterTriggeredEnterTool(*player, *jet);
    EXPECT_EQ(washer->CurrentTarget(), washer->_idleTarget.Get()) << "the jet too: it gives way";
    // He walks off the free sponge while the car is dirty: the worker goes for it.
    washer->OnCharacterTriggeredExitTool(*player, *sponge);
    EXPECT_EQ(washer->CurrentTarget(), sponge->InteractionTarget());
}

}  // namespace
