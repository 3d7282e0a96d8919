#pragma once
// CameraFlowManager: shows the player places of interest, one visit at a
// time. A visit waits its delay, locks the player, moves a spare virtual
// camera's rig to the target and raises that camera so the brain blends
// there, calls the caller back, waits again and releases the player. The
// next visit takes the next spare camera, so visits blend from target to
// target; after the last one every spare camera is hidden and the view
// blends back to the gameplay camera.
//
// A visit whose target or player is gone by the time it starts is skipped,
// and the queue goes on.
#include <deque>
#include <optional>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/routine.h"
#include "game/characters/lockable.h"
#include "toolkit/core/patterns/singleton.h"

namespace Garage {

class CameraFlowManager final : public BriskTools::Core::DesignPatterns::Singleton<CameraFlowManager> {
public:
    using VisitCallback = Engine::Callback<Engine::Transform&>;

    struct TargetInfo {
        TargetInfo(Engine::Transform* target, float delayBeforeMove, float delayAfterCallback, VisitCallback callback)
            : Transform(target),
              DelayBeforeMove(delayBeforeMove),
              DelayAfterCallback(delayAfterCallback),
              Callback(std::move(callback)) {}
        Engine::Ref<Engine::Transform> Transform;
        float DelayBeforeMove = 0;
        float DelayAfterCallback = 0;
        VisitCallback Callback;
    };

    static void Describe(Engine::TypeBuilder<CameraFlowManager>& type);

    /// Queues a visit to target, unless a queued visit already has it (that
    /// request is dropped and never calls back). Starts the visits when the
    /// queue was empty. Whether the visit was queued.
    bool AddTarget(Engine::Transform* target, float delayBeforeMove, float delayAfterCallback,
                   VisitCallback callback = {});

    /// The blend time of each visit: read once from the main camera's brain.
    float DefaultBlendDuration();
    /// True from the camera's move to the end of the wait after the callback.
    bool IsCameraTransitionning() const { return _isCameraTransitionning; }
    void SetIsCameraTransitionning(bool value) { _isCameraTransitionning = value; }

    size_t QueuedCount() const { return _targetsQueue ? _targetsQueue->size() : 0; }

private:
    Engine::Routine MoveToTarget();
    /// The head is served or skipped: drop it and, with nothing left, hide
    /// every spare camera.
    bool PopAndContinue();
    Engine::VirtualCamera* CurrentCam() const;
    /// What locks the player, or null once it is gone.
    ILockable* Player() const;

    std::vector<Engine::Ref<Engine::VirtualCamera>> _cams;
    Engine::Ref<Engine::SceneObject> _player;  // locked through its ILockable

    std::optional<std::deque<TargetInfo>> _targetsQueue;
    int _currentCamIndex = 0;
    float _defaultBlendDuration = -1;
    bool _isCameraTransitionning = false;
};

}  // namespace Garage
