/*
 * Checks the curve's geometry and the stepping along it on plain values, without a scene or a
 * Runtime. Curves are built from a point list and a closed flag, then asked for positions,
 * tangents, rotations and nearest points, either by a parameter from 0 to 1 or by a distance along
 * the curve. Both measure arc length, so the parameter times the length is the distance. The last
 * test covers the arithmetic that moves a distance on and decides what happens at the ends. Most
 * expected values come from lines and circles, where the answer is known, with tolerances for the
 * curve's approximation.
 */
#include "engine/spline/spline_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/spline/spline_motion.h"

namespace Engine {
namespace {

float Dist(const Vector3& a, const Vector3& b) {
    return Maths::Magnitude(a - b);
}

// Points in the XZ plane from +X toward +Z: with n = 8 and radius 5, the first is (5, 0, 0) and
// the third (0, 0, 5). The first is not repeated at the end, because a closed curve joins up by
// itself.
std::vector<Vector3> Circle(int n, float radius) {
    std::vector<Vector3> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2 * Maths::Pi * static_cast<float>(i) / static_cast<float>(n);
        pts.emplace_back(radius * std::cos(a), 0, radius * std::sin(a));
    }
    return pts;
}

// Unevenly spaced points, with a short hop beside long ones.
const std::vector<Vector3> kBendy = {{0, 0, 0}, {4, 0, 0}, {4.3f, 0, 0.2f}, {6, 1, 5}, {0, 0, 8}};

TEST(SplineCurve, PassesThroughEveryPointAndEndsOnTheEnds) {
    for (bool closed : {false, true}) {
        SplineCurve c(kBendy, closed);
        // A control point that lies on the curve is its own nearest point, so this needs no
        // knowledge of the parameter at which the curve passes it.
        for (const Vector3& p : kBendy) EXPECT_LT(Dist(c.NearestPoint(p), p), 1e-3f) << closed;
        EXPECT_LT(Dist(c.PositionAt(0), kBendy.front()), 1e-5f);
        EXPECT_LT(Dist(c.PositionAt(1), closed ? kBendy.front() : kBendy.back()), 1e-4f) << closed;
        // Closing adds the segment from the last point back to the first: 5 segments for the five
        // points, against 4 when open.
        EXPECT_EQ(c.SegmentCount(), closed ? kBendy.size() : kBendy.size() - 1);
    }
}

TEST(SplineCurve, IsMeasuredByLength) {
    // Straight and evenly spaced: exactly the line.
    SplineCurve line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    EXPECT_NEAR(line.Length(), 3.0f, 1e-4f);
    EXPECT_LT(Dist(line.PositionAtDistance(1.25f), Vector3(1.25f, 0, 0)), 1e-3f);

    // Eight points on a circle come close to it.
    SplineCurve circle(Circle(8, 5), true);
    // The allowance is 1% of the circumference, about 0.31 of 31.4.
    EXPECT_NEAR(circle.Length(), 2 * Maths::Pi * 5, 0.01f * 2 * Maths::Pi * 5);

    // Equal steps of distance are equal steps along the curve, however the points are spaced.
    SplineCurve bendy(kBendy, false);
    const float step = 0.05f;
    // Samples every seventh step to keep the loop short. The straight distance is slightly less
    // than the arc, which for so small a step stays within the tolerance.
    for (float d = 0; d + step <= bendy.Length(); d += step * 7)
        EXPECT_NEAR(Dist(bendy.PositionAtDistance(d), bendy.PositionAtDistance(d + step)), step, 2e-3f) << d;
    EXPECT_LT(Dist(bendy.PositionAt(0.5f), bendy.PositionAtDistance(0.5f * bendy.Length())), 1e-6f);
}

TEST(SplineCurve, TangentsAndRotationsFollowTheDirectionOfTravel) {
    SplineCurve line({{0, 0, 0}, {5, 0, 0}}, false);
    EXPECT_LT(Dist(line.TangentAt(0.3f), Vector3(1, 0, 0)), 1e-5f);
    // The rotation takes Forward, +Z, onto the direction of travel.
    EXPECT_LT(Dist(line.RotationAt(0.3f) * Maths::Forward, Vector3(1, 0, 0)), 1e-5f);  // a yaw of 90°

    SplineCurve circle(Circle(8, 5), true);
    // Both 0 and 1 are included, so the tangent is also checked where the closed curve meets
    // itself.
    for (float t : {0.0f, 0.1f, 0.37f, 0.8f, 1.0f}) {
        Vector3 p = circle.PositionAt(t), tan = circle.TangentAt(t);
        EXPECT_NEAR(Maths::Magnitude(tan), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(tan, Maths::Normalized(p)), 0.0f, 0.05f) << t;  // along the circle
        // At (5, 0, 0) the tangent is about (0, 0, 1), and the cross product's y is 0 * 0 - 5 * 1
        // = -5. Travelling the other way would make it positive.
        EXPECT_LT(glm::cross(p, tan).y, 0) << t;                             // the way the points go, from +X toward +Z
    }
}

TEST(SplineCurve, SamplingOutsideTheLengthIsClamped) {
    for (bool closed : {false, true}) {
        SplineCurve c(kBendy, closed);
        // Closed curves clamp as well: laps are not wrapped here, so a caller that wants them must
        // wrap the distance first. Not-a-number counts as the start.
        EXPECT_EQ(c.PositionAtDistance(-3), c.PositionAtDistance(0)) << closed;
        EXPECT_EQ(c.PositionAtDistance(c.Length() + 3), c.PositionAtDistance(c.Length())) << closed;
        EXPECT_EQ(c.PositionAt(2), c.PositionAt(1)) << closed;
        EXPECT_EQ(c.TangentAt(-1), c.TangentAt(0)) << closed;
        EXPECT_EQ(c.PositionAtDistance(NAN), c.PositionAtDistance(0)) << closed;
    }
}

TEST(SplineCurve, NearestPointAndDistance) {
    SplineCurve circle(Circle(8, 5), true);
    Vector3 p(7, 0, 7);  // outside, at 45°
    Vector3 n = circle.NearestPoint(p);
    EXPECT_NEAR(Maths::Magnitude(n), 5.0f, 0.05f);
    EXPECT_LT(Dist(Maths::Normalized(n), Maths::Normalized(p)), 0.01f);
    // 45 of 360 degrees is an eighth of the way round, and the distance is the same eighth of the
    // length.
    EXPECT_NEAR(circle.NearestParameter(p), 0.125f, 0.005f);
    EXPECT_NEAR(circle.NearestDistance(p), 0.125f * circle.Length(), 0.005f * circle.Length());

    SplineCurve line({{0, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(line.NearestDistance(Vector3(3, 4, -2)), 3.0f, 1e-3f);
    // Points beyond an end give that end: exactly 0 before the start, and the full length past the
    // other end.
    EXPECT_EQ(line.NearestDistance(Vector3(-5, 0, 0)), 0.0f);
    EXPECT_NEAR(line.NearestDistance(Vector3(15, 1, 0)), 10.0f, 1e-4f);
}

TEST(SplineCurve, DegenerateInputsGiveNumbers) {
    SplineCurve none({}, false);
    EXPECT_EQ(none.Length(), 0.0f);
    EXPECT_EQ(none.PositionAt(0.5f), Vector3(0));
    EXPECT_EQ(none.NearestParameter(Vector3(1, 2, 3)), 0.0f);

    SplineCurve one({{1, 2, 3}}, true);
    EXPECT_EQ(one.PositionAt(0.5f), Vector3(1, 2, 3));
    // A single point has no direction, so the tangent is zero and the rotation is the identity,
    // written with w first.
    EXPECT_EQ(one.TangentAt(0.5f), Vector3(0));
    EXPECT_EQ(one.RotationAt(0.5f), Quaternion(1, 0, 0, 0));

    // Repeated points: no not-a-number anywhere, and the length is the path's.
    SplineCurve repeats({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}, false);
    // The straight path is 2 + 2. The tolerance is wide because the curve may round the corner at
    // (2, 0, 0).
    EXPECT_NEAR(repeats.Length(), 4.0f, 0.5f);
    for (float t = 0; t <= 1; t += 0.05f) {
        Vector3 p = repeats.PositionAt(t), tan = repeats.TangentAt(t);
        // Not-a-number in any term carries into the sum, so one test covers all six components.
        EXPECT_FALSE(std::isnan(p.x + p.y + p.z + tan.x + tan.y + tan.z)) << t;
    }
}

TEST(SplineMotion, WrapsStopsLoopsAndTurnsBack) {
    struct Case {
        const char* what;
        float from, delta;
        bool closed;
        SplineEndMode mode;
        float expected;
        // reversed says that the direction of travel has flipped, and reachedEnd that the move was
        // stopped at an end.
        bool reversed, reachedEnd;
    };
    // All on a length of 10. From 9, a move of 3 reaches 12: wrapped it is 2, stopped 10, turned
    // back 8. A move of 13 reaches 22, turns at 10 and again at 0, and ends on 2 with its
    // direction unchanged, so reversed is false. A closed spline wraps whatever the mode.
    const Case cases[] = {
        {"closed, forward past the end", 9, 3, true, SplineEndMode::Stop, 2, false, false},
        {"closed, backward past the start", 1, -3, true, SplineEndMode::Stop, 8, false, false},
        {"closed, many laps backward", 1, -31, true, SplineEndMode::PingPong, 0, false, false},
        {"open stop at the end", 9, 3, false, SplineEndMode::Stop, 10, false, true},
        {"open stop at the start", 1, -3, false, SplineEndMode::Stop, 0, false, true},
        {"open, inside", 4, 3, false, SplineEndMode::Stop, 7, false, false},
        {"open loop", 9, 3, false, SplineEndMode::Loop, 2, false, false},
        {"open loop backward", 1, -3, false, SplineEndMode::Loop, 8, false, false},
        {"ping-pong off the end", 9, 3, false, SplineEndMode::PingPong, 8, true, false},
        {"ping-pong off the start", 1, -3, false, SplineEndMode::PingPong, 2, true, false},
        {"ping-pong off both ends", 9, 13, false, SplineEndMode::PingPong, 2, false, false},
    };
    for (const Case& c : cases) {
        SplineStep s = AdvanceAlongSpline(c.from, c.delta, 10, c.closed, c.mode);
        EXPECT_NEAR(s.distance, c.expected, 1e-4f) << c.what;
        EXPECT_EQ(s.reversed, c.reversed) << c.what;
        EXPECT_EQ(s.reachedEnd, c.reachedEnd) << c.what;
    }
    // With no length there is nothing to wrap around, so the result is 0 and not a division by
    // zero.
    EXPECT_EQ(AdvanceAlongSpline(3, 1, 0, true, SplineEndMode::Loop).distance, 0.0f);
    // Adding 10 to so small a negative number rounds to exactly 10 in a float. The wrapped
    // distance has to stay below the length, so this must come out as 0.
    EXPECT_EQ(WrapDistance(-1e-9f, 10), 0.0f);
}

}  // namespace
}  // namespace Engine
