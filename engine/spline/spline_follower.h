#pragma once
// SplineFollower: moves its object along a spline at a speed.
//
// Its distance runs forward or backward; on a closed spline it wraps both
// ways, and at the ends of an open one it stops, loops or turns back as its
// end mode says. The object takes the spline's position and faces its
// direction of travel. Setting the distance, the relative position or the
// direction places the object at once, playing or not.

#include "engine/core/ref.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_motion.h"

namespace Engine {

enum class SplineDirection { Forward, Backward };

class SplineFollower final : public Component {
public:
    static void Describe(TypeBuilder<SplineFollower>& type);

    Spline* GetSpline() const { return spline_.Get(); }
    /// Leaves the distance and the object where they are.
    void SetSpline(Spline* spline) { spline_ = spline; }

    float Speed() const { return speed_; }  // units per second, not negative
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    SplineDirection Direction() const { return direction_; }
    void SetDirection(SplineDirection d);
    SplineEndMode EndMode() const { return endMode_; }
    void SetEndMode(SplineEndMode m) { endMode_ = m; }

    /// Distance along the spline from its start.
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    /// The distance as a fraction of the spline's length, 0 to 1.
    float RelativePosition() const;
    void SetRelativePosition(float t);

    bool IsPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    /// Pauses and goes back to the start.
    void Stop();

    /// Puts the object on the spline at the current distance.
    void ApplyPose();

protected:
    void Update() override;

private:
    Ref<Spline> spline_;
    float speed_ = 1.0f;
    float distance_ = 0.0f;
    SplineDirection direction_ = SplineDirection::Forward;
    SplineEndMode endMode_ = SplineEndMode::Stop;
    bool playing_ = true;
    bool faceTravel_ = true;
};

}  // namespace Engine
