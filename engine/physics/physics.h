#pragma once
// Physics: casts and overlap tests against the running engine's colliders,
// the per-run layer matrix, and the system that steps contacts.
//
// Queries see the colliders' current poses, also those moved this frame.
// Each takes a layer mask (bit n: layer n) and whether triggers count; by
// default every layer and, as the run's setting says, triggers too.

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/runtime.h"

namespace Engine {

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Transform* GetTransform() const;
};

enum class TriggerQuery { Default, Ignore, Collide };

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Default);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Default);
    /// Every hit, nearest first.
    static void RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance = Infinity, uint32_t layerMask = kAllLayers,
                           TriggerQuery triggers = TriggerQuery::Default);
    /// The first volume on the segment from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                         TriggerQuery triggers = TriggerQuery::Default);
    static bool Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask = kAllLayers,
                         TriggerQuery triggers = TriggerQuery::Default);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, uint32_t layerMask = kAllLayers,
                           TriggerQuery triggers = TriggerQuery::Default);
    /// Colliders overlapping the sphere, in creation order.
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                              uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Default);

    /// Whether layers a and b are tested against each other (both ways).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Whether queries see triggers when they do not say; true by default.
    static void SetQueriesHitTriggers(bool hit);
    /// Downward acceleration of SimpleMove, in units per second squared.
    static Vector3 Gravity();
};

/// The run's collision world: syncs moved colliders, steps contacts after
/// the fixed updates of each step and raises the trigger hooks.
class PhysicsSystem final : public System {
public:
    PhysicsSystem() = default;
    ~PhysicsSystem() override;
    void Attach(Runtime& runtime);
    void RunPhase(Phase phase) override;

    PhysicsWorld& World() { return world_; }
    /// Brings every enabled collider's body to its object's pose and layer.
    void Sync();

    bool queriesHitTriggers = true;
    Vector3 gravity{0, -9.81f, 0};

private:
    friend class Collider;
    friend class CharacterMover;
    void Add(Collider& c);
    void Remove(Collider& c, bool destroy);
    void SyncOne(Collider& c);
    void Step();
    void Raise(ContactPhase phase, Collider& self, Collider& other, const ContactEvent& e);
    /// False when no component on the collider's object would act on a stay.
    bool HearsStay(Collider& c);

    PhysicsWorld world_;
    std::vector<Collider*> enabled_;
    std::vector<Collider*> owners_;  // by body index
    std::vector<ContactEvent> events_;
    Runtime* runtime_ = nullptr;
};

}  // namespace Engine
