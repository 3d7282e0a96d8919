/*
 * Runs the player's character: each Update feeds the stick to the state machine, then ends bonuses
 * whose time is up and tap games whose state was left. The touch handlers keep _isPressed, which
 * gates both the stick and the press-and-hold fill. Walking into an unlock zone starts a routine
 * that waits for him to stand still, begins the payment and lets the zone's events clear or retry
 * it. Locking and ad closing share one delayed joystick change, so a new one first kills the one
 * pending. Each mini-game clears its own running state before it reports success, which lets the
 * callback start the next one.
 */
#include "game/characters/player/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/movers/character_mover.h"
#include "game/characters/states/base_state.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/economy/vault/vault.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/stations/fuel_station.h"
#include "services/ads/advertisement.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/bonuses/magnet_collecter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/core/attributes/execution_order.h"
#include "toolkit/core/extensions/number_x.h"
#include "toolkit/input/touch/touch_input_handler.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage {

namespace {
using BriskTools::Core::Extensions::TimeX;
using BriskTools::UnlockZone::CollecterZone;
using BriskTools::UnlockZone::UnlockZone;
constexpr float kJoystickDelay = 0.1f;  // s, unscaled: lets the finger of the moment go first
constexpr float kZoneRetryDelay = 1;    // s, unscaled, before paying the next level
constexpr std::string_view kFuelState = "FuelState";
constexpr std::string_view kTireInflatingState = "TireInflatingState";

void LightHaptic() {
    if (auto* haptics = BriskTools::VibrationManager::VibrationManager::Instance())
        haptics->Vibrate(Engine::HapticPattern::LightImpact);
}
}  // namespace

void PlayerController::SpeedBonusVisual::Describe(Engine::TypeBuilder<SpeedBonusVisual>& type) {
    type.Name("Garage.PlayerController.SpeedBonusVisual");
    type.Field("VisualObjects", &SpeedBonusVisual::VisualObjects);
}

void PlayerController::Describe(Engine::TypeBuilder<PlayerController>& type) {
    type.Name("Garage.PlayerController")
        .Base<CharacterController>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::PlayerController);
    type.Field("_joystick", &PlayerController::_joystick)
        .Field("_speedBonusRatio", &PlayerController::_speedBonusRatio)
        .Field("_speedBonusDuration", &PlayerController::_speedBonusDuration)
        .Field("_speedBonusVisuals", &PlayerController::_speedBonusVisuals)
        .Field("_magnetCollecter", &PlayerController::_magnetCollecter)
        .Field("_magnetBonusDuration", &PlayerController::_magnetBonusDuration)
        .Field("_useMoneyAudio", &PlayerController::_useMoneyAudio)
        .Field("_moneyHapticsDelay", &PlayerController::_moneyHapticsDelay)
        .Field("_interactionUI", &PlayerController::_interactionUI)
        .Field("_interactionDelay", &PlayerController::_interactionDelay)
        .Field("_pressedInteractionUI", &PlayerController::_pressedInteractionUI)
        .Field("_spamInteractionUI", &PlayerController::_spamInteractionUI)
        .Field("_tapTimingInteractionUI", &PlayerController::_tapTimingInteractionUI)
        .Method("SetLock", &PlayerController::SetLock)
        .Method("BonusSpeed", &PlayerController::BonusSpeed)
        .Method("BonusMagnet", &PlayerController::BonusMagnet)
        .Method("EndSpeedBonus", &PlayerController::EndSpeedBonus)
        .Method("EndMagnetBonus", &PlayerController::EndMagnetBonus);
}

CharacterMover* PlayerController::Mover() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!_mover) _mover = GetComponent<CharacterMover>();
    return _mover.Get();
}

void PlayerController::OnCreated() {
    CharacterController::OnCreated();
    if (_magnetCollecter) _magnetCollecter->SetActive(false);
    if (auto* ads = BriskTools::PylonManager::Advertisement::Existing())
        ads->AdHidden.Add(this, &PlayerController::OnAdHidden);
}

void PlayerController::OnEnabled() {
    auto& touches = BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Add(this, &PlayerController::OnTouchDown);
    touches.OnTouchUp.Add(this, &PlayerController::OnTouchUp);
}

void PlayerController::OnDisabled() {
    auto& touches = BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Remove(this, &PlayerController::OnTouchDown);
    touches.OnTouchUp.Remove(this, &PlayerController::OnTouchUp);
    // The tap games add these listeners outside OnEnabled, so they are dropped here whether or not
    // a game runs. With both flags cleared, Update finds no game left to end.
    touches.OnTouchDown.Remove(this, &PlayerController::OnSpamTouchDown);
    touches.OnTouchDown.Remove(this, &PlayerController::OnTapTimingTouchDown);
    _spamTouching = false;
    _tapTiming = false;
}

void PlayerController::OnDestroyed() {
    if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) {
        ads->AdHidden.Remove(this, &PlayerController::OnAdHidden);
        ads->OnRewardedHide.Remove(this, &PlayerController::OnAdHidden);
        ads->OnInterstitialHide.Remove(this, &PlayerController::OnAdHidden);
    }
}

void PlayerController::Start() {
    CharacterController::Start();
    // Index -1 matches no visual slot, and false hides them all anyway, so a fresh player starts
    // with no bonus showing.
    SetActiveSpeedBonusVisual(false, -1);
    SetSpeedRatio(1);
    if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) {
        ads->OnRewardedHide.Add(this, &PlayerController::OnAdHidden);
        ads->OnInterstitialHide.Add(this, &PlayerController::OnAdHidden);
    }
}

void PlayerController::OnTouchDown(const BriskTools::TouchInput::FingerTouch&) {
    _isPressed = true;
}

void PlayerController::OnTouchUp(const BriskTools::TouchInput::FingerTouch&) {
    _isPressed = false;
}

void PlayerController::Update() {
    BriskTools::VirtualJoysticks::VirtualJoystick* joystick = _joystick.Get();
    // With no finger down the input is zero, whatever the stick still holds, so the state machine
    // is told he has stopped.
    const Engine::Vector2 input = _isPressed && joystick ? joystick->Input() : Engine::Vector2(0);
    if (auto* machine = GetCharacterStateManager()) machine->UpdateInput(input);
    // A ratio above 1 is the only mark of a running speed bonus; there is no flag as there is for
    // the magnet. A _speedBonusRatio of 1 or less would therefore never time out here.
    if (SpeedRatio() > 1 && TimeX::IsTimeUp(_speedBonusStartTime, _speedBonusDuration)) {
        SetActiveSpeedBonusVisual(false, -1);
        SetSpeedRatio(1);
    }
    if (_isMagnetBonusActive && TimeX::IsTimeUp(_magnetBonusStartTime, _magnetBonusDuration)) EndMagnetBonus();
    // The taps pump the tire of the state they were started in, and nothing once it is left.
    if (_spamTouching && !IsInState(kTireInflatingState)) EndSpamTouch();
    // Likewise the ring turns for the wheel of the state it was started in.
    if (_tapTiming && CurrentState() != _tapTimingState.Get()) EndTapTiming();
}

void PlayerController::SetCurrentLane(Lane* lane) {
    Lane* old = _currentLane.Get();
    // Setting the same lane again leaves its entrance fade alone; only a real change switches the
    // old one off and the new one on.
    if (old != lane) {
        if (old) old->SetActiveEnterAlpha(false);
        if (lane) lane->SetActiveEnterAlpha(true);
    }
    _currentLane = lane;
}

// Lock and the joystick.

void PlayerController::SetJoystickEnabled(bool value) {
    if (auto* joystick = _joystick.Get()) joystick->SetEnabled(value);
}

void PlayerController::SetLock(bool value) {
    _isLocked = value;
    // Without this, a lock at 0 s followed by an unlock at 0.05 s would still disable the stick at
    // 0.1 s and leave an unlocked player unable to walk.
    _pendingJoystickChange.Kill();  // only the last call's change may land
    if (value) {
        if (CharacterMover* mover = Mover()) mover->EnableCollisions(false);
        // Clearing the press and resetting the stick stop him at once; only the disabling of the
        // stick waits for the delay.
        _isPressed = false;
        if (auto* joystick = _joystick.Get()) joystick->Reset();
        _pendingJoystickChange =
            Engine::Tween::DelayedCall(this, kJoystickDelay, [this] { SetJoystickEnabled(false); });
    } else {
        if (CharacterMover* mover = Mover()) mover->EnableCollisions(true);
        SetJoystickEnabled(true);
    }
}

void PlayerController::OnAdHidden() {
    // A camera visit holds him and gives him back once it ends.
    if (const CameraFlowManager* visits = CameraFlowManager::Existing(); visits && visits->IsCameraTransitionning())
        return;
    _isPressed = false;  // the finger that was down when the ad opened
    // A locked player's joystick stays as the lock left it.
    if (_isLocked) return;
    // This handler listens to three ad events, so one ad may bring it here more than once. Each
    // pass restarts the 0.1 s wait instead of stacking a second enable.
    _pendingJoystickChange.Kill();
    SetJoystickEnabled(false);
    _pendingJoystickChange = Engine::Tween::DelayedCall(this, kJoystickDelay, [this] { SetJoystickEnabled(true); });
}

// Bonuses.

void PlayerController::BonusSpeed(int type) {
    SetSpeedRatio(_speedBonusRatio);
    // A second bonus restarts the clock and does not add to it: with 120 s, one taken at 0 s and
    // another at 100 s end at 220 s, not 240 s.
    _speedBonusStartTime = Engine::Time::Now();
    SetActiveSpeedBonusVisual(true, type);
    if (auto* menu = Menus::SpeedBonusTimerMenu::Instance()) {
        menu->SetTimerDuration(_speedBonusDuration);
        menu->SetSkinsIndex(type);
        menu->Show();
    }
}

// The start time is left as it is: with the ratio back at 1, Update no longer looks at it.
void PlayerController::EndSpeedBonus() {
    SetActiveSpeedBonusVisual(false, -1);
    SetSpeedRatio(1);
}

void PlayerController::SetActiveSpeedBonusVisual(bool value, int index) {
    // Every state is told, not just the current one, so one entered later in the bonus already has
    // its animation setting.
    for (CharacterStates::BaseState* state : AllStates())
        if (state) state->SetSpeedBonusAnim(value, index);
    // Only the slot equal to index is shown. With three slots and index 1, slot 1 goes on while 0
    // and 2 go off; an index outside the list shows nothing.
    for (size_t i = 0; i < _speedBonusVisuals.size(); ++i)
        for (auto& object : _speedBonusVisuals[i].VisualObjects)
            if (object) object->SetActive(value && static_cast<int>(i) == index);
}

void PlayerController::BonusMagnet() {
    if (_magnetCollecter) _magnetCollecter->SetActive(true);
    _isMagnetBonusActive = true;
    _magnetBonusStartTime = Engine::Time::Now();
    if (auto* menu = Menus::MagnetBonusTimerMenu::Instance()) {
        menu->SetTimerDuration(_magnetBonusDuration);
        menu->Show();
    }
}

void PlayerController::EndMagnetBonus() {
    if (_magnetCollecter) _magnetCollecter->SetActive(false);
    _isMagnetBonusActive = false;
}

// Collecter role.

bool PlayerController::Active() {
    // The answer also updates the flag: once a test fails, _usingUnlockZone drops and later calls
    // return true until another zone is set.
    if (_usingUnlockZone) {
        UnlockZone* zone = _currentUnlockZone.Get();
        Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
        // A zone whose trigger was off as he walked out never heard him leave:
        // only a zone he still stands in holds him.
        const Engine::Vector3 at = GetTransform().Position();
        // Inside the bounds the closest point is his own position, so the distance is 0 and the
        // small limit only absorbs rounding. Half a unit outside gives 0.5 and fails.
        const bool inside = trigger && Engine::Maths::Magnitude(trigger->ClosestPointOnBounds(at) - at) < 1e-3f;
        if (trigger && trigger->IsActiveAndEnabled() && zone->Contains(this) && inside) return false;
        _usingUnlockZone = false;  // gone, switched off, or no longer holding him
    }
    return true;
}

void PlayerController::OnCollect(Collectible&) {
    if (_adOnCollect)
        if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->ShowInterstitial("MoneyPicked", {});
    if (auto* audio = BriskTools::AudioManager::AudioManager::Instance(); audio && _useMoneyAudio)
        audio->Play(*_useMoneyAudio, BriskTools::AudioManager::kAssetValue, BriskTools::AudioManager::kAssetValue);
    // Limits the buzz while money pours in: with a 0.25 s delay, pickups at 0, 0.1 and 0.3 s all
    // play the sound, but only the first and third vibrate.
    if (_moneyHapticAvailable) {
        if (auto* haptics = BriskTools::VibrationManager::VibrationManager::Instance())
            haptics->Vibrate(Engine::HapticPattern::LightImpact);
        _moneyHapticAvailable = false;
        StartRoutine(MoneyHapticRoutine());
    }
}

Engine::Routine PlayerController::MoneyHapticRoutine() {
    co_await Engine::Seconds(_moneyHapticsDelay);
    _moneyHapticAvailable = true;
}

void PlayerController::OnSpend() {
    if (auto* audio = BriskTools::AudioManager::AudioManager::Instance(); audio && _useMoneyAudio)
        audio->Play(*_useMoneyAudio, BriskTools::AudioManager::kAssetValue, BriskTools::AudioManager::kAssetValue);
}

// Unlock zones: paying by standing still.

void PlayerController::OnTriggerEnter(Engine::Collider& other) {
    CharacterController::OnTriggerEnter(other);
    if (auto* zone = other.GetObject().GetComponent<UnlockZone>()) StartRoutine(UnlockZoneRoutine(zone));
}

void PlayerController::OnTriggerExit(Engine::Collider& other) {
    CharacterController::OnTriggerExit(other);
    // A car driving off takes its automatic gauge with it; one standing still leaves the gauge
    // running, since he may only have stepped to another side of it.
    if (auto* car = other.GetObject().GetComponent<Car>(); car && car->IsMoving()) StopAutoInteractionBench();
    // This also stops an UnlockZoneRoutine still waiting for him to stand still, as it then finds
    // its zone is no longer the current one.
    if (other.GetObject().GetComponent<UnlockZone>()) ClearCurrentUnlockZone();
}

void PlayerController::SetCurrentUnlockZone(UnlockZone* zone) {
    _currentUnlockZone = zone;
    Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
    // A zone with its trigger off is remembered but does not count as being paid, so Active stays
    // true and money still flies to him.
    _usingUnlockZone = trigger && trigger->IsActiveAndEnabled();
}

void PlayerController::ClearCurrentUnlockZone() {
    _currentUnlockZone = nullptr;
    _usingUnlockZone = false;
}

// The zone is passed as a Ref because it may be destroyed during a wait; it is tested again after
// each one. The raw trigger pointer is used only before the first wait.
Engine::Routine PlayerController::UnlockZoneRoutine(Engine::Ref<UnlockZone> zone) {
    Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
    if (!trigger || !trigger->IsActiveAndEnabled()) co_return;
    if (zone->TriggerDelay() > 0) co_await Engine::Seconds(zone->TriggerDelay());
    // He may have walked through and out again during the trigger delay.
    if (!zone || !zone->Contains(this)) co_return;
    // Set before the wait for standing still, so that leaving or entering another zone in the
    // meantime changes _currentUnlockZone and can be noticed below.
    SetCurrentUnlockZone(zone.Get());
    // The finger still on the stick: pay once it lets go.
    while (GetCharacterStateManager() && GetCharacterStateManager()->IsMoving()) co_await Engine::EndOfFrame();
    if (!zone || _currentUnlockZone != zone) co_return;  // he left, or another zone took over
    // All three are added before the interaction starts, so an event raised during that call is
    // already heard.
    zone->Events().EventCurrentConditionSuccess.AddOnce(this, &PlayerController::OnCurrentUnlockZoneConditionSuccess);
    zone->EventRestartTrigger.AddOnce(this, &PlayerController::OnCurrentUnlockZoneRestart);
    zone->Events().EventZoneUnlocked.AddOnce(this, &PlayerController::OnCurrentUnlockZoneUpdateLockStatus);
    zone->StartManualInteraction(*this);
}

void PlayerController::OnCurrentUnlockZoneConditionSuccess(UnlockZone&) {
    ClearCurrentUnlockZone();
}

void PlayerController::OnCurrentUnlockZoneUpdateLockStatus(bool isUnlocked) {
    // While the zone is still locked, nothing more is expected from this payment and its other
    // handlers go. After an unlock the restart handler stays, because the zone's restart is what
    // leads to paying the next level.
    if (!isUnlocked)
        if (UnlockZone* zone = _currentUnlockZone.Get()) {
            zone->EventRestartTrigger.Remove(this, &PlayerController::OnCurrentUnlockZoneRestart);
            zone->Events().EventZoneUnlocked.Remove(this, &PlayerController::OnCurrentUnlockZoneUpdateLockStatus);
        }
    ClearCurrentUnlockZone();
}

// Decides whether to go on paying a restarted zone. It walks the prices and schedules one retry at
// the first known currency he has any of; the balance need not cover the price. With balances of 0
// and 3, the first price clears the current zone and the second schedules the retry. Zones without
// price conditions are not retried.
void PlayerController::OnCurrentUnlockZoneRestart(CollecterZone& restarted) {
    restarted.EventRestartTrigger.Remove(this, &PlayerController::OnCurrentUnlockZoneRestart);
    auto* zone = dynamic_cast<UnlockZone*>(&restarted);
    if (!zone) return;
    zone->Events().EventZoneUnlocked.Remove(this, &PlayerController::OnCurrentUnlockZoneUpdateLockStatus);
    auto* prices = dynamic_cast<BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone->GetConditionsData());
    if (!prices) return;
    for (const BriskTools::Vault::Price* price : prices->GetPrices(*zone)) {
        int index = 0;
        if (!BriskTools::Vault::Vault::TryGetCurrencyIndex(price->currency.Get(), index)) continue;
        if (CurrentAccount && CurrentAccount->Get(index) > 0) {
            Engine::Ref<UnlockZone> ref(zone);
            // The zone may be gone a second later, hence the captured Ref. UnlockZoneRoutine then
            // checks again that he is still inside, so walking away in that second cancels the
            // retry.
            Engine::Tween::DelayedCall(this, kZoneRetryDelay, [this, ref] {
                if (ref) StartRoutine(UnlockZoneRoutine(ref));
            });
            return;
        }
        ClearCurrentUnlockZone();
    }
}

// Mini-games.

void PlayerController::StartAutoInteraction(bool isInteractible, Engine::Callback<> callback, float duration) {
    InteractionUI* ui = _interactionUI.Get();
    if (ui) ui->SetActive(true, isInteractible);
    if (!isInteractible) return;  // the cross stays until he leaves
    // A negative value asks for the default: -1 becomes _interactionDelay, 1 s unless set
    // otherwise. Zero is kept, and with no gauge assigned it completes within this call.
    if (duration < 0) duration = _interactionDelay;
    // One gauge, one fill: the one running is for a bench he has let go of.
    if (ui) ui->StopFill();
    _interactionUITween.Kill();
    // The gauge is closed before the callback runs. The other way round, a callback that starts
    // the next gauge would have it stopped straight away.
    Engine::Callback<> onFull(this, [this, callback]() mutable {
        StopAutoInteractionBench();
        callback.Invoke();
    });
    if (ui)
        _interactionUITween = ui->StartFill(duration, std::move(onFull));
    else if (duration > 0)
        _interactionUITween = Engine::Tween::DelayedCall(this, duration, [onFull]() mutable { onFull.Invoke(); });
    else
        onFull.Invoke();
}

// Runs both when he lets go early and, through onFull, when the gauge fills. It therefore never
// calls the callback itself; onFull does that afterwards.
void PlayerController::StopAutoInteractionBench() {
    LightHaptic();
    if (InteractionUI* ui = _interactionUI.Get()) {
        ui->SetActive(false, true);
        ui->StopFill();
    }
    if (_interactionUITween.IsActive()) _interactionUITween.Kill();
}

void PlayerController::StartPressedInteraction(bool withPerfectZone, Engine::Callback<bool, bool> callback) {
    const CharacterStates::FuelState* fuel = FuelState();
    // A refused start returns without calling the callback, so a caller can't count on an answer.
    // The _filling test keeps two routines from driving the same gauge.
    if (!IsInState(kFuelState) || _filling || !CurrentLane() || (fuel && fuel->IsLinkedToACar())) return;
    // A first-time fuel station shows the zone whatever the gun.
    const bool zone = withPerfectZone || FuelStationInFirstTime();
    // Drawn anew for each fill, between 0.4 and 0.8. With 5 s for a full gauge, the perfect point
    // comes after 2 to 4 s of holding.
    _perfectRatio = Engine::Runtime::Current().GetRandom().Range(kPerfectRatioMin, kPerfectRatioMax);
    if (auto* ui = _pressedInteractionUI.Get()) ui->SetActive(true, zone, _perfectRatio);
    _filling = true;
    _fillRoutine = StartRoutine(FillRoutine(zone, std::move(callback)));
}

FuelStation* PlayerController::CurrentFuelStation() {
    auto* lane = dynamic_cast<BaseLane*>(CurrentLane());
    return lane ? dynamic_cast<FuelStation*>(lane->GetBaseStation()) : nullptr;
}

bool PlayerController::FuelStationInFirstTime() {
    const FuelStation* station = CurrentFuelStation();
    return station && station->IsFirstTime();
}

void PlayerController::StopPerfectZoneInteraction() {
    LightHaptic();
    if (auto* ui = _pressedInteractionUI.Get()) ui->SetActive(false, false, _perfectRatio);
}

// Advances once a frame until the gauge is full or he lifts his finger at the perfect point; both
// ways lead to the callback, with perfect telling them apart.
Engine::Routine PlayerController::FillRoutine(bool withPerfectZone, Engine::Callback<bool, bool> callback) {
    float timer = 0, ratio = 0;
    bool perfect = false, failed = false;
    if (auto* ui = _pressedInteractionUI.Get()) ui->UpdateValue(0);
    co_await Engine::EndOfFrame();
    while (ratio < 1) {
        // Left the fuel state: the fill is over, and nobody is told.
        if (!IsInState(kFuelState)) {
            StopPerfectZoneInteraction();
            // Has to be cleared on this way out too, or StartPressedInteraction would refuse every
            // later fill.
            _filling = false;
            co_return;
        }
        if (_isPressed) {  // a lifted finger pauses the fill
            // Only held time counts: 2 s down, 3 s up and 1 s down again make 3 s, a ratio of 0.6.
            timer += Engine::Time::Delta();
            ratio = std::min(timer / kFillDuration, 1.0f);
            if (auto* ui = _pressedInteractionUI.Get()) ui->UpdateValue(ratio);
        }
        if (withPerfectZone) {
            // Overshooting is reported but does not end the fill. With the point at 0.5, the event
            // comes once the ratio passes 0.7, or 3.5 s of holding, and the gauge can still be
            // filled to the end.
            if (ratio > _perfectRatio + kOvershoot && !failed) {
                failed = true;
                FillingUpFailEvent.Invoke();
            }
            // Only a lifted finger scores. With the point at 0.6, letting go between 0.55 and 0.65
            // is perfect, while letting go at 0.5 merely pauses. After an overshoot this can't be
            // met, as the ratio never goes back.
            if (!_isPressed && std::abs(ratio - _perfectRatio) <= kPerfectWindow) {
                perfect = true;
                if (auto* ui = _pressedInteractionUI.Get()) ui->PlayPerfectFX();
                // The bonus is paid here, once; the car's own pay comes with its finish.
                auto* lane = dynamic_cast<BaseLane*>(CurrentLane());
                // At lane level 3 this drops 3 * 5 + 5 = 20. A lane without a fuel station or a
                // car pays nothing, but the fill still counts as perfect.
                if (CurrentFuelStation() && lane && lane->CurrentCar())
                    lane->DropMoney(*lane->CurrentCar(), lane->Level() * kPerfectBonusPerLevel + kPerfectBonusBase);
                break;
            }
        }
        co_await Engine::EndOfFrame();
    }
    StopPerfectZoneInteraction();
    // Cleared before the callback, so the callback may start another fill.
    _filling = false;
    callback.Invoke(perfect, FuelStationInFirstTime());
}

void PlayerController::StartSpamTouchInteraction(TriggerEvent* triggerEvent,
                                                 Engine::Callback<TriggerEvent*, float> onUpdate,
                                                 Engine::Callback<TriggerEvent*> onEnd) {
    if (!IsInState(kTireInflatingState)) return;
    if (auto* bar = _spamInteractionUI.Get()) bar->SetActive(true);
    // The taps a tire needs are the pump state's.
    const CharacterStates::TireInflatingState* pump = TireInflatingState();
    // At least one tap is needed, because the count divides the ratio shown on the bar. Without a
    // pump state the default of 10 applies.
    const int max = pump ? std::max(1, pump->NbSpamTouchPerTire()) : kDefaultSpamTouches;
    _currentSpamTouch = SpamTouch(triggerEvent, std::move(onUpdate), std::move(onEnd), max, 0);
    auto& touches = BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Remove(this, &PlayerController::OnSpamTouchDown);  // one game at a time
    touches.OnTouchDown.Add(this, &PlayerController::OnSpamTouchDown);
    _spamTouching = true;
}

void PlayerController::OnSpamTouchDown(const BriskTools::TouchInput::FingerTouch&) {
    if (!_spamTouching) return;
    // This operator leaves its object alone and returns a copy with one more tap, so the
    // assignment is what moves the counter.
    _currentSpamTouch = _currentSpamTouch++;
    const float ratio = static_cast<float>(_currentSpamTouch.Counter) / static_cast<float>(_currentSpamTouch.Max);
    if (auto* bar = _spamInteractionUI.Get()) bar->UpdateValue(ratio, true);
    LightHaptic();
    if (CharacterStates::TireInflatingState* pump = TireInflatingState()) pump->OnPump();
    // With 10 taps needed, the third reports 0.3 through OnUpdate. The tenth reaches Max and goes
    // to OnEnd instead, so OnUpdate never gets the full ratio.
    if (_currentSpamTouch.Counter < _currentSpamTouch.Max) {
        _currentSpamTouch.OnUpdate(_currentSpamTouch.TriggerEvent.Get(), ratio);
        return;
    }
    // Copied out first, because EndSpamTouch empties _currentSpamTouch. Ending the game before the
    // call also lets onEnd start a new one that isn't torn down here.
    Engine::Callback<TriggerEvent*> onEnd = _currentSpamTouch.OnEnd;
    Engine::Ref<TriggerEvent> trigger = _currentSpamTouch.TriggerEvent;
    EndSpamTouch();
    onEnd.Invoke(trigger.Get());
}

void PlayerController::EndSpamTouch() {
    BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Remove(this,
                                                                                  &PlayerController::OnSpamTouchDown);
    _spamTouching = false;
    _currentSpamTouch = SpamTouch();
    if (auto* bar = _spamInteractionUI.Get()) bar->SetActive(false);
}

void PlayerController::StartTapTimingInteraction(Engine::Callback<> callBack, bool tireOn) {
    TapTimingInteractionUI* ring = _tapTimingInteractionUI.Get();
    if (!ring) return;
    EndTapTiming();  // a ring still turning belongs to a wheel he has let go of
    ring->SetActive(true, tireOn);
    ring->Succeeded.Add(this, &PlayerController::OnTapTimingSucceeded);
    BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Add(this,
                                                                               &PlayerController::OnTapTimingTouchDown);
    // Stored only after EndTapTiming above, which resets this callback.
    TapTimingSuccess = std::move(callBack);
    // Callers switch his state and start the ring in one go: the state it is
    // played in is the one he is on his way to.
    _tapTimingState = CurrentState();
    // Update ends the ring when the current state differs from this one. Keeping the state he is
    // leaving would end the ring as soon as the queued transition lands.
    if (auto* machine = GetCharacterStateManager(); machine && !machine->TransitionsQueue().empty())
        _tapTimingState = dynamic_cast<CharacterStates::BaseState*>(machine->TransitionsQueue().front().Get());
    _tapTiming = true;
}

void PlayerController::OnTapTimingTouchDown(const BriskTools::TouchInput::FingerTouch&) {
    if (auto* ring = _tapTimingInteractionUI.Get(); ring && _tapTiming) ring->OnTap();
}

void PlayerController::OnTapTimingSucceeded() {
    // Moved out before EndTapTiming can reset it, and called last, so a success that starts the
    // next ring does not have it closed again.
    Engine::Callback<> success = std::move(TapTimingSuccess);
    TapTimingSuccess.Reset();
    EndTapTiming();
    success.Invoke();
}

void PlayerController::EndTapTiming() {
    BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Remove(
        this, &PlayerController::OnTapTimingTouchDown);
    if (auto* ring = _tapTimingInteractionUI.Get()) {
        ring->Succeeded.Remove(this, &PlayerController::OnTapTimingSucceeded);
        // This also runs with no ring turning, when a new one is about to start; the gauge is then
        // left untouched.
        if (_tapTiming) ring->SetActive(false, false);
    }
    _tapTiming = false;
    _tapTimingState = nullptr;
    TapTimingSuccess.Reset();
}

}  // namespace Garage
