/*
 * Runs the base offer sequence for a sum of money: the menu shows the amount, and a watched video
 * pays it into the player's account.
 */
#include "services/bonuses/money_rv_bonus.h"

#include <fmt/format.h>

#include "engine/reflection/type_builder.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/account.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

using Menus::RVBonusMenu;

void MoneyRVBonus::Describe(Engine::TypeBuilder<MoneyRVBonus>& type) {
    type.Name("Garage.MoneyRVBonus").Base<RVBonus>();
    type.Field("_amount", &MoneyRVBonus::_amount)
        .Field("_currencyType", &MoneyRVBonus::_currencyType)
        .Field("_level", &MoneyRVBonus::_level)
        .Method("SetReward", &MoneyRVBonus::SetReward);
}

void MoneyRVBonus::OnPlayerTriggerEnter() {
    RVBonus::OnPlayerTriggerEnter();
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.Add(this, &MoneyRVBonus::OnRVSuccess);
    menu->SetTimer(-1);
    // Must follow the base call, which sets the plain title. An amount of 250 with the title "
    // coins" reads "250 coins".
    menu->SetTitle(fmt::format("{0}{1}", _amount, _menuTitle));
    menu->Show(BriskTools::Menus::Action::Bind(this, &MoneyRVBonus::OnMenuHide));
}

void MoneyRVBonus::OnMenuHide() {
    if (RVBonusMenu* menu = RVBonusMenu::Existing())
        menu->RewardedVideoSuccessEvent.Remove(this, &MoneyRVBonus::OnRVSuccess);
    RVBonus::OnMenuHide();
}

void MoneyRVBonus::OnRVSuccess(RVBonusMenu& menu) {
    // Without a player or an account nothing is paid, yet the base call still closes the offer and
    // hides the pickup. The float holds whole amounts exactly up to 16,777,216.
    if (PlayerController* player = _playerController.Get())
        if (BriskTools::Vault::AccountPtr account = player->Account())
            account->Gain(_currencyType.Get(), static_cast<float>(_amount), player->Position());
    RVBonus::OnRVSuccess(menu);
}

}  // namespace Garage
