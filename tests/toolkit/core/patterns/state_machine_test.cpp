// The component state machine (states on the machine's object, one current)
// and the light one (states as a target's methods, driven by the updater).
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/patterns/state_machine.h"
#include "toolkit/core/patterns/state_machine_lite.h"

namespace {

using namespace BriskTools::Core::DesignPatterns;

// The engine creates the states, so they cannot be handed a list. They write through this pointer,
// which SetUp aims at the lines of the running test before any state is made.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    journal->push_back(line);
}

class Machine final : public StateMachineComponent<Machine> {
public:
    static void Describe(Engine::TypeBuilder<Machine>& type) {
        type.Name("Tests.Machine").Base<StateMachineComponent<Machine>>();
    }
};

// Notes each call it receives. Type() gives the class of the actual object, so Sprint and Rest
// leave different lines although they inherit every method from here.
class Walk : public State<Machine> {
public:
    static void Describe(Engine::TypeBuilder<Walk>& type) { type.Name("Tests.Walk").Base<State<Machine>>(); }
    void StartState() override {
        State::StartState();
        Note(Type().name + " start");
    }
    void UpdateState() override { Note(Type().name + " update"); }
    void PhysicsStepState() override { Note(Type().name + " physics"); }
    void LateFrameState() override { Note(Type().name + " late"); }
    void EndState() override {
        State::EndState();
        Note(Type().name + " end");
    }
};
class Sprint final : public Walk {
public:
    static void Describe(Engine::TypeBuilder<Sprint>& type) { type.Name("Tests.Sprint").Base<Walk>(); }
};
class Rest final : public Walk {
public:
    static void Describe(Engine::TypeBuilder<Rest>& type) { type.Name("Tests.Rest").Base<Walk>(); }
};

struct ComponentStateMachineTest : ToolkitTests::RunFixture {
    std::vector<std::string> lines;
    void SetUp() override {
        Restart();
        journal = &lines;
    }
};

TEST_F(ComponentStateMachineTest, TheMachineTakesItsObjectsStatesAndRunsOnlyTheCurrentOne) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Character");
    // The object is off while its parts are added. The machine comes before Rest, so on an active
    // object it could collect its states before Rest existed.
    o.SetActive(false);
    Sprint& run = o.AddComponent<Sprint>();
    Machine& machine = o.AddComponent<Machine>();
    Rest& rest = o.AddComponent<Rest>();
    o.SetActive(true);
    // Activation alone fills the list, in the order the states were added. No frame has run yet,
    // and no state has been made current.
    ASSERT_EQ(machine.States().size(), 2u);
    EXPECT_EQ(machine.States()[0].Get(), &run);
    EXPECT_EQ(rest.Context(), &machine);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    Frame();
    EXPECT_TRUE(lines.empty()) << "no state until one is chosen";

    // A state can make itself current through its machine. Nothing has to be called on the
    // machine.
    run.EnableState();
    EXPECT_TRUE(run.Activate());
    machine.SwitchToState(&run);  // already current: not restarted
    lines.clear();
    Frame();
    // One frame calls physics, update and late in this order. Rest is on the same object but
    // leaves no line, since it is not current.
    EXPECT_EQ(lines, (std::vector<std::string>{"Sprint physics", "Sprint update", "Sprint late"}));

    lines.clear();
    machine.SwitchToState<Rest>();
    // The old state ends before the new one starts, and both happen inside the call, without
    // waiting for a frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"Sprint end", "Rest start"}));
    EXPECT_FALSE(run.Activate());

    lines.clear();
    // Lookup goes by the exact class: Sprint and Rest both derive from Walk, yet neither answers
    // to it.
    machine.SwitchToState<Walk>();  // only derived classes were added: nothing found, Rest runs on
    EXPECT_EQ(machine.GetState(Engine::TypeOf<Walk>()), nullptr);
    EXPECT_EQ(machine.CurrentState(), &rest);
    machine.RemoveState(&rest);  // the current state stays current
    EXPECT_EQ(machine.CurrentState(), &rest);
    EXPECT_EQ(machine.GetState<Rest>(), nullptr);
    // Rest is no longer in the list but still current, so it can be disabled, which leaves the
    // machine without a state. The single line below also shows that neither the failed switch nor
    // RemoveState ended it earlier.
    rest.DisableState();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Rest end"}));
}

// ---- the light machine -----------------------------------------------------------

enum class Mode { Idle, Walk, Sleep };

class Walker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Walker>& type) {
        // The light machine builds method names from these enumerator names: Mode::Walk and
        // "Start" give "Walk_Start".
        Engine::DescribeEnum<Mode>({{"Idle", Mode::Idle}, {"Walk", Mode::Walk}, {"Sleep", Mode::Sleep}});
        type.Name("Tests.Walker").Base<Engine::Component>();
        // Only some combinations are listed, and a missing one is skipped without an error. A
        // misspelt name here would therefore just leave its method uncalled.
        type.Method("Idle_Start", &Walker::IdleStart)
            .Method("Idle_Update", &Walker::IdleUpdate)
            .Method("Idle_End", &Walker::IdleEnd)
            .Method("Walk_Start", &Walker::WalkStart)
            .Method("Walk_PhysicsStep", &Walker::WalkPhysics)
            .Method("Walk_LateFrame", &Walker::WalkLate);
    }
    void IdleStart() { Note("idle start"); }
    void IdleUpdate() {
        Note("idle update");
        // After 3 frames the time is 3/60 = 0.05 s, not yet above 0.06. The fourth update sees
        // about 0.067 s and switches from within the state's own method.
        if (machine && machine->ElapsedTimeInState() > 0.06f) machine->SetState(Mode::Walk);
    }
    void IdleEnd() { Note("idle end"); }
    void WalkStart() { Note("walk start"); }
    void WalkPhysics() { Note("walk physics"); }
    void WalkLate() { Note("walk late"); }
    // The machine's constructor already calls the first start method, before this pointer is
    // assigned, so a start method cannot count on it. The walker owns the machine that refers to
    // it, and both go together.
    std::unique_ptr<StateMachineLite<Mode>> machine;
};

TEST_F(ComponentStateMachineTest, TheLightMachineCallsItsTargetsMethodsByStateName) {
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();  // the updater
    // A lower priority runs earlier, so the machines are updated ahead of ordinary components.
    EXPECT_EQ(Engine::TypeOf<Helpers::StateMachineUpdater>().Priority(), -1100) << "before every scene component";
    Walker& walker = Engine::SceneObject::Create("Walker").AddComponent<Walker>();
    walker.machine = std::make_unique<StateMachineLite<Mode>>(walker, Mode::Idle);
    // The start method runs in the constructor. No frame has passed.
    EXPECT_EQ(lines, (std::vector<std::string>{"idle start"}));
    EXPECT_EQ(StateMachineLite<Mode>::MethodName(Mode::Sleep, "End"), "Sleep_End");

    lines.clear();
    Frame(3);  // 3/60 s in Idle; past 0.06 s, at the next update, it walks
    Frame();
    EXPECT_EQ(walker.machine->State(), Mode::Walk);
    EXPECT_EQ(walker.machine->PreviousState(), Mode::Idle);
    // The switch in the fourth frame set the time back to 0, and none has been added since.
    EXPECT_EQ(walker.machine->ElapsedTimeInState(), 0);
    // The late phase of the frame that switched already belongs to Walk: the change takes effect
    // at once, not with the next frame.
    EXPECT_EQ(lines.back(), "walk late");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "idle end"), 1);

    walker.machine->SetState(Mode::Walk);   // the current state: nothing
    walker.machine->SetState(Mode::Sleep);  // no methods at all: a quiet state
    lines.clear();
    Frame();
    EXPECT_TRUE(lines.empty());
    // Time is counted in a state that has no methods too.
    EXPECT_GT(walker.machine->ElapsedTimeInState(), 0);

    walker.machine->SetState(Mode::Walk);
    // Walk has physics and late methods that a frame would call. With the target disabled, none of
    // them may leave a line.
    walker.SetEnabled(false);  // self-driven calls wait for the target
    lines.clear();
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{}));
    walker.SetEnabled(true);
    walker.machine->Destroy();
    // On a live machine this would note "idle start". The list has not been cleared since the
    // disabled frame, so it covers this call and the frame after it.
    walker.machine->SetState(Mode::Idle);
    Frame();
    EXPECT_TRUE(lines.empty()) << "a destroyed machine does nothing";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ComponentStateMachineTest, ALightMachineThatDrivesNothingByItselfMovesOnlyWhenCalled) {
    Walker& walker = Engine::SceneObject::Create("Walker").AddComponent<Walker>();
    // The last argument turns off the calls made by the updater. The state is still entered, so
    // the list is cleared before the frames are judged.
    walker.machine = std::make_unique<StateMachineLite<Mode>>(walker, Mode::Walk, false);
    lines.clear();
    Frame(2);
    EXPECT_TRUE(lines.empty());
    // The owner of such a machine calls each phase itself, and the call goes straight to the
    // method of the current state.
    walker.machine->PhysicsStep();
    walker.machine->LateFrame();
    EXPECT_EQ(lines, (std::vector<std::string>{"walk physics", "walk late"}));
    walker.GetObject().Destroy();
    Frame();  // its machine goes with it, and nothing reaches the removed walker
}

}  // namespace
