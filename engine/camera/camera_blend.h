#pragma once
// How a brain goes from one virtual camera to the next: a style and a duration.

#include <string>

#include "engine/reflection/type_info.h"
#include "engine/tween/animation_curve.h"

namespace Engine {

enum class BlendStyle {
    Cut,        // at once
    EaseInOut,  // slow start and end
    EaseIn,     // slow start, sharp arrival
    EaseOut,    // sharp start, slow arrival
    HardIn,     // slower start, sharper arrival
    HardOut,    // sharper start, slower arrival
    Linear,
    Custom,  // the blend's curve, read over 0..1
};

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float duration = 2;    // seconds
    AnimationCurve curve;  // with Custom: weight of the new camera over the blend's fraction

    /// The new camera's weight in [0, 1] at a fraction t of the blend.
    float Weight(float t) const;
    bool IsCut() const { return style == BlendStyle::Cut || duration <= 0; }
    static void Describe(TypeBuilder<CameraBlend>& type);
};

/// A blend for one pair of virtual cameras, named by their objects' names;
/// an empty name stands for any camera.
struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlend blend;
    static void Describe(TypeBuilder<CustomBlend>& type);
};

}  // namespace Engine
