/*
 * Moves a virtual camera's own transform after its follow and look-at targets and hands out the
 * result as a CameraState that can be blended. The camera registers with CameraSystem while
 * enabled and takes its sequence numbers from there. Enabling it or setting a target raises snap_,
 * which makes the next UpdateRig jump to the goal instead of easing towards it.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_system.h"

namespace Engine {

namespace {
// exp(-4.6) is 1%: a damping of d seconds leaves 1% of the gap after d.
constexpr float kDampingRate = 4.60517f;
// The share of the remaining gap to close in this step. It is exponential in time, so the frame
// rate does not change the result: with damping 1, two steps of 0.5 s leave 10% of 10%, the same
// 1% as one step of 1 s.
float Approach(float deltaTime, float damping) {
    // No damping closes the whole gap at once, and the early return keeps zero out of the division
    // below.
    if (damping <= 0) return 1;
    return 1 - std::exp(-kDampingRate * deltaTime / damping);
}
}  // namespace

void Lens::Describe(TypeBuilder<Lens>& type) {
    type.Name("Engine.Lens");
    type.Field("fieldOfView", &Lens::fieldOfView)
        .Field("orthographicSize", &Lens::orthographicSize)
        .Field("nearClip", &Lens::nearClip)
        .Field("farClip", &Lens::farClip)
        .Field("dutch", &Lens::dutch);
}

Lens Lens::Lerp(const Lens& a, const Lens& b, float t) {
    return {Maths::Lerp(a.fieldOfView, b.fieldOfView, t), Maths::Lerp(a.orthographicSize, b.orthographicSize, t),
            Maths::Lerp(a.nearClip, b.nearClip, t), Maths::Lerp(a.farClip, b.farClip, t),
            Maths::Lerp(a.dutch, b.dutch, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Maths::Lerp(a.position, b.position, t), Maths::Slerp(a.rotation, b.rotation, t),
            Lens::Lerp(a.lens, b.lens, t)};
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    DescribeEnum<FollowSpace>({{"World", FollowSpace::World}, {"Target", FollowSpace::Target}});
    type.Name("Engine.VirtualCamera").Base<Component>();
    type.Field("priority", &VirtualCamera::priority_)
        .Field("follow", &VirtualCamera::follow_)
        .Field("lookAt", &VirtualCamera::lookAt_)
        .Field("followOffset", &VirtualCamera::followOffset_)
        .Field("followSpace", &VirtualCamera::followSpace_)
        .Field("followDamping", &VirtualCamera::followDamping_)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping_)
        .Field("lens", &VirtualCamera::lens_);
}

void VirtualCamera::SetPriority(int priority) {
    // Without this return, setting the same value again would take a new sequence number and
    // overtake cameras of equal priority.
    if (priority == priority_) return;
    priority_ = priority;
    Prioritize();
}

void VirtualCamera::Prioritize() {
    sequence_ = CameraSystem::Get().NextSequence();
}

void VirtualCamera::SetFollow(Transform* target) {
    follow_ = target;
    snap_ = true;
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt_ = target;
    snap_ = true;
}

void VirtualCamera::OnEnabled() {
    CameraSystem& system = CameraSystem::Get();
    system.Add(*this);
    sequence_ = system.NextSequence();
    snap_ = true;
}

void VirtualCamera::OnDisabled() {
    if (CameraSystem* s = CameraSystem::Find()) s->Remove(*this);
}

CameraState VirtualCamera::State() const {
    CameraState s;
    s.position = GetTransform().Position();
    s.rotation = GetTransform().Rotation();
    s.lens = lens_;
    return s;
}

void VirtualCamera::UpdateRig(float deltaTime) {
    Transform& self = GetTransform();
    float dt = snap_ ? 0.0f : deltaTime;
    // Follow runs before look-at, because the look direction is measured from the position set
    // here.
    if (Transform* target = follow_.Get()) {
        Vector3 offset = followSpace_ == FollowSpace::World ? followOffset_ : target->Rotation() * followOffset_;
        Vector3 goal = target->Position() + offset;
        Vector3 now = self.Position();
        // With now at 0, goal at 10, damping 1 and a step of 0.5 s, Approach gives about 0.9 and
        // the camera moves to about 9.
        self.SetPosition(snap_ ? goal : now + (goal - now) * Approach(dt, followDamping_));
    }
    if (Transform* target = lookAt_.Get()) {
        Vector3 direction = target->Position() - self.Position();
        // A target at the camera's own position gives no direction to look in, so the rotation is
        // kept.
        if (Maths::Magnitude(direction) > 0) {
            Quaternion goal = Maths::LookRotation(direction);
            self.SetRotation(snap_ ? goal : Maths::Slerp(self.Rotation(), goal, Approach(dt, lookAtDamping_)));
        }
    }
    snap_ = false;
}

}  // namespace Engine
