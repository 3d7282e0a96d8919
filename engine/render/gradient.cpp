/*
 * Finds a gradient's colour by scanning all keys for the nearest one on each side of the given
 * time, so the keys need no sorting.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace Engine {

void GradientKey::Describe(TypeBuilder<GradientKey>& type) {
    type.Name("Engine.GradientKey");
    type.Field("color", &GradientKey::color).Field("time", &GradientKey::time);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Name("Engine.Gradient");
    type.Field("colorKeys", &Gradient::colorKeys);
}

Color Gradient::Evaluate(float time) const {
    if (colorKeys.empty()) return Color::White();
    const GradientKey* before = nullptr;
    const GradientKey* after = nullptr;
    for (const GradientKey& k : colorKeys) {
        if (k.time <= time && (!before || k.time >= before->time)) before = &k;
        if (k.time > time && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return after->color;
    if (!after) return before->color;
    // The divisor is above zero, since after is strictly later than time and before is not. Keys
    // at 0.2 and 0.6 with time 0.3 blend by 0.25.
    return Maths::Lerp(before->color, after->color, (time - before->time) / (after->time - before->time));
}

}  // namespace Engine
