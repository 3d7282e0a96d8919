#include "engine/physics/overlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

using Kind = ShapeKind;

float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}

/// Squared distance from p to the segment a-b.
float PointSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    const float len2 = Dot(d, d);
    const float t = len2 > 0 ? Maths::Clamp01(Dot(p - a, d) / len2) : 0.0f;
    const Vector3 q = a + d * t - p;
    return Dot(q, q);
}

/// Squared distance between segments p1-q1 and p2-q2 (closest points of two
/// segments, clamped to both).
float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    constexpr float kEpsilon = 1e-12f;
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s, t;
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0;
    } else if (a <= kEpsilon) {
        s = 0;
        t = Maths::Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e <= kEpsilon) {
            t = 0;
            s = Maths::Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? Maths::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Maths::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Maths::Clamp01((b - c) / a);
            }
        }
    }
    const Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(diff, diff);
}

/// Squared distance from a point in a box's own frame to the box.
float PointBoxLocal(const Vector3& p, const Vector3& half) {
    const Vector3 out = glm::max(glm::abs(p) - half, Vector3(0));
    return Dot(out, out);
}

Vector3 ToLocal(const WorldVolume& box, const Vector3& p) {
    return glm::transpose(box.axes) * (p - box.center);
}

/// Squared distance from the segment a-b (in the box's frame) to the box.
/// It is convex and piecewise quadratic along the segment, with pieces
/// changing where a coordinate crosses a face plane; each piece's minimum is
/// at its ends or its vertex.
float SegmentBoxLocal(const Vector3& a, const Vector3& b, const Vector3& half) {
    const Vector3 d = b - a;
    std::array<float, 8> cuts{};
    int n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (float bound : {-half[i], half[i]}) {
            const float t = (bound - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)  // at most eight: insertion sort
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    float best = PointBoxLocal(a, half);
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        if (t1 <= t0) continue;
        const Vector3 mid = a + d * ((t0 + t1) * 0.5f);
        // On this piece each axis is below, inside or above the box.
        float num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            float bound;
            if (mid[i] > half[i])
                bound = half[i];
            else if (mid[i] < -half[i])
                bound = -half[i];
            else
                continue;
            num += d[i] * (a[i] - bound);
            den += d[i] * d[i];
        }
        if (den == 0) {  // inside the box on this piece, or at a constant distance
            best = std::min(best, PointBoxLocal(mid, half));
            continue;
        }
        const float t = std::clamp(-num / den, t0, t1);
        best = std::min(best, PointBoxLocal(a + d * t, half));
        if (best == 0) break;
    }
    return std::min(best, PointBoxLocal(b, half));
}

/// Separating-axis test of two oriented boxes.
bool BoxBox(const WorldVolume& x, const WorldVolume& y) {
    constexpr float kParallel = 1e-6f;
    // absR is padded for the edge axes only: their cross products vanish
    // for parallel edges, and the padding keeps such an axis from
    // separating. Face axes stay exact, so boxes that touch do not overlap.
    glm::mat3 r, faceR, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(x.axes[i], y.axes[j]);
            faceR[i][j] = std::fabs(r[i][j]);
            absR[i][j] = faceR[i][j] + kParallel;
        }
    const Vector3 dw = y.center - x.center;
    const Vector3 t{Dot(dw, x.axes[0]), Dot(dw, x.axes[1]), Dot(dw, x.axes[2])};
    const Vector3& a = x.half;
    const Vector3& b = y.half;
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * faceR[i][0] + b[1] * faceR[i][1] + b[2] * faceR[i][2];
        if (std::fabs(t[i]) >= a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * faceR[0][j] + a[1] * faceR[1][j] + a[2] * faceR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) >= ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            const float tl = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (tl >= ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

bool Overlaps(const WorldVolume& x, const WorldVolume& y) {
    // Boxes first, then spheres, so each pair has one case below.
    if (x.kind > y.kind) return Overlaps(y, x);
    const float r = x.radius + y.radius;
    switch (x.kind) {
        case Kind::Box:
            switch (y.kind) {
                case Kind::Box: return BoxBox(x, y);
                case Kind::Sphere: return PointBoxLocal(ToLocal(x, y.center), x.half) < y.radius * y.radius;
                case Kind::Capsule:
                    return SegmentBoxLocal(ToLocal(x, y.a), ToLocal(x, y.b), x.half) < y.radius * y.radius;
            }
            break;
        case Kind::Sphere:
            if (y.kind == Kind::Sphere) {
                const Vector3 d = x.center - y.center;
                return Dot(d, d) < r * r;
            }
            return PointSegment(x.center, y.a, y.b) < r * r;
        case Kind::Capsule: return SegmentSegment(x.a, x.b, y.a, y.b) < r * r;
    }
    return false;
}

}  // namespace Engine
