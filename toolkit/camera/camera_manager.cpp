/*
 * Switches between registered cameras and lays the running shakes over the camera's view. The
 * Transition and TransitionBySpeed overloads all end in the one that takes an asset, which retires
 * the previous transition and plays a private copy of the new one. ShakePlay adds running copies
 * to a list shared through the runtime's storage, and ComposeShakes multiplies them into one
 * matrix and drops those that are done. Composing is triggered by the brain's update event, or by
 * LateUpdate when no brain is active.
 */
#include "toolkit/camera/camera_manager.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/camera/managed_camera.h"

namespace BriskTools::CameraManager {

namespace {
// The running shakes, shared by every manager of the run.
struct ShakeList {
    std::vector<Engine::Ref<Shake>> shakes;
};
ShakeList& RunningShakes() {
    return Engine::Runtime::Current().GetStorage().Get<ShakeList>();
}
// As a maximum duration this leaves std::min with the computed one.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
}  // namespace

void CameraManager::Describe(Engine::TypeBuilder<CameraManager>& type) {
    type.Name("BriskTools.CameraManager.CameraManager").Base<Singleton<CameraManager>>();
    type.Field("camera", &CameraManager::camera)
        .Field("cameraBrain", &CameraManager::cameraBrain)
        .Field("defaultTransition", &CameraManager::defaultTransition);
}

void CameraManager::OnCreated() {
    Singleton::OnCreated();
    Reset();
}

void CameraManager::Reset() {
    // References already set are kept; missing ones are taken from the manager's own object.
    if (!camera) camera = GetComponent<Engine::Camera>();
    if (!cameraBrain) cameraBrain = GetComponent<Engine::CameraBrain>();
}

void CameraManager::OnEnabled() {
    // OnDisabled removes the same handler, so a disabled manager does not go on composing from the
    // brain's event.
    if (Engine::CameraBrain* brain = cameraBrain.Get()) brain->CameraUpdated.Add(this, &CameraManager::OnCameraUpdated);
}

void CameraManager::OnDisabled() {
    if (Engine::CameraBrain* brain = cameraBrain.Get())
        brain->CameraUpdated.Remove(this, &CameraManager::OnCameraUpdated);
}

// ---- registration ---------------------------------------------------------

ManagedCamera* CameraManager::CurrentManagedCamera() const {
    return currentManagedCamera.Get();
}

ManagedCamera* CameraManager::GetManagedCamera(std::string_view name) const {
    // Searched from the back, so among cameras with the same name the one added last wins. Null
    // entries are skipped.
    for (auto it = managedCameras.rbegin(); it != managedCameras.rend(); ++it)
        if (ManagedCamera* c = it->Get(); c && c->GetObject().Name() == name) return c;
    Engine::Log::Error("Unable to find camera {0}!", name);
    return nullptr;
}

ManagedCamera* CameraManager::GetManagedCamera(int index) const {
    // The sign is tested before the cast, since -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= managedCameras.size()) {
        Engine::Log::Error("Unable to find camera at index {0}!", index);
        return nullptr;
    }
    return managedCameras[static_cast<size_t>(index)].Get();
}

void CameraManager::AddManagedCamera(ManagedCamera& managedCamera) {
    managedCameras.emplace_back(&managedCamera);
}

void CameraManager::RemoveManagedCamera(ManagedCamera& managedCamera) {
    // Erasing closes the gap, so indexes are not lasting handles: after removing index 1 of three
    // cameras, the one at 2 is found at 1. A camera that is not listed is ignored.
    auto it = std::find(managedCameras.begin(), managedCameras.end(), &managedCamera);
    if (it != managedCameras.end()) managedCameras.erase(it);
}

// ---- switching ------------------------------------------------------------

void CameraManager::Transition(ManagedCamera* target, TransitionAsset* transition, Action callback) {
    if (!target) {
        Engine::Log::Error("Unable to switch to no camera!");
        return;
    }
    // Asking for the camera already current does nothing: a running transition goes on and the
    // callback is not called.
    if (target == currentManagedCamera.Get()) return;
    TransitionAsset* previous = currentTransition.Get();
    // The old transition is killed before the new one is made, but discarded after
    // currentTransition has moved on, so the member does not refer to a discarded asset. The new
    // copy is also taken before that, which matters if the caller passes the running transition
    // itself.
    if (previous) previous->Kill(false);

    // The shared asset is never changed: each switch plays a copy. Without
    // one the switch is a cut.
    TransitionAsset* copy = transition ? dynamic_cast<TransitionAsset*>(transition->Copy()) : nullptr;
    // Covers both a null transition and a copy that is not a TransitionAsset.
    if (!copy) copy = &TransitionAsset::Create(0, Engine::BlendStyle::Cut);
    currentTransition = copy;
    if (previous) Engine::Asset::Discard(previous);

    // The current camera is set before playing, so a callback made at once
    // that switches again is not undone.
    ManagedCamera* out = currentManagedCamera.Get();
    // The outgoing camera has been saved in out by now, as Play needs both ends of the blend.
    currentManagedCamera = target;
    copy->Play(out, target, callback);
}

// For assets created just for one switch. Transition plays a copy, so the made one is discarded
// here whichever way Transition returned, including its early exits for a null or unchanged
// target.
void CameraManager::TransitionWithMade(ManagedCamera* target, TransitionAsset& made, Action callback) {
    Transition(target, &made, callback);
    Engine::Asset::Discard(&made);
}

void CameraManager::Transition(ManagedCamera* target, float duration, Action callback) {
    TransitionWithMade(target, TransitionAsset::Create(duration, Engine::BlendStyle::EaseInOut), callback);
}
void CameraManager::Transition(ManagedCamera* target, float duration, Engine::BlendStyle style, Action callback) {
    TransitionWithMade(target, TransitionAsset::Create(duration, style), callback);
}
void CameraManager::Transition(ManagedCamera* target, float duration, const Engine::AnimationCurve& curve,
                               Action callback) {
    TransitionWithMade(target, TransitionAsset::Create(duration, curve), callback);
}

// The distance runs from the manager's own position, not from the outgoing camera's, to the
// target's virtual camera. At 10 units and speed 4 the result is 2.5; with a maximum of 2 it is 2.
// A null target or one without a virtual camera gives 0, and the null case is then reported by
// Transition.
float CameraManager::DurationFromSpeed(const ManagedCamera* target, float speed, float maxDuration) const {
    const Engine::VirtualCamera* v = target ? target->GetVirtualCamera() : nullptr;
    if (!v) return 0;
    const float distance = Engine::Maths::Magnitude(v->GetTransform().Position() - GetTransform().Position());
    return std::min(distance / speed, maxDuration);
}

void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, Action callback) {
    TransitionBySpeed(target, speed, kUnbounded, Engine::BlendStyle::EaseInOut, callback);
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration, Action callback) {
    TransitionBySpeed(target, speed, maxDuration, Engine::BlendStyle::EaseInOut, callback);
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration, Engine::BlendStyle style,
                                      Action callback) {
    Transition(target, DurationFromSpeed(target, speed, maxDuration), style, callback);
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, Engine::BlendStyle style, Action callback) {
    TransitionBySpeed(target, speed, kUnbounded, style, callback);
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, const Engine::AnimationCurve& curve,
                                      Action callback) {
    TransitionBySpeed(target, speed, kUnbounded, curve, callback);
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration,
                                      const Engine::AnimationCurve& curve, Action callback) {
    Transition(target, DurationFromSpeed(target, speed, maxDuration), curve, callback);
}

void CameraManager::UpdateCurrentTransitionDuration(float duration, TransitionAsset::UpdateDurationTypes type) {
    // Changes the running copy, so the asset it was copied from keeps its duration. Nothing
    // happens before the first switch.
    if (TransitionAsset* t = currentTransition.Get()) t->UpdateDuration(duration, type);
}

// ---- shakes ---------------------------------------------------------------

const std::vector<Engine::Ref<Shake>>& CameraManager::Shakes() {
    return RunningShakes().shakes;
}

// Returns the running copy, not the shake passed in: that is the one to stop or adjust. The shared
// asset can therefore run several times at once. Null means the copy was not a Shake, and nothing
// was added.
Shake* CameraManager::ShakePlay(const Shake& shake) {
    auto* copy = dynamic_cast<Shake*>(shake.Copy());
    if (!copy) return nullptr;
    copy->Initialize();
    RunningShakes().shakes.emplace_back(copy);
    return copy;
}

Shake* CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, const Engine::Vector3& moveExtent,
                                const Engine::Vector3& rotateExtent, float speed) {
    // A shake made here is its own running copy.
    Shake& made = Shake::Create(smooth, noise, moveExtent, rotateExtent, speed);
    // No second copy is needed because nobody else holds this shake. It is discarded by
    // ComposeShakes once done.
    made.Initialize();
    RunningShakes().shakes.emplace_back(&made);
    return &made;
}

Shake* CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, const Engine::Vector3& moveExtent,
                                const Engine::Vector3& rotateExtent, float speed, float duration) {
    Shake& made = Shake::Create(smooth, noise, moveExtent, rotateExtent, speed, duration);
    made.Initialize();
    RunningShakes().shakes.emplace_back(&made);
    return &made;
}

void CameraManager::ShakeStopAll(bool immediate) {
    // Walks a copy of the list, so the loop stays valid even if the shared list changes while
    // shakes are being stopped.
    for (const Engine::Ref<Shake>& shake : std::vector<Engine::Ref<Shake>>(RunningShakes().shakes))
        if (Shake* s = shake.Get()) s->Stop(immediate);
}

// The brain places the camera in the camera phase, after the late updates:
// composing once it has done so puts the shakes on this frame's pose.
void CameraManager::OnCameraUpdated(Engine::CameraBrain*) {
    ComposeShakes();
}

void CameraManager::LateUpdate() {
    Engine::CameraBrain* brain = cameraBrain.Get();
    // An active brain leads to composing through OnCameraUpdated instead; doing both would ask
    // each shake for its matrix twice in a frame.
    if (!brain || !brain->IsActiveAndEnabled()) ComposeShakes();
}

// Builds the view matrix as shakes x flip x world-to-local, read right to left: a point goes into
// the manager's local space, has its Z flipped, and is then moved by the oldest shake up to the
// newest.
void CameraManager::ComposeShakes() {
    std::vector<Engine::Ref<Shake>>& list = RunningShakes().shakes;
    Engine::Camera* cam = camera.Get();
    Engine::Matrix4 m(1);
    // Newest first, so the oldest applies first; over a copy, as done ones go.
    const std::vector<Engine::Ref<Shake>> snapshot(list);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Shake* shake = it->Get();
        // Taken before the IsDone test, so a shake that ends in this pass still adds its last
        // matrix if others remain.
        if (shake) m = m * shake->ComputeMatrix();
        if (!shake || shake->IsDone()) {
            // A copy discarded elsewhere is dropped as if done.
            std::erase(list, *it);
            Engine::Asset::Discard(shake);
            // Undoes the matrix set in earlier passes. If shakes remain, the end of the method
            // sets a new one; if this was the last, the reset stands and the camera is left
            // unshaken.
            if (cam) cam->ResetWorldToCameraMatrix();
        }
    }
    if (list.empty() || !cam) return;
    // A point 5 units ahead, (0, 0, 5) in local space, becomes (0, 0, -5).
    m = m * glm::scale(Engine::Matrix4(1), Engine::Vector3(1, 1, -1));  // camera space looks down -Z
    cam->SetWorldToCameraMatrix(m * GetTransform().WorldToLocal());
}

}  // namespace BriskTools::CameraManager
