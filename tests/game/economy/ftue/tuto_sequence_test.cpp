// The guided first visit: waiting for a car, guiding bench by bench, ending
// once, and the gesture hint around a car.
#include "engine/spline/spline_follower.h"
#include "game/economy/ftue/car_spline_tutorial.h"
#include "tests/game/economy/ftue/tuto_fixture.h"

namespace Tests {

/// A plain guided visit that counts its hide events and its ends.
class GuidedTuto final : public Garage::TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<GuidedTuto>& type) {
        type.Name("Tests.GuidedTuto").Base<Garage::TutoSequence>();
    }
    void Count() {
        _hideEvent.Add(this, [this] { ++hides; });
        TutoEnded.Add(this, [this] { ++ends; });
    }
    int hides = 0, ends = 0;
};

}  // namespace Tests

namespace {

using Engine::Vector3;

struct TutoTest : GameTests::TutoFixture {
    Tests::GuidedTuto* tuto = nullptr;

    void MakeTuto(std::vector<Garage::Tools::ToolBench*> benches, bool start = true) {
        tuto = &TutoFixture::MakeTuto<Tests::GuidedTuto>("Tuto", std::move(benches));
        tuto->Count();
        if (start) tuto->GetObject().SetActive(true);
    }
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

// The car done, with the amount in hand and the station zone not bought,
// the guide points at the money drop; the gain since then must reach the
// amount.
TEST_F(TutoTest, TheMoneyStepCountsTheGainSinceItBegan) {
    auto& a = Bench("Sponge", {4, 0, 0}, {4, 0, 3});
    MakeTuto({&a}, false);
    auto& drop = Point("Drop", {-3, 0, 0});
    tuto->_checkMoney = true;
    tuto->_moneyNeededIfCheckMoney = 20;
    tuto->_moneyDropZone = &drop;
    tuto->_unlockZone = &Zone("StationZone", {0, 0, 8});
    Gain(30);
    tuto->GetObject().SetActive(true);
    Frame(10);  // past the first look at start
    lane->Park(*car);
    a.Hold(player);
    a.InteractEvent.Invoke(*player);
    lane->Finish(*car);
    Frame(20);
    EXPECT_EQ(tuto->CurrentTarget(), &drop);
    EXPECT_EQ(tuto->ends, 0);

    Gain(10);
    EXPECT_EQ(tuto->ends, 0) << "40 in hand, but only 10 gained";
    Gain(10);
    EXPECT_EQ(tuto->ends, 1);
    Gain(30);
    EXPECT_EQ(tuto->ends, 1) << "the guided part ends once";
}

TEST_F(TutoTest, WithoutMoneyInHandOrWithTheStationBoughtTheCarsEndEndsTheVisit) {
    struct Case {
        float balance;
        int zoneLevel;
    };
    for (Case c : {Case{10, 0}, Case{30, 1}}) {
        SCOPED_TRACE(c.balance);
        NewRun();
        auto& a = Bench("Sponge", {4, 0, 0}, {4, 0, 3});
        MakeTuto({&a}, false);
        tuto->_checkMoney = true;
        tuto->_moneyNeededIfCheckMoney = 20;
        tuto->_moneyDropZone = &Point("Drop", {-3, 0, 0});
        auto& zone = Zone("StationZone" + std::to_string(c.zoneLevel), {0, 0, 8});
        zone.SetLevel(c.zoneLevel);
        tuto->_unlockZone = &zone;
        Gain(c.balance);
        tuto->GetObject().SetActive(true);
        Frame(5);
        lane->Park(*car);
        lane->Finish(*car);
        Frame(20);
        EXPECT_TRUE(tuto->IsDone);
        EXPECT_EQ(tuto->ends, 1);
        EXPECT_FALSE(FirstTime("Tuto"));
        BriskTools::Core::Extensions::PrefsX::SetBool("TutoFirstTime_Tuto", true);
    }
}

}  // namespace
