/*
 * Maps linear progress to eased progress by closed formulas. Evaluate clamps its input, answers
 * the two ends directly, and otherwise picks a formula, with small helpers for the power, bounce,
 * elastic, back and flash families. The in-out forms play an "in" half and an "out" half, each at
 * half height and double speed, meeting at t = 0.5. Shape is read by the elastic, back and flash
 * eases only.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace Engine {

// A name's position is its number, so this list must follow the enumerators of Ease exactly; an
// ease added in one place must be added at the same place in the other.
template <>
EnumInfo& EnumOf<Ease>() {
    static EnumInfo info = [] {
        EnumInfo i;
        const char* names[] = {"Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
                               "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
                               "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
                               "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
                               "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
                               "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};
        int v = 0;
        for (const char* n : names) i.values.emplace_back(n, v++);
        return i;
    }();
    return info;
}

namespace Eases {
namespace {

constexpr float kHalfPi = Maths::Pi / 2;
constexpr float kTwoPi = Maths::Pi * 2;

float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Pow(t, n);
}
// The "in" curve turned about the centre: t = 0.5 with n = 2 gives 1 - 0.25 = 0.75.
float OutPower(float t, int n) {
    return 1 - Pow(1 - t, n);
}
// With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int n) {
    if (t < 0.5f) return 0.5f * Pow(2 * t, n);
    return 1 - 0.5f * Pow(2 - 2 * t, n);
}

// Four parabolas of one steepness, each shifted to its own lowest point. Neighbours meet at 1: at
// t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Elastic eases: a decaying sine of the given amplitude and period.
struct Swing {
    float amplitude, period, phase;
};
// The phase makes OutElastic start at 0: there the sine equals -1 / amplitude, cancelling the
// added 1. Amplitude 1 needs a quarter period, amplitude 2 a twelfth. An amplitude below 1 has no
// such angle, so it is raised to 1.
Swing SwingOf(const Shape& s, float defaultPeriod) {
    Swing w;
    w.period = s.period > 0 ? s.period : defaultPeriod;
    w.amplitude = s.amplitude;
    if (w.amplitude < 1) {
        w.amplitude = 1;
        w.phase = w.period / 4;
    } else {
        w.phase = w.period / kTwoPi * std::asin(1 / w.amplitude);
    }
    return w;
}
float InElastic(float t, const Swing& w) {
    float u = t - 1;
    return -(w.amplitude * std::exp2(10 * u) * std::sin((u - w.phase) * kTwoPi / w.period));
}
float OutElastic(float t, const Swing& w) {
    return w.amplitude * std::exp2(-10 * t) * std::sin((t - w.phase) * kTwoPi / w.period) + 1;
}

// Dips below 0 first; with s = 1.70158 the lowest point is about -0.1, near t = 0.42.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// Flash: the value blinks between 0 and the eased value n times, ending lit.
float Flash(float t, float envelope, int flashes) {
    // Parity is counted from the last blink, so that one rises. With 2 flashes, t = 0.25 is
    // halfway down the first and t = 0.75 halfway up the second; both give half the envelope.
    int n = flashes;
    if (n < 1) n = 1;
    float x = t * static_cast<float>(n);
    int k = static_cast<int>(x);
    // Rounding can lift x to n just before the end.
    if (k >= n) k = n - 1;
    float u = x - static_cast<float>(k);
    bool rising = (n - 1 - k) % 2 == 0;
    return envelope * (rising ? u : 1 - u);
}

}  // namespace

float Evaluate(Ease ease, float t, Shape shape) {
    t = Maths::Clamp01(t);
    // Exact ends for every ease, whatever rounding the formula has.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
        // Unset is plain linear here; a caller wanting another default must replace it first, as
        // EaseAt does for tweens.
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Maths::Pi * t) - 1);
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // Near t = 0 this is still about 0.001, so the exact start comes from the early return
        // above.
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
            return 1 - 0.5f * std::exp2(-20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            return 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic: return InElastic(t, SwingOf(shape, 0.3f));
        case Ease::OutElastic: return OutElastic(t, SwingOf(shape, 0.3f));
        case Ease::InOutElastic: {
            Swing w = SwingOf(shape, 0.45f);
            if (t < 0.5f) return 0.5f * InElastic(2 * t, w);
            return 0.5f * OutElastic(2 * t - 1, w) + 0.5f;
        }
        case Ease::InBack: return InBack(t, shape.overshoot);
        case Ease::OutBack: return OutBack(t, shape.overshoot);
        case Ease::InOutBack: {
            // Halving the curve would halve its pull-back, so the overshoot is widened: 1.70158
            // becomes about 2.595, which dips about 0.2, or 0.1 after halving.
            float s = shape.overshoot * 1.525f;
            if (t < 0.5f) return 0.5f * InBack(2 * t, s);
            return 0.5f * OutBack(2 * t - 1, s) + 0.5f;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash: return Flash(t, t, shape.flashes);
        case Ease::InFlash: return Flash(t, InPower(t, 2), shape.flashes);
        case Ease::OutFlash: return Flash(t, OutPower(t, 2), shape.flashes);
        case Ease::InOutFlash: return Flash(t, InOutPower(t, 2), shape.flashes);
    }
    // Reached by a number outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace Eases
}  // namespace Engine
