/*
 * Evaluates keyframed curves and converts them to and from JSON. The constructor and AddKey keep
 * the keys sorted by time, which the binary search in Evaluate depends on. The codec reads into a
 * separate list and hands it to the sorting constructor at the end, so a failed read leaves the
 * caller's curve as it was.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <string_view>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys of equal time keep their given order; two such keys make a step in the
    // value.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two keys at one time would divide by zero. From (0, 0) to (2, 10) the slope is 5 at both
    // ends, which makes the cubic a straight line.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    auto placed = keys_.insert(at, key);
    return static_cast<size_t>(placed - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also not-a-number
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment [a, b] with a.time <= time < b.time.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The two early returns leave time strictly between the first and last keys, so next is
    // neither begin nor end, and span is above zero.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights. Slopes are per second, so they are scaled by span below. With flat keys of
    // value 0 and 1, s = 0.25 gives h01 = 0.15625, which is the result.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {
// The order must match the cases in FieldOf, since Read and Write pair the two by index.
constexpr std::string_view kKeyFields[] = {"time", "value", "inTangent", "outTangent"};

float& FieldOf(Keyframe& k, size_t i) {
    switch (i) {
        case 0: return k.time;
        case 1: return k.value;
        case 2: return k.inTangent;
        default: return k.outTangent;
    }
}
}  // namespace

bool Codec<AnimationCurve>::Read(const Json& j, AnimationCurve& curve, ReadContext& ctx) {
    if (j.is_null()) return curve.Clear(), true;
    if (!j.is_object()) return ctx.Fail("expected a curve: an object with \"keys\"");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "keys" && ctx.strict) return ctx.Fail("unknown key '" + it.key() + "' in a curve");
    auto keys = j.find("keys");
    if (keys == j.end() || keys->is_null()) return curve.Clear(), true;
    if (!keys->is_array()) return ctx.Fail("a curve's \"keys\" must be a list");
    std::vector<Keyframe> out;
    out.reserve(keys->size());
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        // Every way out of this pass must pop this entry; Fail is called first, while the path
        // still names the key.
        ctx.fieldPath.push_back("keys[" + std::to_string(i) + "]");
        if (!k.is_object()) {
            ctx.Fail("expected a key: an object with \"time\" and \"value\"");
            ctx.fieldPath.pop_back();
            return false;
        }
        // Fields absent from the data keep the zeros of a new Keyframe.
        Keyframe key;
        for (auto it = k.begin(); it != k.end(); ++it) {
            size_t f = 0;
            while (f < std::size(kKeyFields) && kKeyFields[f] != it.key()) ++f;
            if (f == std::size(kKeyFields)) {
                if (!ctx.strict) continue;
                ctx.Fail("unknown key '" + it.key() + "' in a curve key");
                ctx.fieldPath.pop_back();
                return false;
            }
            if (!Codec<float>::Read(it.value(), FieldOf(key, f), ctx)) {
                ctx.fieldPath.pop_back();
                return false;
            }
        }
        ctx.fieldPath.pop_back();
        out.push_back(key);
    }
    curve = AnimationCurve(std::move(out));
    return true;
}

Json Codec<AnimationCurve>::Write(const AnimationCurve& curve, WriteContext&) {
    Json keys = Json::array();
    // A copy, because FieldOf needs a Keyframe it may modify.
    for (Keyframe k : curve.Keys()) {
        Json o = Json::object();
        for (size_t f = 0; f < std::size(kKeyFields); ++f) o[std::string(kKeyFields[f])] = FloatToJson(FieldOf(k, f));
        keys.push_back(std::move(o));
    }
    Json j = Json::object();
    j["keys"] = std::move(keys);
    return j;
}

}  // namespace Engine
