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

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Engine;

constexpr int kBoxes = 1000;
constexpr int kColumns = 40;
constexpr float kSpacing = 6.0f;  // a capsule walking a row is in a zone half the time
constexpr float kBoxSize = 2.0f;
constexpr int kCapsules = 25;
constexpr float kWalkSpeed = 4.0f;  // units per second

Vector3 BoxPosition(int i) {
    return {(i % kColumns) * kSpacing, 0.0f, (i / kColumns) * kSpacing};
}

/// Capsule i at step n: each walks its own straight line through the grid,
/// back and forth.
Vector3 CapsulePosition(int i, int64_t n) {
    const float span = (kColumns - 1) * kSpacing;
    const float along = std::fmod(i * 7.3f + n * Clock::FixedStep * kWalkSpeed, 2 * span);
    const float x = along < span ? along : 2 * span - along;
    return {x, 0.5f, (i % 25) * kSpacing + 0.8f * static_cast<float>(i % 2)};
}

void BareCollision(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    btBoxShape box(btVector3(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2));
    btCapsuleShape capsule(0.5f, 1.0f);
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < kBoxes; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&box);
        o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        const Vector3 p = BoxPosition(i);
        o->getWorldTransform().setOrigin({p.x, p.y, p.z});
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    std::vector<btCollisionObject*> capsules;
    for (int i = 0; i < kCapsules; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&capsule);
        world.addCollisionObject(o.get());
        capsules.push_back(o.get());
        objects.push_back(std::move(o));
    }
    int64_t n = 0;
    size_t touching = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < kCapsules; ++i) {
            const Vector3 p = CapsulePosition(i, n);
            capsules[i]->getWorldTransform().setOrigin({p.x, p.y, p.z});
        }
        world.performDiscreteCollisionDetection();
        touching = static_cast<size_t>(dispatcher.getNumManifolds());
    }
    state.counters["manifolds"] = static_cast<double>(touching);
    for (auto& o : objects) world.removeCollisionObject(o.get());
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
