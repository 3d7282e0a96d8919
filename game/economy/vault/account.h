#pragma once
// Account: a named set of balances, one per currency index. Every change goes
// through Gain or Spend, which store the new balance, write the vault file at
// most once per SaveDelay seconds of game time (a change that comes sooner is
// written when the delay ends, or on pause or quit), and raise Changed.
//
// Accounts are shared records (std::shared_ptr): the vault's list holds the
// opened ones, and components hold theirs. A component's data gives it a
// record whose Id names it; it swaps that for Vault::Open(Id) when it starts.
// Changed carries gains as the amount and spends as minus the requested
// amount, at the world point where the money appeared or went (zero when
// there is no place).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scheduling/event.h"

namespace BriskTools::Vault {

class Currency;
class Price;

class Account : public std::enable_shared_from_this<Account> {
public:
    static void Describe(Engine::TypeBuilder<Account>& type);

    Account() = default;
    explicit Account(std::string id) : Id(std::move(id)) {}
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    /// The balance at a currency index; 0 outside the list.
    float Get(int index) const;
    /// The balance of a currency; 0 when it is not in the vault's table.
    float Get(const Currency* currency) const;
    /// The currency is in the table and amount <= its balance.
    bool Enough(const Currency* currency, float amount) const;

    /// Sets a balance, growing the list with zeros. A non-finite amount is
    /// refused with an error.
    void Store(int index, float amount);
    /// Adds an amount (a negative one lowers the balance with no floor).
    void Gain(const Currency* currency, float amount, const Engine::Vector3& position);
    /// Takes an amount, flooring the balance at 0; Changed reports minus the
    /// requested amount, also when the balance was smaller.
    void Spend(const Currency* currency, float amount, const Engine::Vector3& position);
    /// Stores 0 in every balance; Stored events only.
    void Empty();
    /// Empties every positive balance in index order, raising Changed for each;
    /// returns what each held.
    std::map<int, float> SpendAllCurrencies(const Engine::Vector3& position);

    // Prices (price.cpp). Each price of a list is tested on its own against
    // the whole balance, so two of one currency may together exceed it;
    // paying them then floors the balance at 0. An empty list is never bought.
    bool CanBuyPrice(const Price* price, int level) const;
    bool CanBuyPrices(const std::vector<const Price*>& prices, int level) const;
    template <class P>
    bool CanBuyPrices(const std::vector<P>& prices, int level) const {
        return CanBuyPrices(Pointers(prices), level);
    }
    /// Pays the price when the account can; false, paying nothing, otherwise.
    bool TryBuyPrice(const Price* price, int level);
    bool TryBuyPrices(const std::vector<const Price*>& prices, int level);
    template <class P>
    bool TryBuyPrices(const std::vector<P>& prices, int level) {
        return TryBuyPrices(Pointers(prices), level);
    }
    /// Spends the price's amount at the level, with no place.
    void SpendPrice(const Price& price, int level);
    void SpendPrices(const std::vector<const Price*>& prices, int level);
    template <class P>
    void SpendPrices(const std::vector<P>& prices, int level) {
        SpendPrices(Pointers(prices), level);
    }

    bool BlockEvents() const { return _blockEvents; }
    void SetBlockEvents(bool block) { _blockEvents = block; }
    /// Game time of this account's last write of the vault file.
    float LastSaveTime() const { return _lastSaveTime; }
    void SetLastSaveTime(float time) { _lastSaveTime = time; }

    std::string Id;
    std::vector<float> Currencies;
    /// Least game time between two file writes caused by this account.
    float SaveDelay = 1;

    /// After Gain and Spend: (currency, signed amount, position).
    Engine::Event<Currency&, float, Engine::Vector3> Changed;
    /// After every store: (currency index, new balance).
    Engine::Event<int, float> Stored;

private:
    template <class P>
    static std::vector<const Price*> Pointers(const std::vector<P>& prices) {
        std::vector<const Price*> out;
        for (const P& p : prices) out.push_back(&p);
        return out;
    }

    bool _blockEvents = false;
    float _lastSaveTime = 0;
};

using AccountPtr = std::shared_ptr<Account>;

}  // namespace BriskTools::Vault

namespace Engine {
/// An account field in data is the record's saved fields; reading always
/// makes a fresh record (no listeners, events unblocked, never written).
template <>
struct Codec<BriskTools::Vault::AccountPtr> {
    static constexpr FieldKind kFieldKind = FieldKind::Struct;
    static bool Read(const Json& j, BriskTools::Vault::AccountPtr& v, ReadContext& ctx);
    static Json Write(const BriskTools::Vault::AccountPtr& v, WriteContext& ctx);
};
}  // namespace Engine
