// The life-cycle lines of the engine's contract: creation order, activation,
// starts, removal and the frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"

using namespace Engine;

namespace {

// Components are made by AddComponent<T>() without arguments, so the hooks reach the log through
// this pointer. It is null outside a LifecycleTest, and Note then records nothing.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
    if (journal) journal->push_back(s);
}

class Probe : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Name("Test.Probe").Base<Component>(); }
    // A callback that runs before Add sets the tag is noted under "?". Tests that check created or
    // enabled lines therefore add their probes to an inactive object and activate it afterwards.
    std::string tag = "?";
    // Not owned. When set, the object is switched off from inside OnCreated, while the activation
    // that woke this probe may still be going on.
    SceneObject* deactivateOnCreated = nullptr;
    bool deactivateSelfOnEnabled = false;

protected:
    void OnCreated() override {
        Note(tag + ".created");
        if (deactivateOnCreated) deactivateOnCreated->SetActive(false);
    }
    void OnEnabled() override {
        Note(tag + ".enabled");
        // The note is written before the switch-off, so the log shows enabled first and then the
        // disabled it causes.
        if (deactivateSelfOnEnabled) GetObject().SetActive(false);
    }
    void OnDisabled() override { Note(tag + ".disabled"); }
    void Start() override { Note(tag + ".start"); }
    void Update() override { Note(tag + ".update"); }
    void LateUpdate() override { Note(tag + ".late"); }
    void OnDestroyed() override { Note(tag + ".destroyed"); }
};

// A lower priority runs earlier. Probe sets none and sorts between Early at -100 and Late at 50,
// as if it had 0.
class Early : public Probe {
public:
    static void Describe(TypeBuilder<Early>& type) { type.Name("Test.Early").Base<Probe>().Priority(-100); }
};
class Late : public Probe {
public:
    static void Describe(TypeBuilder<Late>& type) { type.Name("Test.Late").Base<Probe>().Priority(50); }
};

// Overrides no hook at all, which lets a test check that such a type asks for no frame callbacks.
class Idle : public Component {
public:
    static void Describe(TypeBuilder<Idle>& type) { type.Name("Test.Idle").Base<Component>(); }
};

struct LifecycleTest : ::testing::Test {
    // Declared before the runtime, so it is destroyed after it and outlives every component that
    // could write to it.
    std::vector<std::string> log;
    Runtime rt{{}};
    LifecycleTest() { journal = &log; }
    // This body runs before the members are destroyed, so callbacks raised while the runtime is
    // torn down are not recorded.
    ~LifecycleTest() override { journal = nullptr; }
    // Returns the component so that a test can go on to set its flags. The tag is written after
    // AddComponent returns.
    template <class T>
    T& Add(SceneObject& o, const std::string& tag) {
        T& p = o.AddComponent<T>();
        p.tag = tag;
        return p;
    }
    void Step() { rt.Frame(1 / 60.0); }
};

}  // namespace

// Priority orders the whole subtree rather than each object: early sits on the child yet wakes
// before plain on the root. Created and enabled come as a pair for one component before the next
// one gets its turn.
TEST_F(LifecycleTest, ActivationRunsCreatedAndEnabledByPriorityOverTheSubtree) {
    SceneObject& root = SceneObject::Create("root");
    root.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &root.GetTransform());
    Add<Probe>(root, "plain");
    Add<Late>(child, "late");
    Add<Early>(child, "early");
    EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";

    root.SetActive(true);
    std::vector<std::string> want{"early.created", "early.enabled", "plain.created",
                                  "plain.enabled", "late.created",  "late.enabled"};
    EXPECT_EQ(log, want);

    log.clear();
    root.SetActive(true);  // unchanged: raises nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, ObjectDeactivatedDuringActivationWakesAtItsOwnActivation) {
    SceneObject& root = SceneObject::Create("root");
    root.SetActive(false);
    SceneObject& victim = SceneObject::Create("victim", &root.GetTransform());
    // Early has priority -100, so its OnCreated runs before the victim's probe has its turn. The
    // switched-off victim must then drop out of the activation under way, without even a created
    // line.
    Add<Early>(root, "first").deactivateOnCreated = &victim;
    Add<Probe>(victim, "victim");
    root.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first.created", "first.enabled"}));

    log.clear();
    victim.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"victim.created", "victim.enabled"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhileActive) {
    SceneObject& o = SceneObject::Create("o");
    o.SetActive(false);
    Add<Probe>(o, "p");
    // Switched on and off with no frame between, the probe is enabled and disabled but not
    // started. The start stays owed and comes in the first frame that finds it active.
    o.SetActive(true);
    o.SetActive(false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p.created", "p.enabled", "p.disabled"}));

    log.clear();
    o.SetActive(true);
    Step();
    // A second frame shows that start is not repeated and that created does not return with the
    // second activation.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p.enabled", "p.start", "p.update", "p.late", "p.update", "p.late"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabled) {
    SceneObject& root = SceneObject::Create("root");
    root.SetActive(false);
    Probe& p = Add<Probe>(root, "p");
    // Disabling a component that has not woken yet raises no disabled line, since it was never
    // enabled. Activation then still creates it, and enabling it later gives the missing enabled
    // line.
    p.SetEnabled(false);
    root.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.created"}));
    p.SetEnabled(true);
    EXPECT_EQ(log.back(), "p.enabled");
}

TEST_F(LifecycleTest, ObjectMayDeactivateItselfInsideItsOwnCallback) {
    SceneObject& o = SceneObject::Create("o");
    o.SetActive(false);
    // The probe switches its object off in OnEnabled, while SetActive(true) is still running.
    // Disabled must follow at once, and the next frame must neither start nor update it.
    Add<Probe>(o, "p").deactivateSelfOnEnabled = true;
    o.SetActive(true);
    Step();
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"p.created", "p.enabled", "p.disabled"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredHarmlessTwiceAndEmptiesRefs) {
    SceneObject& o = SceneObject::Create("o");
    o.SetActive(false);
    SceneObject& child = SceneObject::Create("c", &o.GetTransform());
    Add<Probe>(child, "c");
    o.SetActive(true);
    Ref<SceneObject> ref(o);
    Ref<Probe> childRef(child.GetComponent<Probe>());
    o.Destroy();
    // The second call must change nothing: the log below holds a single disabled and destroyed
    // pair.
    o.Destroy();
    EXPECT_TRUE(ref) << "removal waits for the end of the frame";
    Step();
    // A Ref turns false once its target is removed. The ref to the child's component empties too,
    // because destroying an object takes its children and their components along.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // It still plays the frame in which it was destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"c.created", "c.enabled", "c.start", "c.update", "c.late", "c.disabled",
                                             "c.destroyed"}));
}

TEST_F(LifecycleTest, UpdatesRunByPriorityAroundTheZeroLine) {
    SceneObject& o = SceneObject::Create("o");
    // Added in the order late, zero, early, so the expected order can't come from the order of
    // adding.
    Add<Late>(o, "late");
    Add<Probe>(o, "zero");
    Add<Early>(o, "early");
    Step();
    // The first frame also holds the starts, so only the second one is compared. In it all updates
    // run before the first late update.
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"early.update", "zero.update", "late.update", "early.late", "zero.late",
                                             "late.late"}));
}

TEST_F(LifecycleTest, ComponentsWithoutHooksAreNotScheduled) {
    SceneObject& o = SceneObject::Create("o");
    o.AddComponent<Idle>();
    Step();
    Step();
    // The mask belongs to the type, not to the instance, and has a bit for each kind of frame
    // callback. Idle overrides none, so these three bits are zero.
    EXPECT_EQ(TypeOf<Idle>().callbacks & (kUpdate | kLateUpdate | kFixedUpdate), 0u);
}

// A downward search looks at the own flags of the objects below its start, not at the state of the
// start or its ancestors. With root off the leaf is still found; with mid off too, the way to it
// is closed unless inactive objects are asked for.
TEST_F(LifecycleTest, SearchesFindDescendantsByTheirOwnFlagsUnderAnInactiveAncestor) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& mid = SceneObject::Create("mid", &root.GetTransform());
    SceneObject& leaf = SceneObject::Create("leaf", &mid.GetTransform());
    Add<Probe>(leaf, "leaf");
    root.SetActive(false);
    EXPECT_NE(root.GetComponentInChildren<Probe>(), nullptr);
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_NE(leaf.GetComponentInChildren<Probe>(), nullptr) << "the start object always counts";
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndZeroScaleGivesNoNaN) {
    Runtime rt({});
    SceneObject& a = SceneObject::Create("a");
    a.GetTransform().SetPosition({1, 2, 3});
    a.GetTransform().SetEulerAngles({0, 90, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& b = SceneObject::Create("b");
    b.GetTransform().SetPosition({5, 0, 0});
    // The world position (5, 0, 0) must survive the parent's offset, turn and scale. Relative to a
    // it is (4, -2, -3); undoing the yaw gives (3, -2, 4), and halving for the scale gives a local
    // position of (1.5, -1, 2).
    b.GetTransform().SetParent(&a.GetTransform());
    Vector3 p = b.GetTransform().Position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    Vector3 f = a.GetTransform().Forward();
    EXPECT_NEAR(f.x, 1, 1e-5) << "a yaw of 90 turns forward to +X";

    a.GetTransform().SetLocalScale({0, 0, 0});
    // With a parent scale of zero, turning a world position into a local one would divide by zero.
    // The test asks just that no NaN comes out, not which numbers do.
    b.GetTransform().SetPosition({7, 7, 7});
    Vector3 l = b.GetTransform().LocalPosition();
    EXPECT_FALSE(std::isnan(l.x) || std::isnan(l.y) || std::isnan(l.z));
}

namespace {
// Not a Component, but polymorphic, so a lookup can cast to it at run time. As the second base of
// Van it generally lies at another address than the Probe part, so the pointer has to be adjusted,
// not reinterpreted.
struct Washable {
    virtual ~Washable() = default;
    virtual int Dirt() const = 0;
};
class Van : public Probe, public Washable {
public:
    static void Describe(TypeBuilder<Van>& type) { type.Name("Test.Van").Base<Probe>(); }
    int Dirt() const override { return 3; }
};
}  // namespace

TEST_F(LifecycleTest, ComponentsAreFoundByBaseOrInterfaceUpDownAndAcrossScenes) {
    SceneObject& lot = SceneObject::Create("lot");
    // Moves lot out of the active scene together with the children made under it below. The
    // searches through Scenes() must therefore look beyond the active scene.
    rt.Scenes().MarkPersistent(lot);
    SceneObject& bay = SceneObject::Create("bay", &lot.GetTransform());
    SceneObject& wheel = SceneObject::Create("wheel", &bay.GetTransform());
    Van& van = Add<Van>(bay, "van");
    EXPECT_EQ(bay.GetComponent<Probe>(), &van);
    EXPECT_EQ(bay.GetComponent<Washable>()->Dirt(), 3);
    EXPECT_EQ(wheel.GetComponentInParent<Washable>(), &van);
    EXPECT_EQ(lot.GetComponentInChildren<Probe>(), &van);
    EXPECT_EQ(rt.Scenes().FindObjectOfType<Washable>(), &van) << "found in another scene than the active one";
    std::vector<Probe*> all;
    rt.Scenes().FindObjectsOfType<Probe>(all);
    // One entry shows that a component is not listed twice when searched for by a base type.
    EXPECT_EQ(all, std::vector<Probe*>{&van});
    // Van's own object goes inactive, and wheel below it as well. Lookups then skip Van unless the
    // last argument asks for inactive objects.
    bay.SetActive(false);
    EXPECT_EQ(rt.Scenes().FindObjectOfType<Washable>(), nullptr);
    EXPECT_EQ(rt.Scenes().FindObjectOfType<Washable>(true), &van);
    EXPECT_EQ(wheel.GetComponentInParent<Probe>(), nullptr);
    EXPECT_EQ(wheel.GetComponentInParent<Probe>(true), &van);
}

namespace {
// Adds a component in the middle of the update phase, which tests how the scheduler copes with
// newcomers. Stepper can be named in Update before its declaration because member function bodies
// see the complete class.
class Spawner : public Probe {
public:
    static void Describe(TypeBuilder<Spawner>& type) { type.Name("Test.Spawner").Base<Probe>(); }
    bool spawn = false;

protected:
    void Update() override {
        Probe::Update();
        if (!spawn) return;
        // Cleared first so that just one Stepper is added, however many frames follow.
        spawn = false;
        auto& late = GetObject().AddComponent<Stepper>();
        late.tag = "spawned";
    }

public:
    class Stepper : public Probe {
    public:
        static void Describe(TypeBuilder<Stepper>& type) { type.Name("Test.Stepper").Base<Probe>(); }

    protected:
        void FixedUpdate() override { Note(tag + ".fixed"); }
    };
};
}  // namespace

TEST_F(LifecycleTest, ComponentAddedMidFrameStartsBeforeItsFirstFixedStep) {
    SceneObject& o = SceneObject::Create("o");
    Add<Spawner>(o, "spawner").spawn = true;
    // A frame of exactly one fixed step. The Stepper is added in its update phase, after which the
    // log is cleared; its start is still owed when the next frame begins.
    rt.Frame(Clock::FixedStep);
    log.clear();
    rt.Frame(Clock::FixedStep);
    // Just the first two entries matter: the start has to come before the fixed step, which itself
    // runs ahead of the updates that fill the rest of the log.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2),
              (std::vector<std::string>{"spawned.start", "spawned.fixed"}));
}

TEST_F(LifecycleTest, RemovingOneComponentLeavesTheRestAndListenersReachUnwokenOnes) {
    SceneObject& o = SceneObject::Create("o");
    Probe& keep = Add<Probe>(o, "keep");
    Probe& gone = Add<Probe>(o, "gone");
    Ref<Probe> goneRef(gone);
    Step();
    log.clear();
    // The component plays out the current frame, then is disabled and destroyed once despite the
    // two calls. Its object and the other probe stay.
    gone.Destroy();
    gone.Destroy();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"keep.update", "gone.update", "keep.late", "gone.late", "gone.disabled",
                                             "gone.destroyed"}));
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(o.GetComponent<Probe>(), &keep);

    // A component that has never woken still hears its listeners.
    SceneObject& asleep = SceneObject::Create("asleep");
    asleep.SetActive(false);
    Probe& unwoken = Add<Probe>(asleep, "unwoken");
    Event<> bell;
    // The listener is tied to a component that has had no OnCreated. The event must judge it by
    // whether it exists, not by whether it is awake.
    bell.Add(&unwoken, [&] { Note("heard"); });
    log.clear();
    bell.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"heard"});
}
