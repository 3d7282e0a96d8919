/*
 * Stores local poses and derives world poses from them on demand. A write stamps just the one
 * transform from a shared counter; a read goes through Refresh, which walks up the parents and
 * recomputes only what has a new version. World setters convert into the parent's space and end in
 * the local setters. The hierarchy methods keep parent links, child lists, scene roots and active
 * state in step.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Name("Engine.Transform").Base<Component>();
    type.Field("localPosition", &Transform::localPosition_)
        .Field("localRotation", &Transform::localRotation_)
        .Field("localScale", &Transform::localScale_);
}

namespace {
// Pose stamps; the scene is only ever touched from the main thread. Stamps
// are compared for equality only, so sharing one counter between runs
// changes nothing a run can see.
uint64_t lastStamp = 0;
}  // namespace

// The first stamp is 1, so a new transform never matches the cached version 0 and its first read
// computes the pose.
Transform::Transform() : stamp_(++lastStamp) {}

void Transform::Touch() {
    stamp_ = ++lastStamp;
}

// The version is the greatest stamp up the chain. A parent stamped 5 and a child stamped 3 give
// the child version 5; writing the child at 6 makes it 6 and leaves the parent's cache as it is.
uint64_t Transform::Refresh() const {
    if (checkedAt_ == lastStamp) return worldVersion_;  // nothing was written since
    uint64_t version = stamp_;
    // Refreshing the parent first also makes its cached matrix, rotation and scale current for the
    // code below.
    if (parent_) version = std::max(version, parent_->Refresh());
    if (version != worldVersion_) {
        const Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                              glm::scale(Matrix4(1), localScale_);
        if (parent_) {
            world_ = parent_->world_ * local;
            rotation_ = glm::normalize(parent_->rotation_ * localRotation_);
            // A product per axis leaves out the skew a rotated child gets under an uneven scale;
            // world_ does carry it.
            lossyScale_ = parent_->lossyScale_ * localScale_;
        } else {
            world_ = local;
            rotation_ = localRotation_;
            lossyScale_ = localScale_;
        }
        worldVersion_ = version;
    }
    // Recorded even when nothing was recomputed, so further reads return at once until some
    // transform is written.
    checkedAt_ = lastStamp;
    return version;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

Matrix4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vector3 Transform::Position() const {
    // The fourth column of the matrix holds the translation.
    return Vector3(LocalToWorld()[3]);
}

Quaternion Transform::Rotation() const {
    Refresh();
    return rotation_;
}

Vector3 Transform::LossyScale() const {
    Refresh();
    return lossyScale_;
}

static Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    // A zero scale maps everything to its origin; keep 0 rather than NaN.
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

// Undoes the parent's translation, rotation and scale in that order. Under an unrotated parent at
// x 10 with scale 2, world x 14 is 4 away and is stored as local x 2.
void Transform::SetPosition(const Vector3& p) {
    if (!parent_) return SetLocalPosition(p);
    const Transform& par = *parent_;
    Vector3 rel = glm::inverse(par.Rotation()) * (p - par.Position());
    SetLocalPosition(SafeDivide(rel, par.LossyScale()));
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(LocalToWorld() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Works from rotation and scale instead of inverting the matrix, which a zero scale would make
    // impossible.
    Vector3 rel = glm::inverse(Rotation()) * (p - Position());
    return SafeDivide(rel, LossyScale());
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Scales, then rotates; position plays no part, unlike in TransformPoint.
    return Rotation() * (LossyScale() * v);
}

void Transform::Translate(const Vector3& delta, bool world) {
    // A local delta is turned by the rotation but not scaled.
    SetPosition(Position() + (world ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool world) {
    Quaternion r = Maths::FromEuler(eulerDegrees);
    if (world) {
        // Multiplying on the left turns about the world axes, on the right about the object's own.
        SetRotation(r * Rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - Position();
    // A target this close gives no usable direction, so the rotation is kept.
    if (Maths::Magnitude(d) < 1e-6f) return;
    SetRotation(Maths::LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // a transform cannot become its own descendant
    SceneObject& obj = GetObject();
    // World pose and active state must be read before the links change; afterwards they would be
    // worked out against the new parent.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    bool wasActive = obj.ActiveInHierarchy();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else if (obj.scene_) {
        obj.scene_->RemoveRoot(obj);
    }
    parent_ = parent;
    Scene* scene = nullptr;
    if (parent) {
        parent->children_.push_back(this);
        scene = parent->GetObject().scene_;
    } else {
        // A detached object stays in its own scene while that is loaded, otherwise it joins the
        // active one.
        scene = obj.scene_ && obj.scene_->IsLoaded() ? obj.scene_ : obj.DefaultScene();
        scene->AddRoot(obj);
    }
    obj.SetSceneRecursive(scene, parent ? parent->GetObject().template_ : false);

    if (worldPositionStays) {
        if (parent) {
            Vector3 ps = parent->LossyScale();
            // A world scale of 3 under a parent of scale 2 becomes a local 1.5.
            localScale_ = SafeDivide(scale, ps);
            localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * rot);
            localPosition_ = SafeDivide(glm::inverse(parent->Rotation()) * (pos - parent->Position()), ps);
        } else {
            localPosition_ = pos;
            localRotation_ = rot;
            localScale_ = scale;
        }
    }
    // Needed even if the local pose is untouched: the new parent changes the world pose, and only
    // a new stamp makes the subtree recompute.
    Touch();
    // Comes last, so that callbacks see the final parent, scene and pose.
    obj.RefreshActive(wasActive);
}

int Transform::SiblingIndex() const {
    if (parent_) {
        auto& s = parent_->children_;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    const SceneObject& obj = GetObject();
    if (!obj.scene_) return 0;
    auto& r = obj.scene_->roots_;
    return static_cast<int>(std::find(r.begin(), r.end(), &obj) - r.begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& obj = GetObject();
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
        // Clamped after removal: of 4 siblings 3 remain, so index 9 becomes 3, the end.
        index = std::clamp(index, 0, static_cast<int>(s.size()));
        s.insert(s.begin() + index, this);
    } else if (obj.scene_) {
        obj.scene_->RemoveRoot(obj);
        obj.scene_->AddRoot(obj, index);
    }
}

void Transform::SetAsLastSibling() {
    // Far beyond a real list, so it is clamped to the end or, for a root, appended.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->GetObject().Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // If the rest of the path fails under this child, the search goes on to the next one of
        // the same name. For "a/b", "a" must be a direct child, but "b" may lie deeper.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    // For a plain name, direct children were tried first; only now are their subtrees searched,
    // one after another.
    if (slash == std::string_view::npos) {
        for (Transform* c : children_)
            if (Transform* t = c->Find(path)) return t;
    }
    return nullptr;
}

}  // namespace Engine
