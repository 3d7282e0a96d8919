/*
 * Sells one unlock to one character at a time, driven by trigger events and a frame update.
 * Entering claims the zone, Update counts the enter timer and then calls Pay at intervals, and Pay
 * moves stacks from the character's account to the zone's. After each stack CheckUnlock compares
 * the balance with the prices, and on success CheckZoneIsLocked shows the result and the zone is
 * saved. CurveLerp runs beside Update and shares _curveValueBuffer with it, the current pause
 * between payments. Leaving resets the timers and stops that routine, but what was paid stays in
 * the zone's account.
 */
#include "game/economy/zones/legacy/unlock_zone_old.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_displays.h"
#include "game/economy/zones/legacy/zone_utils_old.h"
#include "game/economy/zones/visual_zone.h"

namespace BriskTools::UnlockZone {

namespace {
// Drops the fraction towards zero, so amounts compare in whole units: 12.9 counts as 12.
int Truncated(float v) {
    return static_cast<int>(Engine::Maths::SaturateToInt64(std::trunc(v)));
}
}  // namespace

void UnlockZone_OLD::Events::Describe(Engine::TypeBuilder<Events>& type) {
    type.Name("BriskTools.UnlockZone.Events");
    type.Field("OnZoneUnlocked", &Events::OnZoneUnlocked).Field("OnUnlockable", &Events::OnUnlockable);
}

void UnlockZone_OLD::Describe(Engine::TypeBuilder<UnlockZone_OLD>& type) {
    type.Name("BriskTools.UnlockZone.UnlockZone_OLD").Base<Engine::Component>();
    type.Field("_isUnlockable", &UnlockZone_OLD::_isUnlockable)
        .Field("_account", &UnlockZone_OLD::_account)
        .Field("_unlockPrice", &UnlockZone_OLD::_unlockPrice)
        .Field("_objToUnlock", &UnlockZone_OLD::_objToUnlock)
        .Field("_stackPourcent", &UnlockZone_OLD::_stackPourcent)
        .Field("_enterTimer", &UnlockZone_OLD::_enterTimer)
        .Field("_paymentCurve", &UnlockZone_OLD::_paymentCurve)
        .Field("_curveTimer", &UnlockZone_OLD::_curveTimer)
        .Field("Events", &UnlockZone_OLD::_events);
    type.Method("SetUnlockable", &UnlockZone_OLD::SetUnlockable, {}, {{"value"}})
        .Method("CheckUnlockable", &UnlockZone_OLD::CheckUnlockable)
        .Method("CheckUnlock", &UnlockZone_OLD::CheckUnlock);
}

Vault::AccountPtr UnlockZone_OLD::GetAccount() const {
    return Vault::Vault::Open(_account ? _account->Id : std::string());
}

Vault::AccountPtr UnlockZone_OLD::GetPlayerRessource() const {
    const Vault::VaultCharacter* character = _currentCharacter.Get();
    return character ? const_cast<Vault::VaultCharacter*>(character)->Account() : nullptr;
}

void UnlockZone_OLD::SetCurrentVisualZone(VisualZone* visual) {
    _currentVisualZone = visual;
}

void UnlockZone_OLD::Start() {
    ZoneUtils_OLD::AddZone(this);
    _collider = GetComponent<Engine::Collider>();
    if (Engine::Collider* c = _collider.Get()) c->SetIsTrigger(true);  // walked into, never walked against
    // The account set up with the zone supplies the id, and the vault's account for that id then
    // replaces it, so later payments land in the vault's own object.
    if (Vault::AccountPtr account = GetAccount())
        _account = account;
    else
        Engine::Log::Error("{}) UnlockZone_OLD: the vault is not ready; the zone keeps an unsaved account",
                           _account ? _account->Id : std::string());
    CheckUnlockable();
}

void UnlockZone_OLD::OnDestroyed() {
    ZoneUtils_OLD::RemoveZone(this);
}

void UnlockZone_OLD::SetUnlockable(bool value) {
    _isUnlockable = value;
    CheckUnlockable();
}

// Takes the flag as given: unlike CheckUnlock it neither looks at the balance nor saves the zone.
void UnlockZone_OLD::SetUnlock(bool value) {
    _unlock = value;
    if (_collider) CheckZoneIsLocked();  // before start the unlockable check shows it
}

void UnlockZone_OLD::CheckUnlockable() {
    if (Engine::Collider* c = _collider.Get()) c->SetEnabled(_isUnlockable);
    _events.OnUnlockable.Invoke(_isUnlockable);
    CheckZoneIsLocked();
}

void UnlockZone_OLD::CheckZoneIsLocked() {
    if (Engine::SceneObject* o = _objToUnlock.Get()) o->SetActive(_unlock);
    if (Engine::Collider* c = _collider.Get()) c->SetEnabled(!_unlock);
    _events.OnZoneUnlocked.Invoke(_unlock);
}

void UnlockZone_OLD::CheckUnlock() {
    if (!_account) return;
    // One price not yet covered ends the check, while an empty price list passes at once. The
    // balance is compared, not spent.
    for (const Vault::SimplePrice& price : _unlockPrice)
        if (_account->Get(price.currency.Get()) < price.amount) return;
    // Must be set before CheckZoneIsLocked, which reads it to show the object and switch the
    // trigger off.
    _unlock = true;
    CheckZoneIsLocked();
    ZoneUtils_OLD::SaveZoneData(this);
}

void UnlockZone_OLD::OnTriggerEnter(Engine::Collider& other) {
    auto* character = other.GetObject().GetComponent<Vault::VaultCharacter>();
    // While one character holds the zone others are ignored, and the comparison in OnTriggerExit
    // ignores their leaving too.
    if (!character || _currentCharacter) return;
    _currentCharacter = character;
    _characterIsInside = true;
    OnCharacterTriggerEnter.Invoke();
}

void UnlockZone_OLD::OnTriggerExit(Engine::Collider& other) {
    auto* character = other.GetObject().GetComponent<Vault::VaultCharacter>();
    if (!character || character != _currentCharacter.Get()) return;
    _currentCharacter = nullptr;
    _characterIsInside = false;
    _characterIsInteracting = false;
    _enterTimerBuffer = 0;
    OnCharacterTriggerExit.Invoke();
    // A ramp left running would go on writing _curveValueBuffer beside the one the next visit
    // starts.
    StopRoutine(_curveRoutine);
    _paymentTimerBuffer = 0;
}

void UnlockZone_OLD::Update() {
    const float dt = Engine::Time::Delta();
    if (_characterIsInside && !_characterIsInteracting) {
        // Tested before this frame's time is added: with a timer of 1 s and frames of 0.25 s, four
        // frames fill the buffer and the fifth starts the interaction.
        if (_enterTimerBuffer >= _enterTimer) {
            _enterTimerBuffer = 0;
            _characterIsInteracting = true;
            if (!_paymentCurve.Empty()) _curveRoutine = StartRoutine(CurveLerp());
            OnCharacterInteracted.Invoke();
        }
        _enterTimerBuffer += dt;
        // The guard avoids dividing by a zero timer, which counts as a full wait.
        OnCharacterTriggerStay.Invoke(_enterTimer > 0 ? _enterTimerBuffer / _enterTimer : 1.0f);
    }
    // _characterIsInteracting stays set until the character leaves, so the _unlock test is what
    // ends the payments after the unlock.
    if (_characterIsInteracting && !_unlock) {
        // Without a payment curve the pause stays 0 and a payment is tried every frame. With a
        // pause of 0.5 s and frames of 0.25 s it is every second frame.
        if (_paymentTimerBuffer >= _curveValueBuffer) {
            Pay();
            _paymentTimerBuffer = 0;
        }
        _paymentTimerBuffer += dt;
    }
}

// Reads just the first and last key, so keys between them have no effect. From 0.5 to 0.1 over 3
// s, the pause is 0.3 at 1.5 s. The curve must not be empty, which Update checks before starting
// this; a _curveTimer of 0 skips the loop and goes straight to the last value.
Engine::Routine UnlockZone_OLD::CurveLerp() {
    const float from = _paymentCurve.Keys().front().value;
    const float to = _paymentCurve.Keys().back().value;
    const float start = Engine::Time::Now();
    for (float elapsed = 0; elapsed < _curveTimer; elapsed = Engine::Time::Now() - start) {
        _curveValueBuffer = std::lerp(from, to, elapsed / _curveTimer);
        co_await Engine::NextFrame();
    }
    _curveValueBuffer = to;
}

void UnlockZone_OLD::Pay() {
    Vault::VaultCharacter* character = _currentCharacter.Get();
    Vault::AccountPtr payer = character ? character->Account() : nullptr;
    if (!payer || !_account) return;
    for (const Vault::SimplePrice& price : _unlockPrice) {
        Vault::Currency* currency = price.currency.Get();
        // The floor of 1 keeps small prices moving: at 10 percent a price of 50 gives stacks of 5,
        // while a price of 5 would give 0.5 and uses 1. At 30 percent a price of 100 is paid 30,
        // 60, 90, then 120.
        const float stack = std::max(price.amount * _stackPourcent / 100.0f, 1.0f);
        // Only whole stacks move, and the last may go past what is left.
        if (payer->Get(currency) < stack || Truncated(price.amount) - Truncated(_account->Get(currency)) < 1) continue;
        Vault::Vault::CurrencyJumpAnimation(currency, character->Position(), GetTransform().Position(), PaymentFlight,
                                            this, nullptr, true);
        payer->Spend(currency, stack, Engine::Vector3(0));
        _account->Gain(currency, stack, Engine::Vector3(0));
        // Runs before the paid event, so a listener told of the final stack already sees the zone
        // unlocked.
        CheckUnlock();
        if (currency) OnCharacterPaid.Invoke(*currency, Truncated(price.amount) - Truncated(_account->Get(currency)));
    }
}

}  // namespace BriskTools::UnlockZone
