#pragma once
// The volumes of a busy scene, shared by the physics and frame benchmarks so
// that both measure the same layout: 1,000 box triggers on a grid and 25
// capsules walking across it.

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/maths/maths.h"

namespace BusyLayout {

using Engine::Clock;
using Engine::Vector3;

constexpr int kBoxes = 1000;
constexpr int kColumns = 40;
constexpr float kSpacing = 6.0f;  // a capsule walking a row is in a zone half the time
constexpr float kBoxSize = 2.0f;
constexpr int kCapsules = 25;
constexpr float kWalkSpeed = 4.0f;  // units per second

inline Vector3 BoxPosition(int i) {
    return {(i % kColumns) * kSpacing, 0.0f, (i / kColumns) * kSpacing};
}

/// Capsule i at step n: each walks its own straight line through the grid,
/// back and forth.
inline Vector3 CapsulePosition(int i, int64_t n) {
    const float span = (kColumns - 1) * kSpacing;
    const float along = std::fmod(i * 7.3f + n * Clock::FixedStep * kWalkSpeed, 2 * span);
    const float x = along < span ? along : 2 * span - along;
    return {x, 0.5f, (i % 25) * kSpacing + 0.8f * static_cast<float>(i % 2)};
}

/// The same volumes in a plain Bullet collision world: the yardstick.
class BareWorld {
public:
    BareWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
        for (int i = 0; i < kBoxes; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&box_);
            o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            const Vector3 p = BoxPosition(i);
            o->getWorldTransform().setOrigin({p.x, p.y, p.z});
            world_.addCollisionObject(o.get());
            objects_.push_back(std::move(o));
        }
        for (int i = 0; i < kCapsules; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&capsule_);
            world_.addCollisionObject(o.get());
            capsules_.push_back(o.get());
            objects_.push_back(std::move(o));
        }
    }
    ~BareWorld() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    /// One plain pass with the capsules at step n.
    void Step(int64_t n) {
        for (int i = 0; i < kCapsules; ++i) {
            const Vector3 p = CapsulePosition(i, n);
            capsules_[i]->getWorldTransform().setOrigin({p.x, p.y, p.z});
        }
        world_.performDiscreteCollisionDetection();
    }
    int Manifolds() const { return const_cast<btCollisionDispatcher&>(dispatcher_).getNumManifolds(); }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    btBoxShape box_{btVector3(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2)};
    btCapsuleShape capsule_{0.5f, 1.0f};
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btCollisionObject*> capsules_;
};

}  // namespace BusyLayout
