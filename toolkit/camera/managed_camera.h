#pragma once
// ManagedCamera: a virtual camera that the camera manager switches to. When
// created it registers with the manager, hides its object (unless it stays
// active) at priority -1, and, if asked to, becomes the current camera. The
// live managed camera has priority 1, so the brain blends toward the last
// camera switched to.
#include <type_traits>

#include "engine/camera/camera_rigs.h"
#include "engine/camera/virtual_camera.h"
#include "toolkit/camera/transition.h"

namespace BriskTools::CameraManager {

using TransitionAsset = Transition;

class ManagedCamera : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ManagedCamera>& type);

    TransitionAsset* DefaultTransition() const { return defaultTransition.Get(); }
    Engine::VirtualCamera* GetVirtualCamera() const { return virtualCamera.Get(); }
    bool IsActivated() const { return activate; }
    bool StayActivate() const { return stayActivate; }

    /// When inactive, or when forced, calls OnActivate and shows the object;
    /// then counts as active.
    void Activate(bool force);
    /// When active, calls OnDeactivate and hides the object unless it stays
    /// active; then counts as inactive.
    void Deactivate();

    /// Switches to this camera with its own default transition, else the
    /// manager's.
    void Transition(Action callback = {});
    void Transition(TransitionAsset* transition, Action callback = {});
    void Transition(float duration, Action callback = {});
    void Transition(float duration, Engine::BlendStyle style, Action callback = {});
    void Transition(float duration, const Engine::AnimationCurve& curve, Action callback = {});
    void TransitionBySpeed(float speed, Action callback = {});
    void TransitionBySpeed(float speed, float maxDuration, Action callback = {});
    void TransitionBySpeed(float speed, float maxDuration, Engine::BlendStyle style, Action callback = {});
    void TransitionBySpeed(float speed, Engine::BlendStyle style, Action callback = {});
    void TransitionBySpeed(float speed, const Engine::AnimationCurve& curve, Action callback = {});
    void TransitionBySpeed(float speed, float maxDuration, const Engine::AnimationCurve& curve, Action callback = {});

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Takes the virtual camera from the object when none is set.
    virtual void Reset();

    Engine::Ref<TransitionAsset> defaultTransition;
    bool stayActivate = false;
    bool setCurrentAtAwake = false;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;

private:
    bool activate = true;
};

/// A managed camera of one kind: the reset step also keeps the kind's own
/// component on the object, as TypedCamera.
template <class Kind>
class TypedManagedCamera : public ManagedCamera {
public:
    Kind* TypedCamera() const { return typedCamera.Get(); }

protected:
    void Reset() override {
        ManagedCamera::Reset();
        if constexpr (std::is_same_v<Kind, Engine::VirtualCamera>)
            typedCamera = virtualCamera;
        else
            typedCamera = GetComponent<Kind>();
    }

private:
    Engine::Ref<Kind> typedCamera;
};

/// A managed plain virtual camera.
class ManagedVirtualCamera final : public TypedManagedCamera<Engine::VirtualCamera> {
public:
    static void Describe(Engine::TypeBuilder<ManagedVirtualCamera>& type);
};

/// A managed blend-list camera.
class ManagedBlendListCamera final : public TypedManagedCamera<Engine::BlendListCamera> {
public:
    static void Describe(Engine::TypeBuilder<ManagedBlendListCamera>& type);
};

/// A managed clear-shot camera.
class ManagedClearShot final : public TypedManagedCamera<Engine::ClearShot> {
public:
    static void Describe(Engine::TypeBuilder<ManagedClearShot>& type);
};

/// A managed free-look camera.
class ManagedFreeLook final : public TypedManagedCamera<Engine::FreeLook> {
public:
    static void Describe(Engine::TypeBuilder<ManagedFreeLook>& type);
};

/// A managed mixing camera.
class ManagedMixingCamera final : public TypedManagedCamera<Engine::MixingCamera> {
public:
    static void Describe(Engine::TypeBuilder<ManagedMixingCamera>& type);
};

/// A managed state-driven camera.
class ManagedStateDrivenCamera final : public TypedManagedCamera<Engine::StateDrivenCamera> {
public:
    static void Describe(Engine::TypeBuilder<ManagedStateDrivenCamera>& type);
};

}  // namespace BriskTools::CameraManager
