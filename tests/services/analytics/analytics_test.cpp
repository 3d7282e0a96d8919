/*
 * Checks what analytics calls send out by comparing the lists that the fake services record.
 * Starts and completions land in progressions, while custom events land in designs, with their
 * values and fields under the same index in designValues and designFields. SetUp starts a run
 * before each test body, and frames are run between a start and a completion where elapsed time
 * matters.
 */
#include "services/analytics/analytics.h"

#include "tests/services/services_fixture.h"

using BriskTools::PylonManager::Analytics;

namespace {
struct AnalyticsTest : GameTests::ServicesFixture {
    void SetUp() override { StartRun(); }
};
}  // namespace

TEST_F(AnalyticsTest, ProgressionAndCustomEventsGoOnTheCurrentLevel) {
    Analytics::CustomEvent("Before", 1);  // no level yet: nothing is sent
    Analytics::SetLevel(3);
    Analytics::ProgressionStart();
    Analytics::CustomEvent("Zone_LvlUp", 2);
    // The call names no level and reports the current one, so it has to come before SetLevel(4) to
    // be recorded as "complete:3".
    Analytics::ProgressionCompleted();
    Analytics::SetLevel(4);
    Analytics::ProgressionStart();
    EXPECT_EQ(services->progressions, (std::vector<std::string>{"start:3", "complete:3", "start:4"}));
    EXPECT_EQ(services->designs, std::vector<std::string>{"Zone_LvlUp"});
    EXPECT_EQ(services->designValues[0], 2.0f);
    EXPECT_EQ(services->designFields[0]["level"], Engine::Json::array({"3"}));
}

TEST_F(AnalyticsTest, AnActionCompletionSendsItsNineFieldsInOrder) {
    Analytics::ActionCompletion(
        Analytics::ActionCompletionArg(5, 1, "", Analytics::ActionType::LevelUpUnlockZone, 2, 900, 300, 600, 1));
    ASSERT_EQ(services->designs, std::vector<std::string>{"custom_action_completion"});
    EXPECT_EQ(services->designValues[0], 0.0f);
    // Comparing the dumped text pins the key order as well as the values: the last argument, 1,
    // comes out fourth as watched_rv, and LevelUpUnlockZone is written as the number 3.
    EXPECT_EQ(services->designFields[0].dump(),
              R"({"order_id":5,"world_id":1,"zone_id":"","watched_rv":1,"type":3,"level":2,"total_money":900,)"
              R"("total_spent":300,"money":600})");
}

TEST_F(AnalyticsTest, LevelEventsAreNamedByIndexWorldAndStep) {
    Analytics::LevelEvent& level = Analytics::GetLevel(12, "a");
    // The number alone picks the level. Asking for 12 again with another id returns the same
    // object, which keeps its first id, "a".
    EXPECT_EQ(&Analytics::GetLevel(12, "b"), &level);
    EXPECT_EQ(level.Id(), "LvlId_a");
    EXPECT_EQ(level.Index(), "Level_0012");
    EXPECT_EQ(level.IndexAndWorld(), "Level_0012");
    level.SetWorld(2);
    EXPECT_EQ(level.IndexAndWorld(), "2:World_0002");

    level.ProgressionStart();
    level.GetStep(3).ProgressionStart().CustomEvent("Tap", 1);
    Frame(30);
    level.GetStep(3).ProgressionComplete();
    level.ProgressionComplete().Score(7).IncrementalUpgrade("Speed", 4);
    // A level reports each start and completion twice, by index and then by id; a step reports
    // once, under its level's index.
    EXPECT_EQ(services->progressions,
              (std::vector<std::string>{"start:Level_0012", "start:LvlId_a", "start:Level_0012:Part_0003",
                                        "complete:Level_0012:Part_0003", "complete:Level_0012", "complete:LvlId_a"}));
    EXPECT_EQ(services->designs,
              (std::vector<std::string>{"Level_0012:Part_0003:Tap", "Time:Level_0012:Part_0003", "Time:Level_0012",
                                        "Score:2:World_0002", "SpeedLvl:2:World_0002:4"}));
    // Index 1 is the step's "Time:" event: 30 frames at 60 a second give 0.5.
    EXPECT_NEAR(*services->designValues[1], 0.5f, 0.02f);  // half a second of play
}

TEST_F(AnalyticsTest, PlayTimeCountsAtMostASecondAFrame) {
    auto* time = BriskTools::PylonManager::Utils::AnalyticsTime::Instance();
    ASSERT_NE(time, nullptr);
    Frame();         // starts
    rt->Frame(5.0);  // a long pause
    rt->Frame(0.5);
    // The 5 s frame counts as 1 and the 0.5 s frame in full, so the sum is 1.5.
    EXPECT_NEAR(time->SessionPlaytime(), 1.5f, 1e-4f);
}
