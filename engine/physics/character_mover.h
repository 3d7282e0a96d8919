#pragma once
// CharacterMover: an upright capsule that walks where it is told.
//
// It moves only when asked, sliding along solids, climbing ledges up to its
// step offset and treating ground steeper than its slope limit as a wall;
// triggers never block it, and they hear it as a collider like any other.
// It never moves its object by itself, so direct writes of position and
// rotation stick. Disabled, it neither moves nor touches anything.

#include "engine/physics/collider.h"

namespace Engine {

class CharacterMover final : public Collider {
public:
    static void Describe(TypeBuilder<CharacterMover>& type);

    /// Moves by `motion` at once, as far as solids allow. Returns where it
    /// touched something (CollisionFlags).
    uint32_t Move(const Vector3& motion);
    /// Walks at `velocity` (its vertical part ignored) for this frame's time,
    /// falling under gravity while off the ground. Returns IsGrounded().
    bool SimpleMove(const Vector3& velocity);

    /// Touched ground during the last move.
    bool IsGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    uint32_t Flags() const { return flags_; }
    /// Displacement of the last move over the frame's time.
    const Vector3& Velocity() const { return velocity_; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float v) { stepOffset_ = v; }
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }

protected:
    ShapeDesc Shape() const override;
    void OnDisabled() override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;
    uint32_t flags_ = kCollidedNone;
    Vector3 velocity_{0};
    float fallSpeed_ = 0;  // downward speed built up by SimpleMove in the air
};

}  // namespace Engine
