// The run as a whole: application state, scene unloads, determinism.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime.h"
#include "engine/scheduling/routine.h"
#include "tests/test_temp_dir.h"

using namespace Engine;

namespace {
// Kept outside the tests' scopes because components still write to it while their Runtime is being
// torn down. Each test clears it before use.
std::vector<std::string> notes;

// Notes each application and lifetime callback under its own name, so that one list shows the
// order across several components.
class AppWatcher : public Component {
public:
    static void Describe(TypeBuilder<AppWatcher>& type) { type.Name("Test.AppWatcher").Base<Component>(); }
    std::string name;

protected:
    void OnApplicationPause(bool p) override { notes.push_back(name + (p ? ".paused" : ".resumed")); }
    void OnApplicationFocus(bool f) override { notes.push_back(name + (f ? ".focus" : ".blur")); }
    void OnApplicationQuit() override { notes.push_back(name + ".quit"); }
    void OnDisabled() override { notes.push_back(name + ".disabled"); }
    void OnDestroyed() override { notes.push_back(name + ".destroyed"); }
};
}  // namespace

TEST(Runtime, PauseFocusAndQuitReachLiveComponentsOnce) {
    notes.clear();
    {
        // The inner block ends the Runtime before the last check, so the teardown's notes can be
        // read.
        Runtime rt({});
        SceneObject& o = SceneObject::Create("o");
        o.AddComponent<AppWatcher>().name = "w";
        SceneObject& off = SceneObject::Create("off");
        off.AddComponent<AppWatcher>().name = "off";
        off.SetActive(false);
        // Drops the note that deactivating "off" has just made, leaving only what the calls below
        // cause.
        notes.clear();
        rt.SetPaused(true);
        // Repeating a state is no change and notifies nobody; the same holds for the second Quit.
        // The inactive object hears none of these calls, and at teardown it is destroyed without a
        // second disable.
        rt.SetPaused(true);
        rt.SetFocused(false);
        rt.SetPaused(false);
        rt.Quit();
        rt.Quit();
        EXPECT_EQ(notes, (std::vector<std::string>{"w.paused", "w.blur", "w.resumed", "w.quit"}));
        notes.clear();
    }
    // Teardown disables everything before it destroys anything.
    EXPECT_EQ(notes, (std::vector<std::string>{"w.disabled", "w.destroyed", "off.destroyed"}));
}

TEST(Runtime, UnloadDisablesAllBeforeDestroyingAndNewObjectsFallBackToBoot) {
    auto dir = TestSupport::TestTempDir("garage-runtime-unload");
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "World.json") << R"({"objects": [{"name": "a"}, {"name": "b"}]})";
    notes.clear();
    Runtime::Options opt;
    opt.contentDir = dir;
    Runtime rt(opt);
    auto load = rt.Scenes().LoadAdditive("World");
    rt.Frame(0.1);
    // Fatal on failure, because the scene pointer is used right after. The load takes a frame to
    // complete.
    ASSERT_TRUE(load->done && !load->failed);
    Scene* world = load->scene;
    // World must be the active scene when it is unloaded, or the fall back to the boot scene would
    // not be seen.
    rt.Scenes().SetActiveScene(*world);
    for (SceneObject* r : world->Roots()) r->AddComponent<AppWatcher>().name = r->Name();
    auto unload = rt.Scenes().Unload(*world);
    // Unload only asks for it: the objects live on until the next frame, and the handle tells when
    // they are gone.
    EXPECT_FALSE(unload->done);
    rt.Frame(0.1);
    EXPECT_TRUE(unload->done);
    // Both objects are disabled before either is destroyed, so a component that is being disabled
    // can still reach its neighbours.
    EXPECT_EQ(notes, (std::vector<std::string>{"a.disabled", "b.disabled", "a.destroyed", "b.destroyed"}));
    EXPECT_EQ(&rt.Scenes().ActiveScene(), &rt.Scenes().BootScene());
    // New objects go into the active scene, which is the boot scene again.
    EXPECT_EQ(SceneObject::Create("late").GetScene(), &rt.Scenes().BootScene());
    std::filesystem::remove_all(dir);
}

TEST(Runtime, EqualSeedsGiveEqualNumbersAndTheGameStepIsCapped) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
        float f = a.Range(-1.0f, 1.0f);
        // The results are dropped, but the draws are needed: all three generators must take the
        // same number of steps, or the next integers of a and b would no longer match.
        b.Range(-1.0f, 1.0f);
        c.Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);

    Runtime rt({});
    rt.Frame(5.0);  // a stall
    // Game time takes at most MaximumStep from a frame, so a stall does not throw the game far
    // ahead. Unscaled time keeps the full 5 seconds.
    EXPECT_FLOAT_EQ(Time::Delta(), Clock::MaximumStep);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 5.0f);
    Time::SetScale(0);
    rt.Frame(0.1);
    EXPECT_EQ(Time::Delta(), 0.0f);
    // With scale 0 the second frame added nothing, so the time is still that of the capped first
    // frame.
    EXPECT_FLOAT_EQ(Time::Now(), Clock::MaximumStep);
}

namespace {
std::vector<std::string> phases;

// Registered for every phase, it writes each phase's name into the list the components use too, so
// systems and components can be compared in one order.
struct PhaseProbe final : System {
    void RunPhase(Phase phase) override {
        // Indexed by the phase's number, so the names must stay in the order of the Phase enum,
        // and a new phase needs a name here.
        static const char* const names[] = {"input",  "fixed",  "navigation", "tweens",   "animation",
                                            "camera", "layout", "draw",       "frame end"};
        phases.push_back(names[static_cast<int>(phase)]);
        times.push_back(Time::Now());
    }
    std::vector<float> times;
};

class PhaseWatcher : public Component {
public:
    static void Describe(TypeBuilder<PhaseWatcher>& type) { type.Name("Test.PhaseWatcher").Base<Component>(); }
    std::string name;
    // Shows where the two waits resume: NextFrame after the updates, EndOfFrame after drawing.
    Routine Waits() {
        co_await NextFrame();
        phases.push_back("routine");
        co_await EndOfFrame();
        phases.push_back("end-of-frame routine");
    }

protected:
    void Start() override { phases.push_back(name + ".start"); }
    void FixedUpdate() override { phases.push_back(name + ".fixed"); }
    void Update() override { phases.push_back(name + ".update"); }
    void LateUpdate() override { phases.push_back(name + ".late"); }
    void OnDestroyed() override { phases.push_back(name + ".destroyed"); }
};
class EarlyWatcher : public PhaseWatcher {
public:
    static void Describe(TypeBuilder<EarlyWatcher>& type) {
        // Lower priorities run first. -10 and 10 fall on either side of the tweens phase, which
        // runs between the early and the late Update.
        type.Name("Test.EarlyWatcher").Base<PhaseWatcher>().Priority(-10);
    }
};
class LateWatcher : public PhaseWatcher {
public:
    static void Describe(TypeBuilder<LateWatcher>& type) {
        type.Name("Test.LateWatcher").Base<PhaseWatcher>().Priority(10);
    }
};
}  // namespace

TEST(Runtime, AFramePlaysItsPhasesInOrderOnOneGameTime) {
    // Declared before the Runtime so that it outlives it; the Runtime is given the probe itself,
    // not a copy.
    PhaseProbe probe;
    Runtime rt({});
    EXPECT_EQ(Time::Now(), 0.0f) << "game time starts at 0";
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) rt.AddSystem(static_cast<Phase>(p), probe);
    SceneObject& o = SceneObject::Create("o");
    // Added first but expected second throughout, so the order must come from priority and not
    // from the order of adding.
    o.AddComponent<LateWatcher>().name = "late";
    auto& early = o.AddComponent<EarlyWatcher>();
    early.name = "early";
    early.StartRoutine(early.Waits());
    phases.clear();
    // Asked for before the frame, yet the component plays the whole frame and is destroyed after
    // the last phase.
    early.Destroy();
    // Exactly one fixed step long, so the fixed updates run once.
    rt.Frame(Clock::FixedStep);
    const std::vector<std::string> want{
        "input",   "early.start", "late.start",           "early.fixed", "late.fixed",
        "fixed",   "navigation",  "early.update",         "tweens",      "late.update",
        "routine", "animation",   "early.late",           "late.late",   "camera",
        "layout",  "draw",        "end-of-frame routine", "frame end",   "early.destroyed"};
    EXPECT_EQ(phases, want);
    for (float t : probe.times) EXPECT_EQ(t, probe.times.front()) << "game time is constant within a frame";
    rt.RemoveSystem(probe);
}

namespace {
// Looks for Second while it is being destroyed itself, to show what a destructor can still find in
// the storage.
struct First {
    Storage* storage = nullptr;
    ~First();
};
struct Second {
    int value = 0;
};
// Starts as true, so the test passes only if the destructor really ran and found nothing.
bool firstSawSecond = true;
First::~First() {
    if (storage) firstSawSecond = storage->Find<Second>() != nullptr;
}
}  // namespace

TEST(Runtime, TeardownFindsWhatIsLeftInStorageAndMakesNothing) {
    Storage storage;
    // Get makes the entry on first use, while Find only looks. The order of these two lines
    // matters, because Clear destroys the latest first.
    storage.Get<First>().storage = &storage;
    storage.Get<Second>().value = 1;
    storage.Clear();  // the second goes first: the first must not find it
    EXPECT_FALSE(firstSawSecond);
    EXPECT_EQ(storage.Find<First>(), nullptr);
}
