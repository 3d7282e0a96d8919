#pragma once
// Spline: a smooth curve through scene objects, answered in world space.
//
// The control points are the objects listed in `points`, or, when that list
// is empty, the spline object's direct children in order. The curve (see
// spline_curve.h: centripetal Catmull-Rom, measured by length) is measured
// again whenever a point moves, is added or is removed, so answers always
// match the points' current world positions. Active or not, a spline answers
// the same; sampling outside its length is clamped.

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/spline/spline_curve.h"

namespace Engine {

class Spline final : public Component {
public:
    static void Describe(TypeBuilder<Spline>& type);

    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }

    float Length() const { return Curve().Length(); }

    // By normalised parameter t: 0 at the start, 1 at the end, as a fraction of the length.
    Vector3 PositionAt(float t) const { return Curve().PositionAt(t); }
    Vector3 TangentAt(float t) const { return Curve().TangentAt(t); }
    Quaternion RotationAt(float t) const { return Curve().RotationAt(t); }
    // By distance along the curve from its start.
    Vector3 PositionAtDistance(float d) const { return Curve().PositionAtDistance(d); }
    Vector3 TangentAtDistance(float d) const { return Curve().TangentAtDistance(d); }
    Quaternion RotationAtDistance(float d) const { return Curve().RotationAtDistance(d); }

    Vector3 NearestPoint(const Vector3& world) const { return Curve().NearestPoint(world); }
    float NearestDistance(const Vector3& world) const { return Curve().NearestDistance(world); }
    float NearestParameter(const Vector3& world) const { return Curve().NearestParameter(world); }

    // Control points.
    size_t ControlPointCount() const;
    Transform* GetControlPoint(size_t i) const;
    Vector3 ControlPointPosition(size_t i) const;
    void SetControlPointPosition(size_t i, const Vector3& world);
    /// A new point object at a world position, appended under the spline.
    Transform& AddControlPoint(const Vector3& world);
    /// Takes the point off the spline at once; its object is destroyed.
    void RemoveControlPoint(size_t i);
    /// The points named by Ref, replacing the children as control points.
    void SetControlPoints(std::vector<Ref<Transform>> points) { points_ = std::move(points); }

    /// The curve through the points where they stand now; with no point, the
    /// spline object's own position.
    const SplineCurve& Curve() const;

private:
    void CollectPoints(std::vector<Transform*>& out) const;

    std::vector<Ref<Transform>> points_;
    bool closed_ = false;

    // What the cached curve was measured from.
    mutable SplineCurve curve_;
    mutable std::vector<Ref<Transform>> measured_;
    mutable std::vector<uint64_t> versions_;
    mutable bool measuredClosed_ = false;
    mutable bool measuredOnce_ = false;
};

}  // namespace Engine
