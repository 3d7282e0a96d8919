// VaultCharacter: an object with an account of its own that collects money
// items like the player does, and takes money from the console.
#include "game/economy/vault/vault_displays.h"
#include "tests/game/economy/vault/money_fixture.h"

using namespace GameTests;
using BriskTools::Vault::VaultCharacter;

namespace {

VaultCharacter& MakeCharacter(const Engine::Vector3& at, Currency* currency) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Piggy");
    o.GetTransform().SetPosition(at);
    // The object stays inactive until the id and currency are set, so the character becomes active
    // with both in place.
    o.SetActive(false);
    o.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    VaultCharacter& character = o.AddComponent<VaultCharacter>();
    character._id = "Piggy";
    character._currency = currency;
    o.SetActive(true);
    return character;
}

}  // namespace

TEST_F(MoneyFixture, AVaultCharacterCollectsItemsIntoItsOwnAccountWhileActive) {
    StartMoneyRun(Collectible::Mode::Lerp);
    // The character stands 0.6 from the drop point, less than its sphere's 0.5 plus the item's
    // 0.3, so it can collect without moving.
    VaultCharacter& piggy = MakeCharacter(Engine::Vector3(0, 0, 0.6f), money);
    Frame();  // starts: the account is opened
    ASSERT_TRUE(piggy.Account());
    piggy.SetEnabled(false);
    EXPECT_EQ(piggy.Account(), Vault::Open("Piggy"));
    EXPECT_FALSE(piggy.Active()) << "a disabled character collects nothing";

    Drop(Engine::Vector3(0), 4);
    // The item must outlast these frames uncollected, since the same item pays the 4 once the
    // character is enabled.
    Frame(30);
    EXPECT_EQ(piggy.Account()->Get(money), 0);

    piggy.SetEnabled(true);
    Frame(90);
    EXPECT_EQ(piggy.Account()->Get(money), 4);
    EXPECT_EQ(Collectible::FlightCount(), 0);
    EXPECT_EQ(player->account->Get(money), 0) << "the player stood far away";

    // Gain pays in the character's own currency, 4 + 2.5 = 6.5, while GainCurrency names another
    // one.
    piggy.Gain(2.5f);
    piggy.GainCurrency(gems, 3);
    EXPECT_EQ(piggy.Account()->Get(money), 6.5f);
    EXPECT_EQ(piggy.Account()->Get(gems), 3);
    EXPECT_EQ(piggy.Position(), piggy.GetTransform().Position());
}
