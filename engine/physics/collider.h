#pragma once
// Colliders: the volumes scene objects carry for trigger events, casts and
// capsule moves.
//
// A collider follows its object's full world pose, scale included. One with
// isTrigger set is a volume that reports what enters, stays in and leaves it;
// a solid one blocks casts and capsules. Trigger hooks reach the components
// of the collider's own object only, never its parents, and only from the
// fixed step. Disabling a collider, or deactivating or destroying its object,
// forgets its contacts at once and raises no exit.

#include "engine/maths/maths.h"
#include "engine/physics/physics_world.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

class PhysicsSystem;

/// A box in world space, as the volumes' bounds are given.
struct Bounds {
    Vector3 min{0}, max{0};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    bool Contains(const Vector3& p) const { return glm::all(glm::lessThanEqual(min, p) && glm::lessThanEqual(p, max)); }
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min, max); }
};

class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Local offset of the volume from the object's origin, before scale.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);

    /// The volume's world bounds at the object's current pose; a point at
    /// the object's position while the collider has never been enabled.
    Bounds GetBounds() const;
    Vector3 ClosestPointOnBounds(const Vector3& p) const { return GetBounds().ClosestPoint(p); }

protected:
    virtual ShapeDesc Shape() const = 0;
    /// A field that shapes the volume changed.
    void Reshape();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Vector3 center_{0};
    bool isTrigger_ = false;

private:
    friend class PhysicsSystem;
    friend class CharacterMover;
    PhysicsSystem* system_ = nullptr;  // cleared if the system ends first
    BodyId body_;
    Transform* transform_ = nullptr;
    uint64_t poseVersion_ = 0;  // of the transform when last synced
    int layer_ = 0;             // of the object when last synced
    int32_t slot_ = -1;         // in the system's list of enabled colliders
    // The object's components that have a stay hook, as of its component
    // list's version: how many, and the first.
    uint32_t hearersVersion_ = ~0u;
    uint32_t stayHearers_ = 0;
    Component* stayHearer_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);
    /// Edge lengths in local space.
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    ShapeDesc Shape() const override;

private:
    Vector3 size_{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ShapeDesc Shape() const override;

private:
    float radius_ = 0.5f;
};

/// Axis of a capsule in its object's local space.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// End to end, caps included; never less than the diameter.
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

protected:
    ShapeDesc Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace Engine
