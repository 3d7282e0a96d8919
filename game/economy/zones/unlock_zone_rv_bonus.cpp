#include "game/economy/zones/unlock_zone_rv_bonus.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/world/world_level.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

using Menus::RVBonusMenu;

namespace {
constexpr float kAffordabilityPeriod = 1;  // s between two looks at the player's account

/// The offer screen is hidden or on its way out.
bool OfferScreenDown() {
    const RVBonusMenu* menu = RVBonusMenu::Existing();
    return !menu || menu->IsHiddenOrAlmost();
}
}  // namespace

void UnlockZoneRVBonus::Describe(Engine::TypeBuilder<UnlockZoneRVBonus>& type) {
    type.Name("Garage.UnlockZoneRVBonus").Base<RVBonus>();
    type.Field("_disc", &UnlockZoneRVBonus::_disc)
        .Field("_fadeAnimDuration", &UnlockZoneRVBonus::_fadeAnimDuration)
        .Field("_fadeEndValue", &UnlockZoneRVBonus::_fadeEndValue)
        .Field("_timeBeforeCountDown", &UnlockZoneRVBonus::_timeBeforeCountDown)
        .Field("_icon", &UnlockZoneRVBonus::_icon);
}

void UnlockZoneRVBonus::OnEnabled() {
    GetTransform().SetLocalScale(Engine::Vector3(1));
    Engine::Disc* disc = _disc.Get();
    if (!disc) return;
    OnFade(0);
    _fade.Kill();
    _fade = Engine::Tween::Value(this, 0.0f, _fadeEndValue, _fadeAnimDuration, &UnlockZoneRVBonus::OnFade);
}

void UnlockZoneRVBonus::OnDisabled() {
    RVBonus::OnDisabled();
    _fade.Kill();
}

void UnlockZoneRVBonus::OnFade(float alpha) {
    if (Engine::Disc* disc = _disc.Get()) {
        Engine::Color c = disc->GetColor();
        c.a = alpha;
        disc->SetColor(c);
    }
}

void UnlockZoneRVBonus::SetDiscAngle(float radians) {
    if (Engine::Disc* disc = _disc.Get()) disc->SetEndAngle(radians);
}

bool UnlockZoneRVBonus::IsPlaying() const {
    return _playing;
}

void UnlockZoneRVBonus::Play(const BriskTools::Vault::Price* price, float timer) {
    // The last offer's end left the pickup spent: its trigger off, its body
    // shrinking away and about to switch the object off, the player
    // forgotten. Each offer starts from a fresh pickup.
    if (Engine::SceneObject* root = _root.Get()) {
        Engine::Tween::KillTweensOf(root->GetTransform());
        root->GetTransform().SetLocalScale(Engine::Vector3(1));
    }
    if (TriggerEvent* trigger = _triggerEvent.Get()) trigger->GetObject().SetActive(true);
    _canInteract = true;
    _triggered = false;
    _playerController = {};

    SetDiscAngle(2 * Engine::Maths::Pi);
    Initialize(true);
    StopRoutine(_countDownRoutine);
    StopRoutine(_affordabilityRoutine);
    _playing = true;
    _countDownRoutine = StartRoutine(CountDown(timer));
    // May end the offer at once, when the player can pay already.
    if (_playing) _affordabilityRoutine = StartRoutine(CheckAffordability(price));
}

void UnlockZoneRVBonus::Hide(bool rvWatched) {
    const bool wasPlaying = _playing;
    _playing = false;
    StopRoutine(_countDownRoutine);
    StopRoutine(_affordabilityRoutine);
    // Once per offer: a second end would level the zone up again.
    if (wasPlaying) Ended.Invoke(rvWatched);
    GetObject().SetActive(false);
}

Engine::Routine UnlockZoneRVBonus::CountDown(float timer) {
    co_await Engine::Seconds(_timeBeforeCountDown);
    float elapsed = 0;
    while (elapsed < timer) {
        // The countdown stands still while the offer screen is up.
        if (OfferScreenDown()) {
            elapsed += Engine::Time::Delta();
            const float degrees = std::clamp(360 * (1 - elapsed / timer), 0.0f, 360.0f);
            SetDiscAngle(degrees * Engine::Maths::Deg2Rad);
        }
        co_await Engine::NextFrame();
    }
    Hide(false);
}

Engine::Routine UnlockZoneRVBonus::CheckAffordability(const BriskTools::Vault::Price* price) {
    while (true) {
        // Not while the offer screen is up: the video being watched must pay.
        if (price && OfferScreenDown()) {
            WorldLevel* world = WorldLevel::Instance();
            BriskTools::Vault::AccountPtr account = world ? world->PlayerAccount() : nullptr;
            if (account && price->Can(*account, 0)) {
                Hide(false);
                co_return;
            }
        }
        co_await Engine::Seconds(kAffordabilityPeriod);
    }
}

void UnlockZoneRVBonus::OnPlayerTriggerEnter() {
    RVBonus::OnPlayerTriggerEnter();
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.AddOnce(this, &UnlockZoneRVBonus::OnRVSuccess);
    menu->SetPlacementName(_rvPlacementName);
    menu->SetColor(_menuColor);
    if (Engine::Image* icon = _icon.Get()) menu->DisplayIcon(icon->GetSprite());
    menu->SetTitle(_menuTitle);
    menu->SetTimer(-1);
    menu->Show(BriskTools::Menus::Action::Bind(this, &UnlockZoneRVBonus::OnMenuHide));
}

void UnlockZoneRVBonus::OnMenuHide() {
    if (RVBonusMenu* menu = RVBonusMenu::Existing())
        menu->RewardedVideoSuccessEvent.Remove(this, &UnlockZoneRVBonus::OnRVSuccess);
    RVBonus::OnMenuHide();
}

void UnlockZoneRVBonus::OnRVSuccess(RVBonusMenu& menu) {
    // The zone levels up in its Ended handler.
    Hide(true);
    RVBonus::OnRVSuccess(menu);
}

}  // namespace Garage
