// Collecter zones: who is inside, waiting, manual interaction and restarts.
#include "game/economy/zones/collecter_zone.h"
#include "tests/game/economy/zones/zone_fixture.h"

using namespace GameTests;

namespace {
/// Counts the interactions it starts and stops.
class CountingZone final : public BriskTools::UnlockZone::CollecterZone {
public:
    static void Describe(Engine::TypeBuilder<CountingZone>& type) {
        type.Name("GameTests.CountingZone").Base<BriskTools::UnlockZone::CollecterZone>();
    }
    void OnCollecterStartInteraction(ICollecter&) override { ++starts; }
    void OnCollecterStopInteraction(ICollecter&) override { ++stops; }
    void OnEnter(ICollecter&) { ++enters; }
    void OnExit(ICollecter&) { ++exits; }
    void OnWaiting(float progress) { progresses.push_back(progress); }
    int starts = 0, stops = 0, enters = 0, exits = 0;
    std::vector<float> progresses;
};

// Make starts the run itself, so a test calls it before anything else; zone is null until then and
// belongs to its scene object afterwards.
struct CollecterZoneFixture : ZoneFixture {
    CountingZone* zone = nullptr;
    void Make(bool automatic, float delay) {
        StartZoneRun();
        Engine::SceneObject& o = Engine::SceneObject::Create("Zone");
        // Inactive while it is set up, so the mode, the delay and the listeners are in place
        // before the zone first runs.
        o.SetActive(false);
        o.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(2, 1, 2));
        zone = &o.AddComponent<CountingZone>();
        zone->_autoInteraction = automatic;
        zone->_triggerDelay = delay;
        zone->EventCollecterEnter.Add(zone, &CountingZone::OnEnter);
        zone->EventCollecterExit.Add(zone, &CountingZone::OnExit);
        zone->EventCollecterWaitingInteraction.Add(zone, &CountingZone::OnWaiting);
        o.SetActive(true);
    }
};
}  // namespace

TEST_F(CollecterZoneFixture, AutomaticModeStartsAfterTheDelayAndAnnouncesAtEntering) {
    Make(true, 0.5f);
    MovePlayer(Engine::Vector3(0));
    // Two frames let the trigger see the player but end far short of the 0.5 s delay, so entering
    // and starting can be told apart.
    Frame(2);
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(zone->starts, 0);
    ASSERT_FALSE(zone->progresses.empty());
    // Progress is the share of the delay already waited: two frames of 1/60 s out of 0.5 s give
    // about 0.07.
    EXPECT_LT(zone->progresses.back(), 0.2f);
    Frame(40);
    EXPECT_EQ(zone->starts, 1);
    Leave();
    Frame(2);
    EXPECT_EQ(zone->stops, 1);
    EXPECT_EQ(zone->exits, 1);
    EXPECT_FALSE(zone->Contains(player));
}

TEST_F(CollecterZoneFixture, ManualModeAnnouncesWhenTheCollecterAsksAndStartsTheFrameAfter) {
    Make(false, 0.1f);
    // Must leave no request behind, or the zone would announce the player as soon as he walks in.
    zone->StartManualInteraction(*player);  // not inside: nothing
    MovePlayer(Engine::Vector3(0));
    // Half a second, five times the delay: the wait is long over, yet manual mode still holds back
    // both the enter and the start.
    Frame(30);
    EXPECT_EQ(zone->enters, 0);
    EXPECT_EQ(zone->starts, 0);
    EXPECT_EQ(zone->progresses.back(), 1.0f) << "the progress stays full until asked";
    zone->StartManualInteraction(*player);
    EXPECT_EQ(zone->enters, 1);
    // The enter is raised inside the call and the start only in the next frame, so a caller must
    // not expect the interaction to be running on return.
    EXPECT_EQ(zone->starts, 0);
    Frame();
    EXPECT_EQ(zone->starts, 1);
}

TEST_F(CollecterZoneFixture, RestartsKeepOneWaitingRoutinePerCollecter) {
    Make(true, 0.5f);
    MovePlayer(Engine::Vector3(0));
    Frame(2);
    zone->RestartInteraction();
    Frame(2);
    zone->RestartInteraction();
    // A full second, long enough for all three waits begun here to end; one left running beside
    // the last would raise starts above 1.
    Frame(60);
    EXPECT_EQ(zone->starts, 1) << "a restart replaces the pending wait";
}

TEST_F(CollecterZoneFixture, HidingTheZoneDropsItsCollectersAndShowingItKeepsThem) {
    // Ten seconds keep the wait pending through the whole test.
    Make(true, 10);
    MovePlayer(Engine::Vector3(0));
    Frame(2);
    zone->SetIsVisible(true);
    EXPECT_TRUE(zone->Contains(player));
    zone->SetIsVisible(false);
    EXPECT_FALSE(zone->Contains(player));
    EXPECT_EQ(zone->exits, 1);
    // No interaction had started, yet the stop is reported: a stop does not prove an earlier
    // start.
    EXPECT_EQ(zone->stops, 1);
    zone->SetIsVisible(true);
    // The player has not moved; the second enter comes from the trigger finding him again.
    Frame(2);
    EXPECT_TRUE(zone->Contains(player)) << "a fresh enter once the trigger is back";
    EXPECT_EQ(zone->enters, 2);
}
