// The painting lane as shipped in its sample, with the worker's planning
// left to the test where a rule is tried one call at a time: which contacts
// paint a zone, the last coat deciding the reaction, the first-time
// leniencies, a car that asks for nothing, the buckets' claims and the gun.
#include <gtest/gtest.h>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/flow/cars/car.h"
#include "tests/game/characters/painting/painting_sample_fixture.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace {

using namespace Garage;
using EPaintType = CarData::EPaintType;
namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

/// Counts a car's data updates, as a station hears them.
class PaintUpdateCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PaintUpdateCounter>& type) {
        type.Name("Test.PaintUpdateCounter").Base<Engine::Component>();
    }
    // Subscribes this component to one car. The test adds it to that same car's object, so
    // listener and car belong together.
    void Follow(Car& car) { car.AddDataUpdatedListener(this, &PaintUpdateCounter::OnUpdated); }
    void OnUpdated(Car&) { ++count; }
    int count = 0;
};

// Sets up one car and lets a test call the painting rules directly. The usual order is LoadLane,
// then TakeOver, then TakeGun or Armed; contacts are then reported to the spec by hand, so no one
// has to walk round the car.
struct PaintingLane : GameTests::PaintingSampleFixture {
    PaintingLane() : PaintingSampleFixture("garage-painting-sample") {}

    Car* car = nullptr;
    PaintingCarSpec* spec = nullptr;

    void SetUp() override {
        PaintingSampleFixture::SetUp();
        // Done on every SetUp, so it also holds for tests that restart the fixture for each case.
        Engine::TypeRegistry::Register<PaintUpdateCounter>();
    }
    void LoadLane() {
        Load();
        // Taken from the sample and not from the lane, because the car is still driving in at this
        // point and ParkedSpec is about a parked one.
        car = sample->CurrentCar();
        ASSERT_TRUE(car);
        spec = car->TryGetCarSpec<PaintingCarSpec>();
        ASSERT_TRUE(spec);
    }
    /// The worker is left to the test: it heads for its seat, and the sample
    /// brings no further car.
    void TakeOver() {
        ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
        sample->GetObject().SetActive(false);
        // With the list and the main bench both cleared, the planner has no bench to choose, and
        // planning again at once replaces a target already picked. Otherwise the worker could
        // fetch the gun himself in the middle of a test's direct calls.
        painter->_toolBenches.clear();
        painter->_mainToolBench = nullptr;
        painter->UpdateCurrentTarget();
        Frames(1);
    }
    // The worker's gun state, since he is the painter in these tests.
    CharacterStates::PaintGunState* GunState() const { return painter->GetState<CharacterStates::PaintGunState>(); }
    Engine::Collider& Body() const { return *painter->GetComponent<Engine::Collider>(); }
    // The index is a zone number from 0 to 3.
    TriggerEvent& Zone(int i) const { return *spec->Zones()[i].Trigger; }
    /// Walks the worker to the gun bench until it holds the (empty) gun.
    CharacterStates::PaintGunState* TakeGun() {
        // The destination goes straight to the state manager, past the planner that TakeOver left
        // without benches.
        painter->GetCharacterStateManager()->UpdateTarget(gun->InteractionTarget()->Position());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers that need certainty assert on the result.
        EXPECT_TRUE(FramesUntil([&] { return painter->IsInState("PaintGunState"); }, 10));
        return GunState();
    }
    /// Holds the gun loaded with `color` and linked to the car, by direct calls.
    CharacterStates::PaintGunState* Armed(EPaintType color) {
        CharacterStates::PaintGunState* state = TakeGun();
        // Painting needs both a colour and a link, so the helper sets the two together, colour
        // first.
        state->SetColor(color);
        state->LinkCar(*car);
        return state;
    }
    Engine::Color BodyColor() const {
        return car->BodyMeshRenderer()->GetMaterial(0)->GetColor(spec->_colorPainterName);
    }
    Engine::Color PanelColor(int i) const {
        // A zone's panel is its first optional renderer, so the zone asked about must have one.
        return spec->Zones()[i].OptionalMeshRenderers[0]->GetMaterial(0)->GetColor(spec->_colorPainterName);
    }
    bool BubbleShows(const char* icon) const {
        Engine::Transform* t = car->GetTransform().Find(std::string("Bubble/") + icon);
        // A missing icon reads the same as a hidden one, so a false result does not prove that the
        // icon exists. The tests here only expect true.
        return t && t->GetObject().ActiveSelf();
    }
};

TEST_F(PaintingLane, OnlyALinkedLoadedGunPaintsAZone) {
    struct Case {
        const char* what;
        bool takeGun;
        EPaintType color;
        bool link;
        bool paints;
    };
    // Each row adds one condition to the one before or swaps it, and only the last has gun, colour
    // and link together.
    const Case cases[] = {
        {"empty handed", false, EPaintType::None, false, false},
        {"an empty gun, linked", true, EPaintType::None, true, false},
        {"a loaded gun, not linked", true, EPaintType::Blue, false, false},
        {"a loaded gun, linked", true, EPaintType::Blue, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case first takes that down and then
        // builds anew; the last build is left for the framework's own TearDown. A fresh lane is
        // needed because a painted zone stays painted.
        TearDown();
        SetUp();
        LoadLane();
        TakeOver();
        if (c.takeGun) {
            CharacterStates::PaintGunState* state = TakeGun();
            ASSERT_TRUE(state);
            state->SetColor(c.color);
            if (c.link) state->LinkCar(*car);
        }
        // The contact is reported by a direct call, so the worker need not stand near the zone.
        spec->OnPaintTriggerPartEnter(Body(), Zone(0));
        EXPECT_EQ(spec->Zones()[0].IsPainted, c.paints);
        EXPECT_EQ(spec->NbPaintedPart(), c.paints ? 1 : 0);
    }
}

TEST_F(PaintingLane, TheColourOfTheLastContactDecidesTheReaction) {
    PrefsX::SetBool("TutoFirstTime_Painting", false);  // no first-time leniency
    struct Case {
        EPaintType most, last;
        bool wrong;
        const char* reaction;
    };
    const Case cases[] = {
        {EPaintType::Red, EPaintType::Blue, false, "Happy"},
        {EPaintType::Blue, EPaintType::Red, true, "Angry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        TearDown();
        SetUp();
        // Set after SetUp and before the lane loads. With the first-time leniency on, the second
        // case would end in a happy reaction despite its wrong colour.
        PrefsX::SetBool("TutoFirstTime_Painting", false);
        LoadLane();
        ASSERT_EQ(spec->ColorPaintRequested(), EPaintType::Blue);
        // Follows the car from before it parks, so the count checked at the end also covers
        // parking and the unfinished coats.
        auto* counter = &car->GetObject().AddComponent<PaintUpdateCounter>();
        counter->Follow(*car);
        TakeOver();
        CharacterStates::PaintGunState* state = Armed(c.most);
        // Stops one zone short, so the car is not yet done and the reaction can still change.
        for (int i = 0; i < 3; ++i) spec->OnPaintTriggerPartEnter(Body(), Zone(i));
        EXPECT_EQ(spec->IsWrongColor(), c.most != EPaintType::Blue);
        // Back over a painted zone in the last colour: the body takes it, the zone's panel keeps its coat.
        state->SetColor(c.last);
        // A contact on a painted zone adds nothing to the count, which stays at 3, but it does
        // change the body colour. In the first case the panels of zones 0 to 2 stay red while the
        // body turns blue.
        spec->OnPaintTriggerPartEnter(Body(), Zone(0));
        EXPECT_EQ(spec->NbPaintedPart(), 3);
        EXPECT_EQ(BodyColor(), spec->ColorOf(c.last));
        EXPECT_EQ(PanelColor(0), spec->ColorOf(c.most));

        // The fourth zone completes the car. In the first case three panels are red and one is
        // blue, yet the result is not wrong, because the last contact was blue. The second case
        // has three blue panels and is wrong because it ended in red.
        spec->OnPaintTriggerPartEnter(Body(), Zone(3));
        EXPECT_TRUE(spec->IsFullPainted());
        EXPECT_TRUE(spec->IsDone());
        EXPECT_FALSE(spec->IsUsed());
        EXPECT_EQ(spec->IsWrongColor(), c.wrong);
        EXPECT_EQ(PanelColor(3), spec->ColorOf(c.last));
        // Contacts after completion must not complete the car again. A count of 1 also shows that
        // neither parking nor the earlier coats sent an update.
        for (int i = 0; i < 4; ++i) spec->OnPaintTriggerPartEnter(Body(), Zone(i));
        EXPECT_EQ(counter->count, 1) << "the car completes once";
        EXPECT_TRUE(BubbleShows(c.reaction));
    }
}

TEST_F(PaintingLane, TheFirstCarAsksForTheFirstBucketsColourAndIsPleasedWhateverItGets) {
    PrefsX::SetBool("TutoFirstTime_Painting", true);
    LoadLane();
    ASSERT_TRUE(station->IsFirstTime());
    TakeOver();
    // The colour shown in the bubble is that of the station's first-time bucket.
    ASSERT_EQ(station->_firstTimeBucketToolBench->PaintColor(), EPaintType::Blue);
    EXPECT_TRUE(BubbleShows("Blue"));
    EXPECT_TRUE(spec->_paintTutorial->GetObject().ActiveSelf()) << "the gesture hint shows";
    EXPECT_TRUE(spec->Zones()[0].OptionalMeshRenderers[0]->GetObject().ActiveSelf()) << "in its undercoat";
    Armed(EPaintType::Red);
    for (int i = 0; i < 4; ++i) spec->OnPaintTriggerPartEnter(Body(), Zone(i));
    // The leniency changes the reaction and not the record: the spec still reports the wrong
    // colour while the customer shows as happy.
    EXPECT_TRUE(spec->IsWrongColor());
    EXPECT_TRUE(BubbleShows("Happy"));
    EXPECT_FALSE(station->IsFirstTime());
    // The default passed is true, so a missing key would fail this check; false has to have been
    // stored.
    EXPECT_FALSE(PrefsX::GetBool("TutoFirstTime_Painting", true));
}

TEST_F(PaintingLane, ACarThatAsksForNoColourIsDoneAsSoonAsItParksAndLeaves) {
    PrefsX::SetBool("TutoFirstTime_Painting", true);
    LoadLane();
    // The data must be replaced while the car is still driving in, so that parking is what finds
    // nothing to paint. TakeOver is not used here, because the sample has to stay active to count
    // the car as served.
    ASSERT_FALSE(lane->CarIsParked);
    CarData nothing;
    car->SetData(nothing);  // on its way in: it now asks for no paint
    // With no paint asked for, the car counts as fully painted at once, though no contact was
    // reported. Being done is checked after it has parked.
    EXPECT_TRUE(spec->IsFullPainted());
    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    EXPECT_TRUE(spec->IsDone());
    EXPECT_FALSE(spec->IsUsed());
    EXPECT_TRUE(BubbleShows("Happy"));
    EXPECT_FALSE(spec->Zones()[0].OptionalMeshRenderers[0]->GetObject().ActiveSelf()) << "no undercoat shows";
    ASSERT_TRUE(FramesUntil([&] { return sample->CarsServed() == 1; }, 10)) << "it does not block the lane";
    // A car that needed no paint does not use up the first visit.
    EXPECT_TRUE(station->IsFirstTime()) << "the first paint job is still to come";
}

TEST_F(PaintingLane, TakingTheGunEmptiesItAndAnEmptyGunDoesNotLink) {
    LoadLane();
    TakeOver();
    CharacterStates::PaintGunState* state = TakeGun();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Color(), EPaintType::None);
    // The refusal shows both in the return value and in the unchanged link state. The same call
    // succeeds below once the gun has a colour.
    EXPECT_FALSE(state->TryLinkCar(*car));
    EXPECT_FALSE(state->IsLinkedToCar());
    state->SetColor(EPaintType::Blue);
    EXPECT_TRUE(state->TryLinkCar(*car));
    EXPECT_TRUE(state->IsLinkedToCar());
}

TEST_F(PaintingLane, AGunLoadedWithinTheCarsReachLinksThereButOnceLetGoStaysSo) {
    // A long car can reach over a bucket: the painter walks in empty, loads
    // there and must not need to walk out and back in.
    LoadLane();
    TakeOver();
    CharacterStates::PaintGunState* state = TakeGun();
    ASSERT_TRUE(state);
    // Aims at the car's centre with an empty gun, so that he is inside its reach before there is
    // any colour to link with.
    painter->GetCharacterStateManager()->UpdateTarget(car->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return painter->CarInReach() == car; }, 10)) << "it walks in empty";
    EXPECT_FALSE(state->IsLinkedToCar());
    state->SetColor(EPaintType::Blue);
    // No link is asked for here: it has to come from the frames themselves, without the car being
    // entered again.
    Frames(2);
    EXPECT_TRUE(state->IsLinkedToCar()) << "loaded where it stands";
    state->UnlinkCar(true);
    // The gun is still loaded and he has been sent nowhere else, the very conditions that linked
    // it within two frames above. Five frames without a link show that letting go is remembered.
    Frames(5);
    EXPECT_FALSE(state->IsLinkedToCar()) << "a painter who lets go inside the car's reach is free to walk off";
}

TEST_F(PaintingLane, WhileCirclingTheModelStandsHalfAUnitOutFromThePathUntilItLetsGo) {
    LoadLane();
    TakeOver();
    CharacterStates::PaintGunState* state = Armed(EPaintType::Blue);
    ASSERT_TRUE(state && state->IsLinkedToCar());
    auto* animator =
        painter->GetComponentInChildren<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>();
    ASSERT_TRUE(animator);
    Engine::Transform& model = animator->GetTransform();
    // Lets the follower and the model take their places before the positions are read.
    Frames(2);
    ASSERT_TRUE(state->IsLinkedToCar());
    const Engine::Vector3 onPath = state->Follower()->GetTransform().Position();
    const Engine::Vector3 centre = car->GetTransform().Position();
    // The distance alone would also hold for a model half a unit too far in. The comparison with
    // the centre settles the side: with the path 2 units from the centre, an outward model is
    // further than 2 and an inward one nearer.
    EXPECT_NEAR(glm::distance(model.Position(), onPath), 0.5f, 1e-3f);
    EXPECT_GT(glm::distance(model.Position(), centre), glm::distance(onPath, centre)) << "away from the car";
    state->UnlinkCar(true);
    // No frame is run after the unlink, so the model must be put back by that call itself.
    EXPECT_NEAR(glm::length(model.LocalPosition()), 0.0f, 1e-6f) << "back on the body";
}

TEST_F(PaintingLane, BucketsLoadOnlyAGunAndLetGoOnceItIsRecoloured) {
    LoadLane();
    TakeOver();
    Tools::PaintBucketToolBench* blue = Bucket(EPaintType::Blue);
    Tools::PaintBucketToolBench* other = Bucket(EPaintType::Yellow);  // across the lane's entry, clear of the car
    EXPECT_FALSE(blue->CheckIfIsInteractible(*painter)) << "no gun, no colour";

    CharacterStates::PaintGunState* state = TakeGun();
    ASSERT_TRUE(state);
    painter->GetCharacterStateManager()->UpdateTarget(blue->InteractionTarget()->Position());
    ASSERT_TRUE(FramesUntil([&] { return state->Color() == EPaintType::Blue; }, 10));
    EXPECT_TRUE(blue->IsUsed());
    // A bucket claim and the worker's current bench are separate: dipping the gun marks the bucket
    // as used by him without replacing the gun bench.
    EXPECT_EQ(blue->Character(), painter);
    EXPECT_EQ(painter->CurrentToolBench(), gun) << "the gun bench stays the worker's bench";

    painter->GetCharacterStateManager()->UpdateTarget(other->InteractionTarget()->Position());
    ASSERT_TRUE(FramesUntil([&] { return state->Color() == EPaintType::Yellow; }, 10));
    Frames(1);
    EXPECT_FALSE(blue->IsUsed()) << "the first bucket let go on its next frame";
    EXPECT_EQ(blue->Character(), nullptr);
    EXPECT_TRUE(other->IsUsed());

    // A tool change heard with no character left (a leftover listener) does nothing.
    blue->OnCharacterStopTool(blue);
    EXPECT_FALSE(blue->IsUsed());
    EXPECT_EQ(blue->Character(), nullptr);

    // Giving the gun back releases the bucket too.
    painter->SwitchTool(nullptr);
    // The buckets are given frames to notice the change, as the blue one was above.
    Frames(2);
    EXPECT_FALSE(other->IsUsed());
    EXPECT_EQ(other->Character(), nullptr);
}

TEST_F(PaintingLane, BenchesServeOnlyWhileTheCarWantsPaint) {
    LoadLane();
    Tools::PaintBucketToolBench* blue = Bucket(EPaintType::Blue);
    ASSERT_FALSE(lane->CarIsParked);
    Car* assigned = blue->GetCar();
    // Whether the bucket already has the arriving car is not fixed at this point, so the checks
    // for a lane without a car run only when there is none.
    if (!assigned) {
        EXPECT_FALSE(gun->IsUsable()) << "no car: the gun is not usable";
        EXPECT_TRUE(blue->IsUsable()) << "a bucket is, for no one in particular";
        EXPECT_FALSE(blue->IsUsable(*painter));
    }
    TakeOver();
    EXPECT_TRUE(gun->IsUsable());
    EXPECT_TRUE(blue->IsUsable(*painter));
    Armed(EPaintType::Blue);
    for (int i = 0; i < 4; ++i) spec->OnPaintTriggerPartEnter(Body(), Zone(i));
    EXPECT_FALSE(gun->IsUsable());
    // A finished car closes the bucket, whereas a lane without any car leaves this same call true.
    EXPECT_FALSE(blue->IsUsable());
    // Nothing here tells the worker to put the gun down; completing the car has to bring it back.
    ASSERT_TRUE(FramesUntil([&] { return gun->Character() == nullptr; }, 3)) << "the gun goes back";
    EXPECT_FALSE(painter->IsInState("PaintGunState"));
}

TEST_F(PaintingLane, PlansMadeTwiceOnTheWayStillTakeTheWorkerFromBucketToCar) {
    LoadLane();
    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    // Stops further cars but keeps the worker's benches, unlike TakeOver, because his own planning
    // is what is tried here.
    sample->GetObject().SetActive(false);
    // Extra plans while it walks to the gun and to the bucket: one interaction, one plan.
    ASSERT_TRUE(FramesUntil([&] { return painter->CurrentTarget() == gun->InteractionTarget(); }, 1));
    painter->UpdateCurrentTarget();
    painter->UpdateCurrentTarget();
    ASSERT_TRUE(FramesUntil([&] { return painter->IsInState("PaintGunState"); }, 10));
    ASSERT_TRUE(
        FramesUntil([&] { return painter->CurrentTarget() == Bucket(EPaintType::Blue)->InteractionTarget(); }, 1));
    painter->UpdateCurrentTarget();
    // The link proves that he left the bucket for the car on his own plan, before the painting
    // itself is waited for.
    ASSERT_TRUE(FramesUntil([&] { return GunState()->IsLinkedToCar(); }, 15)) << "it reaches the car";
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 30));
    EXPECT_FALSE(spec->IsWrongColor());
}

}  // namespace
