#include "services/bonuses/rv_bonus.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

namespace {
constexpr float kScaleDuration = 0.15f;  // s, the body growing in or shrinking away
constexpr float kInteractCooldown = 1;   // s of real time after an offer closes
using Menus::RVBonusMenu;

/// The offer screen is up, or on its way up, for whichever offer opened it.
bool OfferScreenUp() {
    const RVBonusMenu* menu = RVBonusMenu::Existing();
    return menu && menu->IsShownOrAlmost();
}

/// The player's own collider, empty-handed: the only one that takes an offer.
PlayerController* EmptyHandedPlayer(const Engine::Collider& other) {
    auto* player = other.GetObject().GetComponent<PlayerController>();
    if (!player) return nullptr;
    if (player->CurrentState() != static_cast<CharacterStates::BaseState*>(player->NoToolState())) return nullptr;
    return player;
}

/// An offer opens only over a free screen: one shown over another would
/// never get its hide callback, and one video would pay both.
bool CanOpenOffer() {
    return RVBonusMenu::Instance() && !OfferScreenUp();
}
}  // namespace

void RVBonus::Describe(Engine::TypeBuilder<RVBonus>& type) {
    Engine::DescribeEnum<BonusType>({{"Speed", BonusType::Speed},
                                     {"Money", BonusType::Money},
                                     {"Magnet", BonusType::Magnet},
                                     {"Worker", BonusType::Worker}});
    type.Name("Garage.RVBonus").Base<Engine::Component>();
    type.Field("_root", &RVBonus::_root)
        .Field("_triggerEvent", &RVBonus::_triggerEvent)
        .Field("_displayFX", &RVBonus::_displayFX)
        .Field("_menuTitle", &RVBonus::_menuTitle)
        .Field("_menuColor", &RVBonus::_menuColor)
        .Field("_rvPlacementName", &RVBonus::_rvPlacementName)
        .Field("_objectsToDeactivateOnHide", &RVBonus::_objectsToDeactivateOnHide)
        .Field("Despawned", &RVBonus::Despawned)
        .Field("BonusTriggered", &RVBonus::BonusTriggered);
}

bool RVBonus::IsActive() const {
    return _triggerEvent && _triggerEvent->GetObject().ActiveSelf();
}

void RVBonus::OnCreated() {}

void RVBonus::OnDestroyed() {
    if (TriggerEvent* trigger = _triggerEvent.Get()) {
        trigger->OnEnterEvent.Remove(this, &RVBonus::OnEnter);
        trigger->OnStayEvent.Remove(this, &RVBonus::OnStay);
        trigger->OnExitEvent.Remove(this, &RVBonus::OnExit);
    }
}

void RVBonus::OnDisabled() {
    if (_root) Engine::Tween::KillTweensOf(_root->GetTransform());
    // Quitting tears the screens down too: none can play its hide any more.
    if (!_offerOpen || Engine::Runtime::Current().IsQuitting()) return;
    // Removed with its world while its offer is up: the offer goes with it.
    _offerOpen = false;
    if (RVBonusMenu* menu = RVBonusMenu::Existing(); menu && !menu->IsHiddenOrAlmost()) menu->Hide();
}

void RVBonus::Initialize(bool stopOnRV) {
    TriggerEvent* trigger = _triggerEvent.Get();
    if (!trigger) {
        Engine::Log::Warning("{0}.Initialize: no trigger", GetObject().Name());
        return;
    }
    trigger->OnEnterEvent.Remove(this, &RVBonus::OnEnter);
    trigger->OnStayEvent.Remove(this, &RVBonus::OnStay);
    trigger->OnExitEvent.Remove(this, &RVBonus::OnExit);
    if (stopOnRV) {
        trigger->OnStayEvent.Add(this, &RVBonus::OnStay);
        trigger->OnExitEvent.Add(this, &RVBonus::OnExit);
    } else {
        trigger->OnEnterEvent.Add(this, &RVBonus::OnEnter);
    }
}

// Trigger modes.

void RVBonus::OnEnter(Engine::Collider& other, TriggerEvent&) {
    if (!IsActive() || !_canInteract) return;
    PlayerController* player = EmptyHandedPlayer(other);
    if (!player || !CanOpenOffer()) return;
    _playerController = player;
    OnPlayerTriggerEnter();
}

void RVBonus::OnStay(Engine::Collider& other, TriggerEvent&) {
    if (_triggered || _playerController || !IsActive()) return;
    PlayerController* player = EmptyHandedPlayer(other);
    // Only once he stands still: his finger is off the stick.
    if (!player || player->InputDown() || !CanOpenOffer()) return;
    _triggered = true;
    _playerController = player;
    OnPlayerTriggerEnter();
}

void RVBonus::OnExit(Engine::Collider& other, TriggerEvent&) {
    // Never the player this pickup holds: he would stay locked with no one to free him.
    if (_holdsPlayer || !other.GetObject().GetComponent<PlayerController>()) return;
    _playerController = {};
    _triggered = false;
}

// Showing and hiding.

void RVBonus::Display(float duration) {
    if (_root) Engine::Tween::KillTweensOf(_root->GetTransform());
    GetObject().SetActive(true);
    _canInteract = true;
    _triggered = false;
    if (_triggerEvent) _triggerEvent->GetObject().SetActive(true);
    if (_displayFX) _displayFX->Play();
    if (_root) Engine::Tween::Scale(_root->GetTransform(), 1, kScaleDuration);
    StopRoutine(_despawnRoutine);
    _despawnRoutine = StartRoutine(DespawnCount(duration));
    for (auto& object : _objectsToDeactivateOnHide)
        if (object) object->SetActive(false);
}

Engine::Routine RVBonus::DespawnCount(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        // The lifetime stands still while any offer is up.
        if (!OfferScreenUp()) elapsed += Engine::Time::Delta();
    }
    Hide(true);
}

void RVBonus::Hide(bool) {
    if (_triggerEvent) _triggerEvent->GetObject().SetActive(false);
    StopRoutine(_despawnRoutine);
    Despawned.Invoke(*this);
    _triggered = false;
    ReleasePlayer();
    _playerController = {};
    if (_root) {
        Engine::Transform& body = _root->GetTransform();
        Engine::Tween::KillTweensOf(body);
        Engine::Tween::Scale(body, 0, kScaleDuration).OnComplete(this, [this] { GetObject().SetActive(false); });
    } else {
        GetObject().SetActive(false);
    }
    for (auto& object : _objectsToDeactivateOnHide)
        if (object) object->SetActive(false);
}

// The offer.

void RVBonus::ReleasePlayer() {
    // Only a lock of this pickup's own: another screen may hold him now.
    if (!_holdsPlayer) return;
    _holdsPlayer = false;
    if (PlayerController* player = _playerController.Get()) player->SetLock(false);
}

void RVBonus::OnPlayerTriggerEnter() {
    if (PlayerController* player = _playerController.Get()) {
        player->SetLock(true);
        _holdsPlayer = true;
    }
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    _offerOpen = true;
    menu->SetPlacementName(_rvPlacementName);
    menu->SetColor(_menuColor);
    if (AdsController* ads = AdsController::Existing()) ads->DisplayVisualForMenu(this, 0);
    menu->SetTitle(_menuTitle);
}

void RVBonus::OnMenuHide() {
    _offerOpen = false;
    if (AdsController* ads = AdsController::Existing()) ads->OnRVBonusHide();
    ReleasePlayer();
    // Else the enter trigger would open the offer again under his feet.
    _canInteract = false;
    Engine::Tween::DelayedCall(this, kInteractCooldown, [this] { _canInteract = true; });
}

void RVBonus::OnRVSuccess(RVBonusMenu& menu) {
    menu.Hide();
    BonusTriggered.Invoke(_bonusType);
    Hide(false);
}

}  // namespace Garage
