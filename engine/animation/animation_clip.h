#pragma once
// AnimationClip: keyframed curves over a transform rig. Each curve drives the
// local position, rotation (Euler degrees) or scale of one object, named by
// its path below the animator's object ("" is that object itself,
// "body/head" walks down by names). An axis with no keys keeps its rest value.

#include <string>
#include <vector>

#include "engine/reflection/type_info.h"
#include "engine/tween/animation_curve.h"

namespace Engine {

enum class ClipChannel { Position, Rotation, Scale };

struct ClipCurve {
    std::string path;
    ClipChannel channel = ClipChannel::Position;
    AnimationCurve x, y, z;
    static void Describe(TypeBuilder<ClipCurve>& type);
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0: the time of the last key
    bool loop = true;
    std::vector<ClipCurve> curves;

    /// Seconds, never 0: a clip without keys lasts one second.
    float Length() const;
    static void Describe(TypeBuilder<AnimationClip>& type);
};

}  // namespace Engine
