// One frame of a busy scene, held to a plain Bullet pass over its volumes.
//
// BusyScene: 5,000 objects, of which 500 update every frame (25 of them walk
// a capsule through the zones), 1,000 box triggers, 100 looping tweens.
// BusySceneWithIdle adds 50,000 objects that are hidden or have no hooks, and
// reports the share of frame time they add (idle_added).
// Each reports frame_us, bare_us (the plain pass, timed in the same run) and
// their ratio; the frame must stay within twice the plain pass.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/busy_layout.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"

namespace {

using namespace Engine;
using namespace BusyLayout;

constexpr int kObjects = 5000;
constexpr int kUpdaters = 500;
constexpr int kTweens = 100;
constexpr int kIdle = 50000;

class Spinner final : public Component {
public:
    static void Describe(TypeBuilder<Spinner>& type) { type.Name("Bench.Spinner").Base<Component>(); }

protected:
    void Update() override { GetTransform().Rotate({0, 90.0f * Time::Delta(), 0}); }
};

class Walker final : public Component {
public:
    static void Describe(TypeBuilder<Walker>& type) { type.Name("Bench.Walker").Base<Component>(); }
    int index = 0;
    int64_t step = 0;

protected:
    void Update() override {
        ++step;
        Vector3 target = CapsulePosition(index, step);
        GetComponent<CharacterMover>()->Move(target - GetTransform().Position());
    }
};

class Zone final : public Component {
public:
    static void Describe(TypeBuilder<Zone>& type) { type.Name("Bench.Zone").Base<Component>(); }
    int64_t heard = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

class Idle final : public Component {
public:
    static void Describe(TypeBuilder<Idle>& type) { type.Name("Bench.Idle").Base<Component>(); }
};

/// Objects that are hidden, or that have no hooks: they must cost nothing.
void AddIdle(int idle) {
    for (int i = 0; i < idle; ++i) {
        if (i % 2 == 0) {
            SceneObject& hidden = SceneObject::Create("Hidden");
            hidden.SetActive(false);
            hidden.AddComponent<Spinner>();
        } else {
            SceneObject::Create("Still").AddComponent<Idle>();
        }
    }
}

void BuildBusyScene() {
    int made = 0;
    for (int i = 0; i < kBoxes; ++i, ++made) {
        SceneObject& o = SceneObject::Create("Zone");
        o.GetTransform().SetPosition(BoxPosition(i));
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(Vector3(kBoxSize));
        box.SetIsTrigger(true);
        o.AddComponent<Zone>();
    }
    for (int i = 0; i < kCapsules; ++i, ++made) {
        SceneObject& o = SceneObject::Create("Walker");
        o.GetTransform().SetPosition(CapsulePosition(i, 0));
        o.AddComponent<CharacterMover>();
        o.AddComponent<Walker>().index = i;
    }
    for (int i = 0; i < kUpdaters - kCapsules; ++i, ++made) SceneObject::Create("Spinner").AddComponent<Spinner>();
    for (int i = 0; i < kTweens; ++i, ++made) {
        SceneObject& o = SceneObject::Create("Bobber");
        Tween::LocalMove(o.GetTransform(), {0, 1, 0}, 1.0f + i * 0.01f).SetLoops(-1, LoopType::Yoyo);
    }
    // The rest are scenery: plain objects in small groups.
    while (made < kObjects) {
        SceneObject& group = SceneObject::Create("Scenery");
        ++made;
        for (int k = 0; k < 4 && made < kObjects; ++k, ++made) SceneObject::Create("Prop", &group.GetTransform());
    }
}

/// Seconds of a frame: the quickest mean of 20 runs of 30 frames, which
/// load on the machine can only make slower.
double TimeFrames(Runtime& rt) {
    double best = 1e9;
    for (int run = 0; run < 20; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 30; ++i) rt.Frame(1.0 / 60.0);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 30);
    }
    return best;
}

void RunBusy(benchmark::State& state, int idle) {
    using Clock = std::chrono::steady_clock;
    BareWorld bare;
    Runtime rt({});
    BuildBusyScene();
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60.0);  // starts, first steps and default hooks settle
    double withoutIdle = 0;
    if (idle > 0) {
        // The same scene timed before and after the idle objects join, so
        // that the share they add does not depend on the machine's load.
        withoutIdle = TimeFrames(rt);
        AddIdle(idle);
        for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60.0);
        state.counters["idle_added"] = TimeFrames(rt) / withoutIdle - 1.0;
    }

    double frameSeconds = 0, bareSeconds = 0;
    int64_t frames = 0, n = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rt.Frame(1.0 / 60.0);
        auto t1 = Clock::now();
        bare.Step(++n);
        auto t2 = Clock::now();
        frameSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
    state.counters["bare_us"] = bareSeconds / static_cast<double>(frames) * 1e6;
    state.counters["ratio"] = frameSeconds / bareSeconds;
    state.counters["objects"] = static_cast<double>(rt.ObjectCount());
}

void BusyScene(benchmark::State& state) {
    RunBusy(state, 0);
}
void BusySceneWithIdle(benchmark::State& state) {
    RunBusy(state, kIdle);
}
BENCHMARK(BusyScene)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BusySceneWithIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
