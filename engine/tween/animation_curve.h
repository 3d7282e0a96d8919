#pragma once
// AnimationCurve: a value over time given by keyframes, each with its time,
// value and the slopes on either side, joined by cubic Hermite segments.
// Outside its keys the curve holds its first and last values. Data holds
// curves as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.

#include <vector>

#include "engine/reflection/type_info.h"

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per second
    float outTangent = 0;  // slope leaving it
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat at both keys: 3s² - 2s³ between them.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at a time; an empty curve gives 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    size_t Length() const { return keys_.size(); }
    bool Empty() const { return keys_.empty(); }
    /// Time of the first and the last key; 0 for an empty curve.
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    /// Inserts in time order, after keys of the same time; returns its index.
    size_t AddKey(const Keyframe& key);
    void Clear() { keys_.clear(); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

template <>
struct Codec<AnimationCurve> {
    static constexpr FieldKind kFieldKind = FieldKind::Curve;
    static bool Read(const Json& j, AnimationCurve& curve, ReadContext& ctx);
    static Json Write(const AnimationCurve& curve, WriteContext& ctx);
};

}  // namespace Engine
