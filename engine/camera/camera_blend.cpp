/*
 * Turns a blend's progress into the incoming camera's weight, and registers the blend types'
 * fields for reflection. CameraBrain and BlendListCamera pass Weight the elapsed fraction of a
 * blend and hand the result to CameraState::Lerp as the new view's share.
 */
#include "engine/camera/camera_blend.h"

#include "engine/maths/maths.h"
#include "engine/tween/ease.h"

namespace Engine {

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type) {
    DescribeEnum<BlendStyle>({{"Cut", BlendStyle::Cut},
                              {"EaseInOut", BlendStyle::EaseInOut},
                              {"EaseIn", BlendStyle::EaseIn},
                              {"EaseOut", BlendStyle::EaseOut},
                              {"HardIn", BlendStyle::HardIn},
                              {"HardOut", BlendStyle::HardOut},
                              {"Linear", BlendStyle::Linear},
                              {"Custom", BlendStyle::Custom}});
    type.Name("Engine.CameraBlend");
    type.Field("style", &CameraBlend::style)
        .Field("duration", &CameraBlend::duration)
        .Field("curve", &CameraBlend::curve);
}

void CustomBlend::Describe(TypeBuilder<CustomBlend>& type) {
    type.Name("Engine.CustomBlend");
    type.Field("from", &CustomBlend::from).Field("to", &CustomBlend::to).Field("blend", &CustomBlend::blend);
}

float CameraBlend::Weight(float t) const {
    // Tested before t is used, so a zero duration, for which the caller's time / duration is not a
    // usable number, still gives the new camera full weight.
    if (IsCut()) return 1;
    t = Maths::Clamp01(t);
    switch (style) {
        case BlendStyle::Cut: return 1;
        // For example, t = 0.25 gives 0.0625 * 2.5, about 0.156.
        case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);  // smooth step: flat at both ends
        case BlendStyle::EaseIn: return Eases::Evaluate(Ease::InQuad, t);
        case BlendStyle::EaseOut: return Eases::Evaluate(Ease::OutQuad, t);
        case BlendStyle::HardIn: return Eases::Evaluate(Ease::InCubic, t);
        case BlendStyle::HardOut: return Eases::Evaluate(Ease::OutCubic, t);
        case BlendStyle::Linear: return t;
        // An empty curve acts as Linear. The clamp keeps a curve that overshoots from giving a
        // weight outside [0, 1].
        case BlendStyle::Custom: return curve.Empty() ? t : Maths::Clamp01(curve.Evaluate(t));
    }
    return t;
}

}  // namespace Engine
