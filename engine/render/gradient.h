#pragma once
// Gradient: a colour along [0, 1] given by keys, blended linearly between
// neighbours and held flat before the first key and after the last. Data
// holds it as {"colorKeys": [{"color", "time"}, ...]}; keys may come in any
// order. An empty gradient is white.

#include <vector>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"

namespace Engine {

struct GradientKey {
    Color color = Color::White();
    float time = 0;
    static void Describe(TypeBuilder<GradientKey>& type);
};

struct Gradient {
    std::vector<GradientKey> colorKeys;

    Color Evaluate(float time) const;
    static void Describe(TypeBuilder<Gradient>& type);
};

}  // namespace Engine
