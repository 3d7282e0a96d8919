#pragma once
// LaneExit: a lane's exit door. It sinks like a wall when the next lane
// opens, and otherwise opens and closes through its animator's "Open" flag
// when a car drives out or the player walks into the lane's exit trigger; it
// stays open while the player stands there and closes 1 s after he leaves.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/flow/lanes/skins/movable_wall.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class LaneExit : public MovableWall {
public:
    static void Describe(Engine::TypeBuilder<LaneExit>& type);

    /// The lane's exit trigger, handed over at every skin update: the door
    /// leaves the previous one and forgets who stood in it.
    void SetTriggerEvent(TriggerEvent* trigger);
    TriggerEvent* GetTriggerEvent() const { return _trigger.Get(); }
    virtual void Open();
    /// Only while nobody stands in the exit trigger.
    virtual void Close();
    bool IsOpened() const { return _isOpened; }
    bool AutoCloseAfterCarExit() const { return _autoCloseAfterCarExit; }
    /// Players standing in the exit trigger.
    int NbCharacters() const { return static_cast<int>(_characters.size()); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnCharacterExit(Engine::Collider& other, TriggerEvent& trigger);
    virtual void OnCharacterEnter(Engine::Collider& other, TriggerEvent& trigger);

    Engine::Ref<Engine::Animator> _animator;
    bool _isOpened = false;
    bool _autoCloseAfterCarExit = true;
    Engine::Ref<TriggerEvent> _trigger;
    std::vector<Engine::Ref<Engine::Collider>> _characters;
};

}  // namespace Garage
