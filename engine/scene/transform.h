#pragma once
// Transform: every scene object's pose, and its place in the hierarchy.
// It is the object's first component and cannot be removed.

#include <vector>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);
    Transform();

    // Local pose, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return Maths::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Maths::FromEuler(degrees)); }

    // World pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Maths::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Maths::FromEuler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * Maths::Forward; }
    Vector3 Right() const { return Rotation() * Maths::Right; }
    Vector3 Up() const { return Rotation() * Maths::Up; }
    void SetForward(const Vector3& f) { SetRotation(Maths::LookRotation(f)); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool world = false);
    void Rotate(const Vector3& eulerDegrees, bool world = false);
    void LookAt(const Vector3& target, const Vector3& up = Maths::Up);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Keeps the world pose unless told otherwise. Null makes the object a
    /// root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Root();
    /// First descendant with that name; a path "a/b" walks down by names.
    Transform* Find(std::string_view path) const;

    /// Increases whenever the world pose of this transform changes, including
    /// through an ancestor; colliders and renderers compare it.
    uint64_t PoseVersion() const { return Refresh(); }

    /// Marks the world pose stale after the local pose was written directly
    /// (by a loader or a copy). Costs the same however large the subtree.
    void Touch();

private:
    friend class SceneObject;
    friend class Runtime;
    /// Brings the cached world pose up to date; returns the pose version.
    uint64_t Refresh() const;

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // A write stamps the local pose from one counter that only grows, so the
    // greatest stamp on the parent chain grows with every write to the chain:
    // that greatest stamp is the pose version, and the cache is keyed on it.
    uint64_t stamp_;
    mutable uint64_t worldVersion_ = 0;  // of the cached world pose; 0: none yet
    mutable uint64_t checkedAt_ = 0;     // counter value at the last check
    mutable Matrix4 world_{1};
    mutable Quaternion rotation_{1, 0, 0, 0};
    mutable Vector3 lossyScale_{1};
};

}  // namespace Engine
