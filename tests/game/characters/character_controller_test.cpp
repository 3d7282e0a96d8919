// The game character: tool switching, the computer-driven interaction
// timings, speeds and their ratio, and lanes followed through their volumes.
#include "game/characters/character_controller.h"

#include <string>
#include <vector>

#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/lane.h"
#include "tests/game/characters/character_fixture.h"
#include "toolkit/characters/motionless_state.h"

namespace Tests {

/// Hears a character's tool and lane events, and the interaction callbacks.
class CharacterEar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterEar>& type) {
        type.Name("Tests.CharacterEar").Base<Engine::Component>();
    }
    // Entries are appended in the order the callbacks run, so comparing the whole list checks
    // order and number as well as content.
    void OnStopTool(Garage::Tools::ToolBench* bench) { heard.push_back("stop " + Name(bench)); }
    void OnEnter(Garage::Lane* lane) { heard.push_back("enter " + Name(lane)); }
    void OnExit(Garage::Lane* lane) { heard.push_back("exit " + Name(lane)); }
    void Done() { heard.push_back("done"); }
    void Filled(bool, bool) { heard.push_back("filled"); }
    // A null component becomes "none", so an event that carries no bench or lane still leaves an
    // entry that can be compared.
    static std::string Name(Engine::Component* c) { return c ? c->GetObject().Name() : "none"; }
    std::vector<std::string> heard;
};

/// A bench of any tool type, whose tool is always of use.
class AnyToolBench final : public Garage::Tools::ToolBench {
public:
    static void Describe(Engine::TypeBuilder<AnyToolBench>& type) {
        type.Name("Tests.AnyToolBench").Base<Garage::Tools::ToolBench>();
    }
    // Declaring this name hides the base's other IsUsable overloads, which the using-declaration
    // below brings back into view.
    bool IsUsable() override { return true; }
    using ToolBench::IsUsable;
};

}  // namespace Tests

namespace {

using Garage::CharacterController;
using EToolType = Garage::CharacterController::EToolType;

struct CharacterTest : GameTests::CharacterFixture {
    // The base constructor, which calls Restart(), runs before this initialiser, so the ear is
    // created after the restart.
    Tests::CharacterEar* ear = &Engine::SceneObject::Create("Ear").AddComponent<Tests::CharacterEar>();

    // The type is set once the component exists, and the name is just a label for the heard
    // entries: the state asked for depends on type alone.
    Garage::Tools::ToolBench& Bench(const std::string& name, EToolType type) {
        auto& bench = Engine::SceneObject::Create(name).AddComponent<Tests::AnyToolBench>();
        bench.ToolType = type;
        return bench;
    }
    // Hands over the list and leaves it empty, so each check covers what came since the previous
    // call. Calling it and dropping the result discards the events of the setup.
    std::vector<std::string> Heard() { return std::exchange(ear->heard, {}); }
};

TEST_F(CharacterTest, TakingABenchsToolAsksForTheStateItsTypeNames) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    hero.OnStopTool.Add(ear, &Tests::CharacterEar::OnStopTool);
    Frame();
    struct Case {
        EToolType type;
        const char* state;  // the state asked for, which this character lacks
    };
    // Order matters at the end: the tire bench comes last and is still held when the checks after
    // the loop run. Both paint gun types ask for one state.
    for (const Case& c :
         {Case{EToolType::Sponge, "SpongeState"}, Case{EToolType::WaterJet, "WaterJetState"},
          Case{EToolType::Fuel, "FuelState"}, Case{EToolType::PaintGunWithColor, "PaintGunState"},
          Case{EToolType::PaintGunWithoutColor, "PaintGunState"}, Case{EToolType::CarPart, "RepairState"},
          Case{EToolType::TireInflating, "TireInflatingState"}}) {
        SCOPED_TRACE(c.state);
        // The log is emptied for each case, so the error compared below can come from this switch
        // alone.
        log.clear();
        auto& bench = Bench(std::string(c.state) + "Bench", c.type);
        hero.SwitchTool(&bench);
        EXPECT_EQ(hero.CurrentToolBench(), &bench);
        // Make gives the character just the empty-handed state, so each request fails, and the
        // error text shows which state was looked up. The bench is held all the same.
        EXPECT_EQ(Errors(), (std::vector<std::string>{"States has no state " + std::string(c.state)}));
        // One stop is expected per switch, even the first, when no bench was held before. Reading
        // the list also empties it for the next case.
        EXPECT_EQ(Heard().size(), 1u);
    }

    // The bench already held: nothing at all.
    log.clear();
    Garage::Tools::ToolBench* held = hero.CurrentToolBench();
    hero.SwitchTool(held);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Errors().empty());

    // Empty-handed twice: each still puts the tool down and tells who held it.
    hero.SwitchTool(nullptr);
    // Null is already held here, yet a stop with "none" is expected, unlike the repeated bench
    // above, which stays silent.
    hero.SwitchTool(nullptr);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"stop TireInflatingStateBench", "stop none"}));
    Frame();
    EXPECT_EQ(hero.GetCurrentState(), hero.NoToolState());
    EXPECT_TRUE(hero.IsInState("NoToolState")) << "states go by their short names";
    EXPECT_FALSE(hero.IsInState("SpongeState"));
}

TEST_F(CharacterTest, ComputerDrivenInteractionsTakeTheirTimeOverTheSpeedRatio) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    Frame();
    hero.SetSpeedRatio(2);
    // Both answers are checked before another frame runs, so a zero or negative delay must call
    // back inside the call itself.
    hero.StartAutoInteraction(true, {ear, &Tests::CharacterEar::Done}, 0);
    hero.StartAutoInteraction(true, {ear, &Tests::CharacterEar::Done}, -1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"done", "done"})) << "no delay: at once";
    // Three requests from here on carry Done, but two answers are expected in all: one by 0.55 s
    // and one by 1.0 s.
    hero.StartAutoInteraction(false, {ear, &Tests::CharacterEar::Done}, 0);
    hero.StartAutoInteraction(true, {ear, &Tests::CharacterEar::Done}, 0.5f);
    hero.StartTapTimingInteraction({ear, &Tests::CharacterEar::Done}, true);
    // Outside the fuel and tire states the fill and the taps never answer.
    hero.StartPressedInteraction(true, {ear, &Tests::CharacterEar::Filled});
    hero.StartSpamTouchInteraction(nullptr, {}, {});
    Frame(27);  // 0.45 s
    EXPECT_TRUE(Heard().empty());
    // 27 + 6 = 33 frames make 0.55 s, so the checks before and after close in on 0.5 s from both
    // sides.
    Frame(6);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"done"})) << "the auto gauge's own 0.5 s";
    Frame(27);  // 1.0 s: the tire change's 2 s at ratio 2
    EXPECT_EQ(Heard(), (std::vector<std::string>{"done"}));
    // Six more seconds show that no callback repeats or comes late, "filled" included.
    Frame(360);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(CharacterTest, ARatioSetBeforeTheFirstFrameIsKeptAndDrivesTheAgent) {
    auto& worker = Make<Garage::WorkerController, Garage::CharacterStates::NoToolState>("Worker", {0, 0, 0}, true);
    // Written after the component was created, so Speed() still gives the value taken then; the
    // frame below brings in the 3.
    worker._speed = 3;
    EXPECT_EQ(worker.Speed(), 5) << "the editor speed at creation, never 0";
    // As a saved level does, before the worker has run a frame.
    worker.SetSpeedRatio(2);
    Frame();
    EXPECT_EQ(worker.SpeedRatio(), 2);
    // 3 * 2 = 6. Keeping the creation speed would give 10, and losing the early ratio would give
    // 3.
    EXPECT_EQ(worker.Speed(), 6);
    EXPECT_EQ(worker.GetAIMover()->Agent()->Speed(), 6);
}

TEST_F(CharacterTest, ASecondLaneCountsOnlyOnceTheFirstIsLeft) {
    auto lane = [](const char* name, float x) -> Garage::Lane& {
        auto& o = Engine::SceneObject::Create(name);
        o.GetTransform().SetPosition({x, 1, 0});
        auto& box = o.AddComponent<Engine::BoxCollider>();
        // Four wide about its centre: A covers x -2 to 2 and B covers 1 to 5. The stops below at
        // 0, 1.5, 4 and 9 are thus in A, in both, in B and in neither.
        box.SetSize({4, 2, 4});
        box.SetIsTrigger(true);
        return o.AddComponent<Garage::Lane>();
    };
    Garage::Lane& a = lane("LaneA", 0);
    Garage::Lane& b = lane("LaneB", 3);  // overlaps A from x 1 to 2
    auto& player = Make<Garage::PlayerController>("Player", {-6, 0, 0});
    player._canChangeLane = true;
    player.AddOnEnterLaneListener(ear, &Tests::CharacterEar::OnEnter);
    player.AddOnExitLaneListener(ear, &Tests::CharacterEar::OnExit);
    Frame();
    Heard();
    // Moves him in one jump, then runs three frames for the trigger volumes to notice.
    auto stepTo = [&](float x) {
        player.GetTransform().SetPosition({x, 0, 0});
        Frame(3);
    };
    stepTo(0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"enter LaneA"}));
    EXPECT_EQ(a._carIsParkedEvent.Count(), 1u) << "its one state follows the lane's cars";
    stepTo(1.5f);
    EXPECT_TRUE(Heard().empty()) << "inside both, still on A";
    EXPECT_EQ(player.CurrentLane(), &a);
    // He has been inside B's box since 1.5, so no new overlap begins here: B's enter must follow
    // from leaving A, and after A's exit.
    stepTo(4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit LaneA", "enter LaneB"}));
    EXPECT_EQ(player.CurrentLane(), &b);
    // The subscriptions to the lane he left must be gone, or its cars would go on reaching his
    // state.
    EXPECT_EQ(a._carIsParkedEvent.Count(), 0u);
    EXPECT_EQ(a._carFinishedEvent.Count(), 0u);
    EXPECT_EQ(b._carIsParkedEvent.Count(), 1u);
    stepTo(9);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit LaneB"}));
    EXPECT_EQ(player.CurrentLane(), nullptr) << "the player has no default lane";
}

TEST_F(CharacterTest, ALaneLeftWhileLockedIsLeftOnceUnlocked) {
    auto& laneObject = Engine::SceneObject::Create("LaneA");
    auto& box = laneObject.AddComponent<Engine::BoxCollider>();
    box.SetSize({4, 2, 4});
    box.SetIsTrigger(true);
    Garage::Lane& lane = laneObject.AddComponent<Garage::Lane>();
    auto& player = Make<Garage::PlayerController>("Player", {0, 0, 0});
    player._canChangeLane = true;
    player.AddOnEnterLaneListener(ear, &Tests::CharacterEar::OnEnter);
    player.AddOnExitLaneListener(ear, &Tests::CharacterEar::OnExit);
    Frame(3);
    // Drops the entry made by starting inside the box, so later lists hold just what locking
    // causes.
    Heard();
    ASSERT_EQ(player.CurrentLane(), &lane);
    // Locked and unlocked where he stands: still in it, and nothing heard.
    player.SetLock(true);
    Frame(3);
    player.SetLock(false);
    Frame(3);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(player.CurrentLane(), &lane);
    // Out of it while his collisions were off, as a step taken in the frame
    // that locked him: no exit came, and the unlock must find it out.
    player.SetLock(true);
    // The lock gets a frame to itself before he is moved, so the move happens with it already in
    // force.
    Frame();
    player.GetTransform().SetPosition({9, 0, 0});
    Frame(3);
    player.SetLock(false);
    Frame(3);
    // Exactly one exit: x 9 is well outside the box, which ends at 2.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"exit LaneA"}));
    EXPECT_EQ(player.CurrentLane(), nullptr);
}

TEST_F(CharacterTest, LeavingALaneWithAToolPutsItDown) {
    auto& laneObject = Engine::SceneObject::Create("Lane");
    auto& box = laneObject.AddComponent<Engine::BoxCollider>();
    box.SetSize({4, 4, 4});
    box.SetIsTrigger(true);
    laneObject.AddComponent<Garage::Lane>();
    auto& player = Make<Garage::PlayerController>("Player", {0, 0, 0});
    player._canChangeLane = true;
    // A stand-in for a tool's state.
    player.GetCharacterStateManager()
        ->GetObject()
        .AddComponent<BriskTools::CharacterController::Scripts::Runtime::MotionlessState>();
    Frame(3);
    auto& bench = Bench("SpongeToolBench", EToolType::NoTool);
    player.SwitchTool(&bench);
    Frame();  // one switch a frame: the bench's own request first
    // Puts him in a state other than the empty-handed one, so that the return to it can be seen.
    player.SetState<BriskTools::CharacterController::Scripts::Runtime::MotionlessState>();
    Frame();
    // Without this check the last expectation would also pass if he had never left the
    // empty-handed state.
    ASSERT_EQ(player.GetCurrentState()->Type().name, "MotionlessState");
    player.GetTransform().SetPosition({0, 0, 9});
    Frame(3);
    EXPECT_EQ(player.CurrentToolBench(), nullptr);
    EXPECT_EQ(player.GetCurrentState(), player.NoToolState());
}

TEST_F(CharacterTest, AWorkerSitsFacingTheSeatsWayOnlyWithinItsDistance) {
    auto& seat = Engine::SceneObject::Create("Seat");
    seat.GetTransform().SetPosition({3, 0, 0});
    auto& worker =
        Make<Garage::WorkerController, Garage::CharacterStates::NoToolWorkerState>("Worker", {3.4f, 0, 0}, true);
    worker._idleTarget = &seat.GetTransform();
    const Engine::Quaternion turned = Engine::Maths::FromEuler({0, 90, 0});
    worker.GetTransform().SetLocalRotation(turned);
    Frame(2);
    // The quaternion is written w first, so this is no rotation, the same as the untouched seat's.
    // At 3.4 he is 0.4 from the seat and gets turned to match.
    EXPECT_LT(Engine::Maths::Angle(worker.GetTransform().LocalRotation(), Engine::Quaternion(1, 0, 0, 0)), 0.01f);
    // Now 0.6 away, so the limit is pinned between 0.4 and 0.6. The turn is set again because the
    // first half undid it.
    worker.GetTransform().SetPosition({3.6f, 0, 0});
    worker.GetTransform().SetLocalRotation(turned);
    Frame(2);
    EXPECT_LT(Engine::Maths::Angle(worker.GetTransform().LocalRotation(), turned), 0.01f) << "free to turn";
}

}  // namespace
