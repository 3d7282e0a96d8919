// Routines and listener lists: ownership, stopping and ordering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/routine_scheduler.h"

using namespace Engine;

namespace {

// Its coroutines and listeners write to one log, so a test can read from it both what ran and in
// which order. The routines are started through StartRoutine, which ties them to this component.
class Runner : public Component {
public:
    static void Describe(TypeBuilder<Runner>& type) { type.Name("Test.Runner").Base<Component>(); }
    std::vector<std::string> log;
    // Filled in by the test from StartRoutine's result, so that StopsItself can name its own
    // routine.
    RoutineHandle handle;

    // Logs before each wait, and waits after the last tick too. Count(2, 0.25f) gives tick0, wait,
    // tick1, wait, done.
    Routine Count(int n, float wait) {
        for (int i = 0; i < n; ++i) {
            log.push_back("tick" + std::to_string(i));
            co_await Seconds(wait);
        }
        log.push_back("done");
    }
    Routine StopsItself() {
        // StartRoutine runs the body up to its first wait before it returns. Without this wait the
        // stop below would use a handle that is still empty.
        co_await NextFrame();  // by now its handle is stored
        log.push_back("before");
        StopRoutine(handle);
        log.push_back("after stop");  // runs on to the next wait
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await Seconds(1);
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer start");
        // The inner routine starts within this call and runs to its own first wait; the outer goes
        // on once the inner has ended.
        co_await Inner();
        log.push_back("outer end");
    }
    Routine Immediate() {
        log.push_back("ran");
        // Makes the function a coroutine although it waits for nothing, so it finishes inside
        // StartRoutine.
        co_return;
    }
    Routine EndOfFrameTwice() {
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(Time::Frame()));
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(Time::Frame()));
    }
    void OnPing(int v) { log.push_back("ping" + std::to_string(v)); }
    void OnPong(int v) { log.push_back("pong" + std::to_string(v)); }
};

// The members are built in this order: the Runtime has to exist before an object is created in it.
// The object and component are held by reference and end with the scene, not with these members.
struct RoutineTest : ::testing::Test {
    Runtime rt{{}};
    SceneObject& obj = SceneObject::Create("runner");
    Runner& r = obj.AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.1);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsGameTime) {
    r.StartRoutine(r.Count(2, 0.25f));
    EXPECT_EQ(r.log, std::vector<std::string>{"tick0"});
    // Two frames reach 0.2 s, short of the 0.25 s wait; the third reaches 0.3 s and resumes it.
    // The next wait begins there and is over by the third frame after, at 0.6 s.
    Frames(2);
    EXPECT_EQ(r.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"tick0", "tick1"}));
    Frames(3);
    EXPECT_EQ(r.log.back(), "done");
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ZeroWaitLastsOneFrameAndTimeScaleZeroHoldsGameWaits) {
    r.StartRoutine(r.Count(3, 0));
    Frames(1);
    // tick0 came from the start itself and tick1 from the one frame.
    EXPECT_EQ(r.log.size(), 2u);
    Time::SetScale(0);
    r.log.clear();
    r.StartRoutine(r.Count(2, 0.5f));
    Frames(20);
    // tick0 is from the new routine, which then hangs on its half second because game time stands
    // still. tick2 and done come from the older one, whose zero waits count frames and not time.
    EXPECT_EQ(r.log, (std::vector<std::string>{"tick0", "tick2", "done"}));  // the zero-wait one went on
}

TEST_F(RoutineTest, StoppedFromInsideItselfRunsOnToItsNextWait) {
    r.handle = r.StartRoutine(r.StopsItself());
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"before", "after stop"}));
}

TEST_F(RoutineTest, MayFinishBeforeItsHandleIsStoredAndStaleHandlesAreHarmless) {
    RoutineHandle h = r.StartRoutine(r.Immediate());
    EXPECT_EQ(r.log, std::vector<std::string>{"ran"});
    // The routine ended inside StartRoutine, so the handle is stale on arrival. Stopping it, or a
    // handle that was never set, does nothing.
    EXPECT_FALSE(rt.Routines().IsRunning(h));
    r.StopRoutine(h);
    RoutineHandle empty;
    r.StopRoutine(empty);
}

TEST_F(RoutineTest, StoppingTheOuterStopsTheAwaitedOne) {
    RoutineHandle h = r.StartRoutine(r.Outer());
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer start", "inner start"}));
    r.StopRoutine(h);
    // Two seconds pass, more than the inner routine's one-second wait, so it would have logged its
    // end had it survived.
    Frames(20);
    EXPECT_EQ(r.log.size(), 2u);

    r.log.clear();
    r.StartRoutine(r.Outer());
    Frames(20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, EndsForGoodWithDeactivationButNotWithDisabling) {
    r.StartRoutine(r.Count(100, 0));
    r.SetEnabled(false);
    Frames(2);
    // tick0 at the start and one tick for each of the two frames.
    EXPECT_EQ(r.log.size(), 3u) << "disabling does not stop it";
    // No frame runs between the two calls, so the routine is ended by the deactivation itself and
    // is not merely held until the object is active again.
    obj.SetActive(false);
    obj.SetActive(true);
    Frames(2);
    EXPECT_EQ(r.log.size(), 3u) << "deactivation ends it for good";
    obj.SetActive(false);
    // The returned handle is empty and the body does not even reach its first tick, so the log
    // stays at 3.
    EXPECT_FALSE(r.StartRoutine(r.Count(1, 0))) << "nothing starts on an inactive object";
    EXPECT_TRUE(r.log.size() == 3u);
}

TEST_F(RoutineTest, EndOfFrameWaitBegunInThatPhaseResumesNextFrame) {
    r.StartRoutine(r.EndOfFrameTwice());
    Frames(1);
    // If the second wait were served in the phase in which it began, both entries would already be
    // here after one frame.
    ASSERT_EQ(r.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"eof 1", "eof 2"}));
}

TEST_F(RoutineTest, OwnerDestroyedWithCallbacksPendingDropsThemSilently) {
    Event<int> ev;
    SceneObject& other = SceneObject::Create("other");
    Runner& listener = other.AddComponent<Runner>();
    ev.Add(&listener, &Runner::OnPing);
    listener.StartRoutine(listener.Count(5, 0.1f));
    other.Destroy();
    Frames(3);
    ev.Invoke(1);
    // Checks the event and the scheduler instead of the listener's log, because the component is
    // gone by now and its reference must not be used.
    EXPECT_EQ(ev.Count(), 0u) << "a dead owner's listener is dropped";
    EXPECT_EQ(rt.Routines().Count(), 0u);

    SceneObject& caller = SceneObject::Create("caller");
    Runner& owner = caller.AddComponent<Runner>();
    auto callback = Callback<int>::Bind(&owner, &Runner::OnPing);
    EXPECT_TRUE(callback);
    callback(7);
    EXPECT_EQ(owner.log, std::vector<std::string>{"ping7"});
    caller.Destroy();
    // Destroy takes effect during the frame, so the callback is tested after it.
    Frames(1);
    EXPECT_FALSE(callback) << "a stored callback goes with its owner";
    callback(8);  // harmless
}

TEST_F(RoutineTest, StoredCallbacksCallTheirOwnerUntilItIsGone) {
    SceneObject& other = SceneObject::Create("other");
    Runner& owner = other.AddComponent<Runner>();
    Callback<int> method(&owner, &Runner::OnPing);
    int seen = 0;
    // The lambda has no object of its own; the owner passed beside it decides how long the
    // callback stays valid.
    Callback<int> function(&owner, [&](int v) { seen = v; });
    Callback<int> none = nullptr;
    method(1);
    function(2);
    // Calling an empty callback does nothing, so callers need no test first.
    none(3);
    EXPECT_FALSE(none);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"ping1"}));
    EXPECT_EQ(seen, 2);
    other.Destroy();
    Frames(1);
    EXPECT_FALSE(method);
    function(4);  // dropped with its owner
    EXPECT_EQ(seen, 2);
}

TEST_F(RoutineTest, ListenersRaiseOverASnapshotInOrderAndRemoveOneOccurrence) {
    Event<int> ev;
    ev.Add(&r, &Runner::OnPing);
    ev.Add(&r, &Runner::OnPong);
    ev.Add(&r, &Runner::OnPing);
    ev.AddOnce(&r, &Runner::OnPong);  // already there
    ev.Invoke(1);
    // The same listener may be added twice and is then called twice, each time at its own place.
    // AddOnce found OnPong in the list and added nothing.
    EXPECT_EQ(r.log, (std::vector<std::string>{"ping1", "pong1", "ping1"}));
    ev.Remove(&r, &Runner::OnPing);
    ev.Remove(&r, &Runner::OnPing);
    ev.Remove(&r, &Runner::OnPing);  // absent: ignored
    r.log.clear();
    ev.Invoke(2);
    EXPECT_EQ(r.log, std::vector<std::string>{"pong2"});

    // Of duplicates the latest goes, so the first keeps its place.
    Event<int> twice;
    twice.Add(&r, &Runner::OnPing);
    twice.Add(&r, &Runner::OnPong);
    twice.Add(&r, &Runner::OnPing);
    // The list is ping, pong, ping. Taking the last leaves ping, pong; taking the first would have
    // logged pong5 before ping5.
    twice.Remove(&r, &Runner::OnPing);
    r.log.clear();
    twice.Invoke(5);
    EXPECT_EQ(r.log, (std::vector<std::string>{"ping5", "pong5"}));

    // A listener removed during a raise still hears that raise.
    Event<int> nested;
    nested.Add(&r, [&](int v) {
        // Empties the list while it is being raised. The raise goes over a snapshot, so OnPing
        // still hears 3, but the next raise, with 4, finds nobody.
        nested.RemoveAll(&r);
        r.log.push_back("lambda" + std::to_string(v));
    });
    nested.Add(&r, &Runner::OnPing);
    r.log.clear();
    nested.Invoke(3);
    nested.Invoke(4);
    EXPECT_EQ(r.log, (std::vector<std::string>{"lambda3", "ping3"}));
}

namespace {
class Bell : public Component {
public:
    static void Describe(TypeBuilder<Bell>& type) {
        type.Name("Test.Bell").Base<Component>();
        // Registers the method under the name that Invoke looks up; a name that is not registered,
        // such as "Missing" below, logs an error.
        type.Method("Ring", &Bell::Ring);
    }
    int rings = 0;
    void Ring() { ++rings; }
};
}  // namespace

TEST(Invoke, RunsByNameOnGameTimeRepeatsAndCancels) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("bell");
    Bell& b = o.AddComponent<Bell>();
    b.Invoke("Ring", 0);
    // Even a zero delay waits for the next frame, so the caller can finish its own work first.
    EXPECT_EQ(b.rings, 0) << "never inside the call";
    rt.Frame(0.1);
    EXPECT_EQ(b.rings, 1);

    b.InvokeRepeating("Ring", 0.5f, 0.5f);
    o.SetActive(false);  // invokes go on for an inactive object
    for (int i = 0; i < 10; ++i) rt.Frame(0.1);
    // Ten frames make one second: rings at 0.5 s and 1.0 s, added to the one from before.
    EXPECT_EQ(b.rings, 3);
    EXPECT_TRUE(b.IsInvoking("Ring"));
    b.CancelInvoke("Ring");
    for (int i = 0; i < 10; ++i) rt.Frame(0.1);
    EXPECT_EQ(b.rings, 3);
    EXPECT_FALSE(b.IsInvoking());

    // The next call logs an error on purpose, so echo is off around it. The count is compared with
    // a reading taken just before, because the total may already be above 0.
    Log::SetEcho(false, false);
    size_t errors = Log::ErrorCount();
    b.Invoke("Missing", 0);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    Log::SetEcho(true, false);
}
