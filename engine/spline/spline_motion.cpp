#include "engine/spline/spline_motion.h"

#include <cmath>

#include "engine/maths/maths.h"

namespace Engine {

float WrapDistance(float distance, float length) {
    if (!(length > 0) || !std::isfinite(distance)) return 0.0f;
    float d = std::fmod(distance, length);
    if (d < 0) d += length;
    return d >= length ? 0.0f : d;  // -tiny + length may round up to length
}

SplineStep AdvanceAlongSpline(float distance, float delta, float length, bool closed, SplineEndMode mode) {
    SplineStep step;
    if (!(length > 0)) return step;
    float x = distance + delta;
    if (closed || mode == SplineEndMode::Loop) {
        step.distance = WrapDistance(x, length);
        return step;
    }
    if (mode == SplineEndMode::Stop) {
        step.distance = Maths::Clamp(x, 0.0f, length);
        step.reachedEnd = (delta > 0 && x >= length) || (delta < 0 && x <= 0);
        return step;
    }
    // Ping-pong: fold x into [0, length]; an odd number of folds turns it round.
    float k = std::floor(x / length);
    float r = x - k * length;
    bool odd = std::fmod(std::fabs(k), 2.0f) == 1.0f;
    step.distance = Maths::Clamp(odd ? length - r : r, 0.0f, length);
    step.reversed = odd;
    return step;
}

}  // namespace Engine
