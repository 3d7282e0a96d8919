#pragma once
// SplineCurve: a smooth curve through a list of points, measured by length.
//
// The curve is a centripetal Catmull-Rom spline: it passes through every
// point, and its knots are spaced by the square root of the distance between
// neighbours, so it makes no loops or cusps where points bunch up. An open
// curve runs from the first point to the last, with mirrored end points for
// its end tangents; a closed one also joins the last point to the first.
//
// Every query is arc-length parametrised: `t` is the fraction of the length
// (0 = start, 1 = end), so t and t * Length() name the same point. Queries
// outside [0, 1] or [0, Length()] are clamped, also on a closed curve.

#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

class SplineCurve {
public:
    SplineCurve() = default;
    SplineCurve(std::vector<Vector3> points, bool closed) { SetPoints(std::move(points), closed); }

    /// Replaces the points and measures the curve again.
    void SetPoints(std::vector<Vector3> points, bool closed);
    const std::vector<Vector3>& Points() const { return points_; }
    bool Closed() const { return closed_; }
    /// Pieces between consecutive points; a closed curve has one more.
    size_t SegmentCount() const;

    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    Vector3 PositionAtDistance(float distance) const;
    /// Unit direction of travel; zero on a curve of no length.
    Vector3 TangentAtDistance(float distance) const;
    /// Forward along the tangent, up toward world up.
    Quaternion RotationAtDistance(float distance) const { return Maths::LookRotation(TangentAtDistance(distance)); }

    Vector3 PositionAt(float t) const { return PositionAtDistance(t * Length()); }
    Vector3 TangentAt(float t) const { return TangentAtDistance(t * Length()); }
    Quaternion RotationAt(float t) const { return RotationAtDistance(t * Length()); }

    /// Distance along the curve of the point nearest p; the first one on ties.
    float NearestDistance(const Vector3& p) const;
    float NearestParameter(const Vector3& p) const;
    Vector3 NearestPoint(const Vector3& p) const { return PositionAtDistance(NearestDistance(p)); }

private:
    struct Segment {
        Vector3 p0, p1, m0, m1;  // cubic Hermite form
        Vector3 Position(float u) const;
        Vector3 Derivative(float u) const;
    };
    /// The segment and its local parameter at a distance, clamped.
    void Locate(float distance, size_t& segment, float& u) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    std::vector<Segment> segments_;
    // Samples along the curve: lengths_[i] is the distance to sample i, and
    // sample i lies on segment i / kSamples at u = (i % kSamples) / kSamples.
    std::vector<float> lengths_;
    std::vector<Vector3> samples_;
};

}  // namespace Engine
