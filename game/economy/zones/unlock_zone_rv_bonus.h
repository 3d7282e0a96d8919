#pragma once
// UnlockZoneRVBonus: the rewarded offer that stands in for an unlock zone
// the player cannot afford: a disc on the ground whose arc counts down.
// Standing on it opens the bonus offer screen; a video watched to the end
// levels the zone up for free. The offer ends with nothing when its time
// runs out or once the player can afford the zone. Both the countdown and
// the affordability check stand still while the offer screen is up, so a
// video being watched always pays.
//
// The zone starts it with SwitchToRVBonus and hears the end through Ended;
// the object is switched off at the end and reused by the next offer.

#include "engine/canvas/graphic.h"
#include "engine/render/shapes.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/price.h"
#include "services/bonuses/rv_bonus.h"

namespace Garage {

class UnlockZoneRVBonus final : public RVBonus {
public:
    static void Describe(Engine::TypeBuilder<UnlockZoneRVBonus>& type);

    /// Starts the offer: the disc full, the player heard on the pickup, and
    /// the countdown of timer seconds and the affordability check of price
    /// (at level 0) running.
    void Play(const BriskTools::Vault::Price* price, float timer);
    /// Ends the offer: Ended(rvWatched), then the object switches off.
    void Hide(bool rvWatched);
    /// The countdown or the affordability check runs.
    bool IsPlaying() const;
    /// Its pickup's trigger is set.
    bool HasTrigger() const { return static_cast<bool>(_triggerEvent); }

    /// Whether the video was watched.
    Engine::Event<bool> Ended;

    Engine::Ref<Engine::Disc> _disc;
    float _fadeAnimDuration = 1;     // s
    float _fadeEndValue = 1;         // alpha
    float _timeBeforeCountDown = 1;  // s
    Engine::Ref<Engine::Image> _icon;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPlayerTriggerEnter() override;
    void OnMenuHide() override;
    void OnRVSuccess(Menus::RVBonusMenu& menu) override;

private:
    Engine::Routine CountDown(float timer);
    Engine::Routine CheckAffordability(const BriskTools::Vault::Price* price);
    void OnFade(float alpha);
    void SetDiscAngle(float radians);

    Engine::RoutineHandle _countDownRoutine;
    Engine::RoutineHandle _affordabilityRoutine;
    Engine::TweenHandle _fade;
    bool _playing = false;
};

}  // namespace Garage
