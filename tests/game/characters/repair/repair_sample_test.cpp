// The repair sample as shipped, with the player played only through touches
// on the stick: the worker alone repairs cars asking for one, two or three
// parts, and lets a car asking for none go; the player alone takes a part
// off, bins it, fetches the new one and fits it, and a part he walks off the
// lane with goes back to its car, also while the worker works there; and the
// two share one car.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/economy/ftue/repair_tuto_sequence.h"
#include "tests/game/characters/repair/repair_sample_fixture.h"

namespace {

using namespace Garage;
constexpr int kDoor = 0, kTrunk = 1, kHood = 2;

struct RepairSampleRun : GameTests::RepairSampleFixture {
    RepairSampleRun() : RepairSampleFixture("garage-repair-sample-run") {}

    void SetUp() override {
        RepairSampleFixture::SetUp();
        Load();
    }
    /// Steers with the stick to a point on the ground and lets go there. The
    /// camera looks along world -Z: the stick's right walks toward -X, up toward -Z.
    bool WalkTo(Engine::Vector3 to, float within = 0.25f) {
        for (int i = 0; i < 60 * 8; ++i) {
            const Engine::Vector3 d = to - Where(*player);
            const Engine::Vector2 flat{d.x, d.z};
            if (glm::length(flat) <= within) {
                Release();
                return true;
            }
            Push(-glm::normalize(flat) * 120.0f);
        }
        Release();
        return false;
    }
    Engine::Vector3 ZoneSpot(RepairCarSpec& spec, int zone) const {
        return spec.RepairZones()[zone].Trigger->GetTransform().Position();
    }
    Engine::Vector3 BenchSpot(Tools::ToolBench& bench) const { return bench.InteractionTarget()->Position(); }
};

TEST_F(RepairSampleRun, TheWorkerAloneRepairsOneTwoOrThreePartsAndLetsAnIntactCarGo) {
    const int expected[] = {2, 1, 3, 0};
    for (int car = 0; car < 4; ++car) {
        ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30)) << "car " << car;
        RepairCarSpec* spec = ParkedSpec();
        EXPECT_EQ(static_cast<int>(spec->ActiveZoneIndexes().size()), expected[car]);
        EXPECT_EQ(mechanic->CarZoneIndexes(), spec->ActiveZoneIndexes()) << "it follows every requested zone";
        int thrown = 0;
        bin->OnPartThrown.Add(spec, [&thrown](CarData::ERepairType) { ++thrown; });
        ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 60)) << "car " << car;
        for (int i : spec->ActiveZoneIndexes()) {
            EXPECT_TRUE(spec->RepairZones()[i].Repaired);
            EXPECT_TRUE(spec->RepairZones()[i].GreyPart->ActiveSelf()) << "the new panel shows";
        }
        EXPECT_EQ(thrown, expected[car]) << "each broken part went in the bin";
        ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == car + 1; }, 10));
        bin->OnPartThrown.RemoveAll(spec);
    }
    ASSERT_TRUE(FramesUntil([&] { return Seated(); }, 15));
    EXPECT_TRUE(mechanic->IsInState("NoToolWorkerState"));
    EXPECT_EQ(Held(*mechanic), nullptr);
}

TEST_F(RepairSampleRun, ThePlayerAloneRepairsByTouchAndAPartHeWalksOffWithGoesBack) {
    mechanic->GetObject().SetActive(false);
    auto* tuto = rt->Scenes().FindObjectOfType<RepairTutoSequence>();
    ASSERT_TRUE(tuto);
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30));
    RepairCarSpec* spec = ParkedSpec();
    Tools::CarPartBench& doorBench = *benches[kDoor];
    Tools::CarPartBench& hoodBench = *benches[kHood];
    // The first visit guides each step of each part, in zone order.
    auto guides = [&](Engine::Transform* at) { return FramesUntil([&] { return tuto->CurrentTarget() == at; }, 1); };
    EXPECT_TRUE(guides(spec->RepairZones()[kDoor].TutoTarget.Get())) << "first the dented door";
    Engine::Shape* doorMarker = spec->RepairZones()[kDoor].TargetShape.Get();
    ASSERT_TRUE(doorMarker) << "each part has a ground marker";
    EXPECT_EQ(doorMarker->GetColor(), tuto->_interactColor) << "tinted while the guide points there";

    // The door: off the car, into the bin, the new one from its bench, fitted.
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kDoor)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) && Held(*player)->IsBroken; }, 2)) << "the gauge takes it off";
    EXPECT_TRUE(FramesUntil([&] { return spec->RepairZones()[kDoor].Part.Get() == nullptr; }, 1)) << "in his hands";
    EXPECT_TRUE(guides(bin->InteractionTarget())) << "then the bin";
    EXPECT_EQ(doorMarker->GetColor(), Engine::Color::White()) << "the door's marker back to rest";
    ASSERT_TRUE(WalkTo(BenchSpot(*bin)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) == nullptr; }, 2)) << "thrown in the bin";
    EXPECT_TRUE(guides(doorBench.InteractionTarget())) << "then the new door's bench";
    ASSERT_TRUE(WalkTo(Engine::Vector3(3.5f, 0, -1.5f)));  // round the car's tail
    ASSERT_TRUE(WalkTo(BenchSpot(doorBench)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) == doorBench.Part.Get(); }, 2)) << "the new door";
    EXPECT_TRUE(guides(&spec->RepairZones()[kDoor].Trigger->GetTransform())) << "then its spot";
    ASSERT_TRUE(WalkTo(Engine::Vector3(3.5f, 0, -1.5f)));
    ASSERT_TRUE(WalkTo(Engine::Vector3(3.5f, 0, 1.7f)));
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kDoor)));
    ASSERT_TRUE(FramesUntil([&] { return spec->RepairZones()[kDoor].Repaired; }, 2)) << "fitted";
    EXPECT_EQ(spec->RepairPartsCount(), 1);
    EXPECT_TRUE(guides(spec->RepairZones()[kHood].TutoTarget.Get())) << "then the second part";

    // The hood: taken off, then carried off the lane: it flies back to the car.
    int returned = 0;
    spec->PartReturned.Add(spec, [&returned](CarData::ERepairType type) { returned += type == CarData::Hood; });
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kHood)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) && Held(*player)->IsBroken; }, 2));
    ASSERT_TRUE(WalkTo(Engine::Vector3(-2.4f, 0, 4.6f), 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return returned == 1; }, 2)) << "it went back to its spot";
    EXPECT_EQ(Held(*player), nullptr);
    EXPECT_FALSE(spec->HasBrokenPartOnCar(kHood)) << "and counts as removed";
    EXPECT_TRUE(guides(hoodBench.InteractionTarget())) << "so the guide goes on to the new hood";
    ASSERT_TRUE(WalkTo(Engine::Vector3(-4.4f, 0, 1.8f)));
    ASSERT_TRUE(WalkTo(Engine::Vector3(-4.4f, 0, -1.4f)));
    ASSERT_TRUE(WalkTo(BenchSpot(hoodBench)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) == hoodBench.Part.Get(); }, 2));
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kHood)));
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 2));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10)) << "the car leaves";
    EXPECT_FALSE(hoodBench.CanBeUsed()) << "the benches put their parts away";
    EXPECT_TRUE(tuto->IsDone) << "the visit is over";
}

TEST_F(RepairSampleRun, ABrokenPartThePlayerWalksOffWithWhileTheWorkerWorksStillGetsItsNewOne) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30));
    RepairCarSpec* spec = ParkedSpec();
    int returned = 0;
    spec->PartReturned.Add(spec, [&returned](CarData::ERepairType type) { returned += type == CarData::Hood; });
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kHood)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) && Held(*player)->IsBroken; }, 2));
    // Off the lane with it: it flies back and counts as off, and the worker fits the new one.
    ASSERT_TRUE(WalkTo(Engine::Vector3(-2.4f, 0, 4.6f), 0.4f));
    ASSERT_TRUE(FramesUntil([&] { return returned == 1; }, 2));
    EXPECT_EQ(Held(*player), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 60)) << "no deadlock: the worker fits both parts";
    for (int i : spec->ActiveZoneIndexes()) EXPECT_TRUE(spec->RepairZones()[i].Repaired) << i;
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 60)) << "and the next one too";
}

TEST_F(RepairSampleRun, PlayerAndWorkerShareACarAndAGaugeLeftEarlyKeepsThePartOn) {
    ASSERT_TRUE(FramesUntil([&] { return ParkedSpec() != nullptr; }, 30));
    RepairCarSpec* spec = ParkedSpec();
    ASSERT_EQ(mechanic->CurrentTarget(), &spec->RepairZones()[kDoor].Trigger->GetTransform()) << "the default zone";

    // A step into the hood's zone and out again before the gauge fills.
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kHood) + Engine::Vector3(0, 0, 1.6f)));
    Push({0, -120});
    Frames(10);
    Push({0, 120});
    Frames(20);
    Release();
    Frames(40);
    EXPECT_TRUE(spec->HasBrokenPartOnCar(kHood)) << "the part stays on";
    EXPECT_FALSE(spec->RepairZones()[kHood].IsInteracting) << "and the zone is free again";

    // Then he takes the hood off and bins it while the worker does the door.
    ASSERT_TRUE(WalkTo(ZoneSpot(*spec, kHood)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) && Held(*player)->IsBroken; }, 2));
    ASSERT_TRUE(WalkTo(Engine::Vector3(-0.5f, 0, 2.4f)));
    ASSERT_TRUE(WalkTo(BenchSpot(*bin)));
    ASSERT_TRUE(FramesUntil([&] { return Held(*player) == nullptr; }, 2));
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 60)) << "no deadlock: the car is finished";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 2; }, 60)) << "and the next one too";
}

}  // namespace
