#include "game/economy/zones/unlock_zone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/economy/zones/zone_utils.h"
#include "game/flow/world/game_manager.h"
#include "services/ads/advertisement.h"
#include "services/analytics/analytics.h"
#include "toolkit/core/attributes/execution_order.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::UnlockZone {

using Core::Extensions::TimeX;

void UnlockZone::InspectorEvents::Describe(Engine::TypeBuilder<InspectorEvents>& type) {
    type.Name("BriskTools.UnlockZone.UnlockZone.InspectorEvents");
    type.Field("EventZoneUnlocked", &InspectorEvents::EventZoneUnlocked)
        .Field("EventCurrentConditionSuccess", &InspectorEvents::EventCurrentConditionSuccess);
}

void UnlockZone::Describe(Engine::TypeBuilder<UnlockZone>& type) {
    type.Name("BriskTools.UnlockZone.UnlockZone")
        .Base<CollecterZone>()
        .Priority(Core::Attributes::ScriptExecutionOrder::UnlockZone);
    type.Field("_isLocked", &UnlockZone::_isLocked)
        .Field("_account", &UnlockZone::_account)
        .Field("_unlockConditionsData", &UnlockZone::_unlockConditionsData)
        .Field("_paymentCurve", &UnlockZone::_paymentCurve)
        .Field("_paymentCurveDuration", &UnlockZone::_paymentCurveDuration)
        .Field("_stackPercent", &UnlockZone::_stackPercent)
        .Field("_events", &UnlockZone::_events)
        .Field("_rvUnlockBonus", &UnlockZone::_rvUnlockBonus)
        .Field("_canSwitchToRV", &UnlockZone::_canSwitchToRV)
        .Field("_triggerInterstitialOnSuccess", &UnlockZone::_triggerInterstitialOnSuccess);
    type.Method("OnBeforeSwitchToRv", &UnlockZone::OnBeforeSwitchToRv);
}

void UnlockZone::OpenAccount() {
    std::string id = _account ? _account->Id : std::string();
    if (Vault::AccountPtr live = Vault::Vault::Open(id)) {
        _account = live;
    } else {
        Engine::Log::Error("{}) UnlockZone: the vault is not ready; the zone keeps an unsaved account", id);
        if (!_account) _account = std::make_shared<Vault::Account>(id);
    }
}

void UnlockZone::OnCreated() {
    CollecterZone::OnCreated();
    if (Engine::Collider* c = Collider()) c->SetEnabled(c->Enabled() && !_isLocked && _isActive);
    _gainRoutines.clear();
    OpenAccount();
    ZoneUtils::LoadAllZoneData(false);
    ZoneUtils::UpdateZone(this);
}

void UnlockZone::Start() {
    OpenAccount();
    Engine::Log::Info("{}) ZoneUtils.Start | Level = {}", _account->Id, _level);
}

bool UnlockZone::UpdateCollider() {
    Engine::Collider* c = Collider();
    bool on = _isVisible && !_isLocked && _isActive && !_rvRunning;
    if (c) c->SetEnabled(on);
    return c && on;
}

void UnlockZone::SetIsLocked(bool value) {
    _isLocked = value;
    if (!UpdateCollider()) RemoveAllCollecters();
    _events.EventZoneUnlocked.Invoke(!value);
}

void UnlockZone::SetActive(bool value, bool withAnim) {
    _isActive = value;
    UpdateCollider();
    if (!value) RemoveAllCollecters();
    EventActive.Invoke(value, withAnim);
}

void UnlockZone::OnBeforeSwitchToRv() {
    if (Engine::Collider* c = Collider()) c->SetEnabled(false);
    // No exit comes from a switched-off trigger: whoever stood in it has left.
    RemoveAllCollecters();
}

bool UnlockZone::HasRVBonus() const {
    return _rvUnlockBonus.Get() != nullptr;
}

void UnlockZone::SwitchToRVBonus(const Vault::Price* price, float timer) {
    Garage::UnlockZoneRVBonus* offer = _rvUnlockBonus.Get();
    if (offer && offer->GetObject().ActiveSelf()) return;
    // An offer switched on out of sight would never run, nor end.
    if (!offer || !GetObject().ActiveInHierarchy()) {
        // Nothing to stand in: the zone keeps taking payment.
        if (!_rvRunning && !UpdateCollider()) RemoveAllCollecters();
        return;
    }
    _rvRunning = true;
    OnBeforeSwitchToRv();
    offer->GetObject().SetActive(true);
    offer->Ended.AddOnce(this, &UnlockZone::OnRVBonusEnded);
    UnlockRVRequested.Invoke();
    offer->Play(price, timer);
}

void UnlockZone::OnRVBonusEnded(bool rvWatched) {
    if (Garage::UnlockZoneRVBonus* offer = _rvUnlockBonus.Get()) offer->Ended.Remove(this, &UnlockZone::OnRVBonusEnded);
    _rvRunning = false;
    UnlockRVFinished.Invoke();
    if (rvWatched) {
        LevelUp(true);
        RestartInteraction();
    }
    // The trigger follows the zone as it now is: the flow may have hidden
    // or locked it meanwhile, or hidden it for the level just gained.
    if (!UpdateCollider()) RemoveAllCollecters();
}

void UnlockZone::OnCharactePaid(Vault::Currency& currency, int left) {
    EventCharacterPaid.Invoke(currency, left);
}

UnlockZone::Gain* UnlockZone::FindGain(const Engine::Ref<Engine::Component>& c) {
    for (Gain& g : _gainRoutines)
        if (g.collecter == c) return &g;
    return nullptr;
}

const UnlockZone::Gain* UnlockZone::FindGain(const Engine::Ref<Engine::Component>& c) const {
    for (const Gain& g : _gainRoutines)
        if (g.collecter == c) return &g;
    return nullptr;
}

bool UnlockZone::IsPaying(ICollecter& collecter) const {
    return FindGain(RefOf(collecter)) != nullptr;
}

void UnlockZone::OnCollecterStartInteraction(ICollecter& collecter) {
    if (_paymentCurve.Empty()) return;
    Engine::Ref<Engine::Component> ref = RefOf(collecter);
    if (!ref) return;
    // One payment routine per collecter: a new start replaces the old one.
    const uint64_t token = ++_gainTokens;
    if (Gain* old = FindGain(ref)) {
        StopRoutine(old->routine);
        old->routine = {};
        old->token = token;
    } else {
        _gainRoutines.push_back({ref, {}, token});
    }
    Engine::RoutineHandle h = StartRoutine(CurveLerp(ref, token));
    // The routine may have ended, and unregistered, before its handle came back.
    if (Gain* g = FindGain(ref); g && g->token == token) g->routine = h;
}

void UnlockZone::OnCollecterStopInteraction(ICollecter& collecter) {
    Engine::Ref<Engine::Component> ref = RefOf(collecter);
    auto it =
        std::find_if(_gainRoutines.begin(), _gainRoutines.end(), [&](const Gain& g) { return g.collecter == ref; });
    if (it == _gainRoutines.end()) return;
    Engine::RoutineHandle h = it->routine;
    _gainRoutines.erase(it);
    StopRoutine(h);
}

Engine::Routine UnlockZone::CurveLerp(Engine::Ref<Engine::Component> collecter, uint64_t token) {
    const float start = Engine::Time::Now();
    float accumulator = _paymentCurve.Keys().front().value;
    co_await Engine::EndOfFrame();
    while (true) {
        ICollecter* c = AsCollecter(collecter);
        if (!c || !FindGain(collecter)) co_return;
        const float pause = _paymentCurve.Evaluate(TimeX::TimeProgression(start, _paymentCurveDuration));
        if (accumulator >= pause) {
            if (!CollectRessources(*c)) {
                // Ended by itself: unregister, unless a restart has already
                // put a newer routine in its place.
                std::erase_if(_gainRoutines,
                              [&](const Gain& g) { return g.collecter == collecter && g.token == token; });
                co_return;
            }
            accumulator = 0;
        }
        accumulator += Engine::Time::Delta();
        co_await Engine::EndOfFrame();
    }
}

bool UnlockZone::CollectRessources(ICollecter& collecter) {
    auto* conditions = dynamic_cast<UnlockConditionsByPriceData*>(_unlockConditionsData.Get());
    if (!conditions) return false;
    UnlockConditionsByPriceData::UnlockPriceConditionArgs args(&collecter, this, _stackPercent);
    EReturnCondition result = conditions->TryExecute(args);
    if (result == EReturnCondition::Ended) {
        LevelUp(false);
        RestartInteraction();
        return false;
    }
    return result == EReturnCondition::True;
}

void UnlockZone::SetSave(const ZoneSaveData& record) {
    _isSaveLoaded = true;
    // A damaged file may hold a negative level; levels only ever grow from 0.
    _level = std::max(record.Level, 0);
    EventSaveLoaded.Invoke();
}

namespace {
// A level-up that opens a skin screen asks for its interstitial after the choice.
bool OpensSkinScreen(const UnlockZone& zone) {
    if (const auto* worker = dynamic_cast<const Garage::WorkerUnlockZone*>(&zone)) return worker->WithLevelUp();
    if (const auto* revenue = dynamic_cast<const Garage::RevenueUnlockZone*>(&zone)) return revenue->WithLevelUp();
    return false;
}
}  // namespace

void UnlockZone::LevelUp(bool isRvWatched) {
    // Read first: a worker zone's answer depends on the level about to change.
    const bool holdInterstitial = OpensSkinScreen(*this);
    if (_account) _account->Empty();
    ++_level;
    ZoneUtils::SaveZoneData(this);
    // The zone's account is emptied and the payer's spend may still be
    // throttled: writing the vault with the level means a quit now can
    // neither pay the level twice nor lose the payment.
    Vault::Vault::Save();
    const std::string id = _account ? _account->Id : std::string();
    PylonManager::Analytics::CustomEvent(id + "_LvlUp", static_cast<float>(_level));
    if (Garage::GameManager* game = Garage::GameManager::Existing())
        game->SendActionCompleted(PylonManager::Analytics::ActionType::LevelUpUnlockZone, id, isRvWatched ? 1 : 0,
                                  _level);
    _events.EventCurrentConditionSuccess.Invoke(*this);
    if (!holdInterstitial && _triggerInterstitialOnSuccess && !isRvWatched)
        if (PylonManager::Advertisement* ads = PylonManager::Advertisement::Existing()) ads->ShowInterstitial(id, {});
}

}  // namespace BriskTools::UnlockZone
