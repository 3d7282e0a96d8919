/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes,
 * and builds common two-key curves. Evaluate relies on keys being in time order and does not sort
 * them.
 */
#include "engine/animation/keyframe_curve.h"

#include <algorithm>

namespace Engine {

void KeyframeCurve::Key::Describe(TypeBuilder<Key>& type) {
    type.Name("Engine.KeyframeCurve.Key");
    type.Field("time", &Key::time)
        .Field("value", &Key::value)
        .Field("inTangent", &Key::inTangent)
        .Field("outTangent", &Key::outTangent);
}

void KeyframeCurve::Describe(TypeBuilder<KeyframeCurve>& type) {
    type.Name("Engine.KeyframeCurve");
    type.Field("keys", &KeyframeCurve::keys);
}

float KeyframeCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The ends are handled above, so a.time <= t < b.time. Of keys sharing a time, the last starts
    // the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per second but s runs 0 to 1, hence the factor span below. Flat keys (0, 0) and
    // (2, 10) at t = 0.5 give s = 0.25, h01 = 0.15625 and a value of 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

KeyframeCurve KeyframeCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

KeyframeCurve KeyframeCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

KeyframeCurve KeyframeCurve::Constant(float value) {
    return {{{0, value, 0, 0}, {1, value, 0, 0}}};
}

}  // namespace Engine
