#pragma once
// FingerTouch: one tracked finger, made when it lands and dropped when it
// lifts. SwipeInfo: the one swipe record the touch manager shares between
// fingers; the last finger down owns it.

#include "engine/maths/maths.h"

namespace BriskTools::TouchInput {

struct FingerTouch {
    int id = 0;                   // the finger's id, also its slot
    Engine::Vector2 current{0};   // pixels from the lower left
    Engine::Vector2 previous{0};  // in the previous frame
    Engine::Vector2 start{0};     // where it landed
    float holdDuration = 0;       // game seconds held since the landing frame
    bool isOverUI = false;        // at its last down or held event

    Engine::Vector2 delta() const { return current - previous; }
    Engine::Vector2 diff() const { return current - start; }
};

/// The unsigned angle in degrees between two vectors; 0 when either is
/// too short to have a direction.
float UnsignedAngle(Engine::Vector2 from, Engine::Vector2 to);

struct SwipeInfo {
    enum class Direction { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

    int id = 0;
    Engine::Vector2 start{0}, end{0};
    float angle = 0;   // degrees clockwise from up: 0 up, 90 right, 180 down, 270 left
    float length = 0;  // pixels
    Direction direction = Direction::UP;
    bool started = false, ended = false, cancelled = false;

    void Start(int fingerId, Engine::Vector2 pos);
    void End(Engine::Vector2 pos);
    void Cancel();
    float Angle() const;
    float Length() const;
};

const char* DirectionName(SwipeInfo::Direction d);

}  // namespace BriskTools::TouchInput
