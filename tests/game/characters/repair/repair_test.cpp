// The repair lane as shipped in its sample, one call at a time: what each
// request shows on a car, the zones' rules for taking off and fitting parts,
// the worker's pace and first choices, and the bin's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "game/characters/states/no_tool_state.h"
#include "tests/game/characters/repair/repair_sample_fixture.h"

namespace {

using namespace Garage;
constexpr int kDoor = 0, kTrunk = 1, kHood = 2;

struct RepairLane : GameTests::RepairSampleFixture {
    RepairLane() : RepairSampleFixture("garage-repair-lane") {}

    RepairCarSpec* spec = nullptr;

    void SetUp() override {
        RepairSampleFixture::SetUp();
        Load();
    }
    /// Waits for the first car (a door and the hood) with the worker away.
    void ParkWithoutWorker() {
        mechanic->GetObject().SetActive(false);
        ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30));
        spec = ParkedSpec();
        Frames(2);
    }
    Engine::Collider& Body(CharacterController& c) const { return *c.GetComponent<Engine::Collider>(); }
    TriggerEvent& Zone(int i) const { return *spec->RepairZones()[i].Trigger; }
    void Enter(CharacterController& c, int zone) { spec->OnRepairZoneTriggerEnter(Body(c), Zone(zone)); }
    /// Hands a bench's new part to the player, as the bench does.
    void GivePart(Tools::CarPartBench& bench) {
        Tools::CarPart* part = bench.Part.Get();
        part->OnPick();
        player->SwitchCarPart(part);
        player->RepairState()->SetCarPart(part);
        Frames(2);
    }
    float Seconds(float s) {
        Frames(static_cast<int>(s * 60 + 0.5f));
        return s;
    }
};

TEST_F(RepairLane, EachRequestShowsItsBrokenPartsAndACarAskingNoneIsDoneWhenItParks) {
    Car* first = sample->CurrentCar();
    ASSERT_TRUE(first);
    // Requests in the sample's order, with the zones each one asks for.
    const std::vector<std::vector<int>> asked = {{kDoor, kHood}, {kTrunk}, {kDoor, kTrunk, kHood}, {}};
    ASSERT_EQ(sample->_requests.size(), asked.size());
    for (size_t r = 0; r < asked.size(); ++r) {
        Engine::SceneObject& copy = Engine::Instantiate(first->GetObject(), nullptr);
        Car& car = *copy.GetComponent<Car>();
        car.SetData(*sample->_requests[r]);
        RepairCarSpec& s = *car.TryGetCarSpec<RepairCarSpec>();
        EXPECT_EQ(s.ActiveZoneIndexes(), asked[r]) << "request " << r;
        EXPECT_EQ(s.RepairPartsCount(), static_cast<int>(asked[r].size()));
        for (int i = 0; i < 3; ++i) {
            const bool broken = std::find(asked[r].begin(), asked[r].end(), i) != asked[r].end();
            const auto& zone = s.RepairZones()[i];
            EXPECT_EQ(zone.BrokenPart->ActiveSelf(), broken) << r << "/" << i;
            EXPECT_EQ(zone.HealthyPart->ActiveSelf(), !broken) << r << "/" << i;
            EXPECT_FALSE(zone.Trigger->GetObject().ActiveSelf()) << "hidden until it parks";
        }
        s.OnCarParked(*lane);
        for (int i = 0; i < 3; ++i) {
            const bool broken = std::find(asked[r].begin(), asked[r].end(), i) != asked[r].end();
            EXPECT_EQ(s.RepairZones()[i].Trigger->GetObject().ActiveSelf(), broken) << r << "/" << i;
            EXPECT_EQ(s.RepairZones()[i].PartMissingFX->GetObject().ActiveSelf(), broken) << r << "/" << i;
        }
        EXPECT_EQ(s.IsDone(), asked[r].empty()) << "only a car with nothing broken is done at once";
        copy.Destroy();
        Frames(1);
    }
}

TEST_F(RepairLane, APartComesOffEmptyHandsOnlyAndOnlyItsOwnKindFitsBack) {
    ASSERT_NO_FATAL_FAILURE(ParkWithoutWorker());
    // Leaving before the gauge fills keeps the part on and frees the zone.
    Enter(*player, kDoor);
    EXPECT_TRUE(spec->RepairZones()[kDoor].IsInteracting);
    Seconds(0.3f);
    spec->OnRepairZoneTriggerExit(Body(*player), Zone(kDoor));
    Seconds(0.6f);
    EXPECT_TRUE(spec->HasBrokenPartOnCar(kDoor));
    EXPECT_FALSE(spec->RepairZones()[kDoor].IsInteracting);
    EXPECT_EQ(Held(*player), nullptr);

    // Staying the whole 0.55 s takes it off.
    int removed = 0;
    spec->PartRemoved.Add(spec, [&removed](CarData::ERepairType) { ++removed; });
    Enter(*player, kDoor);
    Seconds(0.5f);
    EXPECT_EQ(Held(*player), nullptr) << "not before 0.55 s";
    Seconds(0.3f);
    ASSERT_NE(Held(*player), nullptr);
    EXPECT_TRUE(Held(*player)->IsBroken);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(spec->RepairZones()[kDoor].Part.Get(), nullptr);

    // With a broken part in hand, every other zone refuses.
    Enter(*player, kHood);
    Seconds(0.8f);
    EXPECT_TRUE(spec->HasBrokenPartOnCar(kHood));
    EXPECT_EQ(removed, 1);

    // Binned; then a new hood is refused at the door, a new door fits in 0.45 s.
    bin->UseBin(*player);
    Frames(2);
    EXPECT_EQ(Held(*player), nullptr);
    GivePart(*benches[kHood]);
    Enter(*player, kDoor);
    Seconds(0.6f);
    EXPECT_FALSE(spec->RepairZones()[kDoor].Repaired) << "a hood does not fit the door's spot";
    player->SwitchTool(nullptr);
    benches[kHood]->Part->ReturnToInitialPosition(false);
    Frames(2);
    GivePart(*benches[kDoor]);
    Enter(*player, kDoor);
    Seconds(0.4f);
    EXPECT_FALSE(spec->RepairZones()[kDoor].Repaired);
    Seconds(0.1f);
    EXPECT_TRUE(spec->RepairZones()[kDoor].Repaired);
    EXPECT_TRUE(spec->RepairZones()[kDoor].GreyPart->ActiveSelf());
    EXPECT_FALSE(Zone(kDoor).GetObject().ActiveSelf()) << "the spot's volume goes";
    EXPECT_TRUE(benches[kDoor]->Part->IsFixed);
    EXPECT_EQ(spec->RepairPartsCount(), 1);
    EXPECT_FALSE(spec->IsDone());
}

TEST_F(RepairLane, TheWorkerWorksTwiceAsFastAndOpensTheZoneItIsToldFirst) {
    mechanic->_defaultPartToRepair = 1;
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30));
    spec = ParkedSpec();
    Frames(2);
    EXPECT_EQ(mechanic->CurrentTarget(), &Zone(kHood).GetTransform()) << "the second requested zone";
    EXPECT_EQ(mechanic->CurrentObjectiveType, CarData::Hood);

    // The player starts on the hood: the worker turns to the door.
    Enter(*player, kHood);
    EXPECT_EQ(mechanic->CurrentTarget(), &Zone(kDoor).GetTransform());
    EXPECT_EQ(mechanic->CurrentObjectiveType, CarData::Door);
    // Nor can it start on the part the player is removing.
    mechanic->CurrentObjectiveType = CarData::Hood;
    Enter(*mechanic, kHood);
    Seconds(0.4f);
    EXPECT_EQ(Held(*mechanic), nullptr);
    Seconds(0.3f);
    ASSERT_NE(Held(*player), nullptr) << "the player's removal completes";

    // The door comes off in 0.275 s for the worker.
    mechanic->CurrentObjectiveType = CarData::Door;
    Enter(*mechanic, kDoor);
    Seconds(0.25f);
    EXPECT_EQ(Held(*mechanic), nullptr);
    Seconds(0.05f);
    EXPECT_NE(Held(*mechanic), nullptr);
}

TEST_F(RepairLane, AWorkerWaitingWithTheNewPartFitsItOnceThePlayerHasTakenTheBrokenOneOff) {
    ASSERT_NO_FATAL_FAILURE(ParkWithoutWorker());
    mechanic->GetObject().SetActive(true);
    Frames(2);
    Tools::CarPart* door = benches[kDoor]->Part.Get();
    door->OnPick();
    mechanic->SwitchCarPart(door);
    mechanic->RepairState()->SetCarPart(door);
    mechanic->CurrentObjectiveType = CarData::Door;
    Frames(2);

    // He walks in while the player is taking the broken door off: refused.
    Enter(*player, kDoor);
    Enter(*mechanic, kDoor);
    spec->OnRepairZoneTriggerStay(Body(*mechanic), Zone(kDoor));
    Seconds(0.4f);
    EXPECT_FALSE(spec->RepairZones()[kDoor].Repaired);
    Seconds(0.3f);
    ASSERT_NE(Held(*player), nullptr);
    EXPECT_TRUE(Held(*player)->IsBroken);

    // He never enters again, but staying on with the part fits it, once.
    int fixed = 0;
    spec->PartFixed.Add(spec, [&fixed](CarData::ERepairType) { ++fixed; });
    for (int i = 0; i < 10; ++i) {
        spec->OnRepairZoneTriggerStay(Body(*mechanic), Zone(kDoor));
        Frames(1);
    }
    Seconds(0.3f);
    EXPECT_TRUE(spec->RepairZones()[kDoor].Repaired);
    EXPECT_EQ(fixed, 1);
    EXPECT_EQ(Held(*mechanic), nullptr);
    EXPECT_TRUE(door->IsFixed);
}

TEST_F(RepairLane, SomeoneElseLeavingAZoneEndsNeitherThePlayersRemovalNorHisFitting) {
    ASSERT_NO_FATAL_FAILURE(ParkWithoutWorker());
    mechanic->GetObject().SetActive(true);
    Frames(2);
    // The worker walks through the door's zone while the player takes the door off.
    Enter(*player, kDoor);
    spec->OnRepairZoneTriggerExit(Body(*mechanic), Zone(kDoor));
    EXPECT_TRUE(spec->RepairZones()[kDoor].IsInteracting) << "the player is still at it";
    mechanic->CurrentObjectiveType = CarData::Door;
    Enter(*mechanic, kDoor);
    Seconds(0.4f);
    EXPECT_EQ(Held(*mechanic), nullptr) << "so the worker may not start on it";
    Seconds(0.3f);
    ASSERT_NE(Held(*player), nullptr);
    EXPECT_TRUE(Held(*player)->IsBroken);

    // Binned, the new door fetched, and fitting: the worker walking out again
    // does not start the player's 0.45 s over.
    bin->UseBin(*player);
    Frames(2);
    GivePart(*benches[kDoor]);
    Enter(*player, kDoor);
    Seconds(0.3f);
    spec->OnRepairZoneTriggerExit(Body(*mechanic), Zone(kDoor));
    spec->OnRepairZoneTriggerStay(Body(*player), Zone(kDoor));
    Seconds(0.2f);
    EXPECT_TRUE(spec->RepairZones()[kDoor].Repaired);
}

TEST_F(RepairLane, TheBinTakesCarriedPartsOnlyAndANewOneGoesBackToItsBench) {
    ASSERT_NO_FATAL_FAILURE(ParkWithoutWorker());
    EXPECT_FALSE(bin->CheckIfIsInteractible(*player)) << "empty hands";
    Tools::CarPartBench& trunk = *benches[kTrunk];
    GivePart(trunk);
    EXPECT_TRUE(bin->CheckIfIsInteractible(*player)) << "the player may bin a new part";
    CarData::ERepairType thrown = CarData::Door;
    int count = 0;
    bin->OnPartThrown.Add(spec, [&](CarData::ERepairType type) {
        thrown = type;
        ++count;
    });
    bin->UseBin(*player);
    Frames(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(thrown, CarData::Trunk);
    EXPECT_EQ(Held(*player), nullptr);
    EXPECT_EQ(trunk.Part->GetTransform().Parent(), trunk.Part->InitialParent()) << "back on its bench";
    EXPECT_TRUE(trunk.Part->GetObject().ActiveSelf());

    // A worker with a new part in hand is turned away.
    mechanic->GetObject().SetActive(true);
    Frames(2);
    Tools::CarPart* part = trunk.Part.Get();
    mechanic->SwitchCarPart(part);
    mechanic->RepairState()->SetCarPart(part);
    Frames(2);
    EXPECT_FALSE(bin->CheckIfIsInteractible(*mechanic));
    EXPECT_FALSE(bin->IsUsable(*mechanic));
}

}  // namespace
