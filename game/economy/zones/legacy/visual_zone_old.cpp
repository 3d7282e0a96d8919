/*
 * Mirrors a parent UnlockZone_OLD on the ground by listening to its events. Start finds the zone,
 * builds the price rows and then applies the zone's present state by hand. The subscriptions come
 * in two groups: the character and payment events follow the enabled state through Listen, while
 * the unlockable and unlocked events stay from Start until destruction. From then on the zone
 * pushes changes and the handlers just switch objects, set the fill or rewrite one row.
 */
#include "game/economy/zones/legacy/visual_zone_old.h"

#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/visual_zone.h"

namespace BriskTools::UnlockZone {

void VisualZone_OLD::Describe(Engine::TypeBuilder<VisualZone_OLD>& type) {
    type.Name("BriskTools.UnlockZone.VisualZone_OLD").Base<Engine::Component>();
    type.Field("_levelDisplay", &VisualZone_OLD::_levelDisplay)
        .Field("_levelText", &VisualZone_OLD::_levelText)
        .Field("_priceRenderer", &VisualZone_OLD::_priceRenderer)
        .Field("_parentTransform", &VisualZone_OLD::_parentTransform)
        .Field("_visualFillAmount", &VisualZone_OLD::_visualFillAmount)
        .Field("_enterTimerDisplay", &VisualZone_OLD::_enterTimerDisplay);
    type.Method("SetDisplay", &VisualZone_OLD::SetDisplay, {}, {{"value"}})
        .Method("ZoneUnlocked", &VisualZone_OLD::ZoneUnlocked, {}, {{"value"}});
}

void VisualZone_OLD::Listen(bool on) {
    UnlockZone_OLD* zone = _unlockZoneScript.Get();
    // Start and OnEnabled may both ask for the same state; the _listening test keeps a handler
    // from being added twice.
    if (!zone || on == _listening) return;
    _listening = on;
    if (on) {
        zone->OnCharacterTriggerEnter.Add(this, &VisualZone_OLD::PlayerEnter);
        zone->OnCharacterTriggerExit.Add(this, &VisualZone_OLD::PlayerExit);
        zone->OnCharacterTriggerStay.Add(this, &VisualZone_OLD::UpdateTimer);
        zone->OnCharacterInteracted.Add(this, &VisualZone_OLD::PlayerInteracted);
        zone->OnCharacterPaid.Add(this, &VisualZone_OLD::UpdatePrice);
    } else {
        zone->OnCharacterTriggerEnter.Remove(this, &VisualZone_OLD::PlayerEnter);
        zone->OnCharacterTriggerExit.Remove(this, &VisualZone_OLD::PlayerExit);
        zone->OnCharacterTriggerStay.Remove(this, &VisualZone_OLD::UpdateTimer);
        zone->OnCharacterInteracted.Remove(this, &VisualZone_OLD::PlayerInteracted);
        zone->OnCharacterPaid.Remove(this, &VisualZone_OLD::UpdatePrice);
    }
}

void VisualZone_OLD::Start() {
    _unlockZoneScript = GetComponentInParent<UnlockZone_OLD>(true);
    UnlockZone_OLD* zone = _unlockZoneScript.Get();
    if (!zone) {
        // A display with no zone above it has nothing to show. Returning before _started is set
        // also keeps OnEnabled from subscribing later.
        Destroy();
        return;
    }
    _started = true;
    Listen(true);
    // Kept outside Listen so that a disabled display still follows the zone's state; OnDestroyed
    // removes this pair.
    zone->GetEvents().OnUnlockable.Add(this, &VisualZone_OLD::SetDisplay);
    zone->GetEvents().OnZoneUnlocked.Add(this, &VisualZone_OLD::ZoneUnlocked);
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(false);
    if (_priceRenderer) {
        const Vault::AccountPtr& paid = zone->Account();
        for (const Vault::SimplePrice& price : zone->UnlockPrice()) {
            PriceRender* row = VisualZone::MakePriceRow(*_priceRenderer, _parentTransform.Get());
            // A row that could not be made still takes its slot, or the rows after it would shift
            // to the wrong currency index.
            _priceDisplayList.emplace_back(row);
            if (!row) continue;
            // Row i stands for vault currency i, as UpdatePrice addresses it.
            const int index = static_cast<int>(_priceDisplayList.size()) - 1;
            // Both sides are cut to whole units before subtracting, as Pay does for its event: a
            // price of 50 with 12.7 paid shows 38. With no account nothing counts as paid.
            const int left = static_cast<int>(std::trunc(price.amount)) -
                             static_cast<int>(std::trunc(paid ? paid->Get(index) : 0.0f));
            row->UdpateDisplay(left, VisualZone::IconName(price.currency.Get()));
        }
    }
    // The zone may have shown its state before this display started.
    SetDisplay(zone->Unlockable());
    // Comes last because it may switch off the whole object.
    ZoneUnlocked(zone->Unlock());
}

void VisualZone_OLD::OnEnabled() {
    // Before Start the zone has not been looked up, so Start makes the first subscription itself.
    if (_started) Listen(true);
}

void VisualZone_OLD::OnDisabled() {
    Listen(false);
}

void VisualZone_OLD::OnDestroyed() {
    if (UnlockZone_OLD* zone = _unlockZoneScript.Get()) {
        zone->GetEvents().OnUnlockable.Remove(this, &VisualZone_OLD::SetDisplay);
        zone->GetEvents().OnZoneUnlocked.Remove(this, &VisualZone_OLD::ZoneUnlocked);
    }
}

void VisualZone_OLD::PlayerEnter() {
    Engine::Tween::PunchScale(GetTransform(), Engine::Vector3(PunchScale), PunchDuration, 10, 1);
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(true);
}

void VisualZone_OLD::PlayerExit() {
    // The negated scale punches inwards, the opposite of the outward punch at entering.
    Engine::Tween::PunchScale(GetTransform(), Engine::Vector3(-PunchScale), PunchDuration, 10, 1);
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(false);
}

void VisualZone_OLD::UpdateTimer(float value) {
    if (_visualFillAmount) _visualFillAmount->SetFillAmount(value);
}

void VisualZone_OLD::PlayerInteracted() {
    // The wait is over once payment begins; the timer comes back when PlayerEnter next runs.
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(false);
}

void VisualZone_OLD::UpdatePrice(Vault::Currency& currency, int value) {
    int index = 0;
    if (!Vault::Vault::TryGetCurrencyIndex(&currency, index)) return;
    // The vault index picks the row, so index 1 rewrites the second one. A currency beyond the
    // rows, such as index 3 with two rows, is ignored.
    if (index < 0 || index >= static_cast<int>(_priceDisplayList.size())) return;
    if (PriceRender* row = _priceDisplayList[index].Get()) row->UdpateDisplay(value, VisualZone::IconName(&currency));
}

void VisualZone_OLD::SetDisplay(bool value) {
    // The label and the price rows take opposite states, so one replaces the other; either
    // reference may be unset.
    if (_levelDisplay) _levelDisplay->SetActive(!value);
    if (_parentTransform) _parentTransform->GetObject().SetActive(value);
}

void VisualZone_OLD::ZoneUnlocked(bool value) {
    // Works one way: false does not switch the object back on, so a display hidden by an unlock
    // stays hidden as far as this handler goes.
    if (value) GetObject().SetActive(false);
}

}  // namespace BriskTools::UnlockZone
