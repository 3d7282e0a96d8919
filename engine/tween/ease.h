#pragma once
// Eases: how a tween's progress (0..1 of its time) maps to its progress
// along the value. Every ease starts exactly at 0 and ends exactly at 1;
// back, elastic and bounce eases leave 0..1 on the way.

#include "engine/reflection/type_info.h"

namespace Engine {

enum class Ease {
    Unset,  // no ease of its own: a tween then takes the default, or its curve
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// Names as data spells them: "Linear", "InSine", "OutBack", ...
template <>
EnumInfo& EnumOf<Ease>();

namespace Eases {

inline constexpr Ease Default = Ease::OutQuad;
/// How far back eases pull past their ends (about 10%).
inline constexpr float BackOvershoot = 1.70158f;

/// Shape of the eases that have one: `SetEase(Ease::OutBack, {.overshoot = 3})`.
struct Shape {
    float overshoot = BackOvershoot;  // back: how far it pulls past its ends
    float amplitude = 1;              // elastic: height of the swings; below 1 counts as 1
    float period = 0;                 // elastic: one swing, in progress units; 0: 0.3, or 0.45 in-out
    int flashes = 2;                  // flash: blinks, ending lit
};

/// The ease at progress t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t, Shape shape = {});

}  // namespace Eases
}  // namespace Engine
