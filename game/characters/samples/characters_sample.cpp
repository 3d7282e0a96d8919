/*
 * Opens a vault account under the set id, hands it to the player and redraws the balance text on
 * each change until the component is destroyed.
 */
#include "game/characters/samples/characters_sample.h"

#include <fmt/format.h>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "game/economy/vault/vault.h"

namespace Garage::Samples {

void CharactersSample::Describe(Engine::TypeBuilder<CharactersSample>& type) {
    type.Name("Garage.Samples.CharactersSample").Base<Engine::Component>();
    type.Field("_player", &CharactersSample::_player)
        .Field("_accountId", &CharactersSample::_accountId)
        .Field("_balance", &CharactersSample::_balance);
}

void CharactersSample::OnCreated() {
    // Created after the vault (which runs first), before any money can reach him.
    _account = BriskTools::Vault::Vault::Open(_accountId);
    // ShowBalance relies on having an account, and it is reached only past this test.
    if (!_account) return;
    if (PlayerController* player = _player.Get()) player->CurrentAccount = _account;
    _account->Changed.Add(this, [this](auto&&...) { ShowBalance(); });
    ShowBalance();
}

void CharactersSample::OnDestroyed() {
    // The handler holds a bare this, so it must be removed before the component goes.
    if (_account) _account->Changed.RemoveAll(this);
}

void CharactersSample::ShowBalance() {
    // A balance of 12.4 shows as 12 in front of the sprite tag.
    if (Engine::Text* text = _balance.Get())
        text->SetText(fmt::format("{}<sprite name=Banknote>", Engine::Maths::RoundToInt(_account->Get(0))));
}

}  // namespace Garage::Samples
