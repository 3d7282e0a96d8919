#pragma once
// VirtualCamera: a placed view that a brain can take over. Shown (active and
// enabled) cameras compete by priority; among equals the one shown or given
// a new priority last wins. A follow target moves the camera's object, with
// an offset and damping; a look-at target turns it.

#include <cstdint>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

/// What a virtual camera asks of the real camera's lens.
struct Lens {
    float fieldOfView = 60;  // vertical, degrees
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    float dutch = 0;  // roll about the view direction, degrees
    static Lens Lerp(const Lens& a, const Lens& b, float t);
    static void Describe(TypeBuilder<Lens>& type);
};

/// A pose and a lens: what a virtual camera gives and a brain blends.
struct CameraState {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Lens lens;
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

/// Axes the follow offset is measured in.
enum class FollowSpace { World, Target };

class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    int Priority() const { return priority_; }
    /// A change of value makes this camera the latest among its equals; an
    /// unchanged value changes nothing.
    void SetPriority(int priority);
    /// Makes this camera the latest among those of its priority.
    void Prioritize();
    /// Shown: enabled on an active object. Hidden cameras are ignored.
    bool IsLive() const { return IsActiveAndEnabled(); }
    /// Orders shows and priority changes; higher is later.
    uint64_t Sequence() const { return sequence_; }

    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target);
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target);
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }
    void SetFollowSpace(FollowSpace space) { followSpace_ = space; }
    /// Seconds to close most (99%) of the distance to the follow point; 0 sticks.
    void SetFollowDamping(float seconds) { followDamping_ = seconds; }

    const Lens& GetLens() const { return lens_; }
    void SetLens(const Lens& lens) { lens_ = lens; }
    float FieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees) { lens_.fieldOfView = degrees; }

    /// The camera's pose and lens as they stand.
    CameraState State() const;
    /// Takes the follow and look-at poses without damping at the next update.
    void SnapToTargets() { snap_ = true; }

    /// Moves the camera after its targets; the camera system calls it once a
    /// frame for each shown camera.
    void UpdateRig(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_{0, 0, -10};
    FollowSpace followSpace_ = FollowSpace::World;
    float followDamping_ = 0;
    float lookAtDamping_ = 0;
    Lens lens_;
    uint64_t sequence_ = 0;
    bool snap_ = true;
};

}  // namespace Engine
