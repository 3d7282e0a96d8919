#include "toolkit/core/extensions/geometry_x.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/extensions/random_x.h"

namespace BriskTools::Core::Extensions {

bool QuaternionX::IsEqualTo(const Engine::Quaternion& q, const Engine::Quaternion& other, float tolerance) {
    const float dot = glm::dot(q, other);
    const float angle = dot > 1.0f - 0.000001f ? 0.0f : 2.0f * std::acos(std::min(std::fabs(dot), 1.0f)) * 57.29578f;
    return angle <= std::fabs(tolerance);
}

Engine::Quaternion QuaternionX::RandomQuaternion() {
    return RandomX::RandomQuaternion();
}

Engine::Vector2 RectX::GetRandomPosition(const Rect& rect) {
    Engine::Random& rng = Engine::Runtime::Current().GetRandom();
    const float dx = rng.Range(-rect.width / 2, rect.width / 2);
    const float dy = rng.Range(-rect.height / 2, rect.height / 2);
    return rect.Center() + Engine::Vector2(dx, dy);
}

}  // namespace BriskTools::Core::Extensions
