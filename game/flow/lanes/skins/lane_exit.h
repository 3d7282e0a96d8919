#pragma once
// LaneExit: a lane's exit door. It sinks like a wall when the next lane
// opens, and otherwise opens and closes through its animator's "Open" flag
// when a car drives out.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/flow/lanes/skins/movable_wall.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class LaneExit : public MovableWall {
public:
    static void Describe(Engine::TypeBuilder<LaneExit>& type);

    /// The lane's exit trigger, handed over at every skin update.
    void SetTriggerEvent(TriggerEvent* trigger) { _trigger = Engine::Ref<TriggerEvent>(trigger); }
    TriggerEvent* GetTriggerEvent() const { return _trigger.Get(); }
    virtual void Open();
    virtual void Close();
    bool IsOpened() const { return _isOpened; }
    bool AutoCloseAfterCarExit() const { return _autoCloseAfterCarExit; }

protected:
    void OnCreated() override;

    Engine::Ref<Engine::Animator> _animator;
    bool _isOpened = false;
    bool _autoCloseAfterCarExit = true;
    Engine::Ref<TriggerEvent> _trigger;
};

}  // namespace Garage
