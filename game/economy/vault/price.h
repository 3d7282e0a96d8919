#pragma once
// Prices: an amount of one currency that depends on a level, as the payer
// counts levels (an unlock zone passes its current level, 0 before its first
// level-up). The kinds differ only in how they read the amount: a fixed
// amount, a curve over the level, an upgradable stat's cost, or a table by
// level. Accounts test and pay them (CanBuyPrice, TryBuyPrice, ...).

#include <string>
#include <vector>

#include "engine/reflection/type_info.h"
#include "engine/tween/animation_curve.h"
#include "game/economy/vault/currency.h"

namespace BriskTools::Tierkit {
class IncrementalStat;
}

namespace BriskTools::Vault {

class Account;

class Price {
public:
    static void Describe(Engine::TypeBuilder<Price>& type);
    Price() = default;
    explicit Price(Currency* currency) : currency(currency) {}
    virtual ~Price() = default;
    Price(const Price&) = default;
    Price& operator=(const Price&) = default;

    /// "{amount}<sprite name={icon}>", or "{amount}{currency name}" for a
    /// currency outside the vault's table.
    virtual std::string Print(int level) const;
    /// The same in white when the account can pay it, else in grey.
    virtual std::string Print(const Account& account, int level) const;
    virtual float Get(int level) const;
    virtual bool Can(const Account& account, int level) const;

    Engine::Ref<Currency> currency;

private:
    std::string AmountAndSymbol(int level, const char* withIcon, const char* withName) const;
};

/// The same amount at every level.
class SimplePrice final : public Price {
public:
    static void Describe(Engine::TypeBuilder<SimplePrice>& type);
    SimplePrice() = default;
    SimplePrice(Currency* currency, float amount) : Price(currency), amount(amount) {}
    float Get(int level) const override;
    float amount = 0;
};

/// The curve evaluated at the level.
class CurvePrice final : public Price {
public:
    static void Describe(Engine::TypeBuilder<CurvePrice>& type);
    float Get(int level) const override;
    Engine::AnimationCurve amount;
};

/// The stat's cost at the level.
class FormulaPrice final : public Price {
public:
    static void Describe(Engine::TypeBuilder<FormulaPrice>& type);
    float Get(int level) const override;
    Engine::Ref<Tierkit::IncrementalStat> amount;
};

/// amounts[level], the level limited to the table: below 0 the first amount,
/// past the end the last.
class LeveledPrice final : public Price {
public:
    static void Describe(Engine::TypeBuilder<LeveledPrice>& type);
    float Get(int level) const override;
    std::vector<float> amounts;
};

}  // namespace BriskTools::Vault
