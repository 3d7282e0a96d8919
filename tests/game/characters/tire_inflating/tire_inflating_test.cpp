// The tire inflating lane of its sample, with the worker's planning left
// to the test: the wheels a car offers, one pumper to a wheel, each tire
// filled once, a car with nothing to pump, the pump benches' rules and the
// pump's handle.
#include <gtest/gtest.h>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "tests/game/characters/tire_inflating/tire_inflating_sample_fixture.h"

namespace {

using namespace Garage;

/// Counts a car's data updates, as a station hears them.
class TireUpdateCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TireUpdateCounter>& type) {
        type.Name("Test.TireUpdateCounter").Base<Engine::Component>();
    }
    void Follow(Car& car) { car.AddDataUpdatedListener(this, &TireUpdateCounter::OnUpdated); }
    void OnUpdated(Car&) { ++count; }
    int count = 0;
};

struct TireInflatingLane : GameTests::TireInflatingSampleFixture {
    TireInflatingLane() : TireInflatingSampleFixture("garage-tire-inflating-sample") {}

    Car* car = nullptr;
    TireInflatingCarSpec* spec = nullptr;
    TireUpdateCounter* updates = nullptr;

    void SetUp() override {
        TireInflatingSampleFixture::SetUp();
        // The type is registered before AddComponent creates one. The counter is then attached
        // while the car is still driving in, so it also hears an update sent at the moment of
        // parking.
        Engine::TypeRegistry::Register<TireUpdateCounter>();
        Load();
        car = sample->CurrentCar();
        ASSERT_TRUE(car);
        spec = car->TryGetCarSpec<TireInflatingCarSpec>();
        ASSERT_TRUE(spec);
        updates = &car->GetObject().AddComponent<TireUpdateCounter>();
        updates->Follow(*car);
    }
    /// The worker is left to the test and the sample brings no further car.
    void Park() {
        // The car has to arrive first, since the next lines switch off the sample and empty the
        // worker's bench list. UpdateCurrentTarget then makes the worker plan again with no bench
        // to go to.
        ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
        sample->GetObject().SetActive(false);
        pumper->_toolBenches.clear();
        pumper->UpdateCurrentTarget();
        Frames(1);
    }
    /// Hands a character a bench's pump, as the bench does.
    void GivePump(CharacterController& c, Tools::ToolBench& bench) {
        c.SwitchTool(&bench);
        // The change of state is not immediate: two frames pass before it is asserted.
        Frames(2);
        ASSERT_TRUE(c.IsInState("TireInflatingState"));
    }
    Engine::Collider& BodyOf(CharacterController& c) const { return *c.GetComponent<Engine::Collider>(); }
    bool Shown(Wheel* w) const {
        return w->Trigger()->GetObject().ActiveSelf() && w->Shape()->GetObject().ActiveSelf();
    }
};

// The wheels stay hidden while the car drives in and show only once it has parked. While both are
// flat, each wheel names the other as the next one to pump.
TEST_F(TireInflatingLane, ACarOffersItsFlatWheelsOnlyAtTheTireStation) {
    EXPECT_FALSE(Shown(spec->BackTire()));
    EXPECT_EQ(spec->BackTire()->GetTransform().LocalScale().x, spec->BackTire()->_tireMinSize)
        << "a flat tire is small";
    EXPECT_EQ(spec->BackTire()->_skinMeshes[0]->GetBlendShapeWeight(0), 100) << "and squashed";
    Engine::Transform& body = car->BodyMeshRenderer()->GetTransform();
    EXPECT_NEAR(body.LocalPosition().y, -0.1f, 1e-4f) << "the car sits low";
    Park();
    EXPECT_TRUE(Shown(spec->BackTire()));
    EXPECT_TRUE(Shown(spec->FrontTire()));
    EXPECT_EQ(spec->TargetPosition(), spec->BackTireShape());
    EXPECT_EQ(spec->TryGetOtherTire(spec->BackTire()->Trigger()), spec->FrontTireShape());
    EXPECT_EQ(spec->TryGetOtherTire(spec->FrontTire()->Trigger()), spec->BackTireShape());
    EXPECT_FALSE(station->CheckCar(*car));
}

TEST_F(TireInflatingLane, OnePumperToAWheelAndEachTireIsFilledOnce) {
    Park();
    // Not holding the pump, the worker's pumping does nothing and never calls back.
    int calls = 0;
    // Both callbacks raise the same counter, so either a progress call or an end call would be
    // noticed.
    pumper->StartSpamTouchInteraction(
        spec->BackTire()->Trigger(),
        Engine::Callback<TriggerEvent*, float>::Bind(pumper, [&](TriggerEvent*, float) { ++calls; }),
        Engine::Callback<TriggerEvent*>::Bind(pumper, [&](TriggerEvent*) { ++calls; }));
    spec->OnCharacterEnter(BodyOf(*pumper), *spec->BackTire()->Trigger());
    // Long enough to matter: at level 1 a pump takes half a second, so 60 frames would hold about
    // two of them if the worker were really pumping.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(spec->PumpingCharacter(spec->BackTire()->Trigger()), nullptr);

    GivePump(*pumper, *pumpB);
    GivePump(*player, *pumpA);
    spec->OnCharacterEnter(BodyOf(*pumper), *spec->BackTire()->Trigger());
    EXPECT_EQ(spec->PumpingCharacter(spec->BackTire()->Trigger()), pumper);
    spec->OnCharacterEnter(BodyOf(*player), *spec->BackTire()->Trigger());
    EXPECT_EQ(spec->PumpingCharacter(spec->BackTire()->Trigger()), pumper) << "the second one does not take over";
    EXPECT_FALSE(PlayerPump()->IsLinkedToACar());

    // Ten pumps of half a second take 5 seconds, which leaves one to spare.
    ASSERT_TRUE(FramesUntil([&] { return spec->IsBackTireInflated(); }, 6));
    EXPECT_EQ(updates->count, 1) << "one progress report";
    EXPECT_FALSE(spec->IsDone());
    EXPECT_FALSE(pumper->TireInflatingState()->IsLinkedToACar()) << "its own pumper lets go";
    EXPECT_EQ(spec->BackTire()->GetTransform().LocalScale().x, 1);
    // Both late calls must be ignored. A second end would raise the count to 2, and the half-way
    // progress would shrink a tire that already stands at full scale.
    spec->OnFillTireEnded(spec->BackTire()->Trigger());
    spec->OnFillTireUpdate(spec->BackTire()->Trigger(), 0.5f);
    EXPECT_EQ(updates->count, 1) << "a full tire ends nothing again";
    EXPECT_EQ(spec->BackTire()->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(spec->TargetPosition(), spec->FrontTireShape());
    // Asked from the front wheel, the other one is the back, which is full by now, so there is
    // nothing left to offer.
    EXPECT_EQ(spec->TryGetOtherTire(spec->FrontTire()->Trigger()), nullptr);

    // The player pumps the front by taps; the tenth fills it and the car is done once.
    spec->OnCharacterEnter(BodyOf(*player), *spec->FrontTire()->Trigger());
    ASSERT_TRUE(PlayerPump()->IsLinkedToACar());
    // All ten taps are needed because the handler was called directly. In the sample run he
    // arrives by stick, that touch already counts as one pump, and nine taps are enough.
    for (int i = 0; i < 10; ++i) Tap();
    EXPECT_TRUE(spec->IsDone());
    EXPECT_FALSE(spec->IsUsed());
    EXPECT_EQ(updates->count, 2);
    EXPECT_TRUE(station->CheckCar(*car));
    spec->OnFillTireEnded(spec->FrontTire()->Trigger());
    EXPECT_EQ(updates->count, 2) << "the car cannot finish twice";
    // The body takes a few frames to rise from its low position of -0.1 to 0.1, so it is not
    // checked at once.
    Frames(12);
    EXPECT_NEAR(car->BodyMeshRenderer()->GetTransform().LocalPosition().y, 0.1f, 1e-4f) << "it sits up";
}

// Park() is not used because it would switch off the sample, and this test has to see the car
// leave. The count of 1 covers both setters and the parking together, so being done is reported
// once and not once per tire.
TEST_F(TireInflatingLane, ACarWithNothingToPumpIsDoneAsSoonAsItParks) {
    spec->SetIsBackTireInflated(true);
    spec->SetIsFrontTireInflated(true);
    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    EXPECT_TRUE(spec->IsDone());
    EXPECT_FALSE(spec->IsUsed());
    EXPECT_EQ(updates->count, 1);
    EXPECT_FALSE(Shown(spec->BackTire()));
    ASSERT_TRUE(FramesUntil([&] { return !lane->CarIsParked; }, 5)) << "it leaves instead of blocking the lane";
}

TEST_F(TireInflatingLane, APumpBenchLendsItsPumpWhileATireIsFlat) {
    Park();
    struct Case {
        const char* name;
        bool withCar, backFull, frontFull, usable;
    };
    // Only a car with both tires full closes the bench; an empty lane leaves it usable. Each row
    // sets everything it depends on, so no row relies on the one before it.
    for (const Case& c : {Case{"empty lane", false, false, false, true}, Case{"two flat", true, false, false, true},
                          Case{"front flat", true, true, false, true}, Case{"both full", true, true, true, false}}) {
        pumpA->SetCar(c.withCar ? car : nullptr);
        spec->SetIsBackTireInflated(c.backFull);
        spec->SetIsFrontTireInflated(c.frontFull);
        EXPECT_EQ(pumpA->IsUsable(), c.usable) << c.name;
        EXPECT_EQ(pumpA->IsUsable(*player), c.usable) << c.name;
        EXPECT_EQ(pumpA->IsUsable(*pumper), c.usable) << c.name;
    }
    // The last row left both tires full, so a flat front one is set up again. With the back full,
    // the bench must point at the front.
    pumpA->SetCar(car);
    spec->SetIsBackTireInflated(true);
    spec->SetIsFrontTireInflated(false);
    EXPECT_EQ(pumpA->CarTargetShape(), spec->FrontTire()->Shape());
    EXPECT_EQ(pumpA->CarTarget(), spec->FrontTireShape());
}

TEST_F(TireInflatingLane, EachPumpStrokesTheHandleAndLeavesItRaised) {
    // The handle is tested without the worker or a parked car: the tool is taken from the player's
    // own pump state and stroked by calling OnPump directly.
    Tools::TireInflatingTool* tool = PlayerPump()->Tool();
    ASSERT_TRUE(tool && tool->_topPart);
    const float rest = tool->_topPart->LocalPosition().y;
    for (int i = 0; i < 10; ++i) {
        PlayerPump()->OnPump();
        // A new stroke comes every three frames, so it can start before the last one has ended.
        // The handle must still be below its top each time, and the 20 frames after the loop let
        // the final stroke finish.
        Frames(3);
        EXPECT_LT(tool->_topPart->LocalPosition().y, tool->_topPartMaxPosition) << "pushed down mid-stroke";
    }
    Frames(20);
    EXPECT_NEAR(tool->_topPart->LocalPosition().y, tool->_topPartMaxPosition, 1e-4f);
    // The handle starts lower than where the strokes leave it, so its end position is the raised
    // one and not a return to rest.
    EXPECT_LT(rest, tool->_topPartMaxPosition);
}

}  // namespace
