#pragma once
// PhysicsWorld: collision volumes, their contacts and the queries over them.
//
// It knows nothing of scene objects: a body is an id, its pose is set from
// outside, and Step() reports which pairs began, went on or stopped touching.
// Only pairs with at least one trigger are followed; solids meet solids only
// in casts and in capsule moves. Everything that orders results (events,
// multiple hits) sorts by body creation order, never by address.
//
// Contacts are forgotten at once when a body is disabled, destroyed or has
// its trigger flag changed: no stop event, and a fresh begin event if the
// pair still touches. A layer change that parts a pair does raise a stop. Events queued by a step are checked with
// IsCurrent() before each is handed on, so a handler that switches a body off drops what is still queued for it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

/// A body of one PhysicsWorld; stale once the body is destroyed.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: none
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const BodyId&, const BodyId&) = default;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

/// A volume in its owner's local space, before the owner's scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0};
    Vector3 size{1};      // box: full edge lengths
    float radius = 0.5f;  // sphere and capsule
    float height = 2.0f;  // capsule: end to end, caps included
    int direction = 1;    // capsule axis: 0 X, 1 Y, 2 Z
    friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

/// The owner's world pose; the shape follows it, scale included.
struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    friend bool operator==(const Pose&, const Pose&) = default;
};

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = ~0u;

/// Which layers are tested against which; symmetric, everything by default.
class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }
    bool Collides(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }
    void Set(int a, int b, bool collide);
    uint32_t Row(int layer) const { return rows_[layer & 31]; }
    friend bool operator==(const LayerMatrix&, const LayerMatrix&) = default;

private:
    std::array<uint32_t, kLayerCount> rows_;
};

enum class QueryTriggers : uint8_t { Ignore, Collide };

struct RayHit {
    BodyId body;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

/// One report of a step. `first` is the trigger (the earlier-made one when
/// both are) and hears before `second`.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    BodyId first, second;
    uint32_t firstEpoch = 0, secondEpoch = 0;  // for IsCurrent
};

/// Flags of a capsule move: where it touched something.
enum CollisionFlags : uint32_t { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

struct CapsuleMoveSettings {
    float stepOffset = 0.3f;   // ledges up to this height are climbed
    float slopeLimit = 45.0f;  // degrees; steeper ground acts as a wall
    float skinWidth = 0.01f;   // gap kept from solids
};

struct CapsuleMoveResult {
    Vector3 moved{0};  // the displacement actually made
    uint32_t flags = kCollidedNone;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- bodies ---------------------------------------------------------
    /// A new, enabled body. `user` is handed back by User(); it is never
    /// used for ordering.
    BodyId CreateBody(const ShapeDesc& shape, const Pose& pose, bool trigger, int layer, void* user = nullptr);
    /// Forgets its contacts without stop events. Harmless on a stale id.
    void DestroyBody(BodyId body);

    /// Off: out of every test, its contacts forgotten at once.
    void SetEnabled(BodyId body, bool enabled);
    void SetPose(BodyId body, const Pose& pose);
    const Pose& GetPose(BodyId body) const;
    void SetShape(BodyId body, const ShapeDesc& shape);
    void SetTrigger(BodyId body, bool trigger);
    bool IsTrigger(BodyId body) const;
    void SetLayer(BodyId body, int layer);
    int Layer(BodyId body) const;
    void* User(BodyId body) const;
    /// World bounds of the volume; zero extents for a stale id.
    void GetBounds(BodyId body, Vector3& min, Vector3& max) const;

    const LayerMatrix& Layers() const { return layers_; }
    void SetLayers(const LayerMatrix& layers);
    void SetLayerCollision(int a, int b, bool collide);

    // ---- stepping -------------------------------------------------------
    /// Finds the contacts of this step and appends their reports to `out`:
    /// stops, then begins, then continuing ones; each group by the creation
    /// order of `first`, then of `second`.
    void Step(std::vector<ContactEvent>& out);
    /// False once either side of the event was disabled or destroyed after
    /// the step that made it.
    bool IsCurrent(const ContactEvent& e) const;
    size_t ContactCount() const { return contacts_.size(); }
    /// Narrowphase tests of the last step: only pairs where something moved.
    size_t PairsTested() const { return pairsTested_; }
    uint64_t StepCount() const { return step_; }

    // ---- queries --------------------------------------------------------
    // Queries see enabled bodies on the masked layers, triggers only when
    // asked. A cast that starts inside a volume does not report that volume.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers, RayHit& hit) const;
    /// Every hit along the ray, nearest first.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                    QueryTriggers triggers, std::vector<RayHit>& hits) const;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    uint32_t layerMask, QueryTriggers triggers, RayHit& hit) const;
    /// Bodies overlapping the sphere, in creation order.
    void OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, QueryTriggers triggers,
                       std::vector<BodyId>& out) const;

    /// Moves a capsule body by `motion`, sliding along the solids its layer
    /// meets and passing through triggers; the body's pose follows.
    CapsuleMoveResult MoveCapsule(BodyId body, const Vector3& motion, const CapsuleMoveSettings& settings);

private:
    struct Body;
    struct Backend;
    struct Contact {
        uint64_t key;  // creation orders of first and second, for sorting
        uint32_t first, second;
    };
    Body* Find(BodyId id);
    const Body* Find(BodyId id) const;
    void Link(Body& b);
    void Unlink(Body& b);
    void Relink(Body& b);
    void Forget(uint32_t index);
    void Touch(Body& b);
    void Mark(Body& b);
    BodyId IdOf(const void* object) const;
    void Rebuild(Body& b);
    bool Filter(const Body& a, const Body& b) const;
    bool Overlaps(Body& a, Body& b);
    void Sync(Body& b);

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<uint32_t> free_;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Contact> scratch_;
    LayerMatrix layers_;
    uint64_t step_ = 0;
    uint32_t serial_ = 0;
    size_t pairsTested_ = 0;
};

}  // namespace Engine
