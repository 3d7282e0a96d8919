#include "game/characters/player/player_controller.h"

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/movers/character_mover.h"
#include "game/characters/states/base_state.h"
#include "game/economy/vault/vault.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "services/ads/advertisement.h"
#include "services/ads/screens/bonus_timer_menu.h"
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
        .Method("SetLock", &PlayerController::SetLock)
        .Method("BonusSpeed", &PlayerController::BonusSpeed)
        .Method("BonusMagnet", &PlayerController::BonusMagnet)
        .Method("EndSpeedBonus", &PlayerController::EndSpeedBonus)
        .Method("EndMagnetBonus", &PlayerController::EndMagnetBonus);
}

CharacterMover* PlayerController::Mover() {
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
    const Engine::Vector2 input = _isPressed && joystick ? joystick->Input() : Engine::Vector2(0);
    if (auto* machine = GetCharacterStateManager()) machine->UpdateInput(input);
    if (SpeedRatio() > 1 && TimeX::IsTimeUp(_speedBonusStartTime, _speedBonusDuration)) {
        SetActiveSpeedBonusVisual(false, -1);
        SetSpeedRatio(1);
    }
    if (_isMagnetBonusActive && TimeX::IsTimeUp(_magnetBonusStartTime, _magnetBonusDuration)) EndMagnetBonus();
}

void PlayerController::SetCurrentLane(Lane* lane) {
    Lane* old = _currentLane.Get();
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
    _pendingJoystickChange.Kill();  // only the last call's change may land
    if (value) {
        if (CharacterMover* mover = Mover()) mover->EnableCollisions(false);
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
    _isPressed = false;  // the finger that was down when the ad opened
    // A locked player's joystick stays as the lock left it.
    if (_isLocked) return;
    _pendingJoystickChange.Kill();
    SetJoystickEnabled(false);
    _pendingJoystickChange = Engine::Tween::DelayedCall(this, kJoystickDelay, [this] { SetJoystickEnabled(true); });
}

// Bonuses.

void PlayerController::BonusSpeed(int type) {
    SetSpeedRatio(_speedBonusRatio);
    _speedBonusStartTime = Engine::Time::Now();
    SetActiveSpeedBonusVisual(true, type);
    if (auto* menu = Menus::SpeedBonusTimerMenu::Instance()) {
        menu->SetTimerDuration(_speedBonusDuration);
        menu->SetSkinsIndex(type);
        menu->Show();
    }
}

void PlayerController::EndSpeedBonus() {
    SetActiveSpeedBonusVisual(false, -1);
    SetSpeedRatio(1);
}

void PlayerController::SetActiveSpeedBonusVisual(bool value, int index) {
    for (CharacterStates::BaseState* state : AllStates())
        if (state) state->SetSpeedBonusAnim(value, index);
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
    if (_usingUnlockZone) {
        UnlockZone* zone = _currentUnlockZone.Get();
        Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
        if (trigger && trigger->IsActiveAndEnabled() && zone->Contains(this)) return false;
        _usingUnlockZone = false;  // gone, switched off, or no longer holding him
    }
    return true;
}

void PlayerController::OnCollect(Collectible&) {
    if (_adOnCollect)
        if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->ShowInterstitial("MoneyPicked", {});
    if (auto* audio = BriskTools::AudioManager::AudioManager::Instance(); audio && _useMoneyAudio)
        audio->Play(*_useMoneyAudio, BriskTools::AudioManager::kAssetValue, BriskTools::AudioManager::kAssetValue);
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
    if (auto* car = other.GetObject().GetComponent<Car>(); car && car->IsMoving()) StopAutoInteractionBench();
    if (other.GetObject().GetComponent<UnlockZone>()) ClearCurrentUnlockZone();
}

void PlayerController::SetCurrentUnlockZone(UnlockZone* zone) {
    _currentUnlockZone = zone;
    Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
    _usingUnlockZone = trigger && trigger->IsActiveAndEnabled();
}

void PlayerController::ClearCurrentUnlockZone() {
    _currentUnlockZone = nullptr;
    _usingUnlockZone = false;
}

Engine::Routine PlayerController::UnlockZoneRoutine(Engine::Ref<UnlockZone> zone) {
    Engine::Collider* trigger = zone ? zone->Collider() : nullptr;
    if (!trigger || !trigger->IsActiveAndEnabled()) co_return;
    if (zone->TriggerDelay() > 0) co_await Engine::Seconds(zone->TriggerDelay());
    if (!zone || !zone->Contains(this)) co_return;
    SetCurrentUnlockZone(zone.Get());
    // The finger still on the stick: pay once it lets go.
    while (GetCharacterStateManager() && GetCharacterStateManager()->IsMoving()) co_await Engine::EndOfFrame();
    if (!zone || _currentUnlockZone != zone) co_return;  // he left, or another zone took over
    zone->Events().EventCurrentConditionSuccess.AddOnce(this, &PlayerController::OnCurrentUnlockZoneConditionSuccess);
    zone->EventRestartTrigger.AddOnce(this, &PlayerController::OnCurrentUnlockZoneRestart);
    zone->Events().EventZoneUnlocked.AddOnce(this, &PlayerController::OnCurrentUnlockZoneUpdateLockStatus);
    zone->StartManualInteraction(*this);
}

void PlayerController::OnCurrentUnlockZoneConditionSuccess(UnlockZone&) {
    ClearCurrentUnlockZone();
}

void PlayerController::OnCurrentUnlockZoneUpdateLockStatus(bool isUnlocked) {
    if (!isUnlocked)
        if (UnlockZone* zone = _currentUnlockZone.Get()) {
            zone->EventRestartTrigger.Remove(this, &PlayerController::OnCurrentUnlockZoneRestart);
            zone->Events().EventZoneUnlocked.Remove(this, &PlayerController::OnCurrentUnlockZoneUpdateLockStatus);
        }
    ClearCurrentUnlockZone();
}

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
            Engine::Tween::DelayedCall(this, kZoneRetryDelay, [this, ref] {
                if (ref) StartRoutine(UnlockZoneRoutine(ref));
            });
            return;
        }
        ClearCurrentUnlockZone();
    }
}

}  // namespace Garage
