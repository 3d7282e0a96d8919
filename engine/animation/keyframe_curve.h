#pragma once
// KeyframeCurve: a value over time, given by keys with tangents and read by
// cubic Hermite interpolation. Animation clips and custom camera blends use it.

#include <vector>

#include "engine/reflection/type_info.h"

namespace Engine {

struct KeyframeCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  // slope arriving at the key, value per second
        float outTangent = 0;
        static void Describe(TypeBuilder<Key>& type);
    };

    std::vector<Key> keys;  // by time

    /// The value at time t; before the first key and after the last the end
    /// values hold. An empty curve reads 0.
    float Evaluate(float t) const;
    bool Empty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// A straight line from (t0, v0) to (t1, v1).
    static KeyframeCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: starts and stops gently.
    static KeyframeCurve EaseInOut(float t0, float v0, float t1, float v1);
    static KeyframeCurve Constant(float value);

    static void Describe(TypeBuilder<KeyframeCurve>& type);
};

}  // namespace Engine
