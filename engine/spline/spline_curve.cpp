/*
 * Builds cubic Hermite segments through a list of points, then samples them into a table of
 * running lengths. SetPoints refills segments_, samples_ and lengths_ together, and the queries
 * only read them. Locate turns a distance into a segment and local parameter for the position and
 * tangent queries, while NearestDistance goes the other way, from a place in space to a distance.
 */
#include "engine/spline/spline_curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Samples per segment for measuring length and finding nearest points; the
// chord between samples differs from the curve by far less than a millimetre
// for segments of a few units.
constexpr int kSamples = 32;
constexpr float kCoincident = 1e-6f;

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

Vector3 SplineCurve::Segment::Position(float u) const {
    float u2 = u * u, u3 = u2 * u;
    return p0 * (2 * u3 - 3 * u2 + 1) + m0 * (u3 - 2 * u2 + u) + p1 * (-2 * u3 + 3 * u2) + m1 * (u3 - u2);
}

Vector3 SplineCurve::Segment::Derivative(float u) const {
    float u2 = u * u;
    return p0 * (6 * u2 - 6 * u) + m0 * (3 * u2 - 4 * u + 1) + p1 * (-6 * u2 + 6 * u) + m1 * (3 * u2 - 2 * u);
}

size_t SplineCurve::SegmentCount() const {
    return segments_.size();
}

void SplineCurve::SetPoints(std::vector<Vector3> points, bool closed) {
    points_ = std::move(points);
    closed_ = closed;
    segments_.clear();
    lengths_.clear();
    samples_.clear();

    const size_t n = points_.size();
    if (n == 0) return;
    // A single point makes a curve of length 0 with one sample and no segment; PositionAtDistance
    // then answers the point itself.
    if (n == 1) {
        lengths_.push_back(0);
        samples_.push_back(points_[0]);
        return;
    }

    // Three points give two segments when open and three when closed, the last running from point
    // 2 back to point 0 through the modulo in at().
    const size_t count = closed ? n : n - 1;
    // Callers reach the previous point as s + n - 1, which keeps the unsigned index from dropping
    // below zero: s = 0 with n = 4 reads point 3.
    auto at = [&](size_t i) { return points_[i % n]; };
    for (size_t s = 0; s < count; ++s) {
        Vector3 p1 = at(s), p2 = at(s + 1);
        // Neighbours before and after; an open curve mirrors its ends, and a
        // neighbour on top of its point is mirrored too, so no knot is empty.
        Vector3 p0 = (closed || s > 0) ? at(s + n - 1) : 2.0f * p1 - p2;
        Vector3 p3 = (closed || s + 2 < n) ? at(s + 2) : 2.0f * p2 - p1;
        if (Maths::Magnitude(p1 - p0) < kCoincident) p0 = 2.0f * p1 - p2;
        if (Maths::Magnitude(p3 - p2) < kCoincident) p3 = 2.0f * p2 - p1;

        Segment seg{p1, p2, Vector3(0), Vector3(0)};
        float t12 = std::sqrt(Maths::Magnitude(p2 - p1));
        // Two equal points keep zero tangents, so the segment rests on its point and adds no
        // length. Mirrored neighbours would coincide with them too, and the divisions below would
        // be 0 / 0.
        if (t12 > 0) {
            // Evenly spaced points at x = 0, 4, 8 and 12 have knot spans of 2 each, so m0 = 4 + 2
            // * (4/2 - 8/4) = 4, the plain chord.
            float t01 = std::sqrt(Maths::Magnitude(p1 - p0));
            float t23 = std::sqrt(Maths::Magnitude(p3 - p2));
            // Centripetal Catmull-Rom tangents, scaled to this segment's knot span.
            seg.m0 = (p2 - p1) + t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12));
            seg.m1 = (p2 - p1) + t12 * ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23));
        }
        segments_.push_back(seg);
    }

    samples_.reserve(count * kSamples + 1);
    lengths_.reserve(count * kSamples + 1);
    float total = 0;
    for (size_t s = 0; s < count; ++s) {
        for (int j = 0; j < kSamples; ++j) {
            Vector3 p = segments_[s].Position(static_cast<float>(j) / kSamples);
            if (!samples_.empty()) total += Maths::Magnitude(p - samples_.back());
            samples_.push_back(p);
            lengths_.push_back(total);
        }
    }
    // The loop samples each segment from u = 0 to 31/32, so a joint is stored once, as the start
    // of the next segment. Only the curve's final end is left to add; two segments give 65
    // entries.
    Vector3 end = segments_.back().Position(1.0f);
    total += Maths::Magnitude(end - samples_.back());
    samples_.push_back(end);
    lengths_.push_back(total);
}

void SplineCurve::Locate(float distance, size_t& segment, float& u) const {
    segment = 0;
    u = 0;
    if (segments_.empty()) return;
    const float length = Length();
    if (!(distance > 0)) return;  // also not-a-number
    if (distance >= length) {
        segment = segments_.size() - 1;
        u = 1;
        return;
    }
    // First sample beyond the distance; the one before is at or below it.
    size_t hi = std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin();
    // The distance is above 0 and below the last entry here, and lengths_[0] is 0, so hi is at
    // least 1 and inside the table.
    size_t lo = hi - 1;
    float span = lengths_[hi] - lengths_[lo];
    float f = span > 0 ? (distance - lengths_[lo]) / span : 0.0f;
    // g counts in whole segments: lo = 40 with f = 0.5 gives 40.5 / 32 = 1.265625, which is
    // segment 1 at u = 0.265625. The limits below catch rounding at the far end.
    float g = (static_cast<float>(lo) + f) / kSamples;
    segment = std::min(static_cast<size_t>(g), segments_.size() - 1);
    u = std::min(g - static_cast<float>(segment), 1.0f);
}

Vector3 SplineCurve::PositionAtDistance(float distance) const {
    if (points_.empty()) return Vector3(0);
    if (segments_.empty()) return points_[0];
    size_t s;
    float u;
    Locate(distance, s, u);
    return segments_[s].Position(u);
}

Vector3 SplineCurve::TangentAtDistance(float distance) const {
    if (segments_.empty() || Length() <= 0) return Vector3(0);
    size_t s;
    float u;
    Locate(distance, s, u);
    Vector3 d = segments_[s].Derivative(u);
    if (Maths::Magnitude(d) > 1e-6f) return Maths::Normalized(d);
    return Maths::Normalized(segments_[s].p1 - segments_[s].p0);  // a point where the curve pauses
}

float SplineCurve::NearestDistance(const Vector3& p) const {
    float best = 0, bestSq = INFINITY;
    // Walks the chords between samples. With fewer than two samples nothing runs and the answer is
    // 0.
    for (size_t i = 0; i + 1 < samples_.size(); ++i) {
        const Vector3& a = samples_[i];
        Vector3 ab = samples_[i + 1] - a;
        float lenSq = Dot(ab, ab);
        // Projects p onto the chord and clamps to its ends; a chord of no length uses its start
        // instead of dividing by zero.
        float f = lenSq > 0 ? Maths::Clamp01(Dot(p - a, ab) / lenSq) : 0.0f;
        Vector3 d = a + ab * f - p;
        float dSq = Dot(d, d);
        if (dSq < bestSq) {
            bestSq = dSq;
            // The fraction along the chord is carried over to the lengths: entries 2 and 3 with f
            // = 0.25 give 2.25.
            best = lengths_[i] + f * (lengths_[i + 1] - lengths_[i]);
        }
    }
    return best;
}

float SplineCurve::NearestParameter(const Vector3& p) const {
    float length = Length();
    return length > 0 ? NearestDistance(p) / length : 0.0f;
}

}  // namespace Engine
