/*
 * Opens an account, links it to the counter screen and pays into it on a timer; Pay and Reward
 * make the same kind of payment on request.
 */
#include "ui/screens/currency/currency_sample.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/economy/vault/vault.h"
#include "ui/screens/currency/vault_currencies_menu.h"

namespace Menus {

using BriskTools::Vault::Vault;

void CurrencySample::Describe(Engine::TypeBuilder<CurrencySample>& type) {
    type.Name("Menus.CurrencySample").Base<Engine::Component>();
    type.Field("_accountId", &CurrencySample::_accountId)
        .Field("_currency", &CurrencySample::_currency)
        .Field("_source", &CurrencySample::_source)
        .Field("_amount", &CurrencySample::_amount)
        .Field("_reward", &CurrencySample::_reward)
        .Field("_firstPayment", &CurrencySample::_firstPayment)
        .Field("_interval", &CurrencySample::_interval)
        .Method("Pay", &CurrencySample::Pay)
        .Method("Reward", &CurrencySample::Reward);
}

// The counter is linked before the payments start, so it hears the first one. Without an account
// nothing is linked or paid.
void CurrencySample::Start() {
    _account = Vault::Open(_accountId);
    if (!_account) return;
    if (VaultCurrenciesMenu* counter = VaultCurrenciesMenu::Instance()) counter->Link(_account);
    StartRoutine(Paying());
}

void CurrencySample::Pay() {
    if (_account) _account->Gain(_currency.Get(), _amount, _source ? _source->Position() : Engine::Vector3{});
}

void CurrencySample::Reward() {
    if (_account) _account->Gain(_currency.Get(), _reward, _source ? _source->Position() : Engine::Vector3{});
}

// Has no end of its own. With the default settings it pays 0.6, 3.6 and 6.6 seconds after the
// start, and so on.
Engine::Routine CurrencySample::Paying() {
    co_await Engine::Seconds(_firstPayment);
    for (;;) {
        Pay();
        co_await Engine::Seconds(_interval);
    }
}

}  // namespace Menus
