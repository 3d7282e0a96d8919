// The washing lane as shipped in its sample: the car parks dirty, the worker
// soaps it with the sponge, rinses it with the jet and it leaves clean; and,
// with the worker's planning left to the test, the zones' rules, the
// benches' claims and the jet's own state one call at a time.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/washing/samples/washing_sample.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/washing_worker_controller.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/stations/washing_station.h"
#include "game/game_types.h"
#include "tests/game/characters/washing/washing_sample_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace {

using namespace Garage;
using Foam = WashingCarSpec::FoamPresence;

/// Counts a car's data updates, as a station hears them.
class UpdateCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpdateCounter>& type) {
        type.Name("Test.UpdateCounter").Base<Engine::Component>();
    }
    void Follow(Car& car) { car.AddDataUpdatedListener(this, &UpdateCounter::OnUpdated); }
    void OnUpdated(Car&) { ++count; }
    int count = 0;
};

struct WashingLane : GameTests::WashingSampleFixture {
    WashingLane() : WashingSampleFixture("garage-washing-sample") {}

    Car* car = nullptr;
    WashingCarSpec* spec = nullptr;

    void SetUp() override {
        WashingSampleFixture::SetUp();
        Engine::TypeRegistry::Register<UpdateCounter>();
        Load();
        car = sample->CurrentCar();
        ASSERT_TRUE(car);
        spec = car->TryGetCarSpec<WashingCarSpec>();
        ASSERT_TRUE(spec);
    }
    /// The worker is left to the test: with no benches to plan for it heads
    /// for its seat, and the sample brings no further car.
    void TakeOver() {
        ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
        sample->GetObject().SetActive(false);
        washer->_toolBenches.clear();
        washer->UpdateCurrentTarget();
        Frames(1);
    }
    template <class S>
    S* StateNow() const {
        return dynamic_cast<S*>(washer->CurrentState());
    }
    Engine::Collider& Body() const { return *washer->GetComponent<Engine::Collider>(); }
    Engine::Collider& Aim() const {
        return *washer->GetComponentInChildren<Tools::WaterJetTool>(true)
                    ->GetComponentInChildren<Engine::SphereCollider>(true);
    }
    TriggerEvent& Zone(int i) const { return *spec->Zones()[i].Trigger; }
    Foam FoamOf(int i) const { return spec->Zones()[i].IsFoam; }
    float FoamScale(int i) const { return spec->Zones()[i].VisualFoam->LocalScale().x; }
    /// Walks the worker into a bench's volume until it holds that bench's tool.
    template <class S>
    S* TakeFrom(Tools::ToolBench& bench) {
        washer->GetCharacterStateManager()->UpdateTarget(bench.InteractionTarget()->Position());
        FramesUntil([&] { return StateNow<S>() != nullptr; }, 10);
        EXPECT_EQ(bench.Character(), washer);
        return StateNow<S>();
    }
};

TEST_F(WashingLane, TheWorkerSoapsAndRinsesTheDirtyCarUntilItLeavesClean) {
    ASSERT_TRUE(FramesUntil([&] { return lane->CarIsParked; }, 20));
    EXPECT_TRUE(spec->ThereIsDirt());
    EXPECT_TRUE(spec->IsUsed());
    EXPECT_FALSE(station->CheckCar(*car));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FoamScale(i), 0) << "foam is hidden until soaped";
    EXPECT_TRUE(station->IsFirstTime());

    ASSERT_TRUE(FramesUntil([&] { return StateNow<CharacterStates::SpongeState>() != nullptr; }, 15));
    EXPECT_EQ(sponge->Character(), washer);
    ASSERT_TRUE(FramesUntil([&] { return spec->ThereIsSoap(); }, 15)) << "the worker links and soaps a zone";
    ASSERT_TRUE(FramesUntil([&] { return !spec->ThereIsDirt(); }, 30));
    EXPECT_FALSE(station->CheckCar(*car)) << "the foam is still to rinse";
    // The station hears half a second later and the sponge goes back.
    ASSERT_TRUE(FramesUntil([&] { return sponge->Character() == nullptr; }, 3));
    EXPECT_EQ(sponge->VisualTool()->GetTransform().Parent(), &sponge->GetTransform());
    Frames(80);
    EXPECT_NEAR(glm::distance(sponge->VisualTool()->GetTransform().LocalPosition(), sponge->VisualToolRestPosition()),
                0, 1e-3f);

    ASSERT_TRUE(FramesUntil([&] { return StateNow<CharacterStates::WaterJetState>() != nullptr; }, 15));
    EXPECT_EQ(jet->Character(), washer);
    Engine::Transform& puddle = station->WaterMesh(lane->Id)->GetTransform();
    ASSERT_TRUE(FramesUntil([&] { return spec->IsDone(); }, 60)) << "every zone rinsed";
    EXPECT_GT(puddle.LocalScale().x, 0) << "the puddle rose while the car was rinsed";
    EXPECT_TRUE(station->CheckCar(*car));
    EXPECT_FALSE(station->IsFirstTime()) << "the first clean car ends the tutorial's time";
    ASSERT_TRUE(FramesUntil([&] { return !lane->CarIsParked; }, 10)) << "the car drives off";
    const float full = puddle.LocalScale().x;
    Frames(6 * 60);
    EXPECT_LT(puddle.LocalScale().x, full) << "and the puddle drains";
}

TEST_F(WashingLane, ZonesAreSoapedOnceDirtyAndRinsedByTheJetUntilNoFoamIsLeft) {
    TakeOver();
    auto& counter = washer->GetObject().AddComponent<UpdateCounter>();
    counter.Follow(*car);
    int& updates = counter.count;
    // Holding the sponge without being linked soaps nothing.
    auto* state = TakeFrom<CharacterStates::SpongeState>(*sponge);
    ASSERT_TRUE(state);
    spec->OnWashingTriggerPartEnter(Body(), Zone(0));
    EXPECT_EQ(FoamOf(0), Foam::No);
    EXPECT_EQ(spec->NbDirt(), 4);

    state->LinkCar(*car);
    spec->OnWashingTriggerPartEnter(Body(), Zone(0));
    spec->OnWashingTriggerPartEnter(Body(), Zone(1));
    EXPECT_EQ(FoamOf(0), Foam::Yes);
    EXPECT_EQ(spec->NbDirt(), 2);
    EXPECT_EQ(spec->NbSoap(), 2);
    EXPECT_TRUE(washer->Painter()->GetObject().ActiveSelf()) << "the soap brush is on";

    // The aim leaving a zone rinses it at once; the sponge may soap it again,
    // but it is no dirt again.
    spec->OnWashingTriggerPartEnter(Aim(), Zone(0));
    EXPECT_EQ(FoamOf(0), Foam::InTransition);
    spec->OnWashingTriggerPartExit(Aim(), Zone(0));
    EXPECT_EQ(FoamOf(0), Foam::No);
    EXPECT_EQ(spec->NbSoap(), 1);
    spec->OnWashingTriggerPartEnter(Body(), Zone(0));
    EXPECT_EQ(FoamOf(0), Foam::Yes);
    EXPECT_EQ(spec->NbSoap(), 2);
    EXPECT_EQ(spec->NbDirt(), 2);

    spec->OnWashingTriggerPartEnter(Body(), Zone(2));
    spec->OnWashingTriggerPartEnter(Body(), Zone(3));
    EXPECT_EQ(spec->NbDirt(), 0);
    EXPECT_TRUE(spec->IsFullSoap());
    EXPECT_FALSE(spec->ThereIsDirt()) << "the last dirty zone switches the car clean at once";
    Frames(40);
    EXPECT_NEAR(FoamScale(3), 1, 1e-3f) << "foam grows to its authored size";
    // The station hears 0.5 s after the last dirt and takes the sponge back with the brush.
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(FramesUntil([&] { return sponge->Character() == nullptr; }, 2));
    EXPECT_FALSE(washer->Painter()->GetObject().ActiveSelf());
    EXPECT_FALSE(station->CheckCar(*car));

    // Staying on a foamy zone rinses it after 0.5 s and keeps the jet on.
    Tools::WaterJetTool& gun = *washer->GetComponentInChildren<Tools::WaterJetTool>(true);
    gun.SetActive(true);
    spec->OnWashingTriggerPartEnter(Aim(), Zone(1));
    spec->OnWashingTriggerPartStay(Aim(), Zone(1));
    EXPECT_EQ(FoamOf(1), Foam::InTransition);
    Frames(31);
    spec->OnWashingTriggerPartStay(Aim(), Zone(1));
    EXPECT_EQ(FoamOf(1), Foam::No);
    EXPECT_TRUE(gun.IsTurningOn()) << "the jet stays on just after a rinse";

    for (int i : {0, 2, 3}) {
        spec->OnWashingTriggerPartEnter(Aim(), Zone(i));
        spec->OnWashingTriggerPartExit(Aim(), Zone(i));
    }
    EXPECT_EQ(spec->NbSoap(), 0);
    EXPECT_FALSE(spec->IsDone()) << "completion waits for the next entry";
    updates = 0;
    spec->OnWashingTriggerPartEnter(Aim(), Zone(0));
    EXPECT_TRUE(spec->IsDone());
    EXPECT_FALSE(spec->ThereIsSoap());
    EXPECT_EQ(updates, 1);
    spec->OnWashingTriggerPartEnter(Aim(), Zone(1));
    EXPECT_EQ(updates, 1) << "done is reported once";
    EXPECT_TRUE(station->CheckCar(*car));
}

TEST_F(WashingLane, ACarThatIsNotDirtyIsDoneAsSoonAsItParks) {
    TakeOver();
    Engine::SceneObject& copy = Engine::Instantiate(car->GetObject(), nullptr);
    Car& clean = *copy.GetComponent<Car>();
    auto& request = Engine::Asset::Make<CarData>("CleanRequest");
    ASSERT_TRUE(Engine::OverwriteFromJson(request, Engine::Json{{"_isDirty", false}}));
    clean.SetData(request);
    auto* cleanSpec = clean.TryGetCarSpec<WashingCarSpec>();
    ASSERT_TRUE(cleanSpec);
    EXPECT_TRUE(station->CheckCar(clean));
    auto& counter = washer->GetObject().AddComponent<UpdateCounter>();
    counter.Follow(clean);
    const int& updates = counter.count;
    clean.Parked(*lane);
    EXPECT_TRUE(cleanSpec->IsDone());
    EXPECT_FALSE(cleanSpec->IsUsed()) << "nothing holds it on its stand";
    EXPECT_EQ(updates, 1) << "the station hears at once";
    EXPECT_EQ(cleanSpec->NbDirt(), 0);
    Engine::Asset::Discard(&request);
}

TEST_F(WashingLane, ABenchLendsToOneCharacterAndACompletionWithNoClaimDoesNothing) {
    TakeOver();
    int interactions = 0;
    sponge->InteractEvent.Add(sample, [&](CharacterController&) { ++interactions; });
    // No one has claimed it: a late completion belongs to no one.
    sponge->OnCharacterTriggerEnter();
    EXPECT_EQ(interactions, 0);
    EXPECT_FALSE(sponge->IsTriggering());

    Engine::SceneObject& other = Engine::Instantiate(washer->GetObject(), nullptr);
    auto* second = other.GetComponent<WorkerController>();
    Frames(2);
    // The worker walks into the volume: it claims the bench and takes the sponge at once.
    ASSERT_TRUE(TakeFrom<CharacterStates::SpongeState>(*sponge));
    EXPECT_EQ(interactions, 1);
    EXPECT_TRUE(sponge->IsUsable(*washer));

    // A second worker walking in gets nothing.
    second->GetCharacterStateManager()->UpdateTarget(sponge->InteractionTarget()->Position());
    Frames(4 * 60);
    EXPECT_EQ(sponge->Character(), washer);
    EXPECT_FALSE(sponge->IsUsable(*second));
    EXPECT_FALSE(second->IsInState("SpongeState"));
    EXPECT_EQ(interactions, 1);

    // Walking away with the sponge keeps the claim; dropping it frees the bench.
    washer->GetCharacterStateManager()->UpdateTarget(car->GetNearestPosition(washer->GetTransform().Position()));
    Frames(60);
    EXPECT_EQ(sponge->Character(), washer);
    washer->SwitchTool(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sponge->Character() == nullptr; }, 2));
    EXPECT_FALSE(washer->IsInState("SpongeState"));
}

TEST_F(WashingLane, TheJetTakesTheNewCarsRequirementAndHidingItMidStreamResetsTheStream) {
    TakeOver();
    Tools::WaterJetTool& gun = *washer->GetComponentInChildren<Tools::WaterJetTool>(true);
    auto* state = TakeFrom<CharacterStates::WaterJetState>(*jet);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetWashingCarSpec(), spec);

    // The lane's next car: the state aims at its requirement, not the old one's.
    Engine::SceneObject& copy = Engine::Instantiate(car->GetObject(), nullptr);
    Car& next = *copy.GetComponent<Car>();
    next.SetData(*car->Data());
    state->OnCarAssigned(next);
    Frames(1);
    EXPECT_EQ(state->GetWashingCarSpec(), next.TryGetCarSpec<WashingCarSpec>());

    // Hidden while the stream grows, the gun starts afresh when shown again.
    Frames(20);
    ASSERT_TRUE(gun.GetObject().ActiveSelf());
    gun.TurnOn(true, {});
    Frames(20);
    EXPECT_TRUE(gun.IsChanging());
    gun.SetActive(false);
    EXPECT_FALSE(gun.IsChanging());
    EXPECT_EQ(gun.DrawAmount(), 0);
    gun.SetActive(true);
    gun.TurnOn(true, {});
    EXPECT_TRUE(gun.IsTurningOn());
    EXPECT_TRUE(FramesUntil([&] { return gun.DrawAmount() == 1; }, 1.5f));
}

}  // namespace

TEST_F(WashingLane, AWorkerWaitsOnOneBenchAtATimeHoweverOftenItPlans) {
    TakeOver();
    washer->OnToolTaken(*washer);  // lets go of the bench it planned for before the take-over
    const size_t spongeBase = sponge->InteractEvent.Count(), jetBase = jet->InteractEvent.Count();
    washer->_toolBenches = {sponge, jet};
    washer->UpdateCurrentTarget();
    washer->UpdateCurrentTarget();
    EXPECT_EQ(washer->CurrentTarget(), sponge->InteractionTarget());
    EXPECT_EQ(sponge->InteractEvent.Count(), spongeBase + 1) << "one listener for two plans";

    // A plan that picks another bench leaves the first one for good.
    washer->_toolBenches = {jet, sponge};
    washer->UpdateCurrentTarget();
    EXPECT_EQ(washer->CurrentTarget(), jet->InteractionTarget());
    EXPECT_EQ(sponge->InteractEvent.Count(), spongeBase);
    EXPECT_EQ(jet->InteractEvent.Count(), jetBase + 1);
    // Taking the tool is heard once, from the bench the listener was added to,
    // whatever the list says now.
    washer->_toolBenches = {sponge, jet};
    washer->OnToolTaken(*washer);
    EXPECT_EQ(jet->InteractEvent.Count(), jetBase);
    EXPECT_EQ(sponge->InteractEvent.Count(), spongeBase + 1);
}
