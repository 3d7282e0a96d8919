/*
 * Works out what something costs at a level, prints that cost and takes it from an account.
 * Testing, printing and paying all read the amount through the virtual Get, so the kinds of price
 * below override only that. The account's half tests first and spends second: the Try methods join
 * the two steps, while the Spend methods make no test of their own.
 */
#include "game/economy/vault/price.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/maths/color_text.h"
#include "engine/render/texture.h"
#include "game/economy/stats/incremental_stat.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/vault.h"

namespace BriskTools::Vault {

namespace {
constexpr Engine::Color kAffordable{1, 1, 1, 1};
constexpr Engine::Color kTooDear{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void Price::Describe(Engine::TypeBuilder<Price>& type) {
    type.Name("BriskTools.Vault.Vault.Price");
    type.Field("currency", &Price::currency);
}

float Price::Get(int) const {
    return 0;
}

bool Price::Can(const Account& account, int level) const {
    return account.Enough(currency.Get(), Get(level));
}

std::string Price::AmountAndSymbol(int level, const char* withIcon, const char* withName) const {
    const std::string amount = Engine::Text::Of(Get(level));
    int index = -1;
    // Only the result of the lookup counts; the index itself is not used further. Look 0 gives the
    // icon name, and a missing look or icon leaves that name empty.
    if (Vault::TryGetCurrencyIndex(currency.Get(), index)) {
        const Currency::CollectibleInfo* info = currency->Info(0);
        const std::string icon = info && info->Icon ? info->Icon->Name() : std::string();
        // The pattern arrives as a parameter, so fmt can check it only at run time and throws if
        // it is malformed. {0} is the amount, {1} the name.
        return fmt::format(fmt::runtime(withIcon), amount, icon);
    }
    return fmt::format(fmt::runtime(withName), amount, currency ? currency->Name() : std::string());
}

std::string Price::Print(int level) const {
    return AmountAndSymbol(level, "{0}<sprite name={1}>", "{0}{1}");
}

std::string Price::Print(const Account& account, int level) const {
    const Engine::Color colour = Can(account, level) ? kAffordable : kTooDear;
    return "<color=#" + Engine::Colors::ToHexRGBA(colour) + ">" + Print(level);
}

void SimplePrice::Describe(Engine::TypeBuilder<SimplePrice>& type) {
    type.Name("BriskTools.Vault.Vault.SimplePrice");
    // No base is named here, so the inherited currency has to be listed again beside the amount.
    type.Field("currency", &SimplePrice::currency).Field("amount", &SimplePrice::amount);
}

float SimplePrice::Get(int) const {
    return amount;
}

void CurvePrice::Describe(Engine::TypeBuilder<CurvePrice>& type) {
    type.Name("BriskTools.Vault.Vault.CurvePrice");
    type.Field("currency", &CurvePrice::currency).Field("amount", &CurvePrice::amount);
}

float CurvePrice::Get(int level) const {
    return amount.Evaluate(static_cast<float>(level));
}

void FormulaPrice::Describe(Engine::TypeBuilder<FormulaPrice>& type) {
    type.Name("BriskTools.Vault.Vault.FormulaPrice");
    type.Field("currency", &FormulaPrice::currency).Field("amount", &FormulaPrice::amount);
}

float FormulaPrice::Get(int level) const {
    return amount ? amount->GetCostAtLevel(level) : 0;
}

void LeveledPrice::Describe(Engine::TypeBuilder<LeveledPrice>& type) {
    type.Name("BriskTools.Vault.Vault.LeveledPrice");
    type.Field("currency", &LeveledPrice::currency).Field("amounts", &LeveledPrice::amounts);
}

float LeveledPrice::Get(int level) const {
    // Must come before the clamp: with no amounts its upper limit would be -1, below the lower
    // limit 0, which std::clamp does not allow.
    if (amounts.empty()) {
        Engine::Log::Error("A leveled price has no amounts");
        return 0;
    }
    // With three amounts, level 7 reads index 2 and level -1 reads index 0.
    return amounts[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(amounts.size()) - 1))];
}

// ---- paying ----------------------------------------------------------------

bool Account::CanBuyPrice(const Price* price, int level) const {
    return price && price->Can(*this, level);
}

bool Account::CanBuyPrices(const std::vector<const Price*>& prices, int level) const {
    // An empty list counts as not payable; without this test the loop would let it through and
    // TryBuyPrices would report a purchase.
    if (prices.empty()) return false;
    for (const Price* p : prices)
        if (!CanBuyPrice(p, level)) return false;
    return true;
}

bool Account::TryBuyPrice(const Price* price, int level) {
    if (!CanBuyPrice(price, level)) return false;
    SpendPrice(*price, level);
    return true;
}

void Account::SpendPrice(const Price& price, int level) {
    Spend(price.currency.Get(), price.Get(level), Engine::Vector3(0));
}

bool Account::TryBuyPrices(const std::vector<const Price*>& prices, int level) {
    // Every price is tested before the first is spent, so a refusal, for a null entry too, leaves
    // the account as it was.
    if (!CanBuyPrices(prices, level)) return false;
    SpendPrices(prices, level);
    return true;
}

void Account::SpendPrices(const std::vector<const Price*>& prices, int level) {
    for (const Price* p : prices)
        if (p) SpendPrice(*p, level);
}

}  // namespace BriskTools::Vault
