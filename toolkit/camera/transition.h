#pragma once
// Transition: how a camera switch blends (a duration and a style, or a curve
// with the custom style) and whom it tells when the blend is over. The
// manager plays a copy of the asset for each switch, so the shared asset is
// never changed; the copy drives the brain's default blend and counts the
// blend's end on unscaled time.
#include "engine/camera/camera_blend.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace BriskTools::CameraManager {

class ManagedCamera;

/// A call made once a switch has blended in, bound to an owner it is dropped
/// with: Action::Bind(this, &Door::Open).
using Action = Engine::TweenCallback;

class Transition final : public Engine::Asset {
public:
    /// Which changes of a running blend's length UpdateDuration makes.
    enum class UpdateDurationTypes { Both = 0, Shorter = 1, Longer = 2 };

    static void Describe(Engine::TypeBuilder<Transition>& type);

    /// New transient assets; the custom style with a curve.
    static Transition& Create(float duration, Engine::BlendStyle style);
    static Transition& Create(float duration, const Engine::AnimationCurve& curve);

    float Duration() const { return duration; }
    Engine::BlendStyle Style() const { return style; }
    const Engine::AnimationCurve& Curve() const { return curve; }
    /// 0 when started, 1 once the blend is over.
    float Progression() const { return progression; }
    ManagedCamera* ManagedCameraOut() const;
    ManagedCamera* ManagedCameraIn() const;

    /// Sets the brain's default blend, hands the view from out to in and,
    /// when both exist, calls back once the blend's duration has passed;
    /// otherwise at once.
    void Play(ManagedCamera* out, ManagedCamera* in, Action callback);
    /// Stops a blend that is not over; calls back only when asked.
    void Kill(bool callback);
    /// Gives the brain's running blend a new length, keeping its progress.
    void UpdateDuration(float newDuration, UpdateDurationTypes type);

    float duration = 0.5f;  // seconds
    Engine::BlendStyle style = Engine::BlendStyle::EaseInOut;
    Engine::AnimationCurve curve;  // with the custom style

private:
    static Engine::Routine CallbackEndCameraBlend(Engine::Ref<Transition> self, float duration, Action callback);

    Engine::Ref<ManagedCamera> managedCameraOut;
    Engine::Ref<ManagedCamera> managedCameraIn;
    Action callback;
    Engine::RoutineHandle _routine;
    Engine::Ref<Engine::Component> _routineOwner;
    float progression = 0;
};

}  // namespace BriskTools::CameraManager
