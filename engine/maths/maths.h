#pragma once
// Vectors, rotations and colours, and the conventions every module shares.
//
// Left-handed: +X right, Y up, +Z forward; a positive yaw turns +Z toward +X.
// Euler angles are degrees, applied Z, then X, then Y.

#include <cmath>
#include <cstdint>

#define GLM_FORCE_XYZW_ONLY
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// A half-line, for picking and ray casts; the direction is normalised.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

namespace Maths {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline const Vector3 Forward{0, 0, 1};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Right{1, 0, 0};

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
/// Clamped, as every Lerp in the engine is.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);
/// The angle from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
/// A critically damped approach of current toward target that takes about
/// smoothTime seconds; velocity is the caller's, kept between calls. Never
/// overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime);
/// Moves toward target as a critically damped spring that takes about
/// smoothTime seconds to get there, at most maxSpeed units a second (infinity:
/// no limit), never overshooting. velocity carries over between calls.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

/// Zero stays zero instead of becoming not-a-number.
Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector3& v);

/// Rounds half to even, as every money and label figure does.
float RoundHalfEven(float v);
/// Float to integer, saturating at the type's ends; not-a-number gives 0.
int32_t SaturateToInt(double v);
int64_t SaturateToInt64(double v);
/// Nearest integer, halves to even, saturating.
int32_t RoundToInt(float v);

Quaternion FromEuler(const Vector3& degrees);
/// Degrees, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose +Z is forward and whose +Y leans toward up. A zero forward
/// gives identity; a forward along up turns about the vertical.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
/// Rotation taking from to to; exact opposites turn about the vertical.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Spherical, the short way, t clamped.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

/// Smooth 2D gradient noise in [0, 1]: 0.5 on every whole-number point, and
/// the same everywhere on every platform.
float PerlinNoise(float x, float y);

}  // namespace Maths
}  // namespace Engine
