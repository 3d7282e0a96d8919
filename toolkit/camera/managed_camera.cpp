/*
 * Looks after one camera's activation flag, object visibility and resting priority while the
 * manager switches between cameras. On creation it fills in its references, registers, takes its
 * resting state and may then ask for a switch; on destruction it unregisters. The switching calls
 * only pass this camera to the manager, and the transition played for it comes back through
 * Activate and Deactivate.
 */
#include "toolkit/camera/managed_camera.h"

#include "engine/scene/scene_object.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/core/attributes/execution_order.h"

namespace BriskTools::CameraManager {

namespace {
// Must stay below the live priority of 1 that Transition::Play gives, or an idle camera could win
// the brain. transition.cpp has its own constant of the same value for the outgoing camera.
constexpr int kIdlePriority = -1;
}  // namespace

void ManagedCamera::Describe(Engine::TypeBuilder<ManagedCamera>& type) {
    type.Name("BriskTools.CameraManager.ManagedCamera")
        .Base<Engine::Component>()
        .Priority(Core::Attributes::ScriptExecutionOrder::ManagedCamera);
    type.Field("defaultTransition", &ManagedCamera::defaultTransition)
        .Field("stayActivate", &ManagedCamera::stayActivate)
        .Field("setCurrentAtAwake", &ManagedCamera::setCurrentAtAwake)
        .Field("virtualCamera", &ManagedCamera::virtualCamera);
}

void ManagedCamera::Reset() {
    // A camera that is already set is kept. With none set and none on the object the reference
    // stays null, so code that sets the priority checks it.
    if (!virtualCamera) virtualCamera = GetComponent<Engine::VirtualCamera>();
}

void ManagedCamera::OnCreated() {
    Reset();
    if (CameraManager* manager = CameraManager::Instance()) manager->AddManagedCamera(*this);
    // The activate flag starts out true, so Activate needs force to run OnActivate, while
    // Deactivate takes effect and hides the object.
    if (stayActivate)
        Activate(true);
    else
        Deactivate();
    if (Engine::VirtualCamera* v = virtualCamera.Get()) v->SetPriority(kIdlePriority);
    // Comes last, since the transition can show the object and raises the priority to 1, which the
    // steps above would undo.
    if (setCurrentAtAwake) Transition();
}

void ManagedCamera::OnDestroyed() {
    // Existing() rather than Instance(), so that teardown does not ask for a new manager merely to
    // leave it.
    if (CameraManager* manager = CameraManager::Existing()) manager->RemoveManagedCamera(*this);
}

void ManagedCamera::Activate(bool force) {
    if (!activate || force) {
        OnActivate();
        GetObject().SetActive(true);
    }
    activate = true;
}

void ManagedCamera::Deactivate() {
    if (activate) {
        OnDeactivate();
        // A camera that stays active keeps its object shown but still loses the flag, so the next
        // Activate(false) calls OnActivate again.
        if (!stayActivate) GetObject().SetActive(false);
    }
    activate = false;
}

void ManagedCamera::Transition(Action callback) {
    TransitionAsset* transition = defaultTransition.Get();
    CameraManager* manager = CameraManager::Instance();
    // The camera's own transition wins over the manager's. If neither is set, null goes on to the
    // manager.
    if (!transition && manager) transition = manager->DefaultTransition();
    Transition(transition, callback);
}

void ManagedCamera::Transition(TransitionAsset* transition, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->Transition(this, transition, callback);
}
void ManagedCamera::Transition(float duration, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->Transition(this, duration, callback);
}
void ManagedCamera::Transition(float duration, Engine::BlendStyle style, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->Transition(this, duration, style, callback);
}
void ManagedCamera::Transition(float duration, const Engine::AnimationCurve& curve, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->Transition(this, duration, curve, callback);
}

// By the manager's formula a camera 10 units away at speed 5 takes 2 s; a maxDuration of 1.5 would
// cut that to 1.5 s.
void ManagedCamera::TransitionBySpeed(float speed, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->TransitionBySpeed(this, speed, callback);
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, Action callback) {
    if (CameraManager* manager = CameraManager::Instance())
        manager->TransitionBySpeed(this, speed, maxDuration, callback);
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, Engine::BlendStyle style, Action callback) {
    if (CameraManager* manager = CameraManager::Instance())
        manager->TransitionBySpeed(this, speed, maxDuration, style, callback);
}
void ManagedCamera::TransitionBySpeed(float speed, Engine::BlendStyle style, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->TransitionBySpeed(this, speed, style, callback);
}
void ManagedCamera::TransitionBySpeed(float speed, const Engine::AnimationCurve& curve, Action callback) {
    if (CameraManager* manager = CameraManager::Instance()) manager->TransitionBySpeed(this, speed, curve, callback);
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, const Engine::AnimationCurve& curve,
                                      Action callback) {
    if (CameraManager* manager = CameraManager::Instance())
        manager->TransitionBySpeed(this, speed, maxDuration, curve, callback);
}

// Names ManagedCamera as the base, passing over the TypedManagedCamera template, which has no
// Describe of its own. The typed component is not a described field; Reset fetches it.
void ManagedVirtualCamera::Describe(Engine::TypeBuilder<ManagedVirtualCamera>& type) {
    type.Name("BriskTools.CameraManager.ManagedVirtualCamera").Base<ManagedCamera>();
}

void ManagedBlendListCamera::Describe(Engine::TypeBuilder<ManagedBlendListCamera>& type) {
    type.Name("BriskTools.CameraManager.ManagedBlendListCamera").Base<ManagedCamera>();
}

void ManagedClearShot::Describe(Engine::TypeBuilder<ManagedClearShot>& type) {
    type.Name("BriskTools.CameraManager.ManagedClearShot").Base<ManagedCamera>();
}

void ManagedFreeLook::Describe(Engine::TypeBuilder<ManagedFreeLook>& type) {
    type.Name("BriskTools.CameraManager.ManagedFreeLook").Base<ManagedCamera>();
}

void ManagedMixingCamera::Describe(Engine::TypeBuilder<ManagedMixingCamera>& type) {
    type.Name("BriskTools.CameraManager.ManagedMixingCamera").Base<ManagedCamera>();
}

void ManagedStateDrivenCamera::Describe(Engine::TypeBuilder<ManagedStateDrivenCamera>& type) {
    type.Name("BriskTools.CameraManager.ManagedStateDrivenCamera").Base<ManagedCamera>();
}
}  // namespace BriskTools::CameraManager
