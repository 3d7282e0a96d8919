#pragma once
// CameraManager: the scene's one manager, on the real camera with its brain.
// Managed cameras register here; a switch plays a copy of a transition from
// the current managed camera to the next, and the brain, which always
// follows the live camera of highest priority, blends there. Late in every
// frame, once the brain has placed the camera, the running shakes are
// composed on top of its view.
//
// It stays with its scene, a second manager replaces the first, and one is
// made when asked for and missing. The running shakes belong to the run, so
// they carry over to the next scene's manager.
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "toolkit/camera/shake.h"
#include "toolkit/camera/transition.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::CameraManager {

class ManagedCamera;
using TransitionAsset = Transition;

class CameraManager final : public Core::DesignPatterns::Singleton<CameraManager> {
public:
    static constexpr Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
        Core::DesignPatterns::DontDestroyOnLoadMode::Disable, Core::DesignPatterns::MultipleInstanceMode::Replace,
        Core::DesignPatterns::AutoCreateMode::Enable, Core::DesignPatterns::DestroyMode::SceneObject};

    static void Describe(Engine::TypeBuilder<CameraManager>& type);

    Engine::Camera* GetCamera() const { return camera.Get(); }
    Engine::CameraBrain* GetCameraBrain() const { return cameraBrain.Get(); }
    TransitionAsset* DefaultTransition() const { return defaultTransition.Get(); }
    ManagedCamera* CurrentManagedCamera() const;
    /// The running copy of the last switch's transition, if any.
    TransitionAsset* CurrentTransition() const { return currentTransition.Get(); }

    /// The registered cameras, in registration order.
    const std::vector<Engine::Ref<ManagedCamera>>& GetManagedCamera() const { return managedCameras; }
    /// The last registered camera whose object has that name; logs and
    /// gives null when there is none.
    ManagedCamera* GetManagedCamera(std::string_view name) const;
    ManagedCamera* GetManagedCamera(int index) const;
    void AddManagedCamera(ManagedCamera& managedCamera);
    void RemoveManagedCamera(ManagedCamera& managedCamera);

    /// Switches to camera with a copy of transition. Switching to the current
    /// camera does nothing and never calls back; a running switch is dropped
    /// without its callback.
    void Transition(ManagedCamera* camera, TransitionAsset* transition, Action callback = {});
    void Transition(ManagedCamera* camera, float duration, Action callback = {});
    void Transition(ManagedCamera* camera, float duration, Engine::BlendStyle style, Action callback = {});
    void Transition(ManagedCamera* camera, float duration, const Engine::AnimationCurve& curve, Action callback = {});

    /// Switches for as long as the way to the camera takes at speed (units a
    /// second), at most maxDuration.
    void TransitionBySpeed(ManagedCamera* camera, float speed, Action callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, Action callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, Engine::BlendStyle style,
                           Action callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, Engine::BlendStyle style, Action callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, const Engine::AnimationCurve& curve,
                           Action callback = {});
    void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, const Engine::AnimationCurve& curve,
                           Action callback = {});
    /// min(distance from the manager to the camera / speed, maxDuration).
    float DurationFromSpeed(const ManagedCamera* camera, float speed, float maxDuration) const;

    void UpdateCurrentTransitionDuration(float duration, TransitionAsset::UpdateDurationTypes type);

    /// Plays a copy of the asset and returns the copy.
    Shake* ShakePlay(const Shake& shake);
    /// A new looping shake.
    Shake* ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, const Engine::Vector3& moveExtent,
                     const Engine::Vector3& rotateExtent, float speed);
    /// A new shake that lasts duration seconds.
    Shake* ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, const Engine::Vector3& moveExtent,
                     const Engine::Vector3& rotateExtent, float speed, float duration);
    void ShakeStopAll(bool immediate);
    /// The running shakes of the run, oldest first.
    static const std::vector<Engine::Ref<Shake>>& Shakes();

    /// Composes the running shakes into the real camera's view and drops
    /// those that are done.
    void ComposeShakes();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;
    void OnCameraUpdated(Engine::CameraBrain* brain);
    // Takes the camera and the brain from the manager's own object.
    void Reset();
    void TransitionWithMade(ManagedCamera* camera, TransitionAsset& made, Action callback);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::CameraBrain> cameraBrain;
    Engine::Ref<TransitionAsset> defaultTransition;

    Engine::Ref<TransitionAsset> currentTransition;
    Engine::Ref<ManagedCamera> currentManagedCamera;
    std::vector<Engine::Ref<ManagedCamera>> managedCameras;
};

}  // namespace BriskTools::CameraManager
