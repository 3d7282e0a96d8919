/*
 * Draws an unlock zone on the ground: one price row per currency still to pay, a level label that
 * takes the rows' place, an entry timer and the effects of a level-up. It changes nothing in the
 * zone; it listens to the zone's events and reads its level, prices and account back whenever it
 * redraws. RefreshRoutine rebuilds the rows from scratch, while UpdatePrice edits a single row
 * between rebuilds. Three switches work separately: the root follows the zone's activation, the
 * base visual gives way to a rewarded offer, and SetDisplay picks price rows or level label.
 */
#include "game/economy/zones/visual_zone.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "toolkit/audio/audio_manager.h"

namespace BriskTools::UnlockZone {

void VisualZone::Describe(Engine::TypeBuilder<VisualZone>& type) {
    type.Name("BriskTools.UnlockZone.VisualZone").Base<Engine::Component>();
    type.Field("_unlockZone", &VisualZone::_unlockZone)
        .Field("_root", &VisualZone::_root)
        .Field("_baseVisual", &VisualZone::_baseVisual)
        .Field("_shapeBorder", &VisualZone::_shapeBorder)
        .Field("_levelDisplay", &VisualZone::_levelDisplay)
        .Field("_levelText", &VisualZone::_levelText)
        .Field("_priceRenderer", &VisualZone::_priceRenderer)
        .Field("_parentTransform", &VisualZone::_parentTransform)
        .Field("_visualFillAmount", &VisualZone::_visualFillAmount)
        .Field("_enterTimerDisplay", &VisualZone::_enterTimerDisplay)
        .Field("_onConditionSuccessFX", &VisualZone::_onConditionSuccessFX)
        .Field("_onConditionSuccessAudio", &VisualZone::_onConditionSuccessAudio);
    type.Method("RefreshAfterLoadingSave", &VisualZone::RefreshAfterLoadingSave)
        .Method("HideForRV", &VisualZone::HideForRV)
        .Method("ResetAfterRVPassed", &VisualZone::ResetAfterRVPassed)
        .Method("SetDisplay", &VisualZone::SetDisplay);
}

// These three listeners are tied to creation and not to enabling, unlike the ones in OnEnabled,
// which come and go with the component.
void VisualZone::OnCreated() {
    if (UnlockZone* z = _unlockZone.Get()) {
        z->EventActive.Add(this, &VisualZone::SetActive);
        z->UnlockRVRequested.Add(this, &VisualZone::HideForRV);
        z->UnlockRVFinished.Add(this, &VisualZone::ResetAfterRVPassed);
        // A zone switched off before its visual was first shown stays hidden.
        if (!z->IsActive()) SetActive(false, false);
    }
}

void VisualZone::OnDestroyed() {
    if (UnlockZone* z = _unlockZone.Get()) {
        z->EventActive.Remove(this, &VisualZone::SetActive);
        z->UnlockRVRequested.Remove(this, &VisualZone::HideForRV);
        z->UnlockRVFinished.Remove(this, &VisualZone::ResetAfterRVPassed);
    }
}

void VisualZone::OnEnabled() {
    UnlockZone* z = _unlockZone.Get();
    if (!z) return;
    z->EventSaveLoaded.Add(this, &VisualZone::RefreshAfterLoadingSave);
    z->EventCollecterEnter.Add(this, &VisualZone::PlayerEnter);
    z->EventCollecterExit.Add(this, &VisualZone::PlayerExit);
    z->EventCollecterWaitingInteraction.Add(this, &VisualZone::UpdateTimer);
    z->EventCharacterPaid.Add(this, &VisualZone::UpdatePrice);
}

void VisualZone::OnDisabled() {
    UnlockZone* z = _unlockZone.Get();
    if (!z) return;
    z->EventSaveLoaded.Remove(this, &VisualZone::RefreshAfterLoadingSave);
    z->EventCollecterEnter.Remove(this, &VisualZone::PlayerEnter);
    z->EventCollecterExit.Remove(this, &VisualZone::PlayerExit);
    z->EventCollecterWaitingInteraction.Remove(this, &VisualZone::UpdateTimer);
    z->EventCharacterPaid.Remove(this, &VisualZone::UpdatePrice);
    // Enabling again does not add it back.
    z->EventActive.Remove(this, &VisualZone::SetActive);
}

void VisualZone::Start() {
    UnlockZone* z = _unlockZone.Get();
    if (!z) {
        Destroy();
        return;
    }
    z->Events().EventZoneUnlocked.Add(this, &VisualZone::SetDisplay);
    z->Events().EventCurrentConditionSuccess.Add(this, &VisualZone::OnConditionSuccess);
    if (Engine::SceneObject* timer = _enterTimerDisplay.Get()) timer->SetActive(false);
    // Draws the current state once without waiting for an event, so a level applied before this
    // component was listening still shows.
    RefreshAfterLoadingSave();
}

// Puts the price rows back whenever the level label is found showing on an active, unlocked zone.
// SetDisplay(true) switches that label off, so the test fails on the next frame and the call is
// not repeated.
void VisualZone::Update() {
    UnlockZone* z = _unlockZone.Get();
    if (_isActive && z && !z->IsLocked() && _levelDisplay && _levelDisplay->ActiveSelf()) SetDisplay(true);
}

void VisualZone::Refresh(bool isCallback) {
    StartRoutine(RefreshRoutine(isCallback));
}

void VisualZone::RefreshAfterLoadingSave() {
    StartRoutine(RefreshRoutine(false));
}

// Tests the currency, its first info entry and the icon in turn, so a null currency is accepted
// and the result is never null.
const char* VisualZone::IconName(const Vault::Currency* currency) {
    const Vault::Currency::CollectibleInfo* info = currency ? currency->Info(0) : nullptr;
    return info && info->Icon ? info->Icon->Name().c_str() : "";
}

// The row is switched on explicitly, so the template itself may be kept inactive in the scene. The
// result is null when the template carries no PriceRender.
PriceRender* VisualZone::MakePriceRow(const Engine::SceneObject& rowTemplate, Engine::Transform* parent) {
    Engine::SceneObject& row = Engine::Instantiate(rowTemplate, parent);
    row.GetTransform().SetLocalPosition(Engine::Vector3(0));
    row.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    row.GetTransform().SetLocalScale(Engine::Vector3(1));
    row.SetActive(true);
    return row.GetComponent<PriceRender>();
}

void VisualZone::ClearRows() {
    for (auto& row : _priceDisplayList)
        if (row) row->GetObject().Destroy();
    _priceDisplayList.clear();
}

// With isCallback the work waits for the end of the frame, so the other listeners of the level-up
// have run before prices are read. Without it there is no wait at all. An inactive visual leaves
// before touching its rows, which is why SetActive(true) asks for a new refresh.
Engine::Routine VisualZone::RefreshRoutine(bool isCallback) {
    if (isCallback) co_await Engine::EndOfFrame();
    UnlockZone* zone = _unlockZone.Get();
    auto* conditions = zone ? dynamic_cast<UnlockConditionsByPriceData*>(zone->GetConditionsData()) : nullptr;
    if (!conditions) co_return;
    const int count = static_cast<int>(conditions->GetPrices(*zone).size());
    if (!_isActive) co_return;
    SetDisplay(zone->IsVisible() && !zone->IsLocked());
    ClearRows();
    if (!_priceRenderer) co_return;
    // Row i must stand for currency i, because UpdatePrice finds its row by the currency's vault
    // index. A null row is therefore still added, keeping the later ones in place.
    for (int i = 0; i < count; ++i)
        _priceDisplayList.emplace_back(MakePriceRow(*_priceRenderer, _parentTransform.Get()));
    for (int i = 0; i < count; ++i) {
        PriceRender* render = _priceDisplayList[i].Get();
        if (!render) continue;
        const Vault::Currency* currency = conditions->GetCurrency(*zone, i);
        const float paid = zone->Account() ? zone->Account()->Get(i) : 0;
        // Price and payment are truncated separately before subtracting: a price of 100 with 30.7
        // paid shows 100 - 30 = 70.
        const int left = static_cast<int>(conditions->GetAmount(*zone, i)) - static_cast<int>(paid);
        render->UdpateDisplay(left, IconName(currency));
    }
}

// Only hiding with animation is put off to the end of the frame; showing is immediate whatever
// withAnim says. _isActive is set first because the refresh started below tests it.
void VisualZone::SetActive(bool value, bool withAnim) {
    _isActive = value;
    if (!withAnim || value) {
        if (_root) _root->SetActive(value);
        if (value) RefreshAfterLoadingSave();
    } else {
        StartRoutine(HideRootAtEndOfFrame());
    }
}

Engine::Routine VisualZone::HideRootAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    if (_root) _root->SetActive(false);
}

// Label and price rows are opposites: true shows the rows, false the label. The text is rewritten
// in both cases.
void VisualZone::SetDisplay(bool value) {
    if (_levelDisplay) _levelDisplay->SetActive(!value);
    if (_parentTransform) _parentTransform->GetObject().SetActive(value);
    if (Engine::Text* text = _levelText.Get()) {
        // A worker zone tells whether its next step hires a worker or raises them.
        if (const auto* workers = dynamic_cast<const Garage::WorkerUnlockZone*>(_unlockZone.Get())) {
            text->SetText(workers->WithLevelUp() ? "LEVEL UP" : "NEW");
        } else {
            const int level = _unlockZone ? _unlockZone->Level() : 0;
            // Levels count from 0 but read from 1: a zone at level 0 shows "LEVEL 1".
            text->SetText(fmt::format("LEVEL {0}", level + 1));
        }
    }
}

void VisualZone::PlayerEnter(ICollecter&) {
    Engine::Tween::PunchScale(GetTransform(), Engine::Vector3(PunchScale), PunchDuration, 10, 1);
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(true);
}

void VisualZone::PlayerExit(ICollecter&) {
    if (_enterTimerDisplay) _enterTimerDisplay->SetActive(false);
}

void VisualZone::UpdateTimer(float value) {
    if (_visualFillAmount) _visualFillAmount->SetFillAmount(value);
    // A full timer has nothing left to show. The tolerance absorbs float rounding: 0.999995 counts
    // as full, 0.999 does not.
    if (std::abs(value - 1.0f) < 1e-5f && _enterTimerDisplay) _enterTimerDisplay->SetActive(false);
}

void VisualZone::UpdatePrice(Vault::Currency& currency, int value) {
    int index = 0;
    if (!Vault::Vault::TryGetCurrencyIndex(&currency, index)) return;
    // The list is empty between a level-up and the rebuild at the end of that frame, so a payment
    // reported in that gap is dropped here.
    if (index < 0 || index >= static_cast<int>(_priceDisplayList.size())) return;
    if (PriceRender* render = _priceDisplayList[index].Get()) render->UdpateDisplay(value, IconName(&currency));
}

// The old level's rows go at once, and the new ones come from the delayed refresh. By then LevelUp
// has already emptied the account and raised the level, so the refresh reads the next price.
void VisualZone::OnConditionSuccess(UnlockZone&) {
    ClearRows();
    if (_onConditionSuccessFX) _onConditionSuccessFX->Play();
    if (_onConditionSuccessAudio)
        if (auto* audio = AudioManager::AudioManager::Instance()) audio->Play(*_onConditionSuccessAudio, 999, 999);
    if (_isActive) Refresh(true);
}

void VisualZone::HideForRV() {
    Engine::Transform* base = _baseVisual.Get();
    if (!base) return;
    Engine::Tween::KillTweensOf(*base);
    Engine::Tween::Scale(*base, 0, RVScaleDuration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete(this, [base = _baseVisual] {
            // The callback holds a Ref and not the raw pointer, and tests it, since the object may
            // be gone when the shrink ends.
            if (base) base->GetObject().SetActive(false);
        });
}

void VisualZone::ResetAfterRVPassed() {
    Engine::Transform* base = _baseVisual.Get();
    if (!base) return;
    // An offer that ended at once: its shrink would switch the display off after this.
    Engine::Tween::KillTweensOf(*base);
    // Switched on before growing, because a completed shrink has left the object inactive.
    base->GetObject().SetActive(true);
    Engine::Tween::Scale(*base, 1, RVScaleDuration).SetEase(Engine::Ease::OutBack);
}

}  // namespace BriskTools::UnlockZone
