/*
 * Keeps one distance along a spline and turns it into a pose for the object. Update moves the
 * distance on through AdvanceAlongSpline, and SetDistance and SetDirection change the state
 * directly; with a spline set, all three finish in ApplyPose. The distance is a length, not a
 * fraction, so a change in the spline's length shifts the relative position.
 */
#include "engine/spline/spline_follower.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void SplineFollower::Describe(TypeBuilder<SplineFollower>& type) {
    DescribeEnum<SplineDirection>({{"Forward", SplineDirection::Forward}, {"Backward", SplineDirection::Backward}});
    DescribeEnum<SplineEndMode>(
        {{"Stop", SplineEndMode::Stop}, {"Loop", SplineEndMode::Loop}, {"PingPong", SplineEndMode::PingPong}});
    type.Name("Engine.SplineFollower").Base<Component>();
    type.Field("spline", &SplineFollower::spline_)
        .Field("speed", &SplineFollower::speed_)
        .Field("distance", &SplineFollower::distance_)
        .Field("direction", &SplineFollower::direction_)
        .Field("endMode", &SplineFollower::endMode_)
        .Field("playing", &SplineFollower::playing_)
        .Field("faceTravel", &SplineFollower::faceTravel_);
    type.Method("Play", &SplineFollower::Play)
        .Method("Pause", &SplineFollower::Pause)
        .Method("Stop", &SplineFollower::Stop)
        .Method("SetRelativePosition", &SplineFollower::SetRelativePosition);
}

void SplineFollower::SetDirection(SplineDirection d) {
    direction_ = d;
    ApplyPose();
}

void SplineFollower::SetDistance(float distance) {
    const Spline* s = spline_.Get();
    if (!s) {
        // Without a spline there is no length to limit by, so the raw value is kept until a later
        // SetDistance or a playing Update brings it into range.
        distance_ = distance;
        return;
    }
    float length = s->Length();
    // At length 10, a closed spline turns 12 into 2 and -3 into 7, while an open one turns them
    // into 10 and 0.
    distance_ = s->Closed() ? WrapDistance(distance, length) : Maths::Clamp(distance, 0.0f, length);
    ApplyPose();
}

float SplineFollower::RelativePosition() const {
    const Spline* s = spline_.Get();
    float length = s ? s->Length() : 0.0f;
    return length > 0 ? Maths::Clamp01(distance_ / length) : 0.0f;
}

void SplineFollower::SetRelativePosition(float t) {
    const Spline* s = spline_.Get();
    if (!s) return;
    // On a closed spline t = 1 wraps to distance 0, so RelativePosition then reads 0.
    SetDistance(t * s->Length());
}

void SplineFollower::Stop() {
    playing_ = false;
    SetDistance(0);
}

void SplineFollower::ApplyPose() {
    const Spline* s = spline_.Get();
    if (!s) return;
    Transform& t = GetTransform();
    Vector3 forward = s->TangentAtDistance(distance_);
    if (direction_ == SplineDirection::Backward) forward = -forward;
    // A zero tangent gives no direction to face, so the object keeps its rotation and only moves.
    if (faceTravel_ && Maths::Magnitude(forward) > 0) {
        t.SetPositionAndRotation(s->PositionAtDistance(distance_), Maths::LookRotation(forward));
    } else {
        t.SetPosition(s->PositionAtDistance(distance_));
    }
}

void SplineFollower::Update() {
    const Spline* s = spline_.Get();
    if (!playing_ || !s) return;
    float delta = speed_ * Time::Delta() * (direction_ == SplineDirection::Forward ? 1.0f : -1.0f);
    // Ping-pong on an open spline of length 10: distance 9 with delta 3 reaches 12, which folds
    // back to 8 and sets reversed.
    SplineStep step = AdvanceAlongSpline(distance_, delta, s->Length(), s->Closed(), endMode_);
    distance_ = step.distance;
    // The flip comes before ApplyPose so the object already faces its new way this frame, and the
    // next delta changes sign.
    if (step.reversed)
        direction_ = direction_ == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
    ApplyPose();
}

}  // namespace Engine
