/*
 * Holds balances in a list whose positions match the vault's currency table. Gain and Spend turn a
 * currency into its index, reject amounts or results that are not finite, and pass the new balance
 * to Store, which writes the list, raises Stored and saves now or later; Changed follows once the
 * balance is in place. The codec at the end turns a whole account into JSON and back.
 */
#include "game/economy/vault/account.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/economy/vault/vault.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::Vault {

namespace {
bool Finite(float amount, std::string_view what, const std::string& id) {
    if (std::isfinite(amount)) return true;
    Engine::Log::Error("{0} of {1} refused on account {2}: not a finite amount", what, amount, id);
    return false;
}
}  // namespace

void Account::Describe(Engine::TypeBuilder<Account>& type) {
    type.Name("BriskTools.Vault.Vault.Account");
    // The codec below goes by these names, so changing one would cut the link to records already
    // saved. The event block and the last save time are not listed and stay out of the data.
    type.Field("<Id>k__BackingField", &Account::Id)
        .Field("<Currencies>k__BackingField", &Account::Currencies)
        .Field("<SaveDelay>k__BackingField", &Account::SaveDelay);
}

float Account::Get(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Currencies.size()) return 0;
    return Currencies[static_cast<size_t>(index)];
}

float Account::Get(const Currency* currency) const {
    int index = -1;
    return Vault::TryGetCurrencyIndex(currency, index) ? Get(index) : 0;
}

bool Account::Enough(const Currency* currency, float amount) const {
    int index = -1;
    // An unknown currency is never enough, not even for an amount of 0.
    return Vault::TryGetCurrencyIndex(currency, index) && amount <= Get(index);
}

void Account::Store(int index, float amount) {
    if (index < 0) {
        Engine::Log::Error("Store at currency index {0} refused on account {1}", index, Id);
        return;
    }
    if (!Finite(amount, "Store", Id)) return;
    // Storing at index 3 in a list of one entry makes it four long, with 0 at 1 and 2.
    if (static_cast<size_t>(index) >= Currencies.size()) Currencies.resize(static_cast<size_t>(index) + 1, 0.0f);
    Currencies[static_cast<size_t>(index)] = amount;
    if (!_blockEvents) Stored.Invoke(index, amount);
    if (Core::Extensions::TimeX::IsTimeUp(_lastSaveTime, SaveDelay)) {
        _lastSaveTime = Engine::Time::Now();
        Vault::Save();
    } else {
        Vault::SaveLater(*this);
    }
}

void Account::Gain(const Currency* currency, float amount, const Engine::Vector3& position) {
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(currency, index)) return;
    if (!Finite(amount, "Gain", Id)) return;
    const float balance = Get(index) + amount;
    // Two finite floats can still add up to infinity, such as 3e38 + 3e38, so the sum is tested
    // before it is stored.
    if (!Finite(balance, "Gain", Id)) return;
    Store(index, balance);
    if (!_blockEvents) Changed.Invoke(*Vault::Currencies()[static_cast<size_t>(index)], amount, position);
}

void Account::Spend(const Currency* currency, float amount, const Engine::Vector3& position) {
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(currency, index)) return;
    if (!Finite(amount, "Spend", Id)) return;
    const float left = Get(index) - amount;
    if (!Finite(left, "Spend", Id)) return;
    Store(index, std::max(left, 0.0f));
    if (!_blockEvents) Changed.Invoke(*Vault::Currencies()[static_cast<size_t>(index)], -amount, position);
}

void Account::Empty() {
    for (size_t i = 0; i < Currencies.size(); ++i) Store(static_cast<int>(i), 0);
}

std::map<int, float> Account::SpendAllCurrencies(const Engine::Vector3& position) {
    std::map<int, float> spent;
    for (size_t i = 0; i < Currencies.size(); ++i) {
        const float balance = Currencies[i];
        // Written as a negation so that NaN is skipped along with zero and debts: {5, 0, -2, 3}
        // returns 5 at index 0 and 3 at index 3, and keeps the -2.
        if (!(balance > 0)) continue;
        const int index = static_cast<int>(i);
        spent[index] = balance;
        Store(index, 0);
        Currency* currency = nullptr;
        // An index the table does not know is still emptied and returned, but raises no Changed.
        if (!_blockEvents && Vault::TryGetIndexCurrency(index, currency)) Changed.Invoke(*currency, -balance, position);
    }
    return spent;
}

}  // namespace BriskTools::Vault

namespace Engine {

bool Codec<BriskTools::Vault::AccountPtr>::Read(const Json& j, BriskTools::Vault::AccountPtr& v, ReadContext& ctx) {
    if (j.is_null()) return v.reset(), true;
    if (!j.is_object()) return ctx.Fail("expected an account record");
    // Fields go into a new record first, so a read that fails leaves v as it was.
    auto fresh = std::make_shared<BriskTools::Vault::Account>();
    if (!ReadFields(TypeOf<BriskTools::Vault::Account>(), fresh.get(), j, ctx)) return false;
    v = std::move(fresh);
    return true;
}

Json Codec<BriskTools::Vault::AccountPtr>::Write(const BriskTools::Vault::AccountPtr& v, WriteContext& ctx) {
    if (!v) return nullptr;
    return WriteFields(TypeOf<BriskTools::Vault::Account>(), v.get(), ctx);
}

}  // namespace Engine
