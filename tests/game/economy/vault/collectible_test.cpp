// Collectibles: who takes an item, how it flies, and what it credits.
#include "tests/game/economy/vault/money_fixture.h"

using namespace GameTests;

TEST_F(MoneyFixture, ALerpFlightCreditsTheCollecterBeforeItFullyArrives) {
    StartMoneyRun(Collectible::Mode::Lerp);
    CurrencyCollectible* item = Drop(Engine::Vector3(0, 0, 0), 5);
    // Goes null if the item is destroyed, so the loop below can end without touching a dead
    // object.
    Engine::Ref<Engine::SceneObject> ref(&item->GetObject());
    MovePlayer(Engine::Vector3(0, 0, 0.6f));
    Frame(2);
    EXPECT_EQ(Collectible::FlightCount(), 1);
    EXPECT_FALSE(item->GetCollider().Enabled()) << "a flight switches the trigger off";
    int frames = 0;
    // The limit of 120 frames ends the loop when a flight never credits anyone.
    while (ref && player->collects == 0 && frames < 120) {
        Frame();
        ++frames;
    }
    // 3t^2 - 2t^3 passes 0.9 at t = 0.804 of 0.8 s: about 39 frames, then one more.
    EXPECT_NEAR(frames, 40, 3);
    EXPECT_EQ(player->account->Get(money), 5);
    EXPECT_EQ(player->collects, 1);
    EXPECT_EQ(Collectible::FlightCount(), 0);
    EXPECT_FALSE(ref->ActiveSelf()) << "a collected item goes back to its pool";
    EXPECT_EQ(Drop(Engine::Vector3(5, 0, 0))->GetTransform().LocalScale(), Engine::Vector3(1))
        << "and comes out of it whole, though its flight shrank it";
}

TEST_F(MoneyFixture, BeyondFifteenFlightsItemsAreTakenAtOnce) {
    StartMoneyRun(Collectible::Mode::Bump);
    // The items span only 0.15 units, so one move of the player reaches all sixteen.
    for (int i = 0; i < 16; ++i) Drop(Engine::Vector3(0.01f * i, 0, 0));
    MovePlayer(Engine::Vector3(0, 0, 0.5f));
    Frame(2);
    EXPECT_EQ(Collectible::FlightCount(), 15);
    // Fifteen are still in the air and not yet credited, so this 1 can only come from the item
    // taken without a flight.
    EXPECT_EQ(player->account->Get(money), 1) << "the sixteenth";
    Frame(120);
    EXPECT_EQ(player->account->Get(money), 16);
    EXPECT_EQ(Collectible::FlightCount(), 0);
}

TEST_F(MoneyFixture, AnInactiveCollecterWaitsAndTakesTheItemOnceActive) {
    StartMoneyRun(Collectible::Mode::Instant);
    player->active = false;
    Drop(Engine::Vector3(0));
    MovePlayer(Engine::Vector3(0, 0, 0.5f));
    Frame(10);
    EXPECT_EQ(player->account->Get(money), 0);
    // The player has not moved since it reached the item, so the item must notice the change
    // without a new contact.
    player->active = true;
    Frame(3);
    EXPECT_EQ(player->account->Get(money), 1);
}

TEST_F(MoneyFixture, AFlightCreditsItsCollecterEvenIfItTurnedInactiveOnTheWay) {
    StartMoneyRun(Collectible::Mode::Lerp);
    Drop(Engine::Vector3(0), 3);
    MovePlayer(Engine::Vector3(0, 0, 0.5f));
    Frame(3);
    ASSERT_EQ(Collectible::FlightCount(), 1);
    // Being active matters when an item is taken, not when it lands: this flight has already begun
    // and still pays its 3.
    player->active = false;  // it stepped into an unlock zone
    Frame(60);
    EXPECT_EQ(player->account->Get(money), 3);
}

TEST_F(MoneyFixture, AStoppedFlightGivesBackItsPlace) {
    StartMoneyRun(Collectible::Mode::Lerp);
    CurrencyCollectible* a = Drop(Engine::Vector3(0));
    CurrencyCollectible* b = Drop(Engine::Vector3(0.1f, 0, 0));
    MovePlayer(Engine::Vector3(0, 0, 0.5f));
    Frame(3);
    ASSERT_EQ(Collectible::FlightCount(), 2);
    // Switching the object off ends its flight at once, while destroying the other needs a frame.
    // Both must lower the shared count, or lost places would use up the limit of fifteen.
    a->GetObject().SetActive(false);
    EXPECT_EQ(Collectible::FlightCount(), 1);
    b->GetObject().Destroy();
    Frame();
    EXPECT_EQ(Collectible::FlightCount(), 0);
}

TEST_F(MoneyFixture, AnItemOfACurrencyOutsideTheTableRemovesItself) {
    StartMoneyRun();
    Currency& stranger = Engine::Asset::Make<Currency>("Stranger");
    // Set on the object that is copied, so the copy already has the unknown currency when it is
    // activated.
    note->Currency = &stranger;
    Engine::SceneObject& copy = Engine::Instantiate(note->GetObject());
    copy.SetActive(true);
    // The item marks itself for removal within SetActive, with no frame in between.
    EXPECT_TRUE(copy.IsDestroyPending());
}
