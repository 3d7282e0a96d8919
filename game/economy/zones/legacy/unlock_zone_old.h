#pragma once
// UnlockZone_OLD: the earlier, single-unlock zone. A VaultCharacter that
// waits in it for the enter timer pays it in stacks (a percent of each
// price) at a pace read off a curve; once its balance covers every price
// the zone is unlocked for good: it shows its object, switches its trigger
// off and records itself in the legacy zones' save.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/price.h"
#include "game/economy/vault/vault_displays.h"

namespace BriskTools::UnlockZone {

class VisualZone;

class UnlockZone_OLD final : public Engine::Component {
public:
    /// The zone's two events that data may bind to.
    struct Events {
        static void Describe(Engine::TypeBuilder<Events>& type);
        Engine::Event<bool> OnZoneUnlocked;
        Engine::Event<bool> OnUnlockable;
    };

    static void Describe(Engine::TypeBuilder<UnlockZone_OLD>& type);

    /// Seconds a paid item takes to fly to the zone.
    static constexpr float PaymentFlight = 0.5f;

    bool Unlockable() const { return _isUnlockable; }
    void SetUnlockable(bool value);
    bool Unlock() const { return _unlock; }
    /// Takes the flag and shows it.
    void SetUnlock(bool value);
    const Vault::AccountPtr& Account() const { return _account; }
    const std::vector<Vault::SimplePrice>& UnlockPrice() const { return _unlockPrice; }
    /// The vault's account of the zone's id.
    Vault::AccountPtr GetAccount() const;
    /// Kept for whoever displays the zone; the zone itself never reads it.
    void SetCurrentVisualZone(VisualZone* visual);

    /// Trigger on exactly when unlockable, then the lock check.
    void CheckUnlockable();
    /// Shows the object when unlocked; the trigger is on exactly when not.
    void CheckZoneIsLocked();
    /// Unlocks and records the zone once its balance covers every price.
    void CheckUnlock();
    /// The account of the character inside, or null.
    Vault::AccountPtr GetPlayerRessource() const;
    /// One stack of every price the character can pay.
    void Pay();

    Vault::VaultCharacter* CurrentCharacter() const { return _currentCharacter.Get(); }
    bool IsInteracting() const { return _characterIsInteracting; }
    Events& GetEvents() { return _events; }

    Engine::Event<> OnCharacterTriggerEnter;
    Engine::Event<> OnCharacterTriggerExit;
    Engine::Event<> OnCharacterInteracted;
    /// Each frame while waiting: the waiting fill, 0 to 1.
    Engine::Event<float> OnCharacterTriggerStay;
    Engine::Event<bool> OnCharacterLevelChanged;  // declared; never raised
    /// After each stack: what is left of that price, truncated.
    Engine::Event<Vault::Currency&, int> OnCharacterPaid;

    // Settings.
    bool _isUnlockable = true;
    Vault::AccountPtr _account = std::make_shared<Vault::Account>();
    std::vector<Vault::SimplePrice> _unlockPrice;
    Engine::Ref<Engine::SceneObject> _objToUnlock;
    float _stackPourcent = 10;  // percent of a price a stack
    float _enterTimer = 1;      // s before payment starts
    /// Pause between stacks, s: from the first key's value to the last over _curveTimer.
    Engine::AnimationCurve _paymentCurve;
    float _curveTimer = 3;

protected:
    void Start() override;
    void OnDestroyed() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Routine CurveLerp();

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<VisualZone> _currentVisualZone;
    Engine::Ref<Vault::VaultCharacter> _currentCharacter;
    bool _characterIsInside = false;
    bool _characterIsInteracting = false;
    float _enterTimerBuffer = 0;
    float _paymentTimerBuffer = 0;
    float _curveValueBuffer = 0;
    bool _unlock = false;
    Events _events;
    Engine::RoutineHandle _curveRoutine;
};

}  // namespace BriskTools::UnlockZone
