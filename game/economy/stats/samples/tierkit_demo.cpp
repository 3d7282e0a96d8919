/*
 * Runs a small money loop around the upgrade buttons. SetMoney writes the stored balance and
 * raises OnMoneyUpdated, whose listeners hand the amount to the buttons and start the counter's
 * count. A purchase returns through a button's OnUpgrade into SpendMoney and so to SetMoney, which
 * means the buttons are refreshed while Upgrade is still running.
 */
#include "game/economy/stats/samples/tierkit_demo.h"

#include <cmath>
#include <string>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/storage/preferences.h"

namespace BriskTools::Tierkit {

void TierkitDemo::Describe(Engine::TypeBuilder<TierkitDemo>& type) {
    type.Name("BriskTools.Tierkit.TierkitDemo").Base<Engine::Component>();
    type.Field("moneyCounterText", &TierkitDemo::moneyCounterText)
        .Field("buttons", &TierkitDemo::buttons)
        .Field("OnMoneyUpdated", &TierkitDemo::OnMoneyUpdated);
    type.Method("SpendMoney", &TierkitDemo::SpendMoney, {}, {{"spentMoney"}})
        .Method("ResetMoney", &TierkitDemo::ResetMoney, {"Vesper.Command"});
}

int TierkitDemo::Money() const {
    return Engine::Preferences::Get().GetInt(MoneyKey, StartMoney);
}

void TierkitDemo::SetMoney(int value) {
    Engine::Preferences::Get().SetInt(MoneyKey, value);
    OnMoneyUpdated.Invoke(value);
}

void TierkitDemo::OnCreated() {
    OnMoneyUpdated.Add(this, &TierkitDemo::RefreshButtons);
    OnMoneyUpdated.Add(this, &TierkitDemo::TweenMoneyCounter);
    for (const auto& b : buttons)
        if (b) b->OnUpgrade.Add(this, &TierkitDemo::SpendMoney);
    // Seeding tmpMoney makes the first count run from the balance to itself instead of up from 0.
    // The event comes after the subscriptions so that both listeners get the opening amount.
    tmpMoney = Money();
    OnMoneyUpdated.Invoke(Money());
}

void TierkitDemo::OnDestroyed() {
    for (const auto& b : buttons)
        if (b) b->OnUpgrade.Remove(this, &TierkitDemo::SpendMoney);
}

void TierkitDemo::RefreshButtons(int money) {
    for (const auto& b : buttons)
        if (b) b->Refresh(static_cast<float>(money));
}

void TierkitDemo::SpendMoney(float spentMoney) {
    // The fraction is dropped: a price of 12.9 takes 12, so 1000 becomes 988.
    SetMoney(Money() - static_cast<int>(Engine::Maths::SaturateToInt64(std::trunc(spentMoney))));
}

void TierkitDemo::ResetMoney() {
    SetMoney(StartMoney);
}

void TierkitDemo::TweenMoneyCounter(int money) {
    // A count cut short goes on from the number on screen: stopped at 950 on the way to 900, the
    // next one starts at 950.
    counterTween.Kill();
    counterTween = Engine::Tween::Value(this, static_cast<float>(tmpMoney), static_cast<float>(money), CounterDuration,
                                        &TierkitDemo::ShowCounter);
}

void TierkitDemo::ShowCounter(float value) {
    tmpMoney = static_cast<int>(std::trunc(value));
    if (Engine::Text* text = moneyCounterText.Get()) text->SetText(std::to_string(tmpMoney));
}

}  // namespace BriskTools::Tierkit
