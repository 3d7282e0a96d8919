#pragma once
// Random numbers, vectors, rays and weighted picks from the run's shared generator.
#include <vector>

#include "engine/maths/maths.h"

namespace BriskTools::Core::Extensions {

template <class T>
struct WeightedValue {
    T Value{};
    float weight = 0;

    static std::vector<float> GetWeights(const std::vector<WeightedValue>& list) {
        std::vector<float> weights;
        weights.reserve(list.size());
        for (const WeightedValue& v : list) weights.push_back(v.weight);
        return weights;
    }
};

struct RandomX {
    /// count entries in [min, max); with noDuplicate, drawn without repetition
    /// from min .. max - 1, and entries beyond the available values stay 0.
    static std::vector<int> GetRandomNumbers(int min, int max, int count, bool noDuplicate);
    /// The first index whose cumulative weight reaches a draw in [0, total];
    /// the last index when none does, -1 for no weights.
    static int PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob);
    template <class T>
    static T PickRandomFromWeightedProbabilityArray(const std::vector<WeightedValue<T>>& values) {
        int i = PickRandomFromWeightedProbabilityArray(WeightedValue<T>::GetWeights(values));
        return i < 0 ? T{} : values[static_cast<size_t>(i)].Value;
    }
    /// Each component in [-min component, max component]: min is a magnitude.
    static Engine::Vector2 RandomVector2(const Engine::Vector2& min, const Engine::Vector2& max);
    static Engine::Vector3 RandomVector3(const Engine::Vector3& min, const Engine::Vector3& max);
    static Engine::Vector3 RandomVector3(float min, float max);
    /// dir turned aside by angleRange degrees (or up to it) in a random
    /// direction about itself; not normalized.
    static Engine::Vector3 RandomVector3(const Engine::Vector3& dir, float angleRange, bool allowInferiorValues);
    /// angleRange: (min, max) degrees for each of two side tilts.
    static Engine::Ray RandomRay(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                 const Engine::Vector2& angleRange, float length);
    static Engine::Quaternion RandomQuaternion();
};

}  // namespace BriskTools::Core::Extensions
