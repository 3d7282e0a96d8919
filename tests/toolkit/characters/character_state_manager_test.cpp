// A character's state machine: requests are queued and switched at the
// machine's next update, one switch a frame, with its events in order; input
// and targets reach the states that take them.
#include "toolkit/characters/character_state_manager.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/characters/character_animator.h"

namespace Tests {

using BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase;
using BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
using BriskTools::CharacterController::Scripts::Runtime::IAIMovement;
using BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement;
using BriskTools::CharacterController::Scripts::Runtime::IUpdatable;

// Drives a character state machine with probe states that note their calls, then compares those
// notes with the expected text. A test sets a starting state or queues a request on the machine,
// lets a frame pass, and reads the shared journal or the lists the probes filled. The states sit
// on a child object named States, while the change listener sits on its parent. Entries land in
// call order, so one comparison checks both what happened and in which sequence. The journal is a
// global that outlives a test, so the fixture empties it before use.
inline std::vector<std::string> journal;

// Gives the object name and the short type name, as in "States.WalkState"; null becomes "none", so
// a missing state can be written into the journal too.
inline std::string NameOf(const CharacterStateBase* s) {
    return s ? s->GetObject().Name() + "." + std::string(s->Type().name) : "none";
}

/// Writes every call it gets into the journal.
class LoggingState : public CharacterStateBase {
public:
    static void Describe(Engine::TypeBuilder<LoggingState>& type) {
        type.Name("Tests.LoggingState").Base<CharacterStateBase>();
    }
    void EnterState(float dt, CharacterStateBase* from) override {
        // The time is reduced to whether it is above zero, which prints as 1 or 0, so the expected
        // texts do not depend on the frame length.
        journal.push_back("enter " + std::string(Type().name) + " dt=" + std::to_string(dt > 0) + " from " +
                          NameOf(from));
    }
    void ExitState(float, CharacterStateBase* to) override {
        journal.push_back("exit " + std::string(Type().name) + " to " + NameOf(to));
    }
    bool CheckEnterTransition(CharacterStateBase*) override { return acceptsEntry; }
    // A test clears this to make the state refuse entry; it is also why WalkState and StillState
    // accept by default.
    bool acceptsEntry = true;
};

/// Takes input, targets and updates, as the game's walking state does.
class WalkState final : public LoggingState, public IPlayerMovement, public IAIMovement, public IUpdatable {
public:
    static void Describe(Engine::TypeBuilder<WalkState>& type) { type.Name("Tests.WalkState").Base<LoggingState>(); }
    void UpdateInput(Engine::Vector2 input) override { inputs.push_back(input); }
    // Counts calls rather than writing to the journal, so running updates do not disturb the
    // comparison of events.
    void UpdateState(float) override { ++updates; }
    void UpdateTarget(Engine::Vector3 target) override { targets.push_back(target); }
    std::vector<Engine::Vector2> inputs;
    std::vector<Engine::Vector3> targets;
    int updates = 0;
};

/// Steered by target only.
class SeekState final : public LoggingState, public IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<SeekState>& type) { type.Name("Tests.SeekState").Base<LoggingState>(); }
    void UpdateTarget(Engine::Vector3 target) override { targets.push_back(target); }
    std::vector<Engine::Vector3> targets;
};

/// Takes neither input nor targets.
class StillState final : public LoggingState {
public:
    static void Describe(Engine::TypeBuilder<StillState>& type) { type.Name("Tests.StillState").Base<LoggingState>(); }
};

/// Notes every change event.
class ChangeListener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChangeListener>& type) {
        type.Name("Tests.ChangeListener").Base<Engine::Component>();
    }
    void OnChange(CharacterStateBase* from, CharacterStateBase* to) {
        // Goes into the same journal as the states' own entries, which is what lets a test see
        // that the event comes before the exit and the enter.
        journal.push_back("change " + NameOf(from) + " -> " + NameOf(to));
    }
};

}  // namespace Tests

namespace {

using namespace Tests;

// Holds a fresh character for each test. The pointers belong to the scene, which the runtime owns.
struct StateMachineTest : ToolkitTests::RunFixture {
    Engine::SceneObject* states = nullptr;
    CharacterStateManager* machine = nullptr;
    WalkState* walk = nullptr;
    SeekState* seek = nullptr;
    StillState* still = nullptr;

    // The order in which the states are added matters: the machine lists them as walk, seek,
    // still, and without a starting state it enters the first one.
    StateMachineTest() {
        Restart();
        journal.clear();
        auto& root = Engine::SceneObject::Create("Hero");
        states = &Engine::SceneObject::Create("States", &root.GetTransform());
        machine = &states->AddComponent<CharacterStateManager>();
        walk = &states->AddComponent<WalkState>();
        seek = &states->AddComponent<SeekState>();
        still = &states->AddComponent<StillState>();
        auto& listener = root.AddComponent<ChangeListener>();
        machine->onStateChange.Add(&listener, &ChangeListener::OnChange);
    }
    /// Starts the machine in `initial`, entered on the first frame.
    void StartIn(CharacterStateBase* initial) {
        machine->currentState = initial;
        Frame();
        // Drops the entry into the initial state, so a test that follows compares just the events
        // it caused itself.
        journal.clear();
    }
};

TEST_F(StateMachineTest, AnInitialStateIsEnteredFromItselfWithNoTimeAndNoChangeEvent) {
    // Setting the field directly goes round the queue, so no switch takes place: the first frame
    // enters the state with itself as the origin.
    machine->currentState = walk;
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter WalkState dt=0 from States.WalkState"}));
    EXPECT_EQ(walk->updates, 1) << "updated in its first frame";
}

TEST_F(StateMachineTest, ARequestSwitchesAtTheNextUpdateWithItsEventsInOrder) {
    StartIn(walk);
    machine->EnqueueTransition<SeekState>();
    EXPECT_EQ(machine->CurrentState(), walk) << "never during the call";
    EXPECT_TRUE(journal.empty());
    Frame();
    // The listeners hear of the change before the old state has left, and the old state leaves
    // before the new one enters. Unlike an initial entry, a switch passes a positive time.
    EXPECT_EQ(journal, (std::vector<std::string>{"change States.WalkState -> States.SeekState",
                                                 "exit WalkState to States.SeekState",
                                                 "enter SeekState dt=1 from States.WalkState"}));
    EXPECT_EQ(machine->CurrentState(), seek);
    EXPECT_EQ(machine->PreviousState(), walk);

    // The current state again: it leaves and enters itself.
    journal.clear();
    // A request for the current state is not filtered out; it runs the full change, exit and
    // enter, and the state becomes its own predecessor.
    machine->EnqueueTransition<SeekState>();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"change States.SeekState -> States.SeekState",
                                                 "exit SeekState to States.SeekState",
                                                 "enter SeekState dt=1 from States.SeekState"}));
    EXPECT_EQ(machine->PreviousState(), seek);
}

TEST_F(StateMachineTest, OneSwitchAFrameAndTheRequestsThatLostAreDropped) {
    struct Case {
        const char* name;
        bool seekEnabled, seekAccepts;
        const char* expected;  // the state's type name
    };
    // Still is queued second in each case and would accept. A disabled Seek is passed over, so
    // Still is entered; a refusing Seek ends the search, so Still is not tried and Walk remains.
    for (const Case& c : {Case{"the first request wins", true, true, "SeekState"},
                          Case{"a disabled first is skipped", false, true, "StillState"},
                          Case{"a refusing first means no switch", true, false, "WalkState"}}) {
        SCOPED_TRACE(c.name);
        StartIn(walk);
        seek->SetEnabled(c.seekEnabled);
        seek->acceptsEntry = c.seekAccepts;
        machine->EnqueueTransition<SeekState>();
        machine->EnqueueTransition<StillState>();
        Frame();
        const std::string expected = std::string("States.") + c.expected;
        EXPECT_EQ(NameOf(machine->CurrentState()), expected);
        // The queue is emptied along with the decision, even when no switch came of it, so a
        // losing request cannot fire a frame later.
        EXPECT_TRUE(machine->TransitionsQueue().empty());
        Frame();
        EXPECT_EQ(NameOf(machine->CurrentState()), expected) << "nothing left to switch to next frame";
        // The cases share one character, so Seek is made usable again and the machine is brought
        // back to Walk before the next round.
        seek->SetEnabled(true);
        seek->acceptsEntry = true;
        machine->EnqueueTransition<WalkState>();
        Frame();
    }
}

TEST_F(StateMachineTest, ARequestWaitsWhileTheCurrentStateIsDisabled) {
    StartIn(walk);
    walk->SetEnabled(false);
    machine->EnqueueTransition<SeekState>();
    // Several frames show that the request is held, not dropped: a disabled current state stops
    // the queue from being handled at all.
    Frame(3);
    EXPECT_EQ(machine->CurrentState(), walk);
    EXPECT_EQ(machine->TransitionsQueue().size(), 1u);
    walk->SetEnabled(true);
    Frame();
    EXPECT_EQ(machine->CurrentState(), seek);
}

TEST_F(StateMachineTest, InputReachesOnlyAStateThatTakesItAndTargetsReachEveryTargetState) {
    StartIn(walk);
    machine->UpdateInput({0.5f, 0});
    // The answer changes with the call itself, before a frame has handed the input to the state.
    EXPECT_TRUE(machine->IsMoving());
    Frame();
    EXPECT_EQ(walk->inputs, (std::vector<Engine::Vector2>{{0.5f, 0}}));
    Frame();
    // Input is used up on delivery, so a caller that wants steady movement has to give it again
    // before each frame.
    EXPECT_EQ(walk->inputs.size(), 1u) << "delivered once";

    // Neither kind is taken by the walking state's successor.
    machine->EnqueueTransition<StillState>();
    Frame();
    // A zero input would normally mean standing, but StillState takes no input, so the machine
    // ignores the call and keeps the earlier value.
    machine->UpdateInput({0, 0});
    EXPECT_TRUE(machine->IsMoving()) << "still answers from the last accepted input";
    machine->UpdateTarget({1, 0, 2});
    Frame();
    EXPECT_TRUE(seek->targets.empty()) << "no target is latched while the current state takes none";

    // From a target-taking state, the target reaches it and every other one.
    machine->EnqueueTransition<SeekState>();
    Frame();
    machine->UpdateTarget({3, 0, 4});
    Frame();
    // The list holds this one target, which also proves that the earlier {1, 0, 2} was discarded
    // and not kept for the next state that takes targets.
    EXPECT_EQ(seek->targets, (std::vector<Engine::Vector3>{{3, 0, 4}}));
    EXPECT_EQ(walk->targets, (std::vector<Engine::Vector3>{{3, 0, 4}})) << "not current, yet told";
}

TEST_F(StateMachineTest, WithNoInitialStateTheFirstStateFoundIsEnteredFromNone) {
    Frame(2);
    EXPECT_EQ(machine->CurrentState(), nullptr) << "nothing is queued before the table is used";
    // This call is a step of the scenario as well as a check: it uses the state table, and the
    // frame after it enters the first state.
    EXPECT_EQ(machine->AllStates(), (std::vector<CharacterStateBase*>{walk, seek, still}));
    Frame();
    EXPECT_EQ(machine->CurrentState(), walk);
    // There is no exit entry because there was no state to leave, and the time is positive because
    // this entry is a real switch and not a preset state.
    EXPECT_EQ(journal, (std::vector<std::string>{"change none -> States.WalkState", "enter WalkState dt=1 from none"}));
}

TEST_F(StateMachineTest, AStateTheCharacterLacksOrASecondOfOneNameIsAnError) {
    StartIn(walk);
    // The text form takes the short type name, without the "Tests." prefix. An unknown name is
    // reported and queues nothing.
    machine->EnqueueTransition("FlyState");
    EXPECT_TRUE(machine->TransitionsQueue().empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "States has no state FlyState");

    // A twin under a fresh machine: the table keeps the first.
    auto& other = Engine::SceneObject::Create("Other");
    auto& otherMachine = other.AddComponent<CharacterStateManager>();
    auto& first = other.AddComponent<SeekState>();
    other.AddComponent<SeekState>();
    // No frame has run for this machine, so asking for the states is enough to fill its table and
    // report the twin.
    EXPECT_EQ(otherMachine.AllStates(), (std::vector<CharacterStateBase*>{&first}));
    // Errors add up over the test: the first is still the unknown FlyState, so the twin's message
    // is at index 1.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[1], "Other: a second state named SeekState is refused");
}

TEST_F(StateMachineTest, AStateThatOverridesTheAnimatorSwapsItsControllerOnEntry) {
    // The model is a sibling of the States object under the character, so the states have to find
    // its animator outside their own object.
    auto& model = Engine::SceneObject::Create("Model", states->GetTransform().Parent());
    auto& animator = model.AddComponent<Engine::Animator>();
    model.AddComponent<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>();
    auto& walking = Engine::Asset::Make<Engine::AnimatorController>("Walking");
    auto& seeking = Engine::Asset::Make<Engine::AnimatorController>("Seeking");
    // The animator starts with the controller that does not belong to the initial state; otherwise
    // a swap on the initial entry would go unseen.
    animator.SetController(&walking);
    // The list's type is spelled out because walk and seek are pointers to different classes, from
    // which no common element type would be deduced.
    for (CharacterStateBase* s : std::initializer_list<CharacterStateBase*>{walk, seek}) s->overrideAnimator = true;
    walk->stateAnimatorController = &walking;
    seek->stateAnimatorController = &seeking;
    StartIn(seek);
    EXPECT_EQ(animator.Controller(), &walking) << "not for the initial state";
    // Seek is already current, so the machine goes to Walk first and then returns; that makes the
    // second entry into Seek a switch, which does swap the controller.
    machine->EnqueueTransition<WalkState>();
    Frame();
    machine->EnqueueTransition<SeekState>();
    Frame();
    EXPECT_EQ(animator.Controller(), &seeking);
    EXPECT_EQ(walk->GetCharacterAnimator(),
              model.GetComponent<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>());
}

}  // namespace
