// The guided first visit: waiting for a car, guiding bench by bench, ending
// once, and the gesture hint around a car.
#include "game/economy/ftue/tuto_sequence.h"
#include "engine/render/shapes.h"
#include "engine/spline/spline_follower.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/ftue/car_spline_tutorial.h"
#include "game/economy/ftue/tuto_arrow.h"
#include "game/flow/cars/car.h"
#include "tests/game/characters/character_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Tests {

/// A bench always of use, with a spot on the car and a holder set by hand.
class GuidedBench final : public Garage::Tools::ToolBench {
public:
    static void Describe(Engine::TypeBuilder<GuidedBench>& type) {
        type.Name("Tests.GuidedBench").Base<Garage::Tools::ToolBench>();
    }
    bool IsUsable() override { return true; }
    using ToolBench::IsUsable;
    Engine::Transform* CarTarget() override { return carSpot.Get(); }
    void Hold(Garage::CharacterController* c) { _character = c; }
    Engine::Ref<Engine::Transform> carSpot;
};

/// A lane whose car is set by hand.
class GuidedLane final : public Garage::Lane {
public:
    static void Describe(Engine::TypeBuilder<GuidedLane>& type) { type.Name("Tests.GuidedLane").Base<Garage::Lane>(); }
    void Park(Garage::Car& car) {
        _currentCar = &car;
        car.CurrentLane = this;
        _carIsParkedEvent.Invoke(car);
    }
    void Finish(Garage::Car& car) { _carFinishedEvent.Invoke(car); }
};

class GuidedTuto final : public Garage::TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<GuidedTuto>& type) {
        type.Name("Tests.GuidedTuto").Base<Garage::TutoSequence>();
    }
    void Wire(TutoArrow& arrow, Garage::PlayerController& player, Garage::Lane& lane,
              std::vector<Garage::Tools::ToolBench*> benches, Engine::LineRenderer& line) {
        _tutoArrow = &arrow;
        _player = &player;
        _lane = &lane;
        for (auto* b : benches) _toolBenches.emplace_back(b);
        _tutoLine = &line;
        _interactColor = Engine::Color(1, 0, 0, 1);
        _hideEvent.Add(this, [this] { ++hides; });
        TutoEnded.Add(this, [this] { ++ends; });
    }
    int hides = 0, ends = 0;
};

}  // namespace Tests

namespace {

using Engine::Vector3;

struct TutoTest : GameTests::CharacterFixture {
    Garage::PlayerController* player = &Make<Garage::PlayerController>("Player", {0, 0, 0});
    TutoArrow* arrow = &Engine::SceneObject::Create("Arrow").AddComponent<TutoArrow>();
    Tests::GuidedLane* lane = &Engine::SceneObject::Create("Lane").AddComponent<Tests::GuidedLane>();
    Engine::LineRenderer* line = &Engine::SceneObject::Create("Line").AddComponent<Engine::LineRenderer>();
    Garage::Car* car = nullptr;
    Tests::GuidedTuto* tuto = nullptr;

    Tests::GuidedBench& Bench(const std::string& name, Vector3 at, Vector3 carSpot) {
        auto& o = Engine::SceneObject::Create(name);
        auto& bench = o.AddComponent<Tests::GuidedBench>();
        auto& target = Engine::SceneObject::Create(name + "Target");
        target.GetTransform().SetPosition(at);
        bench._interactionTarget = &target.GetTransform();
        bench._interactionShape = &target.AddComponent<Engine::Rectangle>();
        auto& spot = Engine::SceneObject::Create(name + "Spot");
        spot.GetTransform().SetPosition(carSpot);
        bench.carSpot = &spot.GetTransform();
        bench.SetLane(lane);
        return bench;
    }
    void MakeTuto(std::vector<Garage::Tools::ToolBench*> benches) {
        auto& o = Engine::SceneObject::Create("Tuto");
        o.SetActive(false);
        tuto = &o.AddComponent<Tests::GuidedTuto>();
        tuto->Wire(*arrow, *player, *lane, std::move(benches), *line);
        o.SetActive(true);
        auto& c = Engine::SceneObject::Create("Car");
        c.AddComponent<Engine::BoxCollider>();
        car = &c.AddComponent<Garage::Car>();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    float ArrowScale() const { return arrow->GetTransform().LocalScale().x; }
};

TEST_F(TutoTest, GuidesFromTheFirstCarToTheHeldBenchsCarSpotThenEndsOnce) {
    auto& a = Bench("Sponge", {4, 0, 0}, {4, 0, 3});
    auto& b = Bench("Jet", {0, 0, 4}, {-4, 0, 3});
    MakeTuto({&a, &b});
    Frame(30);
    EXPECT_LT(ArrowScale(), 1e-3f) << "nothing is guided before the first car";
    EXPECT_EQ(a.InteractionShape()->GetColor(), Engine::Color::White());

    lane->Park(*car);
    Frame(5);
    ExpectNear(arrow->GetTransform().Position(), {4, arrow->GetTransform().Position().y, 0});
    Frame(240);  // 6 units down from its pop-in height at 2 a second
    EXPECT_NEAR(ArrowScale(), 1, 1e-3f);
    ExpectNear(arrow->GetTransform().Position(), {4, 0, 0});
    EXPECT_EQ(a.InteractionShape()->GetColor(), Engine::Color(1, 0, 0, 1)) << "the marker is tinted";
    ASSERT_EQ(line->PositionCount(), 2u);
    ExpectNear(line->GetPosition(1), {4, 0.2f, 0});

    // The same target again does not move the arrow.
    arrow->GetTransform().SetPosition({9, 9, 9});
    tuto->UpdateCurrentTarget();
    Frame(60);
    ExpectNear(arrow->GetTransform().Position(), {9, 9, 9});

    // Taken: the held bench is still chosen while its lane has a car; the
    // arrow goes to the car spot and hides there.
    a.Hold(player);
    a.InteractEvent.Invoke(*player);
    EXPECT_EQ(a.InteractionShape()->GetColor(), Engine::Color::White());
    Frame(480);
    ExpectNear(arrow->GetTransform().Position(), {4, 6, 3});
    EXPECT_LT(ArrowScale(), 1e-3f);
    EXPECT_EQ(tuto->CurrentTargetIndex(), 0);

    lane->Finish(*car);
    Frame(60);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_EQ(tuto->ends, 1);
    EXPECT_EQ(tuto->hides, 1);
    EXPECT_FALSE(tuto->GetObject().ActiveSelf());
    EXPECT_EQ(line->PositionCount(), 0u);
    EXPECT_FALSE(BriskTools::Core::Extensions::PrefsX::GetBool("TutoFirstTime_Tuto", true));
}

TEST_F(TutoTest, AShownTutorialEndsAtStartWithoutShowingTheArrow) {
    BriskTools::Core::Extensions::PrefsX::SetBool("TutoFirstTime_Tuto", false);
    auto& a = Bench("Sponge", {4, 0, 0}, {4, 0, 3});
    MakeTuto({&a});
    Frame(60);
    EXPECT_TRUE(tuto->IsDone);
    EXPECT_EQ(tuto->hides, 1);
    EXPECT_EQ(tuto->ends, 0);
    EXPECT_LT(ArrowScale(), 1e-3f);
    EXPECT_FALSE(tuto->GetObject().ActiveSelf());
    lane->Park(*car);
    Frame(60);
    EXPECT_LT(ArrowScale(), 1e-3f) << "an ended tutorial no longer listens to its lane";
}

TEST_F(TutoTest, TheGestureHintRunsAndDropsOutOfSight) {
    auto& c = Engine::SceneObject::Create("Car");
    auto& hint = Engine::SceneObject::Create("Hint", &c.GetTransform());
    hint.GetTransform().SetLocalPosition({0, 1, 0});
    hint.SetActive(false);
    auto& follower = hint.AddComponent<Engine::SplineFollower>();
    auto& trail = hint.AddComponent<Engine::TrailRenderer>();
    auto& mark = Engine::SceneObject::Create("Mark", &hint.GetTransform());
    auto& tutorial = hint.AddComponent<Garage::CarSplineTutorial>();
    tutorial._spline = &follower;
    tutorial._trail = &trail;
    tutorial._arrow = &mark;
    hint.SetActive(true);
    Frame();
    EXPECT_FALSE(trail.Enabled());
    EXPECT_FALSE(mark.ActiveSelf());

    tutorial.StartPlaying({7, 7, 7});
    EXPECT_TRUE(tutorial.IsPlaying);
    EXPECT_TRUE(trail.Enabled());
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_TRUE(follower.Enabled());

    tutorial.Stop();
    EXPECT_FALSE(tutorial.IsPlaying);
    EXPECT_FALSE(follower.Enabled());
    Frame(45);
    EXPECT_NEAR(hint.GetTransform().LocalPosition().y, -9, 1e-3f);
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_FALSE(trail.Enabled());

    // A restart comes back to where it was placed, not where it sank.
    tutorial.StartPlaying({0, 0, 0});
    EXPECT_NEAR(hint.GetTransform().LocalPosition().y, 1, 1e-3f);
    hint.SetActive(false);
    EXPECT_FALSE(tutorial.IsPlaying);
}

}  // namespace
