/*
 * Fits the base pickup's offer sequence to the magnet: entering opens the menu with the magnet's
 * duration, a watched video starts the magnet, and hiding the menu ends the subscription.
 */
#include "services/bonuses/magnet_rv_bonus.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/player/player_controller.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

using Menus::RVBonusMenu;

void MagnetRVBonus::Describe(Engine::TypeBuilder<MagnetRVBonus>& type) {
    type.Name("Garage.MagnetRVBonus").Base<RVBonus>();
}

bool MagnetRVBonus::IsAvailable() const {
    const auto* gauge = Menus::MagnetBonusTimerMenu::Existing();
    return !gauge || gauge->RemainingTime() <= 0;
}

void MagnetRVBonus::OnPlayerTriggerEnter() {
    RVBonus::OnPlayerTriggerEnter();
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.Add(this, &MagnetRVBonus::OnRVSuccess);
    menu->SetTimer(_playerController ? _playerController->_magnetBonusDuration : -1);
    menu->Show(BriskTools::Menus::Action::Bind(this, &MagnetRVBonus::OnMenuHide));
}

void MagnetRVBonus::OnMenuHide() {
    // The menu is shared between pickups: a listener left on it would grant a magnet for another
    // pickup's video.
    if (RVBonusMenu* menu = RVBonusMenu::Existing())
        menu->RewardedVideoSuccessEvent.Remove(this, &MagnetRVBonus::OnRVSuccess);
    RVBonus::OnMenuHide();
}

void MagnetRVBonus::OnRVSuccess(RVBonusMenu& menu) {
    // The reward comes before the base call, which ends in Hide and clears _playerController.
    if (PlayerController* player = _playerController.Get()) player->BonusMagnet();
    RVBonus::OnRVSuccess(menu);
}

}  // namespace Garage
