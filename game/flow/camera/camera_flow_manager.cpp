/*
 * Serves a queue of camera visits with one coroutine. AddTarget starts it when the queue was
 * empty, and it works on the head until nothing is left. The head stays queued for its whole
 * visit, which keeps a second coroutine from starting and the same target from being queued again
 * meanwhile. The player's lock, the raised camera priority and the transition flag are set when a
 * visit begins and undone when it ends.
 */
#include "game/flow/camera/camera_flow_manager.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

void CameraFlowManager::Describe(Engine::TypeBuilder<CameraFlowManager>& type) {
    type.Name("Garage.CameraFlowManager")
        .Base<Singleton<CameraFlowManager>>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::CameraFlowManager);
    type.Field("_cams", &CameraFlowManager::_cams).Field("_player", &CameraFlowManager::_player);
}

bool CameraFlowManager::AddTarget(Engine::Transform* target, float delayBeforeMove, float delayAfterCallback,
                                  VisitCallback callback) {
    if (!_targetsQueue) {
        _targetsQueue.emplace();
        _currentCamIndex = 0;
    }
    Engine::Ref<Engine::Transform> ref(target);
    for (const TargetInfo& queued : *_targetsQueue)
        if (queued.Transform == ref) return false;
    _targetsQueue->emplace_back(target, delayBeforeMove, delayAfterCallback, std::move(callback));
    // A size of 1 means the queue was empty and no coroutine is running; with more entries the
    // running one will get to this visit.
    if (_targetsQueue->size() == 1) StartRoutine(MoveToTarget());
    return true;
}

float CameraFlowManager::DefaultBlendDuration() {
    // A negative value means not read yet. Without a brain the 0 is returned but not stored, so
    // the next call looks again.
    if (_defaultBlendDuration < 0) {
        Engine::Camera* main = Engine::Camera::Main();
        Engine::CameraBrain* brain = main ? main->GetComponent<Engine::CameraBrain>() : nullptr;
        if (!brain) {
            Engine::Log::Error("{0}: the main camera carries no camera brain", GetObject().Name());
            return 0;
        }
        _defaultBlendDuration = brain->DefaultBlend().duration;
    }
    return _defaultBlendDuration;
}

Engine::VirtualCamera* CameraFlowManager::CurrentCam() const {
    if (_currentCamIndex < 0 || static_cast<size_t>(_currentCamIndex) >= _cams.size()) return nullptr;
    return _cams[static_cast<size_t>(_currentCamIndex)].Get();
}

ILockable* CameraFlowManager::Player() const {
    Engine::SceneObject* player = _player.Get();
    return player ? player->GetComponent<ILockable>() : nullptr;
}

// Needs a non-empty queue. On false the caller must end without another wait: a later AddTarget
// then finds the queue empty and starts a new coroutine.
bool CameraFlowManager::PopAndContinue() {
    _targetsQueue->pop_front();
    if (!_targetsQueue->empty()) return true;
    for (auto& cam : _cams)
        if (cam) cam->GetObject().SetActive(false);
    return false;
}

Engine::Routine CameraFlowManager::MoveToTarget() {
    while (_targetsQueue && !_targetsQueue->empty()) {
        Engine::Ref<Engine::Transform> target = _targetsQueue->front().Transform;
        if (!target || !Player()) {
            Engine::Log::Warning("CameraFlowManager skips a visit: its {0} is gone", target ? "player" : "target");
            if (!PopAndContinue()) co_return;
            continue;
        }
        const float delayBeforeMove = _targetsQueue->front().DelayBeforeMove;
        const float delayAfterCallback = _targetsQueue->front().DelayAfterCallback;
        Engine::Log::Info("CameraFlowManager move to " + target->GetObject().Name() + ") | " +
                          fmt::format("DefaultBlendDuration = {0} | ", DefaultBlendDuration()) +
                          fmt::format("DelayAfterCallback = {0} | ", delayAfterCallback) +
                          fmt::format("_targetsQueue.Count = {0}", _targetsQueue->size()));
        co_await Engine::Seconds(delayBeforeMove);
        // Either may have gone during the wait; the visit would lock a player
        // for nothing or look at nothing.
        if (!target || !Player()) {
            Engine::Log::Warning("CameraFlowManager skips a visit: its {0} is gone", target ? "player" : "target");
            if (!PopAndContinue()) co_return;
            continue;
        }

        _isCameraTransitionning = true;
        Player()->SetLock(true);
        // The same camera is kept across the waits, so the one raised here is the one lowered at
        // the end, or skipped if it has gone.
        Engine::Ref<Engine::VirtualCamera> cam = CurrentCam();
        if (Engine::VirtualCamera* c = cam.Get()) {
            // Moving the parent keeps the camera's own offset from the target. A camera without a
            // parent is placed on the target itself.
            Engine::Transform* rig = c->GetTransform().Parent();
            (rig ? *rig : c->GetTransform()).SetPosition(target->Position());
            // A camera resting at priority 10 is at 11 during its visit and back at 10 before the
            // next one is raised.
            c->SetPriority(c->Priority() + 1);
            c->GetObject().SetActive(true);
        } else {
            Engine::Log::Warning("{0} has no visit camera at index {1}", GetObject().Name(), _currentCamIndex);
        }
        // The callback waits for the blend to finish, so it runs with the target in view.
        co_await Engine::Seconds(DefaultBlendDuration());

        VisitCallback callback = std::move(_targetsQueue->front().Callback);
        // If the target went during the blend the callback is dropped, but the rest still runs so
        // that the player is unlocked.
        if (Engine::Transform* t = target.Get()) callback.Invoke(*t);
        co_await Engine::Seconds(delayAfterCallback);

        if (ILockable* player = Player()) player->SetLock(false);
        _isCameraTransitionning = false;
        if (Engine::VirtualCamera* c = cam.Get()) c->SetPriority(c->Priority() - 1);
        if (!PopAndContinue()) co_return;
        // Reached only when another visit follows, so three cameras are used as 0, 1, 2, 0 and a
        // new batch starts on the last one used. The check avoids a modulo by zero.
        if (!_cams.empty()) _currentCamIndex = (_currentCamIndex + 1) % static_cast<int>(_cams.size());
    }
}

}  // namespace Garage
