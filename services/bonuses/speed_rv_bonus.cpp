/*
 * Offers a timed speed boost through the base pickup's sequence. The classes for the single kinds
 * add only their registration here; availability, menu and reward are shared, and _speedType alone
 * tells the player which boost to start.
 */
#include "services/bonuses/speed_rv_bonus.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/player/player_controller.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

using Menus::RVBonusMenu;

void SpeedRVBonus::Describe(Engine::TypeBuilder<SpeedRVBonus>& type) {
    Engine::DescribeEnum<ESpeedType>({{"Shoes", ESpeedType::Shoes},
                                      {"Car", ESpeedType::Car},
                                      {"Horse", ESpeedType::Horse},
                                      {"Jetpack", ESpeedType::Jetpack},
                                      {"Plane", ESpeedType::Plane}});
    type.Name("Garage.SpeedRVBonus").Base<RVBonus>();
    type.Field("_speedType", &SpeedRVBonus::_speedType);
}

// The fixed kinds register SpeedRVBonus as their base, passing over the FixedSpeedRVBonus template
// between them, which has no description of its own.
void SpeedRVShoes::Describe(Engine::TypeBuilder<SpeedRVShoes>& type) {
    type.Name("Garage.SpeedRVShoes").Base<SpeedRVBonus>();
}
void SpeedRVCar::Describe(Engine::TypeBuilder<SpeedRVCar>& type) {
    type.Name("Garage.SpeedRVCar").Base<SpeedRVBonus>();
}
void SpeedRVHorse::Describe(Engine::TypeBuilder<SpeedRVHorse>& type) {
    type.Name("Garage.SpeedRVHorse").Base<SpeedRVBonus>();
}
void SpeedRVJetpack::Describe(Engine::TypeBuilder<SpeedRVJetpack>& type) {
    type.Name("Garage.SpeedRVJetpack").Base<SpeedRVBonus>();
}
void SpeedRVPlane::Describe(Engine::TypeBuilder<SpeedRVPlane>& type) {
    type.Name("Garage.SpeedRVPlane").Base<SpeedRVBonus>();
}

bool SpeedRVBonus::IsAvailable() const {
    // No gauge counts as no boost running, as does one whose time has reached zero.
    const auto* gauge = Menus::SpeedBonusTimerMenu::Existing();
    return !gauge || gauge->RemainingTime() <= 0;
}

void SpeedRVBonus::OnPlayerTriggerEnter() {
    RVBonus::OnPlayerTriggerEnter();
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.Add(this, &SpeedRVBonus::OnRVSuccess);
    // The base call has already stored the menu's common settings; the timer and the listener must
    // be in place before Show.
    menu->SetTimer(_playerController ? _playerController->SpeedBonusDuration() : -1);
    menu->Show(BriskTools::Menus::Action::Bind(this, &SpeedRVBonus::OnMenuHide));
}

void SpeedRVBonus::OnMenuHide() {
    // Undoes the Add made on entering, so each opening of the offer leaves one listener at most.
    if (RVBonusMenu* menu = RVBonusMenu::Existing())
        menu->RewardedVideoSuccessEvent.Remove(this, &SpeedRVBonus::OnRVSuccess);
    RVBonus::OnMenuHide();
}

void SpeedRVBonus::OnRVSuccess(RVBonusMenu& menu) {
    // The kind travels as its number, Car as 1 and Plane as 4, so reordering the enum would change
    // the boost given. It must run before the base call empties _playerController.
    if (PlayerController* player = _playerController.Get()) player->BonusSpeed(static_cast<int>(_speedType));
    RVBonus::OnRVSuccess(menu);
}

}  // namespace Garage
