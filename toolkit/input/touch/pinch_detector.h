#pragma once
// PinchDetector: the two-finger values of a frame, from touches 0 and 1:
// how far apart they are and how that changed (pinch), and the angle of the
// line between them and how that turned (turn).

#include "engine/maths/maths.h"

namespace BriskTools::TouchInput {

class PinchDetector {
public:
    static constexpr float pinchTurnRatio = 1.5707964f;  // turn deltas are scaled by pi / 2
    static constexpr float minTurnAngle = 0.1f;          // degrees
    static constexpr float minPinchDistance = 0.1f;      // pixels

    /// Resets the four results, then fills them when exactly two fingers
    /// touch and at least one of them moved.
    static void CalculatePinch();
    /// Degrees counter-clockwise from the right, 0..360, of the line from p1 to p2.
    static float Angle(Engine::Vector2 p1, Engine::Vector2 p2);

    static float turnAngleDelta() { return Results().turnAngleDelta; }
    static float turnAngle() { return Results().turnAngle; }
    static float pinchDistanceDelta() { return Results().pinchDistanceDelta; }
    static float pinchDistance() { return Results().pinchDistance; }

private:
    struct State {
        float turnAngleDelta = 0, turnAngle = 0, pinchDistanceDelta = 0, pinchDistance = 0;
    };
    static State& Results();
};

}  // namespace BriskTools::TouchInput
