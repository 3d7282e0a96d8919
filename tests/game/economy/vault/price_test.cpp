/*
 * Checks how prices turn a level into an amount, how accounts weigh and pay them, and how they
 * print. The fixture starts a run in its constructor, so the money and gems that the prices point
 * to exist before a test body begins. Amounts are read without an account; buying and the coloured
 * text also need a balance, which the tests set with Gain.
 */
#include "game/economy/vault/price.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "game/economy/stats/incremental_stat.h"
#include "tests/game/economy/vault/vault_fixture.h"

namespace GameTests {

using BriskTools::Vault::CurvePrice;
using BriskTools::Vault::FormulaPrice;
using BriskTools::Vault::LeveledPrice;
using BriskTools::Vault::Price;
using BriskTools::Vault::SimplePrice;

struct PriceTest : VaultFixture {
    PriceTest() { StartRun(); }
};

// Levels outside the list are clamped to its ends: -3 reads the first amount, 10, and 9 reads the
// last, 40.
TEST_F(PriceTest, EachKindReadsItsAmountAtTheLevel) {
    LeveledPrice leveled;
    leveled.currency = money;
    leveled.amounts = {10, 20, 40};
    EXPECT_FLOAT_EQ(leveled.Get(-3), 10);
    EXPECT_FLOAT_EQ(leveled.Get(1), 20);
    EXPECT_FLOAT_EQ(leveled.Get(9), 40);

    const SimplePrice simple(money, 25);
    EXPECT_FLOAT_EQ(simple.Get(0), 25);
    EXPECT_FLOAT_EQ(simple.Get(7), 25);

    CurvePrice curve;
    // A straight line from (0, 0) to (10, 100), so level 3 reads 30.
    curve.amount = Engine::AnimationCurve::Linear(0, 0, 10, 100);
    EXPECT_FLOAT_EQ(curve.Get(3), 30);

    auto& stat = Engine::Asset::Make<BriskTools::Tierkit::IncrementalStat>("ZoneCost");
    stat.costFormula = "Level * 100 + 5";
    FormulaPrice formula;
    formula.amount = &stat;
    for (int level : {0, 1, 4}) EXPECT_FLOAT_EQ(formula.Get(level), stat.GetCostAtLevel(level));
    EXPECT_FLOAT_EQ(Price().Get(3), 0);
}

TEST_F(PriceTest, AccountsPayWhatTheyCanAfford) {
    AccountPtr a = Vault::Open("Player");
    changes->Listen(*a);
    a->Gain(money, 50, Engine::Vector3(1));
    const SimplePrice exact(money, 50), dear(money, 60), gem(gems, 1);
    const Price* none = nullptr;

    EXPECT_FALSE(a->CanBuyPrice(none, 0));
    EXPECT_FALSE(a->TryBuyPrice(&dear, 0));
    EXPECT_FALSE(a->CanBuyPrices(std::vector<SimplePrice>{}, 0));  // an empty list is never bought
    EXPECT_FALSE(a->TryBuyPrices(std::vector<const Price*>{&exact, &gem}, 0));
    EXPECT_FLOAT_EQ(a->Get(money), 50);  // nothing was paid

    // Each entry is tested against the whole balance, and spending floors at 0.
    const std::vector<SimplePrice> twice{SimplePrice(money, 30), SimplePrice(money, 30)};
    EXPECT_TRUE(a->CanBuyPrices(twice, 0));
    EXPECT_TRUE(a->TryBuyPrice(&exact, 0));
    EXPECT_FLOAT_EQ(a->Get(money), 0);
    // The 50 gained and the 50 paid: refused purchases and mere checks report no change.
    ASSERT_EQ(changes->changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes->changes[1].amount, -50);
    EXPECT_EQ(changes->changes[1].position, Engine::Vector3(0));

    SimplePrice foreign(&Engine::Asset::Make<Currency>("Tokens"), 0);
    // The price is 0, yet it is refused, because the currency check comes out false whatever the
    // amount.
    EXPECT_FALSE(a->CanBuyPrice(&foreign, 0));  // a currency outside the table
}

TEST_F(PriceTest, PrintsTheAmountWithTheCurrencyIconInTheAffordableColour) {
    Currency::CollectibleInfo info;
    info.Icon = &Engine::Sprite::Create(nullptr, "CoinIcon");
    money->CollectibleInfos = {info};
    AccountPtr a = Vault::Open("Player");
    a->Gain(money, 100, Engine::Vector3(0));
    const SimplePrice cheap(money, 12.5f), dear(money, 250);
    EXPECT_EQ(cheap.Print(0), "12.5<sprite name=CoinIcon>");
    EXPECT_EQ(cheap.Print(*a, 0), "<color=#FFFFFFFF>12.5<sprite name=CoinIcon>");
    EXPECT_EQ(dear.Print(*a, 0), "<color=#808080FF>250<sprite name=CoinIcon>");
    const SimplePrice foreign(&Engine::Asset::Make<Currency>("Tokens"), 3);
    // This currency has no icon, so its name follows the number instead.
    EXPECT_EQ(foreign.Print(0), "3Tokens");
}

}  // namespace GameTests
