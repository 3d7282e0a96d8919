#pragma once
// RVBonus: a rewarded-bonus pickup standing on a lane. The player who walks
// onto it (or, in stop mode, stands still on it) with empty hands is held,
// and the offer screen opens with the pickup's title, colour, placement and
// duration; a watched video grants the kind's reward. An unwatched pickup
// goes after its lifetime, which stands still while the offer screen is up.
// The spawner creates one of each kind and reuses it for every display.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/flow/triggers/trigger_event.h"

namespace Menus {
class RVBonusMenu;
}

namespace Garage {

class PlayerController;

class RVBonus : public Engine::Component {
public:
    enum class BonusType : int32_t { Speed = 0, Money = 1, Magnet = 2, Worker = 3 };

    static void Describe(Engine::TypeBuilder<RVBonus>& type);

    /// The trigger mode: stand still on it (stopOnRV) or walk onto it.
    void Initialize(bool stopOnRV);
    /// Shows the pickup for `duration` seconds of lifetime.
    void Display(float duration);
    /// Hides it at once; the flag changes nothing.
    void Hide(bool withFX);

    /// The pickup may be placed now.
    virtual bool IsAvailable() const { return _isAvailable; }
    virtual void SetIsAvailable(bool value) { _isAvailable = value; }
    /// Its trigger's object is on.
    bool IsActive() const;
    BonusType Type() const { return _bonusType; }

    Engine::Event<RVBonus&> Despawned;
    Engine::Event<BonusType> BonusTriggered;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override;

    // The offer sequence; each kind wraps the base's part.
    virtual void OnPlayerTriggerEnter();
    virtual void OnMenuHide();
    virtual void OnRVSuccess(Menus::RVBonusMenu& menu);

    Engine::Ref<Engine::SceneObject> _root;  // the body, scaled 0 to 1 on display
    Engine::Ref<TriggerEvent> _triggerEvent;
    Engine::Ref<Engine::ParticleSystem> _displayFX;  // may be empty
    std::string _menuTitle;
    Engine::Color _menuColor{1, 1, 1, 1};
    std::string _rvPlacementName;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDeactivateOnHide;

    Engine::Ref<PlayerController> _playerController;  // the player using it
    bool _triggered = false;                          // the stand-still trigger fired; waits for the player to leave
    BonusType _bonusType = BonusType::Speed;
    bool _canInteract = false;  // the enter trigger may fire
    Engine::RoutineHandle _despawnRoutine;

private:
    void OnEnter(Engine::Collider& other, TriggerEvent& trigger);
    void OnStay(Engine::Collider& other, TriggerEvent& trigger);
    void OnExit(Engine::Collider& other, TriggerEvent& trigger);
    Engine::Routine DespawnCount(float duration);

    bool _isAvailable = true;
    bool _holdsPlayer = false;  // this pickup's offer locked the player and has not let him go
    bool _offerOpen = false;    // the offer screen is up for this pickup
    void ReleasePlayer();
};

}  // namespace Garage
