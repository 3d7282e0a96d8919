/*
 * Draws integers, weighted indices, vectors, rays and rotations from one generator that belongs to
 * the current run. It is fetched through Shared() for each draw, so nothing here holds on to a
 * generator from an earlier run. Because the draws advance one common sequence, adding, dropping
 * or reordering one changes the results of those that follow.
 */
#include "toolkit/core/extensions/random_x.h"

#include <cmath>

#include "engine/runtime.h"

namespace BriskTools::Core::Extensions {

namespace {
Engine::Random& Shared() {
    return Engine::Runtime::Current().GetRandom();
}
}  // namespace

std::vector<int> RandomX::GetRandomNumbers(int min, int max, int count, bool noDuplicate) {
    // A count of zero or less gives an empty list; cast directly, a negative one would become a
    // huge size.
    std::vector<int> result(static_cast<size_t>(count > 0 ? count : 0), 0);
    if (!noDuplicate) {
        for (int& v : result) v = Shared().Range(min, max);
        return result;
    }
    std::vector<int> left;
    // The pool holds each candidate once, and a drawn one is erased so it can't come up again.
    // With min 3, max 6 and count 5 it starts as 3, 4, 5; at = 1 takes 4 and leaves 3, 5, and
    // after three draws the last two entries are still 0. Its size follows max - min, not count.
    for (int v = min; v < max; ++v) left.push_back(v);
    for (int& v : result) {
        if (left.empty()) break;
        int at = Shared().Range(0, static_cast<int32_t>(left.size()));
        v = left[static_cast<size_t>(at)];
        left.erase(left.begin() + at);
    }
    return result;
}

int RandomX::PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob) {
    if (prob.empty()) return -1;
    std::vector<float> cumulative(prob.size());
    float sum = 0;
    // Running totals turn the weights into adjoining spans: 1, 3, 6 become 1, 4, 10, so a draw of
    // 4.5 passes 1 and 4 and lands on index 2.
    for (size_t i = 0; i < prob.size(); ++i) cumulative[i] = sum += prob[i];
    const float r = Shared().Range(0.0f, cumulative.back());
    for (size_t i = 0; i < cumulative.size(); ++i)
        if (r <= cumulative[i]) return static_cast<int>(i);
    // Reached when no comparison holds, as when the first weight is NaN and so is each total after
    // it.
    return static_cast<int>(prob.size()) - 1;
}

Engine::Vector2 RandomX::RandomVector2(const Engine::Vector2& min, const Engine::Vector2& max) {
    float x = Shared().Range(-min.x, max.x);
    float y = Shared().Range(-min.y, max.y);
    return {x, y};
}

Engine::Vector3 RandomX::RandomVector3(const Engine::Vector3& min, const Engine::Vector3& max) {
    float x = Shared().Range(-min.x, max.x);
    float y = Shared().Range(-min.y, max.y);
    float z = Shared().Range(-min.z, max.z);
    return {x, y, z};
}

Engine::Vector3 RandomX::RandomVector3(float min, float max) {
    return RandomVector3(Engine::Vector3(min), Engine::Vector3(max));
}

Engine::Vector3 RandomX::RandomVector3(const Engine::Vector3& dir, float angleRange, bool allowInferiorValues) {
    const float angle = allowInferiorValues ? Shared().Range(0.0f, angleRange) : angleRange;
    // The cross product with a fixed vector is perpendicular to dir; the turn below swings it
    // around dir.
    Engine::Vector3 side = glm::cross(dir, Engine::Vector3(1.1f, 1.12f, 1.8f));
    const float turn = static_cast<float>(Shared().Range(0, 360));  // whole degrees
    side = Engine::Maths::AngleAxis(turn, dir) * side;
    return dir + side * std::sin(angle * Engine::Maths::Deg2Rad);
}

Engine::Ray RandomX::RandomRay(const Engine::Vector3& origin, const Engine::Vector3& direction,
                               const Engine::Vector2& angleRange, float length) {
    const float a = Shared().Range(angleRange.x, angleRange.y);
    const float b = Shared().Range(angleRange.x, angleRange.y);
    const Engine::Vector3 p1 = glm::cross(direction, Engine::Vector3(1, 2, 3));
    // Perpendicular to both direction and p1, so the two tilts act along separate axes.
    const Engine::Vector3 p2 = glm::cross(direction, p1);
    const Engine::Vector3 d =
        (direction + p1 * std::sin(a * Engine::Maths::Deg2Rad) + p2 * std::sin(b * Engine::Maths::Deg2Rad)) * length;
    return Engine::Ray{origin, Engine::Maths::Normalized(d)};  // a ray's direction is always unit length
}

Engine::Quaternion RandomX::RandomQuaternion() {
    // Scaled to degrees: a draw of -0.5 gives -90.
    float x = Shared().Range(-1.0f, 1.0f) * 180.0f;
    float y = Shared().Range(-1.0f, 1.0f) * 180.0f;
    float z = Shared().Range(-1.0f, 1.0f) * 180.0f;
    return Engine::Maths::FromEuler({x, y, z});
}

}  // namespace BriskTools::Core::Extensions
