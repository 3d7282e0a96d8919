/*
 * Registers the clip types for reflection and works out how long a clip plays. The enum names
 * given here stand for channels in described data.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

void ClipCurve::Describe(TypeBuilder<ClipCurve>& type) {
    DescribeEnum<ClipChannel>(
        {{"Position", ClipChannel::Position}, {"Rotation", ClipChannel::Rotation}, {"Scale", ClipChannel::Scale}});
    type.Name("Engine.ClipCurve");
    type.Field("path", &ClipCurve::path)
        .Field("channel", &ClipCurve::channel)
        .Field("x", &ClipCurve::x)
        .Field("y", &ClipCurve::y)
        .Field("z", &ClipCurve::z);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Name("Engine.AnimationClip");
    type.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves);
}

// A positive length wins even over later keys; otherwise last keys at 0.8 and 1.5 give 1.5. The
// animator divides by the result, so it must stay above zero.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const ClipCurve& c : curves) last = std::max({last, c.x.EndTime(), c.y.EndTime(), c.z.EndTime()});
    return last > 0 ? last : 1.0f;
}

}  // namespace Engine
