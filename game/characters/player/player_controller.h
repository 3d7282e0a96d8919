#pragma once
// PlayerController: the character the person playing walks with the
// on-screen stick. It feeds the stick into its state machine every frame,
// can be locked while something else has the screen, carries the speed and
// magnet bonuses, pays unlock zones by standing still in them, and is the
// vault's money collecter.
//
// Benches and cars start his touch mini-games through the interaction entry
// points: the automatic gauge, the press-and-hold fill, rapid taps and tap
// timing, each on its own gauge over his head. A new automatic gauge kills
// the one running, and the fill, the taps and the ring end when he leaves
// the state they were started in.
//
// A zone counts as being paid only while its trigger is on and holds the
// player, so money flies to him again as soon as it is not.
#include <vector>

#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller.h"
#include "game/characters/gauges/gauge_ui.h"
#include "game/characters/gauges/interaction_ui.h"
#include "game/characters/gauges/pressed_interaction_ui.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "game/characters/lockable.h"
#include "game/economy/vault/collecter.h"
#include "game/economy/zones/unlock_zone.h"
#include "toolkit/audio/audio_data.h"
#include "toolkit/input/joystick/virtual_joystick.h"
#include "toolkit/input/touch/finger_touch.h"

namespace Garage {

class CharacterMover;
class FuelStation;
class MagnetCollecter;

class PlayerController : public CharacterController, public ICollecter, public ILockable {
public:
    /// The objects shown while one speed type's bonus runs.
    struct SpeedBonusVisual {
        static void Describe(Engine::TypeBuilder<SpeedBonusVisual>& type);
        std::vector<Engine::Ref<Engine::SceneObject>> VisualObjects;
    };

    /// The running rapid-tap game.
    struct SpamTouch {
        SpamTouch() = default;
        SpamTouch(Garage::TriggerEvent* triggerEvent, Engine::Callback<Garage::TriggerEvent*, float> onUpdate,
                  Engine::Callback<Garage::TriggerEvent*> onEnd, int max, int counter)
            : TriggerEvent(triggerEvent),
              OnUpdate(std::move(onUpdate)),
              OnEnd(std::move(onEnd)),
              Max(max),
              Counter(counter) {}
        /// A copy with one more tap.
        SpamTouch operator++(int) const {
            SpamTouch next = *this;
            ++next.Counter;
            return next;
        }
        Engine::Ref<Garage::TriggerEvent> TriggerEvent;
        Engine::Callback<Garage::TriggerEvent*, float> OnUpdate;
        Engine::Callback<Garage::TriggerEvent*> OnEnd;
        int Max = 0;
        int Counter = 0;
    };

    static constexpr int kDefaultSpamTouches = 10;
    static constexpr float kFillDuration = 5;       // s of holding for a full fill
    static constexpr float kPerfectWindow = 0.05f;  // ratio either side of the perfect point
    static constexpr float kOvershoot = 0.2f;       // ratio past the perfect point that fails
    static constexpr float kPerfectRatioMin = 0.4f;
    static constexpr float kPerfectRatioMax = 0.8f;
    static constexpr int kPerfectBonusPerLevel = 5;  // money a revenue level for a perfect fill
    static constexpr int kPerfectBonusBase = 5;

    static void Describe(Engine::TypeBuilder<PlayerController>& type);

    // Mini-games.
    void StartAutoInteraction(bool isInteractible, Engine::Callback<> callback, float duration) override;
    /// Ends the automatic gauge early: it hides and its callback never comes.
    void StopAutoInteractionBench() override;
    void StartPressedInteraction(bool withPerfectZone, Engine::Callback<bool, bool> callback) override;
    void StopPerfectZoneInteraction() override;
    void StartSpamTouchInteraction(TriggerEvent* triggerEvent, Engine::Callback<TriggerEvent*, float> onUpdate,
                                   Engine::Callback<TriggerEvent*> onEnd) override;
    void StartTapTimingInteraction(Engine::Callback<> callBack, bool tireOn) override;
    float InteractionDelay() const { return _interactionDelay; }
    void SetInteractionDelay(float value) { _interactionDelay = value; }
    bool IsFilling() const { return _filling; }
    bool IsSpamTouching() const { return _spamTouching; }
    bool IsTapTiming() const { return _tapTiming; }
    const SpamTouch& CurrentSpamTouch() const { return _currentSpamTouch; }
    float PerfectRatio() const { return _perfectRatio; }
    /// Raised once per fill that overshoots the perfect point.
    Engine::Event<> FillingUpFailEvent;
    Engine::Callback<> TapTimingSuccess;

    /// The stored lane, possibly none; a change moves the entrance fade.
    Lane* CurrentLane() override { return _currentLane.Get(); }
    void SetCurrentLane(Lane* lane) override;

    // Collecter role.
    /// False while he pays a zone whose trigger is on and holds him.
    bool Active() override;
    void OnCollect(Collectible& item) override;
    void OnSpend() override;
    Engine::Vector3 Position() override { return GetTransform().Position(); }
    BriskTools::Vault::AccountPtr Account() override { return CurrentAccount; }

    /// Freezes the player while something else has the screen. A later call
    /// cancels the joystick change an earlier one left pending.
    void SetLock(bool value) override;
    bool IsLocked() const { return _isLocked; }
    void BonusSpeed(int type);
    void BonusMagnet();
    void EndSpeedBonus();
    void EndMagnetBonus();
    void SetActiveSpeedBonusVisual(bool value, int index);
    void SetAdOnCollect(bool value) { _adOnCollect = value; }

    CharacterMover* Mover();
    bool InputDown() const { return _isPressed; }
    float SpeedBonusDuration() const { return _speedBonusDuration; }
    int NbSpeedBonusSkins() const { return static_cast<int>(_speedBonusVisuals.size()); }
    bool IsMagnetBonusActive() const { return _isMagnetBonusActive; }
    BriskTools::UnlockZone::UnlockZone* CurrentUnlockZone() const { return _currentUnlockZone.Get(); }
    bool IsUsingUnlockZone() const { return _usingUnlockZone; }

    // Settings.
    Engine::Ref<BriskTools::VirtualJoysticks::VirtualJoystick> _joystick;
    float _speedBonusRatio = 2;
    float _speedBonusDuration = 120;  // s
    std::vector<SpeedBonusVisual> _speedBonusVisuals;
    Engine::Ref<MagnetCollecter> _magnetCollecter;
    float _magnetBonusDuration = 60;  // s
    Engine::Ref<BriskTools::AudioManager::AudioData> _useMoneyAudio;
    float _moneyHapticsDelay = 0.25f;  // s between two money haptics
    Engine::Ref<InteractionUI> _interactionUI;
    float _interactionDelay = 1;  // s, for callers asking for the default
    Engine::Ref<PressedInteractionUI> _pressedInteractionUI;
    Engine::Ref<GaugeUI> _spamInteractionUI;
    Engine::Ref<TapTimingInteractionUI> _tapTimingInteractionUI;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    bool RaisesLaneExit() const override { return true; }

    void SetCurrentUnlockZone(BriskTools::UnlockZone::UnlockZone* zone);
    void ClearCurrentUnlockZone();
    void OnCurrentUnlockZoneConditionSuccess(BriskTools::UnlockZone::UnlockZone& zone);
    void OnCurrentUnlockZoneUpdateLockStatus(bool isUnlocked);
    void OnCurrentUnlockZoneRestart(BriskTools::UnlockZone::CollecterZone& zone);
    void OnAdHidden();

    Engine::Ref<CharacterMover> _mover;
    bool _isPressed = true;
    bool _moneyHapticAvailable = true;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _currentUnlockZone;
    bool _usingUnlockZone = false;
    float _speedBonusStartTime = 0, _magnetBonusStartTime = 0;
    bool _isMagnetBonusActive = false;
    bool _adOnCollect = false;
    bool _isLocked = false;
    Engine::TweenHandle _interactionUITween;
    float _perfectRatio = 0;
    SpamTouch _currentSpamTouch;
    bool _spamTouching = false;
    bool _tapTiming = false;
    Engine::Ref<CharacterStates::BaseState> _tapTimingState;  // the state the ring was started in
    bool _filling = false;

private:
    void OnTouchDown(const BriskTools::TouchInput::FingerTouch& finger);
    void OnTouchUp(const BriskTools::TouchInput::FingerTouch& finger);
    Engine::Routine UnlockZoneRoutine(Engine::Ref<BriskTools::UnlockZone::UnlockZone> zone);
    Engine::Routine MoneyHapticRoutine();
    void SetJoystickEnabled(bool value);
    Engine::Routine FillRoutine(bool withPerfectZone, Engine::Callback<bool, bool> callback);
    void OnSpamTouchDown(const BriskTools::TouchInput::FingerTouch& finger);
    void EndSpamTouch();
    void OnTapTimingTouchDown(const BriskTools::TouchInput::FingerTouch& finger);
    void OnTapTimingSucceeded();
    /// The fuel station of the lane he stands on, or null.
    FuelStation* CurrentFuelStation();
    bool FuelStationInFirstTime();
    void EndTapTiming();

    Engine::RoutineHandle _fillRoutine;

    Engine::Tween _pendingJoystickChange;  // the 0.1 s enable or disable still to come
};

}  // namespace Garage
