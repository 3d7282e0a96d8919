/*
 * Derives pinch and turn from one frame's two touches, with no memory of earlier frames: the
 * previous positions come from each touch's own delta. The accessors return what the last
 * CalculatePinch stored, so it has to run first.
 */
#include "toolkit/input/touch/pinch_detector.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "toolkit/input/touch/finger_touch.h"

namespace BriskTools::TouchInput {

PinchDetector::State& PinchDetector::Results() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

float PinchDetector::Angle(Engine::Vector2 p1, Engine::Vector2 p2) {
    Engine::Vector2 v = p2 - p1;
    float a = UnsignedAngle(v, {1, 0});
    // The measured angle has no sign, so a line pointing down is mirrored: (0, -10) measures 90
    // and returns 270.
    return v.y < 0 ? 360 - a : a;
}

void PinchDetector::CalculatePinch() {
    State& s = Results();
    s = {};
    const std::vector<Engine::Touch>& touches = Engine::InputSystem::Get().Touches();
    if (touches.size() != 2) return;
    const Engine::Touch& t0 = touches[0];
    const Engine::Touch& t1 = touches[1];
    if (t0.phase != Engine::TouchPhase::Moved && t1.phase != Engine::TouchPhase::Moved) return;

    const Engine::Vector2 prev0 = t0.position - t0.deltaPosition;
    const Engine::Vector2 prev1 = t1.position - t1.deltaPosition;

    s.pinchDistance = glm::distance(t0.position, t1.position);
    s.pinchDistanceDelta = s.pinchDistance - glm::distance(prev0, prev1);
    // A change within the threshold clears the distance too, so a distance of 0 means no pinch,
    // not fingers that meet.
    if (std::abs(s.pinchDistanceDelta) <= minPinchDistance) s.pinchDistance = s.pinchDistanceDelta = 0;

    s.turnAngle = Angle(t0.position, t1.position);
    // Angles wrap at 360: plain subtraction would read a turn from 350 to 10 as -340 degrees.
    s.turnAngleDelta = Engine::Maths::DeltaAngle(Angle(prev0, prev1), s.turnAngle);
    // The threshold is tested in degrees, before scaling; a turn of 2 is then reported as about
    // 3.14.
    if (std::abs(s.turnAngleDelta) > minTurnAngle)
        s.turnAngleDelta *= pinchTurnRatio;
    else
        s.turnAngle = s.turnAngleDelta = 0;
}

}  // namespace BriskTools::TouchInput
