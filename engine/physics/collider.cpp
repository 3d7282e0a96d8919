/*
 * Ties the box, sphere and capsule components to bodies in the physics world. Enabling a collider
 * hands it to the PhysicsSystem, which creates its body the first time and keeps it through later
 * disables, until destruction gives it up. Setters store the field first and pass it on only when
 * a body exists; a value set before that waits for the first enable to read it. Dimensions stay in
 * local space here, and the world applies the object's scale.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Name("Engine.Collider").Base<Component>();
    type.Field("center", &Collider::center_);
    type.Field("isTrigger", &Collider::isTrigger_);
}

Collider::~Collider() {
    // Does nothing once OnDestroyed has run, since a destroying Remove clears system_.
    if (system_) system_->Remove(*this, true);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (system_ && body_) system_->World().SetTrigger(body_, trigger);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    Reshape();
}

void Collider::Reshape() {
    if (system_ && body_) system_->World().SetShape(body_, Shape());
}

Bounds Collider::GetBounds() const {
    Bounds b;
    if (!system_ || !body_) {
        b.min = b.max = GetTransform().Position();
        return b;
    }
    // The pose cached on the collider must catch up first, or a move made since the last sync
    // would give the old box.
    system_->SyncOne(const_cast<Collider&>(*this));
    system_->World().GetBounds(body_, b.min, b.max);
    return b;
}

void Collider::OnEnabled() {
    Runtime::Current().GetSystem<PhysicsSystem>().Add(*this);
}

void Collider::OnDisabled() {
    // The body and system_ are kept, so setters still reach the body while the collider is off.
    if (system_) system_->Remove(*this, false);
}

void Collider::OnDestroyed() {
    if (system_) system_->Remove(*this, true);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Name("Engine.BoxCollider").Base<Collider>();
    type.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    Reshape();
}

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center_;
    d.size = size_;
    return d;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Name("Engine.SphereCollider").Base<Collider>();
    type.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center_;
    d.radius = radius_;
    return d;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    DescribeEnum<CapsuleDirection>(
        {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
    type.Name("Engine.CapsuleCollider").Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius_);
    type.Field("height", &CapsuleCollider::height_);
    type.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Reshape();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    Reshape();
}

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center_;
    d.radius = radius_;
    // The world raises a height below the diameter: at unit scale, radius 0.5 with height 0.6 is
    // built as height 1.
    d.height = height_;
    d.direction = static_cast<int>(direction_);
    return d;
}

}  // namespace Engine
