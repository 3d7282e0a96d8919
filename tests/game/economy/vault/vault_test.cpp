// The vault: accounts and their events, throttled writes of the "vault"
// file, its exact format, refused amounts and amount texts.
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "tests/game/economy/vault/vault_fixture.h"

using namespace GameTests;

namespace {
constexpr Engine::Vector3 kZero{0};
}

TEST_F(VaultFixture, OpeningFindsOrAddsAndANewAccountReachesTheFileWithTheNextWrite) {
    StartRun();
    AccountPtr a = Vault::Open("Player");
    EXPECT_EQ(Vault::Open("Player"), a);
    ASSERT_EQ(Vault::Accounts()->size(), 1u);
    EXPECT_FALSE(Exists(VaultFile())) << "opening writes nothing";
    Frame(70);  // past the first second of game time
    // Opening alone left no file; this change triggers the write, and the new account goes out
    // with it.
    a->Gain(money, 5, kZero);
    EXPECT_NE(ReadFile(VaultFile()).find("\"Player\""), std::string::npos);
    EXPECT_TRUE(Vault::Close("Player"));
    EXPECT_FALSE(Vault::Close("Player"));
    AccountPtr none;
    EXPECT_FALSE(Vault::Get("Player", none));
}

TEST_F(VaultFixture, GainAndSpendStoreRaiseAndReportTheRequestedAmount) {
    StartRun();
    AccountPtr a = Vault::Open("Player");
    changes->Listen(*a);
    a->Gain(money, 30, Engine::Vector3(1, 2, 3));
    a->Spend(money, 50, kZero);
    // 30 - 50 stops at 0, so spending more than the balance leaves no debt.
    EXPECT_EQ(a->Get(money), 0);
    ASSERT_EQ(changes->changes.size(), 2u);
    EXPECT_EQ(changes->changes[0].amount, 30);
    EXPECT_EQ(changes->changes[0].position, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(changes->changes[1].amount, -50) << "the event carries the request, not what was taken";
    EXPECT_EQ(changes->changes[1].currency, money);

    // A negative gain has no floor; a currency outside the table changes nothing.
    a->Gain(gems, -4, kZero);
    // Index 1 is gems, by the order of the vault's items in StartRun.
    EXPECT_EQ(a->Get(1), -4);
    Currency& stranger = Engine::Asset::Make<Currency>("Stranger");
    a->Gain(&stranger, 10, kZero);
    // The gain, the spend and the negative gain; the stranger's gain adds no event.
    EXPECT_EQ(changes->changes.size(), 3u);
    EXPECT_EQ(a->Get(&stranger), 0);
    // An unknown currency is not enough even for 0, whereas a known one with an empty balance is.
    EXPECT_FALSE(a->Enough(&stranger, 0));
    EXPECT_TRUE(a->Enough(money, 0));
}

TEST_F(VaultFixture, BalancesGrowOnDemandAndBlockedEventsStayQuiet) {
    StartRun();
    // Built directly rather than through Vault::Open, so the account works without being on the
    // vault's list.
    Account a("Lane");
    changes->Listen(a);
    a.Store(1, 2);
    EXPECT_EQ(a.Get(5), 0);
    a.Store(5, 7);
    // Storing at index 5 extends the list to six balances and fills the gap with zeros.
    EXPECT_EQ(a.Currencies, (std::vector<float>{0, 2, 0, 0, 0, 7}));
    changes->stores.clear();
    a.SetBlockEvents(true);
    a.Gain(money, 3, kZero);
    // Blocking silences the events only; the balance still rises.
    EXPECT_EQ(a.Get(money), 3);
    EXPECT_TRUE(changes->changes.empty());
    EXPECT_TRUE(changes->stores.empty());

    a.SetBlockEvents(false);
    a.Gain(gems, 1, kZero);
    auto spent = a.SpendAllCurrencies(Engine::Vector3(0, 1, 0));
    // Gems are 2 + 1 = 3. Indexes 2 to 4 hold 0 and are left out of the result.
    EXPECT_EQ(spent, (std::map<int, float>{{0, 3}, {1, 3}, {5, 7}}));
    EXPECT_EQ(changes->changes.size(), 3u) << "the gain, then money and gems; index 5 has no currency to report";
    EXPECT_EQ(changes->changes.back().amount, -3);
    a.Empty();
    // Emptying keeps the length of the list: six zeros, not an empty one.
    EXPECT_EQ(a.Currencies, (std::vector<float>(6, 0.0f)));
}

TEST_F(VaultFixture, AThrottledChangeIsWrittenWhenTheDelayEnds) {
    StartRun();
    AccountPtr a = Vault::Open("Player");
    Frame(66);  // 1.1 s
    a->Gain(money, 1, kZero);
    EXPECT_NE(ReadFile(VaultFile()).find("[1.0]"), std::string::npos) << "the first change writes at once";
    Frame(6);
    // The last write was at 1.1 s and the delay is 1 s, so this change at 1.2 s has to wait until
    // 2.1 s.
    a->Gain(money, 1, kZero);
    EXPECT_EQ(ReadFile(VaultFile()).find("[2.0]"), std::string::npos) << "within the delay";
    EXPECT_TRUE(Vault::HasUnsavedChanges());
    // Runs to 2.2 s, just past the end of the delay, so the write comes from the passing frames
    // and not from a new change.
    Frame(60);  // the delay ends with no further change
    EXPECT_NE(ReadFile(VaultFile()).find("[2.0]"), std::string::npos);
    EXPECT_FALSE(Vault::HasUnsavedChanges());
    // That write counts as the account's: the next change waits again.
    a->Gain(money, 1, kZero);
    EXPECT_EQ(ReadFile(VaultFile()).find("[3.0]"), std::string::npos);
}

TEST_F(VaultFixture, PauseAndQuitWriteWhatTheThrottleHeldBack) {
    for (int way = 0; way < 2; ++way) {
        StartRun();
        AccountPtr a = Vault::Open("Player");
        a->Gain(money, 42, kZero);  // at game time 0: within the first delay
        EXPECT_FALSE(Exists(VaultFile()));
        if (way == 0) {
            // No frame runs after the pause, so pausing itself has to write, without waiting for
            // the delay.
            rt->SetPaused(true);
        } else {
            rt->Quit();
            rt.reset();  // the process ends at once: the run drains its writes
        }
        EXPECT_NE(ReadFile(VaultFile()).find("[42.0]"), std::string::npos) << (way ? "quit" : "pause");
        // Otherwise the second pass would load this 42 and fail its check that no file exists yet.
        std::filesystem::remove(VaultFile());
    }
}

TEST_F(VaultFixture, AHandWrittenFileLoadsAndIsWrittenBackByteForByte) {
    // The keys are part of the file format, angle brackets included; renaming one would make
    // existing saves unreadable.
    const std::string file =
        "{\"accounts\":[{\"<Id>k__BackingField\":\"Player\",\"<Currencies>k__BackingField\":[120.5,3.0],"
        "\"<SaveDelay>k__BackingField\":1.0},{\"<Id>k__BackingField\":\"Zone_Wash\",\"<Currencies>k__BackingField\":"
        "[0.25],\"<SaveDelay>k__BackingField\":2.5}]}";
    WriteFile(VaultFile(), file);
    StartRun();
    AccountPtr player, zone;
    ASSERT_TRUE(Vault::Get("Player", player));
    ASSERT_TRUE(Vault::Get("Zone_Wash", zone));
    EXPECT_EQ(player->Get(money), 120.5f);
    EXPECT_EQ(player->Get(gems), 3);
    EXPECT_EQ(zone->SaveDelay, 2.5f);
    // The time of the last save is not in the file and starts at 0, so a loaded account also waits
    // out its first delay.
    EXPECT_EQ(zone->LastSaveTime(), 0);
    // Opening an id that was loaded returns that account instead of adding a second one.
    EXPECT_EQ(Vault::Open("Player"), player);
    Vault::Save();
    // Equal bytes pin down the key order, the absence of spaces and the number style: 3 is written
    // as 3.0 and 0.25 stays as it is.
    EXPECT_EQ(ReadFile(VaultFile()), file);
}

TEST_F(VaultFixture, AFileWithImpossibleValuesIsKeptAsideAndReadsWithDefaultsInTheirPlace) {
    // A balance below zero would leave the player unable to ever buy again;
    // a huge save delay would leave every change unwritten until the quit.
    struct Case {
        const char* balances;
        const char* delay;
    };
    const Case cases[] = {
        {"[-2147483648.0,3.0]", "1.0"}, {"[-0.5,3.0]", "1.0"}, {"[0.0,3.0]", "1e30"}, {"[0.0,3.0]", "-1.0"}};
    for (const Case& c : cases) {
        // The copy checked below must come from this case alone, so the data of the case before is
        // cleared.
        ClearData();
        const std::string file = std::string("{\"accounts\":[{\"<Id>k__BackingField\":\"Player\",") +
                                 "\"<Currencies>k__BackingField\":" + c.balances +
                                 ",\"<SaveDelay>k__BackingField\":" + c.delay +
                                 "},{\"<Id>k__BackingField\":\"Zone\",\"<Currencies>k__BackingField\":[7.0],"
                                 "\"<SaveDelay>k__BackingField\":1.0}]}";
        WriteFile(VaultFile(), file);
        StartRun();
        AccountPtr player, zone;
        ASSERT_TRUE(Vault::Get("Player", player)) << file;
        ASSERT_TRUE(Vault::Get("Zone", zone));
        // Both kinds of case end alike: a refused balance becomes 0, and the delay cases already
        // hold 0. A refused delay becomes 1.
        EXPECT_EQ(player->Get(money), 0) << file;
        EXPECT_EQ(player->Get(gems), 3) << "the rest of the file is kept";
        EXPECT_EQ(player->SaveDelay, 1);
        EXPECT_EQ(zone->Get(money), 7);
        EXPECT_EQ(Errors().size(), 1u) << file;
        EXPECT_EQ(ReadFile(data / "vault.save.damaged-1"), file) << "kept aside as it was";
        const std::string mended = ReadFile(VaultFile());
        EXPECT_NE(mended.find("[0.0,3.0]"), std::string::npos) << "the mended record is on disk at once: " << mended;
        EXPECT_NE(mended.find("[7.0]"), std::string::npos);
    }
}

TEST_F(VaultFixture, BalancesSurviveARestartAndAccountsNeverOpenedAreNotSaved) {
    StartRun();
    // Past the first delay, so the gain below is written at once and is on disk when the next run
    // starts.
    Frame(70);
    AccountPtr player = Vault::Open("Player");
    Account lane("Lane");
    lane.Gain(money, 9, kZero);
    player->Gain(money, 250, kZero);
    StartRun();
    AccountPtr again;
    ASSERT_TRUE(Vault::Get("Player", again));
    EXPECT_EQ(again->Get(money), 250);
    EXPECT_FALSE(Vault::Get("Lane", again));
}

TEST_F(VaultFixture, NonFiniteAmountsAreRefusedAndLogged) {
    StartRun();
    AccountPtr a = Vault::Open("Player");
    changes->Listen(*a);
    a->Gain(money, 10, kZero);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    a->Gain(money, inf, kZero);
    a->Gain(money, nan, kZero);
    a->Spend(money, -inf, kZero);
    // Store is guarded as well, so a bad number cannot get around Gain and Spend.
    a->Store(0, nan);
    // Accepted: at this size the 10 already there is lost in rounding, and the sum stays finite.
    a->Gain(money, std::numeric_limits<float>::max(), kZero);
    a->Gain(money, std::numeric_limits<float>::max(), kZero);  // the sum would overflow
    EXPECT_TRUE(std::isfinite(a->Get(money)));
    // Only the gain of 10 and the first huge one are reported. The other five calls are refused,
    // with one error each.
    EXPECT_EQ(changes->changes.size(), 2u);
    EXPECT_EQ(Errors().size(), 5u);
    rt->Quit();
    // JSON has no number for infinity or NaN, and writers often put null instead, so its absence
    // shows that none got through.
    EXPECT_EQ(ReadFile(VaultFile()).find("null"), std::string::npos);
}

TEST_F(VaultFixture, AmountTexts) {
    // In the format, {0} is the shortened number, {1} its suffix and {2} the amount as given: 1500
    // gives 1.5, K and 1500.
    StartRun({"", "K", "M"}, "{0}{1}|{2}");
    struct Case {
        float amount;
        const char* text;
    } cases[] = {
        {999, "999|999"},          {1000, "1K|1000"},      {1000.5f, "1.0K|1000.5"}, {1500, "1.5K|1500"},
        {2000000, "2.0M|2000000"}, {-2500, "-2500|-2500"}, {2.5f, "3|2.5"},          {3e12f, "3.0M|3000000000000"},
    };
    // Negative amounts are not shortened, so -2500 keeps its digits. 2.5 rounds to 3 in {0}, while
    // {2} still shows 2.5.
    for (const Case& c : cases) EXPECT_EQ(Vault::FormatCurrencyAmount(c.amount), c.text) << c.amount;
    // An infinite amount is shown as 0 and logs one error.
    EXPECT_EQ(Vault::FormatCurrencyAmount(std::numeric_limits<float>::infinity()), "0|0");
    EXPECT_EQ(Errors().size(), 1u);

    StartRun();
    EXPECT_EQ(Vault::FormatCurrencyAmount(1234.5f), "1235") << "no suffixes: a whole number, halves away from zero";
}
