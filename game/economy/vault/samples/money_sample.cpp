/*
 * Runs a small money loop: one component pays into an account linked to a pile, the other tours
 * its stops and shows the balance of its own vault account. Each gets its account in Start before
 * anything else runs, because the payments and the label use it without a null test. The label
 * follows the account's Changed event, not the tour.
 */
#include "game/economy/vault/samples/money_sample.h"

#include "engine/tween/tween.h"
#include "game/economy/vault/vault.h"

namespace BriskTools::Vault::Samples {

void PileIncome::Describe(Engine::TypeBuilder<PileIncome>& type) {
    type.Name("BriskTools.Vault.Samples.PileIncome").Base<Engine::Component>();
    type.Field("_pile", &PileIncome::_pile)
        .Field("_currency", &PileIncome::_currency)
        .Field("_dropPoint", &PileIncome::_dropPoint)
        .Field("_accountId", &PileIncome::_accountId)
        .Field("_amount", &PileIncome::_amount)
        .Field("_interval", &PileIncome::_interval)
        .Field("_firstPayment", &PileIncome::_firstPayment)
        .Field("_payments", &PileIncome::_payments);
}

void PileIncome::Start() {
    // Like a lane's income account: never opened, so never saved.
    _account = std::make_shared<Account>(_accountId);
    if (VaultStack* pile = _pile.Get()) pile->Link(_account);
    StartRoutine(Pay());
}

Engine::Routine PileIncome::Pay() {
    co_await Engine::Seconds(_firstPayment);
    // At 0 or less the limit never applies; with 3, paid runs through 0, 1 and 2, and the routine
    // ends one interval after the last payment. Currency and drop point are looked up anew for
    // each payment, so a change to either counts from the next one.
    for (int paid = 0; _payments <= 0 || paid < _payments; ++paid) {
        Currency* currency = _currency ? _currency.Get() : Vault::MainCurrency();
        const Engine::Vector3 at = _dropPoint ? _dropPoint->Position() : GetTransform().Position();
        _account->Gain(currency, _amount, at);
        co_await Engine::Seconds(_interval);
    }
}

void CashBox::Describe(Engine::TypeBuilder<CashBox>& type) {
    type.Name("BriskTools.Vault.Samples.CashBox").Base<Engine::Component>();
    type.Field("_id", &CashBox::_id)
        .Field("_stops", &CashBox::_stops)
        .Field("_wait", &CashBox::_wait)
        .Field("_travel", &CashBox::_travel)
        .Field("_label", &CashBox::_label)
        .Field("_body", &CashBox::_body);
}

void CashBox::Start() {
    _account = Vault::Open(_id);
    // Leaving here keeps ShowBalance from running without an account: both its callers depend on
    // the lines below.
    if (!_account) return;
    _account->Changed.Add(this, &CashBox::OnChanged);
    // The event reports only later changes, so the opening balance is shown by hand.
    ShowBalance();
    StartRoutine(Tour());
}

Engine::Vector3 CashBox::Position() {
    return GetTransform().Position() + Engine::Vector3(0, 0.6f, 0);
}

void CashBox::OnCollect(Collectible&) {
    if (Engine::Transform* body = _body.Get()) {
        // A punch cut short would leave the body at an in-between scale. Resetting it to 1 makes
        // each pulse start from the same size when items arrive in quick succession.
        Engine::Tween::KillTweensOf(*body);
        body->SetLocalScale(Engine::Vector3(1));
        Engine::Tween::PunchScale(*body, Engine::Vector3(0.12f), 0.2f, 4);
    }
}

void CashBox::OnChanged(Currency&, float, Engine::Vector3) {
    ShowBalance();
}

void CashBox::ShowBalance() {
    Engine::Text* label = _label.Get();
    Currency* main = Vault::MainCurrency();
    if (!label || !main) return;
    std::string icon;
    if (const Currency::CollectibleInfo* info = main->Info(0); info && info->Icon) icon = info->Icon->Name();
    label->SetText((icon.empty() ? "" : "<sprite name=" + icon + "> ") +
                   Vault::FormatCurrencyAmount(_account->Get(main)));
}

Engine::Routine CashBox::Tour() {
    // Three stops give 0, 1, 2, 0 and so on; the minimum of 1 avoids a remainder by zero when
    // there are none. The wait stands first, so passes that skip the move still pause.
    for (size_t stop = 0;; stop = (stop + 1) % std::max<size_t>(_stops.size(), 1)) {
        co_await Engine::Seconds(_wait);
        if (_stops.empty()) continue;
        Engine::Transform* to = _stops[stop].Get();
        if (!to) continue;
        co_await Engine::Tween::Move(GetTransform(), to->Position(), _travel).SetEase(Engine::Ease::InOutSine).Wait();
    }
}

}  // namespace BriskTools::Vault::Samples
