/*
 * On creation, opens the account named by _accountId, raises a balance that is below _startMoney
 * and makes the account the player's current one.
 */
#include "game/economy/zones/samples/skins_sample.h"

#include "engine/reflection/type_builder.h"
#include "game/economy/vault/vault.h"

namespace Garage::Samples {

void SkinsSample::Describe(Engine::TypeBuilder<SkinsSample>& type) {
    type.Name("Garage.Samples.SkinsSample").Base<Engine::Component>();
    type.Field("_player", &SkinsSample::_player)
        .Field("_accountId", &SkinsSample::_accountId)
        .Field("_startMoney", &SkinsSample::_startMoney);
}

void SkinsSample::OnCreated() {
    // Created after the vault (which runs first), before any zone takes a payment.
    BriskTools::Vault::AccountPtr account = BriskTools::Vault::Vault::Open(_accountId);
    // Without an account the player keeps whatever account he had.
    if (!account) return;
    // With the default of 500, a balance of 800 is left alone.
    if (account->Get(0) < _startMoney) account->Store(0, _startMoney);
    if (PlayerController* player = _player.Get()) player->CurrentAccount = account;
}

}  // namespace Garage::Samples
