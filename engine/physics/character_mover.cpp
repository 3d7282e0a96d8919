/*
 * Moves a capsule through the physics world on request and carries the result over to the
 * transform. Move brings the body to the object's place, lets the world work out how far it gets,
 * and keeps the contact flags and velocity. SimpleMove adds falling on top, with a speed kept
 * between calls.
 */
#include "engine/physics/character_mover.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CharacterMover::Describe(TypeBuilder<CharacterMover>& type) {
    type.Name("Engine.CharacterMover").Base<Collider>();
    type.Field("radius", &CharacterMover::radius_);
    type.Field("height", &CharacterMover::height_);
    type.Field("stepOffset", &CharacterMover::stepOffset_);
    type.Field("slopeLimit", &CharacterMover::slopeLimit_);
    type.Field("skinWidth", &CharacterMover::skinWidth_);
}

void CharacterMover::SetRadius(float radius) {
    radius_ = radius;
    // The radius is part of Shape(), so a change needs a Reshape. Step offset, slope limit and
    // skin width are read afresh by each Move and need none.
    Reshape();
}

void CharacterMover::SetHeight(float height) {
    height_ = height;
    Reshape();
}

ShapeDesc CharacterMover::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center_;
    d.radius = radius_;
    d.height = height_;
    d.direction = 1;
    return d;
}

void CharacterMover::OnDisabled() {
    Collider::OnDisabled();
    flags_ = kCollidedNone;
    velocity_ = Vector3(0);
    fallSpeed_ = 0;
}

uint32_t CharacterMover::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled() || !system_ || !body_) return kCollidedNone;
    // Start from wherever the object is now: a direct write since the last
    // move is where it stands.
    system_->SyncOne(*this);
    CapsuleMoveSettings settings;
    settings.stepOffset = stepOffset_;
    settings.slopeLimit = slopeLimit_;
    settings.skinWidth = skinWidth_;
    const CapsuleMoveResult r = system_->World().MoveCapsule(body_, motion, settings);
    Transform& t = GetTransform();
    if (r.moved != Vector3(0)) t.SetPosition(t.Position() + r.moved);
    poseVersion_ = t.PoseVersion();  // the body is there already
    flags_ = r.flags;
    const float dt = Time::Delta();
    // A frame of zero length gives zero velocity instead of a division by zero.
    velocity_ = dt > 0 ? r.moved / dt : Vector3(0);
    return flags_;
}

bool CharacterMover::SimpleMove(const Vector3& velocity) {
    if (!IsActiveAndEnabled()) return false;
    const float dt = Time::Delta();
    const float g = -Physics::Gravity().y;
    // On the ground the speed restarts at one frame's worth, so the capsule still presses down and
    // Move can find the ground again. With g = 9.81 and dt = 0.02 that is about 0.196, or 0.004
    // units down; in the air it grows to 0.392, then 0.589.
    fallSpeed_ = IsGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3(velocity.x, -fallSpeed_, velocity.z) * dt);
    if (IsGrounded()) fallSpeed_ = 0;
    return IsGrounded();
}

}  // namespace Engine
