#include "toolkit/input/touch/finger_touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace BriskTools::TouchInput {

namespace {
constexpr float kDegenerate = 1e-15f;
constexpr float kMinNormalisable = 1e-5f;
}  // namespace

float UnsignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    float product = glm::dot(from, from) * glm::dot(to, to);
    if (product < kDegenerate) return 0;
    // From the sine and cosine together, in doubles: an arc cosine in floats
    // puts an exact diagonal at 44.999996, across a swipe sector's edge.
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    const double dot = double(from.x) * to.x + double(from.y) * to.y;
    return static_cast<float>(std::atan2(std::fabs(cross), dot) * (180.0 / std::numbers::pi));
}

void SwipeInfo::Start(int fingerId, Engine::Vector2 pos) {
    id = fingerId;
    start = pos;
    started = true;
    ended = false;
    cancelled = false;
}

void SwipeInfo::End(Engine::Vector2 pos) {
    started = false;
    ended = true;
    end = pos;
    angle = Angle();
    length = Length();
    if (angle >= 315 || angle < 45)
        direction = Direction::UP;
    else if (angle < 135)
        direction = Direction::RIGHT;
    else if (angle < 225)
        direction = Direction::DOWN;
    else
        direction = Direction::LEFT;
}

void SwipeInfo::Cancel() {
    started = false;
    ended = false;
    cancelled = true;
    start = end = Engine::Vector2{0};
    angle = 0;
}

float SwipeInfo::Angle() const {
    Engine::Vector2 v = end - start;
    float m = std::sqrt(glm::dot(v, v));
    // A stroke too short to normalise has no direction.
    Engine::Vector2 n = m > kMinNormalisable ? v / m : Engine::Vector2{0};
    float a = UnsignedAngle({0, 1}, n);
    return end.x < start.x ? 360 - a : a;
}

float SwipeInfo::Length() const {
    return glm::length(end - start);
}

const char* DirectionName(SwipeInfo::Direction d) {
    switch (d) {
        case SwipeInfo::Direction::UP: return "UP";
        case SwipeInfo::Direction::RIGHT: return "RIGHT";
        case SwipeInfo::Direction::DOWN: return "DOWN";
        case SwipeInfo::Direction::LEFT: return "LEFT";
    }
    return "UP";
}

}  // namespace BriskTools::TouchInput
