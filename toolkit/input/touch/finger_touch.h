#pragma once
// FingerTouch: one tracked finger, made when it lands and dropped when it
// lifts. SwipeInfo: the one swipe record the touch manager shares between
// fingers; the last finger down owns it. SwipeRecord is what every swipe
// record shares, the one-finger poll's included: the angle, the length and
// the four direction sectors are worked out here only.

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

enum class SwipeDirection { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

/// A stroke from where a finger landed to where it lifted.
struct SwipeRecord {
    using Direction = SwipeDirection;

    Engine::Vector2 start{0}, end{0};
    float angle = 0;   // degrees clockwise from up: 0 up, 90 right, 180 down, 270 left
    float length = 0;  // pixels
    Direction direction = Direction::UP;
    bool started = false, ended = false, cancelled = false;

    void Start(Engine::Vector2 pos);
    /// Sets the angle, the length and the direction: sectors of 90° centred
    /// on the four directions, each including its counter-clockwise edge.
    void End(Engine::Vector2 pos);
    /// Neither started nor ended, angle 0; start and end stay as they are.
    void Cancel();
    float Angle() const;
    float Length() const;
};

/// The touch manager's shared record: it names its finger, and a
/// cancelled swipe forgets where it went.
struct SwipeInfo : SwipeRecord {
    int id = 0;

    void Start(int fingerId, Engine::Vector2 pos);
    void Cancel();
};

const char* DirectionName(SwipeDirection d);

}  // namespace BriskTools::TouchInput
