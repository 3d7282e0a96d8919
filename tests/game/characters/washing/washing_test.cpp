// The washing lane as shipped in its sample: the car parks dirty, the worker
// soaps it with the sponge, rinses it with the jet and it leaves clean; and,
// with the worker's planning left to the test, the zones' rules, the
// benches' claims and the jet's own state one call at a time; and the
// sponge walked round the car by the stick, as the player walks it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/tools/ropes/rope.h"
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

/// The washer holding the sponge, linked to the car on its walking path and
/// steered by the stick from here on, as the player is.
struct StickSponge : WashingLane {
    CharacterStates::SpongeState* state = nullptr;
    const Engine::Spline* path = nullptr;

    void SetUp() override {
        WashingLane::SetUp();
        TakeOver();
        state = TakeFrom<CharacterStates::SpongeState>(*sponge);
        ASSERT_TRUE(state);
        washer->SetEnabled(false);
        washer->GetComponent<Engine::NavMeshAgent>()->SetEnabled(false);
        path = car->PlayerSpline();
        Body().SetPosition(path->NearestPoint(Body().Position()));
        state->LinkCar(*car);
        ASSERT_TRUE(state->IsLinkedToCar());
    }
    Engine::Transform& Body() const { return washer->GetTransform(); }
    /// The stick that walks him that way on the ground, read against the camera.
    void Push(Engine::Vector3 way) const {
        auto flat = [](Engine::Vector3 v) { return glm::normalize(Engine::Vector3(v.x, 0, v.z)); };
        const Engine::Transform& camera = *state->CameraManager();
        washer->GetCharacterStateManager()->UpdateInput(
            {glm::dot(way, flat(camera.Right())), glm::dot(way, flat(camera.Forward()))});
    }
    /// The path's own way round where he stands.
    Engine::Vector3 Along() const {
        return glm::normalize(path->TangentAtDistance(path->NearestDistance(Body().Position())));
    }
};

TEST_F(StickSponge, TheStickWalksHimRoundTheCarTurnsHimBackAndStepsHimAway) {
    Engine::SplineFollower& follower = *state->Follower();
    // Along the path's own way round: he follows it, on the path.
    const Engine::Vector3 from = Body().Position();
    Push(Along());
    Frames(30);
    EXPECT_TRUE(follower.IsPlaying());
    EXPECT_EQ(follower.Direction(), Engine::SplineDirection::Forward);
    EXPECT_GT(glm::distance(Body().Position(), from), 1) << "4 a second for half a second";
    EXPECT_LT(glm::distance(Body().Position(), follower.GetTransform().Position()), 1e-3f);

    // The stick let go: he stops, faces the car and the follower pauses.
    Push({0, 0, 0});
    Frames(2);
    const Engine::Vector3 stopped = Body().Position();
    Frames(10);
    EXPECT_FALSE(follower.Enabled());
    EXPECT_LT(glm::distance(Body().Position(), stopped), 1e-4f);
    const Engine::Vector3 toCar = car->GetTransform().Position() - stopped;
    EXPECT_GT(glm::dot(state->VisualCharacterDirection(), glm::normalize(toCar)), 0.999f);
    EXPECT_TRUE(state->IsLinkedToCar());

    // Nudged along while he stands, then pushed back the other way: the
    // follower starts again from where he now is, backward.
    const Engine::Vector3 nudged = path->PositionAtDistance(path->NearestDistance(stopped) + 1);
    Body().SetPosition(nudged);
    Push(-Along());
    Frames(2);
    EXPECT_TRUE(follower.Enabled());
    EXPECT_EQ(follower.Direction(), Engine::SplineDirection::Backward);
    EXPECT_LT(glm::distance(Body().Position(), nudged), 0.3f);

    // Pushed off the path, away from the car: he lets go, the sponge still in hand.
    const Engine::Vector3 away = glm::cross(Engine::Maths::Up, Along());
    EXPECT_LT(glm::dot(away, car->GetTransform().Position() - Body().Position()), 0) << "the path's right is outside";
    Push(away);
    Frames(2);
    EXPECT_FALSE(state->IsLinkedToCar());
    EXPECT_FALSE(follower.Enabled());
    EXPECT_EQ(StateNow<CharacterStates::SpongeState>(), state);
}

TEST_F(StickSponge, DroppedMidWalkHeKeepsAlongTheCarWhileTheStickStaysTheWayItWas) {
    const Engine::Vector3 way = Along();
    Push(way);
    Frames(20);
    washer->NoTool(false);
    Push(way);  // the stick is read every frame
    Frames(2);
    auto* empty = StateNow<CharacterStates::NoToolState>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsFollowingStartDirection());
    // Within about 18 degrees of the stick he had, he keeps the car's side;
    // past them the follow-through ends for good.
    auto turned = [&](float degrees) { return Engine::Maths::AngleAxis(degrees, Engine::Maths::Up) * way; };
    for (auto [degrees, following] : {std::pair{10.0f, true}, {30.0f, false}, {0.0f, false}}) {
        Push(turned(degrees));
        Frames(2);
        EXPECT_EQ(empty->IsFollowingStartDirection(), following) << degrees;
    }
}

TEST_F(WashingLane, TheJetIsReeledInAlongItsHoseAndItsBenchIsFreeBeforeItLands) {
    TakeOver();
    Frames(5 * 60);
    Rope& hose = *jet->GetRope();
    EXPECT_FALSE(hose.Enabled()) << "the hose sleeps once it has settled";
    ASSERT_TRUE(TakeFrom<CharacterStates::WaterJetState>(*jet));
    Frames(40);  // 0.1 s before it flies, 0.5 s in the air
    Engine::Transform& gun = jet->VisualTool()->GetTransform();
    EXPECT_TRUE(hose.Enabled());
    EXPECT_NE(gun.Parent(), &jet->GetTransform()) << "in the hand";
    int back = 0;
    jet->ToolBackToBench.Add(jet, [&back](Tools::ToolBench&) { ++back; });

    // He carries it off, well clear of the bench, and puts it down there.
    washer->SetEnabled(false);
    washer->GetComponent<Engine::NavMeshAgent>()->SetEnabled(false);
    washer->GetTransform().SetPosition(jet->GetTransform().Position() + Engine::Vector3(0, 0, -4));
    Frames(30);
    washer->SwitchTool(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return jet->Character() == nullptr; }, 0.2f)) << "free as the reel starts";
    EXPECT_EQ(gun.Parent(), &jet->GetTransform());
    EXPECT_GT(glm::distance(gun.LocalPosition(), jet->VisualToolRestPosition()), 0.01f) << "still on its way";
    ASSERT_TRUE(FramesUntil([&] { return !hose.Enabled(); }, 5)) << "the hose sleeps again once the gun rests";
    EXPECT_NEAR(glm::distance(gun.LocalPosition(), jet->VisualToolRestPosition()), 0, 1e-3f);
    EXPECT_EQ(gun.LocalScale(), Engine::Vector3(0.5f, 1, 1));
    EXPECT_EQ(back, 0) << "a worker's return tells no one";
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

TEST_F(WashingLane, ABenchLendsToOneCharacterAtATimeAndACompletionWithNoClaimDoesNothing) {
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

    // Walking away with the sponge keeps the claim; dropping it frees the
    // bench, and the worker who stood waiting in its volume is answered.
    washer->GetCharacterStateManager()->UpdateTarget(car->GetNearestPosition(washer->GetTransform().Position()));
    Frames(60);
    EXPECT_EQ(sponge->Character(), washer);
    washer->SwitchTool(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sponge->Character() == second; }, 10));
    EXPECT_FALSE(washer->IsInState("SpongeState"));
    EXPECT_TRUE(FramesUntil([&] { return second->IsInState("SpongeState"); }, 10));
    EXPECT_EQ(interactions, 2);
}

TEST_F(WashingLane, AnEmptyHandedWorkerToldToDropHisToolAndThenLentOneInTheSameFrameHoldsIt) {
    // As when the player walks out of the sponge's volume just ahead of him:
    // the rule for a sponge left on its bench empties his hands, then the
    // bench answers him, waiting in its volume, and lends him the sponge.
    TakeOver();
    ASSERT_TRUE(StateNow<CharacterStates::NoToolState>());
    washer->SwitchTool(nullptr);
    washer->SwitchTool(sponge);
    Frames(2);
    EXPECT_TRUE(StateNow<CharacterStates::SpongeState>());
    // Dropping it still empties his hands.
    washer->SwitchTool(nullptr);
    Frames(2);
    EXPECT_TRUE(StateNow<CharacterStates::NoToolState>());
    EXPECT_EQ(washer->CurrentToolBench(), nullptr);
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

    // Turned on again the moment a turn-off has run its course, then hidden:
    // the ending turn must not drop the new one, or its stream would grow on
    // a hidden gun.
    // Whether the turn's wait ends in its tween's last frame or the next one
    // depends on the clock's rounding: try it from several starting times.
    for (int phase = 0; phase < 12; ++phase) {
        gun.SetActive(true);
        gun.TurnOn(true, {});
        ASSERT_TRUE(FramesUntil([&] { return !gun.IsChanging(); }, 1.5f));
        for (int i = 0; i < phase; ++i) rt->Frame(1 / 97.0);
        gun.TurnOn(false, {});
        for (int i = 0; i < 45 && gun.IsChanging(); ++i) rt->Frame(1 / 30.0);
        gun.TurnOn(true, {});
        rt->Frame(1 / 30.0);
        gun.SetActive(false);
        Frames(10);
        EXPECT_EQ(gun.DrawAmount(), 0) << "phase " << phase;
    }
}

TEST_F(WashingLane, AJetPutDownBeforeItsGunShowedStillEndsTheHoldAndTheAimingPace) {
    TakeOver();
    // The shipped motion ignores the tool's parameters: one that has them shows what the state asks.
    auto& motion = Engine::Asset::Make<Engine::AnimatorController>("JetMotion");
    motion.parameters = {{"Run", Engine::AnimatorParameterType::Bool},
                         {"RunSpeed", Engine::AnimatorParameterType::Float},
                         {"Grab", Engine::AnimatorParameterType::Bool},
                         {"Drop", Engine::AnimatorParameterType::Bool},
                         {"Holding", Engine::AnimatorParameterType::Bool}};
    Engine::Animator& animator = *washer->GetComponentInChildren<Engine::Animator>();
    Engine::AnimatorController* shipped = animator.Controller();
    animator.SetController(&motion);
    const int holding = Engine::Animator::StringToHash("Holding"), drop = Engine::Animator::StringToHash("Drop");
    Tools::WaterJetTool& gun = *washer->GetComponentInChildren<Tools::WaterJetTool>(true);
    auto* state = TakeFrom<CharacterStates::WaterJetState>(*jet);
    ASSERT_TRUE(state);
    Frames(1);
    ASSERT_FALSE(gun.GetObject().ActiveSelf()) << "the gun shows 0.15 s after the take";
    ASSERT_TRUE(animator.GetBool(holding)) << "a worker aims at once";
    ASSERT_NEAR(washer->Speed(), state->_speed * washer->SpeedRatio(), 1e-4f) << "at the aiming pace";

    washer->SwitchTool(nullptr);
    Frames(2);
    ASSERT_FALSE(washer->IsInState("WaterJetState"));
    EXPECT_FALSE(animator.GetBool(holding));
    EXPECT_TRUE(animator.GetBool(drop));
    const float walking = washer->_speed * washer->SpeedRatio();
    EXPECT_NEAR(washer->Speed(), walking, 1e-4f);
    EXPECT_NEAR(washer->GetComponent<Engine::NavMeshAgent>()->Speed(), walking, 1e-4f);
    Frames(40);
    EXPECT_FALSE(animator.GetBool(drop)) << "the drop is over";
    EXPECT_FALSE(gun.GetObject().ActiveSelf()) << "and the gun never showed";
    animator.SetController(shipped);
    Engine::Asset::Discard(&motion);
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
