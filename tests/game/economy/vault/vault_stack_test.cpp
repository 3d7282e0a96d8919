// Money piles: items mirror the account, overflow becomes ghosts, and money
// moves from the pile's account to the collecter's without loss.
#include <set>

#include "tests/game/economy/vault/money_fixture.h"
#include "toolkit/core/patterns/object_pooler.h"

using namespace GameTests;
using BriskTools::Vault::MessyStackSettings;
using BriskTools::Vault::PackedStackSettings;
using BriskTools::Vault::VaultCollectibleStack;
using BriskTools::Vault::VaultVisualStack;

namespace {
constexpr Engine::Vector3 kZero{0};
// Lists the taken slots in the order the pile keeps them. The tests compare with ascending lists,
// so they also check that a refilled slot returns to its sorted place.
std::vector<int> Slots(const BriskTools::Vault::VaultStack& pile) {
    std::vector<int> out;
    for (const auto& e : pile.DictIndex()) out.push_back(e.index);
    return out;
}
}  // namespace

TEST_F(MoneyFixture, LinkingFillsFromTheBalanceAndSmallChangesCarry) {
    StartMoneyRun();
    auto lane = std::make_shared<Account>("Lane");
    // Linking shows whole units only: 7.9 gives seven items, in slots 0 to 6.
    lane->Gain(money, 7.9f, kZero);
    auto& pile = MakePile(20, lane);
    EXPECT_EQ(Slots(pile), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The balance is now about 8, but the pile stays at 7: the 0.9 left over at linking is not
    // carried, and 0.1 alone makes no item.
    lane->Gain(money, 0.1f, kZero);
    EXPECT_EQ(pile.Items().size(), 7u);
    lane->Gain(money, 1, kZero);
    EXPECT_EQ(pile.Items().size(), 8u);
    lane->Gain(money, 2.5f, kZero);
    lane->Gain(money, 0.5f, kZero);
    EXPECT_EQ(pile.Items().size(), 11u) << "2.5 gives two and keeps a half; the next half makes a third";
    lane->Spend(money, 2, kZero);
    EXPECT_EQ(pile.Items().size(), 9u);
    pile.Unlink();
    EXPECT_TRUE(pile.Items().empty());
    lane->Gain(money, 5, kZero);
    EXPECT_TRUE(pile.Items().empty()) << "an unlinked pile no longer follows";
}

TEST_F(MoneyFixture, OverflowBecomesGhostsThatTheNextCollectHandsOver) {
    StartMoneyRun(Collectible::Mode::Instant);
    auto lane = std::make_shared<Account>("Lane");
    auto& pile = MakePile(20, lane);
    // No frame runs between the gains, so slots are taken at once, not on arrival: 20 gains fill
    // the pile and 5 become ghosts while their items are still in the air.
    for (int i = 0; i < 25; ++i) lane->Gain(money, 1, Engine::Vector3(3, 0, 0));
    EXPECT_EQ(pile.Items().size(), 20u);
    EXPECT_EQ(pile.Ghost(), 5);
    Frame(60);  // the five extra items fly in and vanish
    EXPECT_EQ(pile.Items().size(), 20u);
    // The pool has 20 items in use, not 25, so those that flew in as ghosts were handed back.
    EXPECT_EQ(BriskTools::Core::DesignPatterns::ObjectPooler::InUseCount(note->GetObject()), 20u);

    // One item: its own 1 and the 5 ghosts.
    MovePlayer(pile.Items().front()->GetTransform().Position());
    Frame(2);
    // Switched off so that no further item is collected while the balances are compared.
    player->GetObject().SetActive(false);
    const float taken = player->account->Get(money);
    EXPECT_EQ(pile.Ghost(), 0);
    // With one item taken, 1 + 5 = 6 go over and 19 stay, shown by 19 items. The checks compare
    // sums rather than these numbers, so they also hold if the sphere touches a neighbour.
    EXPECT_EQ(lane->Get(money) + taken, 25);
    EXPECT_EQ(lane->Get(money), static_cast<float>(pile.Items().size()));
}

TEST_F(MoneyFixture, CollectingFreesExactlyThoseSlotsAndTheNextIncomeFillsTheLowest) {
    StartMoneyRun(Collectible::Mode::Instant);
    auto lane = std::make_shared<Account>("Lane");
    lane->Gain(money, 6, kZero);
    auto& pile = MakePile(20, lane);
    // The objects are copied first because the pile's list shrinks with each collect. On a fresh
    // pile the position in this list is also the slot number.
    std::vector<Engine::SceneObject*> items;
    for (auto& r : pile.Items()) items.push_back(r.Get());
    // Slot 4 is freed before slot 1, so refilling in the order of freeing would take 4 and fail
    // the check for the lowest.
    for (int slot : {4, 1}) {
        Frame();
        MovePlayer(items[static_cast<size_t>(slot)]->GetTransform().Position() + Engine::Vector3(0, 5, 0));
        // Lower onto the one item only: the collecter's sphere and the item's are small.
        MovePlayer(items[static_cast<size_t>(slot)]->GetTransform().Position());
        Frame(2);
        MovePlayer(Engine::Vector3(100, 0, 100));
        Frame(2);
    }
    EXPECT_EQ(Slots(pile), (std::vector<int>{0, 2, 3, 5}));
    lane->Gain(money, 1, kZero);
    EXPECT_EQ(Slots(pile), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(lane->Get(money) + player->account->Get(money), 7);
}

TEST_F(MoneyFixture, TheLastItemTakesTheCarryWithIt) {
    // The link shows 1.5 as one item, and the later gain of 2 adds two more; the half has no item
    // of its own.
    StartMoneyRun(Collectible::Mode::Instant);
    auto lane = std::make_shared<Account>("Lane");
    lane->Gain(money, 1.5f, kZero);
    auto& pile = MakePile(20, lane);
    lane->Gain(money, 2, kZero);  // 3.5: three items and a half
    ASSERT_EQ(pile.Items().size(), 3u);
    Frame(40);  // the new items settle and switch their triggers on
    MovePlayer(Engine::Vector3(1, 0, 1));
    // From the middle of the 2 by 2 pile the corners are about 1.4 away, so a radius of 5 reaches
    // the whole pile at once.
    player->GetComponent<Engine::SphereCollider>()->SetRadius(5);
    Frame(3);
    EXPECT_TRUE(pile.Items().empty());
    // The half leaves the pile's account with the last item but is not paid out: 3.5 goes to 0
    // here, and the collecter has 3.
    EXPECT_EQ(lane->Get(money), 0);
    EXPECT_EQ(player->account->Get(money), 3);
}

// Money gained on a pile's account ends on the collecter's, through overflow
// flights, ghosts and item flights, with the sum of both balances kept on
// every frame.
TEST_F(MoneyFixture, MoneyIsConservedFromThePileToTheCollecter) {
    StartMoneyRun(Collectible::Mode::Bump, 0.6f);
    auto lane = std::make_shared<Account>("Lane");
    // Room for 40 is less than what comes in before the first sweep: payments at frames 0, 20, 40,
    // 60, 80 and 100 make 48, so 8 become ghosts.
    auto& pile = MakePile(40, lane);
    pile._spawnMode = BriskTools::Vault::VaultStack::SpawnMode::Jump;
    float gained = 0;
    int mostGhosts = 0;
    for (int frame = 0; frame < 900; ++frame) {
        // Thirty payments, at frames 0 to 580, bring 240 in total; the remaining 300 frames only
        // sweep.
        if (frame < 600 && frame % 20 == 0) {  // a car's payment in parts
            lane->Gain(money, 8, Engine::Vector3(5, 0, 0));
            gained += 8;
        }
        // The collecter sweeps through the pile now and then.
        const bool sweeping = frame % 150 > 100;
        MovePlayer(sweeping ? Engine::Vector3(1, 0, 1) : Engine::Vector3(100, 0, 100));
        player->GetComponent<Engine::SphereCollider>()->SetRadius(2);
        Frame();
        // Whole numbers of this size are exact in a float, so the sums can be compared for
        // equality. The assert stops at the first frame that breaks the sum.
        ASSERT_EQ(lane->Get(money) + player->account->Get(money), gained) << "frame " << frame;
        ASSERT_LE(Collectible::FlightCount(), Collectible::MAX_COLLECTIBLE_ANIMATION_COUNT);
        mostGhosts = std::max(mostGhosts, pile.Ghost());
    }
    EXPECT_GT(mostGhosts, 0) << "the pile overflowed between sweeps";
    MovePlayer(Engine::Vector3(1, 0, 1));
    // The collecter now stays in the pile, which gives flights still under way time to land before
    // the final balances are read.
    Frame(120);
    EXPECT_EQ(player->account->Get(money), gained);
    EXPECT_EQ(lane->Get(money), 0);
    EXPECT_TRUE(pile.Items().empty());
    EXPECT_EQ(Collectible::FlightCount(), 0);
}

TEST_F(MoneyFixture, AnItemLostOnTheWayKeepsItsValueInThePile) {
    StartMoneyRun(Collectible::Mode::Lerp);
    auto lane = std::make_shared<Account>("Lane");
    lane->Gain(money, 3, kZero);
    auto& pile = MakePile(20, lane);
    // Starts a flight to the collecter; only a few frames pass, so that it can be cut off midway.
    MovePlayer(pile.Items().front()->GetTransform().Position());
    Frame(3);
    player->GetObject().Destroy();  // the collecter is gone before the item arrives
    Frame(60);
    lane->Gain(money, 1, kZero);  // the pool hands the lost item out again
    // The lost item's value may come back as an item or as a ghost, so both are counted: 3 + 1 =
    // 4.
    EXPECT_EQ(pile.Items().size() + static_cast<size_t>(pile.Ghost()), 4u);
    EXPECT_EQ(lane->Get(money), 4);
    // Had the pile kept an entry for the lost object, its reuse by the pool would list that object
    // twice and make this set smaller than the list.
    std::set<Engine::SceneObject*> distinct;
    for (const auto& item : pile.Items()) {
        distinct.insert(item.Get());
        EXPECT_TRUE(item->ActiveSelf());
    }
    EXPECT_EQ(distinct.size(), pile.Items().size()) << "no item stands in the pile twice";
    const std::vector<int> slots = Slots(pile);
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size());
}

TEST_F(MoneyFixture, PackedSlots) {
    StartRun();
    auto& o = Engine::SceneObject::Create("Grid");
    auto& grid = o.AddComponent<PackedStackSettings>();
    // Three different sizes, so that swapped axes show. Positions are cell centres: slot 0 lies at
    // half of each size.
    grid._itemBoundSize = {1, 2, 3};
    struct Case {
        PackedStackSettings::StackingModePriority mode;
        int slot;
        Engine::Vector3 at;
    } cases[] = {
        {PackedStackSettings::StackingModePriority::Surface, 0, {0.5f, 1, 1.5f}},
        // a = 2, n = 5, b = 0, c = 1
        {PackedStackSettings::StackingModePriority::Surface, 27, {2.5f, 3, 1.5f}},
        {PackedStackSettings::StackingModePriority::Surface, 250, {0.5f, 21, 1.5f}},  // past the grid: layer 10
        // a = 7, n = 2, b = 2, c = 0
        {PackedStackSettings::StackingModePriority::Height, 27, {2.5f, 15, 1.5f}},
    };
    // The grid is 5 by 5 and 10 high. By Surface, 27 is one layer of 25 plus 2: x = 2.5 * 1, y =
    // 1.5 * 2 = 3. By Height, it is two columns of 10 plus 7: x = 2.5 * 1, y = 7.5 * 2 = 15.
    EXPECT_EQ(grid.Max(), 250);
    for (const Case& c : cases) {
        grid._stackingPriority = c.mode;
        EXPECT_EQ(grid.GetLocalPosition(c.slot), c.at) << c.slot;
    }
}

TEST_F(MoneyFixture, MessyLayoutsRepeatFromRunToRun) {
    std::vector<std::vector<Engine::Vector3>> runs;
    for (int run = 0; run < 2; ++run) {
        // A restart has to bring the layouts back to the same starting point, while the two piles
        // within a run must still differ.
        StartRun();
        std::vector<Engine::Vector3> slots;
        for (int pile = 0; pile < 2; ++pile) {
            auto& o = Engine::SceneObject::Create("Pile");
            o.SetActive(false);
            auto& layout = o.AddComponent<MessyStackSettings>();
            layout._randomRotation = false;
            o.SetActive(true);
            for (int i = 0; i < layout.Max(); ++i) slots.push_back(layout.GetLocalPosition(i));
        }
        runs.push_back(slots);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // The split at 20 counts on a default of 20 slots for each layout and has to move with that
    // default.
    EXPECT_NE(std::vector<Engine::Vector3>(runs[0].begin(), runs[0].begin() + 20),
              std::vector<Engine::Vector3>(runs[0].begin() + 20, runs[0].end()))
        << "two piles differ";
    for (const Engine::Vector3& p : runs[0]) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1);
    }
}

TEST_F(MoneyFixture, AVisualPileShowsOnlyItsCurrencies) {
    StartMoneyRun();
    auto account = std::make_shared<Account>("Chest");
    account->Gain(money, 3, kZero);
    account->Gain(gems, 2, kZero);
    Engine::SceneObject& o = Engine::SceneObject::Create("Chest");
    o.SetActive(false);
    // Four slots against five gems later on: 2 + 3 fills the pile and leaves one ghost.
    o.AddComponent<MessyStackSettings>()._max = 4;
    auto& pile = o.AddComponent<VaultVisualStack>();
    pile._currencies = {Engine::Ref<Currency>(gems)};
    o.SetActive(true);
    Frame();
    pile.Link(account);
    EXPECT_EQ(pile.Items().size(), 2u) << "gems only, each a placeholder cube";
    account->Gain(gems, 3, Engine::Vector3(2, 0, 0));
    account->Gain(money, 3, kZero);
    EXPECT_EQ(pile.Items().size(), 4u);
    EXPECT_EQ(pile.Ghost(), 1);
    account->Spend(gems, 2, kZero);
    // Spending 2 removes the ghost and then one item, 4 - 1 = 3.
    EXPECT_EQ(pile.Items().size(), 3u) << "the ghost goes first";
    EXPECT_EQ(pile.Ghost(), 0);
}
