/*
 * Stateless helpers for blending, spring smoothing, rounding and rotations; the one value carried
 * between calls is the velocity that a SmoothDamp caller passes by reference. Angles enter and
 * leave in degrees and become radians only around the glm and standard library calls. The rotation
 * builders send their input directions through Normalized, whose exact zero vector marks a
 * direction too short to use, and they answer that with the identity rotation.
 */
#include "engine/maths/maths.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/noise.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine::Maths {

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// fmod keeps the sign of b - a, so d lies within (-360, 360) and one correction is enough. From
// 350 to 10 the difference is -340, which becomes 20; a difference of -180 becomes 180.
float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself, not a sum, makes the value land on it exactly: with maxDelta 2,
    // 9 goes to 10 and not to 11.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float m = Magnitude(d);
    // The zero test matters for a negative maxDelta, where the first test fails even at no
    // distance and d / m would divide by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

namespace {
// The decay of a critically damped spring over one step, by a cubic that
// stays close to exp(-x) for the steps a frame takes.
float SpringDecay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    // Gives 1 at x = 0 and falls toward 0 as x grows, so a long step cannot blow up. At x = 0.2 it
    // is 1 / 1.22108 = 0.8190, against 0.8187 for the true exponential.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    if (deltaTime <= 0) return current;
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    float change = current - target;
    // The spring's offset over time is (change + (velocity + omega * change) * t) * e^(-omega *
    // t). temp is its part that grows with t, and the next line is the derivative, so it must use
    // the old velocity.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // From below, out above the target has gone past; from above, out at or below it has arrived.
    // Clearing the velocity keeps the next call from swinging on.
    if ((target - current > 0) == (out > target)) {  // went past: stop on the target
        out = target;
        velocity = 0;
    }
    return out;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    if (deltaTime <= 0) return current;
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    Vector3 change = current - target;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 out = target + (change + temp) * decay;
    // The product is positive once out lies beyond the plane through the target square to the way
    // there, so sideways swing alone does not stop the motion.
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = Vector3(0);
    }
    return out;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // e^-x, closely
    const Vector2 goal = target;
    Vector2 change = current - target;
    // A spring following at a steady speed trails by speed * smoothTime, so capping the offset
    // caps the speed. With maxSpeed 10 and smoothTime 0.5 the spring sees at most 5 units; an
    // infinite maxSpeed never shortens it.
    const float maxChange = maxSpeed * smoothTime;
    if (float length = glm::length(change); length > maxChange && length > 0) change *= maxChange / length;
    // The spring aims at this nearer point, while the overshoot test below needs the real one kept
    // in goal.
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 out = target + (change + temp) * decay;
    if (glm::dot(goal - current, out - goal) > 0) {
        out = goal;  // it would have gone past
        velocity = Vector2{0};
    }
    return out;
}

float Magnitude(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0);
}

float RoundHalfEven(float v) {
    return std::nearbyint(v);
}  // the default rounding mode is to even

int32_t SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    // Casting a double that does not fit the integer is undefined in C++, so both ends and
    // not-a-number are dealt with before the cast.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t SaturateToInt64(double v) {
    if (std::isnan(v)) return 0;
    // The largest int64_t has no exact double; the nearest is 2^63, already one too many, hence >=
    // against that value.
    if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int32_t RoundToInt(float v) {
    return SaturateToInt(std::nearbyint(static_cast<double>(v)));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Vector3(0)) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion FromEuler(const Vector3& d) {
    // Applied Z, then X, then Y: q = Y * X * Z.
    return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward);
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float; this brings it back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vector3 ToEuler(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of Y*X*Z; m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];  // row 1, column 2
    // Rounding can push the sine just past 1, where asin gives not-a-number.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // Near a pitch of 90 yaw and roll turn about the same axis: pitch 90, yaw 30, roll 10
        // reads back as 90, 20, 0.
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Vector3(0)) return Quaternion(1, 0, 0, 0);
    Vector3 u = Normalized(up);
    Vector3 r = glm::cross(u, f);
    if (Magnitude(r) < 1e-6f) {
        // Looking along up: choose any right that is horizontal.
        r = glm::cross(std::fabs(f.y) < 0.999f ? Up : Forward, f);
        if (Magnitude(r) < 1e-6f) r = Right;
    }
    r = Normalized(r);
    // Up is rebuilt square to f and r, so the given up only has to lean the right way.
    Vector3 u2 = glm::cross(f, r);
    glm::mat3 m(r, u2, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return Quaternion(1, 0, 0, 0);
    float d = glm::dot(a, b);
    if (d < -0.99999f) {
        // Exact opposites: half a turn about the vertical, or about the axis
        // square to a that is nearest it; about X for vertical vectors.
        Vector3 axis = Normalized(Up - a * a.y);
        if (axis == Vector3(0)) axis = Right;
        return AngleAxis(180.0f, axis);
    }
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign picks the shorter arc.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Rounding can lift d above 1, where acos fails. The exact 0 is also what RotateTowards tests
    // before it divides by the angle.
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float PerlinNoise(float x, float y) {
    // glm's classic noise spans about [-1, 1].
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

}  // namespace Engine::Maths
