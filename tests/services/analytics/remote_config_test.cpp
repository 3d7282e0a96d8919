/*
 * Follows remote values from the service's answer to the fields that hold them. Arrive plays the
 * answer; the master then sets the fields, stores the raw texts in Preferences, reports them as
 * design events and runs the update hooks and waiting callbacks. Some tests call StartWithMaster a
 * second time to act out a restart, which keeps the stored preferences but begins with a new hook
 * count. A frame has to run before such a restart, or the last values may not have been written.
 */
#include "services/analytics/remote_config.h"

#include "engine/content/content.h"
#include "engine/storage/preferences.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/bonuses/ads_controller_remote_values.h"
#include "tests/services/services_fixture.h"

using BriskTools::PylonManager::AdvertisementRemoteValues;
using BriskTools::RemoteConfigs::RemoteConfigMaster;
using Garage::AdsControllerRemoteValues;

namespace {

// An update hook, as an owner of remote values marks one.
struct HookCount {
    // Kept in the runtime's own storage instead of a global, so the count is back at 0 after each
    // new StartRun.
    int runs = 0;
};
void CountHook() {
    ++Engine::Runtime::Current().GetStorage().Get<HookCount>().runs;
}
int HookRuns() {
    return Engine::Runtime::Current().GetStorage().Get<HookCount>().runs;
}

struct RemoteConfigTest : GameTests::ServicesFixture {
    // Only the hook is registered here. Each test starts its own run, because one of them must act
    // before the master initializes.
    void SetUp() override { BriskTools::RemoteConfigs::RegisterOnRemoteConfigsUpdated(&CountHook); }

    /// A run whose boot scene holds the master with initializeAtStart.
    RemoteConfigMaster& StartWithMaster() {
        StartRun();
        RemoteConfigMaster* master = RemoteConfigMaster::Instance();
        // The flag is set before the first frame, so the master finds it when that frame starts
        // it.
        Engine::OverwriteFromJson(*master, Engine::Json{{"initializeAtStart", true}});
        Frame();
        return *master;
    }
    // Looks the master up on each call, so it also works after a restart. An unknown key throws,
    // which fails the test at once.
    const BriskTools::RemoteConfigs::RemoteConfig& Config(std::string_view key) {
        for (auto& c : RemoteConfigMaster::Instance()->RemoteConfigs())
            if (c.Key() == key) return c;
        throw std::runtime_error("no such key");
    }
};

}  // namespace

TEST_F(RemoteConfigTest, EveryRemoteKeyIsRegisteredInOrderWithItsTypeAndDefault) {
    StartWithMaster();
    struct Row {
        const char *key, *type, *value;
    };
    const Row rows[] = {
        {"InterEvery", "Int", "20"},         {"FirstInterAt", "Int", "60"},
        {"InterMaxDelay", "Int", "90"},      {"ForceInterAfterMax", "Bool", "True"},
        {"ShowBannerAt", "Int", "5"},        {"LevelBaseBanner", "Bool", "False"},
        {"LevelBaseInter", "Bool", "False"}, {"StopForRV", "Bool", "True"},
        {"FirstBonusAt", "Float", "30"},     {"BonusDuration", "Float", "30"},
        {"BonusInterval", "Float", "60"},    {"AdOnCollect", "Bool", "False"},
        {"UnlockRVTimer", "Float", "0"},     {"MaxBonusDisplay", "Int", "1"},
    };
    auto& configs = RemoteConfigMaster::Instance()->RemoteConfigs();
    // A hard stop on a size mismatch, since the loop below indexes rows by the position in
    // configs.
    ASSERT_EQ(configs.size(), std::size(rows));
    for (size_t i = 0; i < configs.size(); ++i) {
        EXPECT_EQ(configs[i].Key(), rows[i].key);
        EXPECT_EQ(configs[i].Type(), rows[i].type) << rows[i].key;
        // Defaults are compared as text: a bool reads "True" or "False", and a whole float has no
        // decimals, as in "30".
        EXPECT_EQ(configs[i].Value(), rows[i].value) << rows[i].key;
    }
    EXPECT_EQ(Config("MaxBonusDisplay").Description(), "How many bonuses on screen");
}

TEST_F(RemoteConfigTest, WithoutAnAnswerDefaultsHoldAndNothingIsStoredOrRun) {
    StartWithMaster();
    Frame(60);
    EXPECT_EQ(AdvertisementRemoteValues::Get()._interEvery, 20);
    // A default lives only in its field. Storing it here would make it look like a last known
    // remote value in the next run.
    EXPECT_FALSE(Engine::Preferences::Get().HasKey("InterEvery"));
    EXPECT_EQ(HookRuns(), 0);
    EXPECT_FALSE(RemoteConfigMaster::Instance()->IsRemoteConfigFetched());
}

TEST_F(RemoteConfigTest, ArrivedValuesApplyPersistReportAndRunTheHooksAcrossARestart) {
    RemoteConfigMaster& master = StartWithMaster();
    int waiterRuns = 0;
    Engine::SceneObject& owner = Engine::SceneObject::Create("Waiter");
    // The callback is tied to the owner object, so the owner has to exist for as long as the
    // callback is expected to run.
    master.WhenRemoteConfigFetched(Engine::Callback<>(&owner, [&] { ++waiterRuns; }));
    services->Arrive({{"InterEvery", "25"}, {"MaxBonusDisplay", "2"}, {"InterMaxDelay", "45"}});

    EXPECT_EQ(AdvertisementRemoteValues::Get()._interEvery, 25);
    EXPECT_EQ(AdsControllerRemoteValues::Get()._maxBonusCount, 2);
    EXPECT_EQ(AdvertisementRemoteValues::Get()._maxInterDelay, 45);  // kept, though nothing reads it
    EXPECT_EQ(Engine::Preferences::Get().GetString("InterEvery"), "25");
    EXPECT_EQ(Engine::Preferences::Get().GetString("BonusInterval"), "60");  // unknown to the service: re-stored
    // Reports follow the order of registration, so InterEvery comes first; the A/B test group is
    // reported after the keys.
    EXPECT_EQ(services->designs.front(), "RemoteConfig:RemoteConfigs:InterEvery:25");
    EXPECT_EQ(services->designs.back(), "RemoteConfig:ABTesting:test:B");
    EXPECT_EQ(HookRuns(), 1);
    EXPECT_EQ(waiterRuns, 1);
    master.WhenRemoteConfigFetched(Engine::Callback<>(&owner, [&] { ++waiterRuns; }));
    EXPECT_EQ(waiterRuns, 2);  // already fetched: at once

    services->Arrive({{"InterEvery", "30"}});
    EXPECT_EQ(HookRuns(), 2);
    // A waiter is used up by the first arrival, while hooks run again on each one.
    EXPECT_EQ(waiterRuns, 2);
    Frame();  // the preference store writes itself

    // The next run restores the last values before any answer, and runs no hook for it.
    StartWithMaster();
    EXPECT_TRUE(Logged("[RemoteConfig] Set last known value to InterEvery at 30 "));
    EXPECT_EQ(AdvertisementRemoteValues::Get()._interEvery, 30);
    // The second answer held only InterEvery, so MaxBonusDisplay still has the 2 from the first.
    EXPECT_EQ(AdsControllerRemoteValues::Get()._maxBonusCount, 2);
    EXPECT_EQ(HookRuns(), 0);
    // Even an empty answer counts as an arrival: the hook runs and the restored 30 stays.
    services->Arrive({});
    EXPECT_EQ(HookRuns(), 1);
    EXPECT_EQ(AdvertisementRemoteValues::Get()._interEvery, 30);
}

TEST_F(RemoteConfigTest, ValuesAlreadyThereApplyAtInitialize) {
    StartRun();
    services->remote = {{"BonusDuration", "12.5"}};
    // Both fields are filled before Initialize is called by hand. StartWithMaster would have
    // initialized the master before the values were there.
    services->remoteReady = true;
    RemoteConfigMaster::Instance()->Initialize();
    EXPECT_FLOAT_EQ(AdsControllerRemoteValues::Get()._bonusDuration, 12.5f);
    EXPECT_EQ(HookRuns(), 1);
}

TEST_F(RemoteConfigTest, TextsParseByTheFieldsTypeAndAnUnparsableOneKeepsTheField) {
    StartWithMaster();
    struct Case {
        const char* key;
        const char* text;
        const char* expected;  // the field read back as text
    };
    // The order of the rows matters, because a text that fails to parse must leave the result of
    // the row before it. "abc" expects 0.5 from "+.5", and "2.5" expects the -3 set just above it.
    // 99999999999 fails because it is beyond the 32-bit limit of 2147483647. StopForRV starts as
    // True, so "false" comes first to show a change.
    const Case cases[] = {
        {"BonusDuration", "12.5", "12.5"},   {"BonusDuration", "1,000", "1000"}, {"BonusDuration", " -2e1 ", "-20"},
        {"BonusDuration", "+.5", "0.5"},     {"BonusDuration", "abc", "0.5"},    {"BonusDuration", "1.2.3", "0.5"},
        {"StopForRV", "false", "False"},     {"StopForRV", " TRUE ", "True"},    {"StopForRV", "yes", "True"},
        {"InterEvery", " +25 ", "25"},       {"InterEvery", "-3", "-3"},         {"InterEvery", "2.5", "-3"},
        {"InterEvery", "99999999999", "-3"}, {"InterEvery", "", "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- '" + c.text + "'");
        auto& config = const_cast<BriskTools::RemoteConfigs::RemoteConfig&>(Config(c.key));
        config.SetValue(c.text);
        EXPECT_EQ(config.Field().ToText(), c.expected);
        EXPECT_EQ(config.Value(), c.text);  // the raw text, parsed or not
        EXPECT_EQ(Engine::Preferences::Get().GetString(c.key), c.text);
    }
}

TEST_F(RemoteConfigTest, AnUnparsableTextIsStoredAndReportedWhileTheFieldKeepsItsDefault) {
    StartWithMaster();
    services->Arrive({{"FirstInterAt", "soon"}});
    EXPECT_EQ(AdvertisementRemoteValues::Get()._firstInterAt, 60);
    // Index 1, since FirstInterAt is the second registered key.
    EXPECT_EQ(services->designs[1], "RemoteConfig:RemoteConfigs:FirstInterAt:soon");
    Frame();

    StartWithMaster();
    EXPECT_TRUE(Logged("[RemoteConfig] Set last known value to FirstInterAt at soon "));
    // The stored "soon" is restored as the raw value and fails to parse again, so Value() and the
    // field differ: "soon" against 60.
    EXPECT_EQ(AdvertisementRemoteValues::Get()._firstInterAt, 60);
    EXPECT_EQ(Config("FirstInterAt").Value(), "soon");
}
