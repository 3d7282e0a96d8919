#pragma once
// UnlockZone: a pay-to-level zone on the ground. A collecter standing in it
// pays from its account into the zone's own account in paced instalments;
// when the current level's price is paid the zone levels up, writes its
// level (and the vault, so a quit can neither lose nor repeat the payment),
// reports it and raises EventCurrentConditionSuccess, which opens stations
// and lanes elsewhere.
//
// The zone's account id is its identity: it names the balance in the vault,
// the saved record, the analytics events and the ad placement.
//
// The trigger is on exactly when the zone is visible, unlocked and active,
// and no rewarded offer stands in for it; turning it off removes every
// collecter. Each collecter has at most one
// payment routine. Priority -7: stations (-9) and lanes (-8) have their
// listeners in place when the saved level is applied.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scheduling/event.h"
#include "engine/tween/animation_curve.h"
#include "game/economy/vault/account.h"
#include "game/economy/zones/collecter_zone.h"
#include "game/economy/zones/unlock_conditions.h"

struct ZoneSaveData;

namespace Garage {
class UnlockZoneRVBonus;
}

namespace BriskTools::UnlockZone {

class UnlockZone : public CollecterZone {
public:
    static void Describe(Engine::TypeBuilder<UnlockZone>& type);

    /// The two events that data may bind to.
    struct InspectorEvents {
        static void Describe(Engine::TypeBuilder<InspectorEvents>& type);
        /// True when the zone is unlocked.
        Engine::Event<bool> EventZoneUnlocked;
        /// At every level-up.
        Engine::Event<UnlockZone&> EventCurrentConditionSuccess;
    };

    bool IsLocked() const { return _isLocked; }
    /// Updates the trigger (dropping collecters when it ends up off), then
    /// raises EventZoneUnlocked with !value.
    void SetIsLocked(bool value);
    /// Activation by the game; the trigger follows; false drops collecters.
    /// Raises EventActive(value, withAnim).
    void SetActive(bool value, bool withAnim);

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    bool IsActive() const { return _isActive; }
    bool IsSaveLoaded() const { return _isSaveLoaded; }
    const Vault::AccountPtr& Account() const { return _account; }
    UnlockConditionsData* GetConditionsData() const { return _unlockConditionsData.Get(); }
    InspectorEvents& Events() { return _events; }

    bool CanSwitchToRv() const { return _level > 0 || _canSwitchToRV; }
    /// Turns the trigger off before the zone is switched to its offer.
    void OnBeforeSwitchToRv();
    /// Replaces the zone by its rewarded offer for timer seconds; a watched
    /// video levels it up. Nothing while an offer runs.
    void SwitchToRVBonus(const Vault::Price* price, float timer);
    /// The rewarded offer stands in for the zone.
    bool IsOfferRunning() const { return _rvRunning; }
    /// The zone has an offer object to switch to.
    bool HasRVBonus() const;

    /// Raises EventCharacterPaid; the price conditions call it at each instalment.
    void OnCharactePaid(Vault::Currency& currency, int left);
    /// Empties the account, raises the level, saves and reports it.
    void LevelUp(bool isRvWatched);

    bool UpdateCollider() override;
    /// One instalment from the collecter; false ends its payment routine.
    virtual bool CollectRessources(ICollecter& collecter);
    /// Takes a saved level (never the lock flag) and raises EventSaveLoaded.
    virtual void SetSave(const ZoneSaveData& record);

    /// Whether a payment routine is registered for the collecter.
    bool IsPaying(ICollecter& collecter) const;

    Engine::Event<bool, bool> EventActive;
    Engine::Event<> EventSaveLoaded;
    Engine::Event<> UnlockRVRequested;
    Engine::Event<> UnlockRVFinished;
    /// After each instalment of one currency: what is left to pay, truncated.
    Engine::Event<Vault::Currency&, int> EventCharacterPaid;

    bool _isLocked = false;
    Vault::AccountPtr _account = std::make_shared<Vault::Account>();
    Engine::Ref<UnlockConditionsData> _unlockConditionsData;
    /// Pause in seconds between instalments, over the payment progress 0..1.
    Engine::AnimationCurve _paymentCurve;
    float _paymentCurveDuration = 10;
    /// One instalment, in percent of the level's price.
    float _stackPercent = 100;
    InspectorEvents _events;
    Engine::Ref<Garage::UnlockZoneRVBonus> _rvUnlockBonus;  // normally inactive
    bool _canSwitchToRV = true;
    bool _triggerInterstitialOnSuccess = true;

protected:
    void OnCreated() override;
    void Start() override;
    void OnCollecterStartInteraction(ICollecter& collecter) override;
    void OnCollecterStopInteraction(ICollecter& collecter) override;

private:
    struct Gain {
        Engine::Ref<Engine::Component> collecter;
        Engine::RoutineHandle routine;
        uint64_t token = 0;  // tells a routine whether it is still the registered one
    };
    Gain* FindGain(const Engine::Ref<Engine::Component>& c);
    const Gain* FindGain(const Engine::Ref<Engine::Component>& c) const;
    void OpenAccount();
    Engine::Routine CurveLerp(Engine::Ref<Engine::Component> collecter, uint64_t token);
    void OnRVBonusEnded(bool rvWatched);

    int _level = 0;
    bool _isActive = true;
    bool _isSaveLoaded = false;
    bool _rvRunning = false;  // the trigger stays off while the offer stands in
    std::vector<Gain> _gainRoutines;
    uint64_t _gainTokens = 0;
};

}  // namespace BriskTools::UnlockZone
