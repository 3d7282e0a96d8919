/*
 * Measures strokes between two screen points and sorts them into four directions. Start opens a
 * stroke, End closes it with its results and Cancel closes it without any. End has to store the
 * end point first, because Angle and Length read the stored points and the direction is chosen
 * from the stored angle.
 */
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

void SwipeRecord::Start(Engine::Vector2 pos) {
    start = pos;
    started = true;
    ended = false;
    // Only a new start clears an earlier cancel; End leaves the flag alone, so callers can still
    // see it after the lift.
    cancelled = false;
}

void SwipeRecord::End(Engine::Vector2 pos) {
    started = false;
    ended = true;
    end = pos;
    angle = Angle();
    length = Length();
    // UP straddles zero and so needs two tests: 350 and 10 are both UP, 45 is already RIGHT and
    // 315 is UP again.
    if (angle >= 315 || angle < 45)
        direction = Direction::UP;
    else if (angle < 135)
        direction = Direction::RIGHT;
    else if (angle < 225)
        direction = Direction::DOWN;
    else
        direction = Direction::LEFT;
}

void SwipeRecord::Cancel() {
    started = false;
    ended = false;
    cancelled = true;
    angle = 0;
}

void SwipeInfo::Start(int fingerId, Engine::Vector2 pos) {
    id = fingerId;
    SwipeRecord::Start(pos);
}

// Hides the base Cancel rather than overriding it; a call made through a SwipeRecord reference
// would keep the points.
void SwipeInfo::Cancel() {
    SwipeRecord::Cancel();
    start = end = Engine::Vector2{0};
}

float SwipeRecord::Angle() const {
    Engine::Vector2 v = end - start;
    float m = std::sqrt(glm::dot(v, v));
    // A stroke too short to normalise has no direction.
    Engine::Vector2 n = m > kMinNormalisable ? v / m : Engine::Vector2{0};
    float a = UnsignedAngle({0, 1}, n);
    // UnsignedAngle gives 0 to 180 without telling the side, so a leftward stroke is mirrored: (0,
    // 0) to (-10, 0) measures 90 and returns 270.
    return end.x < start.x ? 360 - a : a;
}

float SwipeRecord::Length() const {
    return glm::length(end - start);
}

const char* DirectionName(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::UP: return "UP";
        case SwipeDirection::RIGHT: return "RIGHT";
        case SwipeDirection::DOWN: return "DOWN";
        case SwipeDirection::LEFT: return "LEFT";
    }
    return "UP";
}

}  // namespace BriskTools::TouchInput
