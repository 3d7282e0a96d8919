#pragma once
// CameraManagerExampleUI: a sample screen whose buttons drive the camera
// manager: switches by the camera's own transition, by index with an
// override, by name at a speed, a skip of the running blend, and a shake.
#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"
#include "toolkit/camera/managed_camera.h"
#include "toolkit/camera/shake.h"

namespace BriskTools::CameraManager::Example {

class CameraManagerExampleUI final : public Engine::Component {
public:
    static constexpr int kTransitionIndex = 1;
    static constexpr const char* kTransitionId = "Sphere";
    static constexpr float kTransitionSpeed = 5;  // units a second
    static constexpr float kSkipDuration = 0.1f;  // seconds

    static void Describe(Engine::TypeBuilder<CameraManagerExampleUI>& type);

    /// To managedCamera, with its own default transition.
    void ButtonTransitionManagerCamera();
    /// To the camera registered second, with transitionOverride.
    void ButtonTransitionByIndex();
    /// To the camera named "Sphere", at speed 5 along the screen's curve.
    void ButtonTransitionById();
    /// Brings the running blend to its end in 0.1 s.
    void ButtonSkipTransition();
    void ButtonShake();

private:
    Engine::Ref<ManagedCamera> managedCamera;
    Engine::Ref<Transition> transitionOverride;
    Engine::AnimationCurve AnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Shake> shake;
};

}  // namespace BriskTools::CameraManager::Example
