/*
 * Turns vectors step by step, compares rotations and picks random points in rectangles.
 */
#include "toolkit/core/extensions/geometry_x.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/extensions/random_x.h"

namespace BriskTools::Core::Extensions {

Engine::Vector3 VectorX::RotateTowards(const Engine::Vector3& current, const Engine::Vector3& target, float maxRadians,
                                       float maxLength) {
    const float lc = glm::length(current), lt = glm::length(target);
    // The length changes separately from the angle. maxLength must not be negative, because
    // std::clamp needs ordered bounds.
    const float length = lc + std::clamp(lt - lc, -maxLength, maxLength);
    // A near-zero target returns current unchanged; a near-zero current takes the target's
    // direction at once.
    if (lc <= 1e-6f || lt <= 1e-6f) return lt <= 1e-6f ? current : target / lt * length;
    const Engine::Vector3 from = current / lc, to = target / lt;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Engine::Vector3 axis = glm::cross(from, to);
    // Exactly opposite: turn about the vertical, as characters stand upright.
    // Nearly opposite gives a tiny axis, which must be made whole to turn at all.
    axis = glm::length(axis) <= 1e-6f ? Engine::Maths::Up : glm::normalize(axis);
    const Engine::Vector3 turned = Engine::Maths::AngleAxis(maxRadians * Engine::Maths::Rad2Deg, axis) * from;
    return Engine::Maths::Normalized(turned) * length;
}

bool QuaternionX::IsEqualTo(const Engine::Quaternion& q, const Engine::Quaternion& other, float tolerance) {
    const float dot = glm::dot(q, other);
    // q and -q are the same rotation, hence the absolute value. Unit rotations 10 degrees apart
    // have a dot of cos 5 degrees, doubled back to 10.
    const float angle = dot > 1.0f - 0.000001f ? 0.0f : 2.0f * std::acos(std::min(std::fabs(dot), 1.0f)) * 57.29578f;
    return angle <= std::fabs(tolerance);
}

Engine::Quaternion QuaternionX::RandomQuaternion() {
    return RandomX::RandomQuaternion();
}

Engine::Vector2 RectX::GetRandomPosition(const Rect& rect) {
    Engine::Random& rng = Engine::Runtime::Current().GetRandom();
    // Drawn in separate statements so that x always takes the first number of a seeded sequence.
    const float dx = rng.Range(-rect.width / 2, rect.width / 2);
    const float dy = rng.Range(-rect.height / 2, rect.height / 2);
    return rect.Center() + Engine::Vector2(dx, dy);
}

}  // namespace BriskTools::Core::Extensions
