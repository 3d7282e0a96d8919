// The cost of a physics step over a busy scene's volumes: 1,000 box triggers
// laid on a grid and 25 capsules walking across it.
//
// BareCollision is a plain Bullet pass over the same volumes, the yardstick
// the engine's frame is held to; PhysicsWorldStep adds our contact
// bookkeeping, and PhysicsSystemStep the scene objects around it.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/busy_layout.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Engine;
using namespace BusyLayout;

void BareCollision(benchmark::State& state) {
    BareWorld world;
    int64_t n = 0;
    for (auto _ : state) world.Step(++n);
    state.counters["manifolds"] = static_cast<double>(world.Manifolds());
}
BENCHMARK(BareCollision);

void PhysicsWorldStep(benchmark::State& state) {
    PhysicsWorld world;
    ShapeDesc box;
    box.kind = ShapeKind::Box;
    box.size = Vector3(kBoxSize);
    ShapeDesc capsule;
    capsule.kind = ShapeKind::Capsule;
    for (int i = 0; i < kBoxes; ++i) world.CreateBody(box, {BoxPosition(i)}, true, 0);
    std::vector<BodyId> capsules;
    for (int i = 0; i < kCapsules; ++i)
        capsules.push_back(world.CreateBody(capsule, {CapsulePosition(i, 0)}, false, 0));
    std::vector<ContactEvent> events;
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < kCapsules; ++i) world.SetPose(capsules[i], {CapsulePosition(i, n)});
        events.clear();
        world.Step(events);
        benchmark::DoNotOptimize(events.data());
    }
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
    state.counters["tested"] = static_cast<double>(world.PairsTested());
}
BENCHMARK(PhysicsWorldStep);

/// Hears every trigger hook, as a game's zone would.
class Listener final : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) { type.Name("Bench.Listener").Base<Component>(); }
    int64_t heard = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

void PhysicsSystemStep(benchmark::State& state) {
    Runtime rt({});
    Listener* listener = nullptr;
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject& o = SceneObject::Create("zone");
        o.GetTransform().SetPosition(BoxPosition(i));
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(Vector3(kBoxSize));
        c.SetIsTrigger(true);
        listener = &o.AddComponent<Listener>();
    }
    std::vector<Transform*> capsules;
    for (int i = 0; i < kCapsules; ++i) {
        SceneObject& o = SceneObject::Create("walker");
        o.GetTransform().SetPosition(CapsulePosition(i, 0));
        o.AddComponent<CharacterMover>();
        capsules.push_back(&o.GetTransform());
    }
    int64_t n = 0;
    rt.Frame(Clock::FixedStep);
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < kCapsules; ++i) capsules[i]->SetPosition(CapsulePosition(i, n));
        rt.Frame(Clock::FixedStep);
    }
    benchmark::DoNotOptimize(listener->heard);
}
BENCHMARK(PhysicsSystemStep);

}  // namespace
