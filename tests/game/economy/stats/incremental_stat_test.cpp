/*
 * Checks how a stat computes its value and cost from a formula, a curve or an ease, how it limits
 * and stores its level, and how it treats formulas that are broken or circular. Stats are made in
 * memory through one helper, except in the content check, which reads them from files. Formulas
 * name other stats, and the stats they read are listed in statsUsedInFormulas. Levels pass through
 * the engine's preferences, so a stat made after a restart picks up where the last one stopped.
 */
#include "game/economy/stats/incremental_stat.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/storage/preferences.h"
#include "tests/game/game_fixture.h"

namespace {

using BriskTools::Tierkit::IncrementalStat;
using BriskTools::Tierkit::ProgressionType;

struct IncrementalStatTest : GameTests::GameFixture {
    IncrementalStatTest() { Restart(); }
    // One name serves as asset name and preferences key, and it is also the word other formulas
    // use for the stat.
    IncrementalStat& Make(const std::string& name, const std::string& valueFormula = "Level ^ 2") {
        auto& stat = Engine::Asset::Make<IncrementalStat>(name);
        stat.prefsKey = name;
        stat.valueFormula = valueFormula;
        return stat;
    }
};

TEST_F(IncrementalStatTest, ComputesValuesAndCostsByEachProgression) {
    IncrementalStat& stat = Make("Revenue");
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(3), 9);
    // The cost formula is left at its default here.
    EXPECT_FLOAT_EQ(stat.GetCostAtLevel(3), 27);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(0), 0);
    // The variable is also found in lower case.
    stat.valueFormula = "level * 2";
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(5), 10);

    IncrementalStat& speed = Make("Speed", "5");
    stat.valueFormula = "Level * Speed";
    stat.statsUsedInFormulas = {speed};
    // Speed is a constant 5, so 4 * 5 = 20.
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(4), 20);

    // From here the formula is ignored: the curve runs from 0 at level 1 to 100 at level 100, the
    // stat's default range.
    stat.valueProgressionType = ProgressionType::Curve;
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(1), 0);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(100), 100);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(200), 100);  // the ratio stops at 1

    stat.costProgressionType = ProgressionType::Ease;
    stat.costEase = Engine::Ease::Linear;
    stat.minCost = 10;
    stat.maxCost = 20;
    EXPECT_FLOAT_EQ(stat.GetCostAtLevel(100), 20);  // the cost range, not the value range

    IncrementalStat& clamped = Make("Clamped", "Level * 10");
    clamped.clampMinMaxValue = true;
    clamped.maxValue = 35;
    EXPECT_FLOAT_EQ(clamped.GetValueAtLevel(3), 30);
    // The formula gives 90 and the clamp brings it down to 35; the 30 above is within the range
    // and passes unchanged.
    EXPECT_FLOAT_EQ(clamped.GetValueAtLevel(9), 35);

    IncrementalStat& misspelt = Make("Misspelt", "(Level + 1");
    for (int level : {1, 2, 50}) EXPECT_FLOAT_EQ(misspelt.GetValueAtLevel(level), 0);
    EXPECT_TRUE(Errors().empty());  // a formula that does not parse is silent
}

TEST_F(IncrementalStatTest, KeepsItsLevelInRangeAndInThePreferences) {
    IncrementalStat& stat = Make("Wash");
    std::vector<int> heard;
    stat.OnLevelUpdated.Add(&stat, [&](int level) { heard.push_back(level); });

    stat.SetLevel(-4);
    EXPECT_EQ(stat.Level(), 1);
    stat.SetLevel(150);  // a pure formula stat has no top level
    EXPECT_EQ(stat.Level(), 150);
    // An ease needs a top level, so the same request for 150 now ends at 100.
    stat.valueProgressionType = ProgressionType::Ease;
    stat.SetLevel(150);
    EXPECT_EQ(stat.Level(), 100);
    // Listeners get the level that was kept, not the one asked for: -4 is heard as 1.
    EXPECT_EQ(heard, (std::vector<int>{1, 150, 100}));
    EXPECT_EQ(Engine::Preferences::Get().GetInt("Tierkit_Wash"), 100);
    EXPECT_FLOAT_EQ(stat.Value(), 100);  // the ease at the top of its range

    Frame();
    Restart();
    // A newly made stat with the same key, so its level can only come from the preferences.
    EXPECT_EQ(Make("Wash").Level(), 100);
    IncrementalStat& unsaved = Make("Unsaved");
    // Has to be set before SetLevel, which would otherwise write the key.
    unsaved.saveLevelInPrefs = false;
    unsaved.SetLevel(7);
    EXPECT_EQ(unsaved.Level(), 7);
    EXPECT_FALSE(Engine::Preferences::Get().HasKey("Tierkit_Unsaved"));
}

TEST_F(IncrementalStatTest, StatsThatReferToThemselvesAreWorthZero) {
    IncrementalStat& self = Make("Self", "Level + Self");
    self.statsUsedInFormulas = {self};
    // A and B read each other, so neither has a value to start from.
    IncrementalStat& a = Make("A", "Level + B");
    IncrementalStat& b = Make("B", "Level * A");
    a.statsUsedInFormulas = {b};
    b.statsUsedInFormulas = {a};
    IncrementalStat& user = Make("User", "Level + A");
    user.statsUsedInFormulas = {a};
    IncrementalStat& token = Make("Token", "(&0;)");

    EXPECT_FLOAT_EQ(self.GetValueAtLevel(2), 0);
    EXPECT_FLOAT_EQ(a.GetValueAtLevel(2), 0);
    EXPECT_FLOAT_EQ(b.GetValueAtLevel(2), 0);
    // The user is not part of the cycle itself, so its own formula still counts: 2 + 0 = 2.
    EXPECT_FLOAT_EQ(user.GetValueAtLevel(2), 2);  // reads A as 0
    EXPECT_FLOAT_EQ(token.GetValueAtLevel(2), 0);
    EXPECT_TRUE(Logged("IncrementalStat Self: its value formula refers back to itself, so its value is 0"));
    EXPECT_TRUE(Logged("IncrementalStat A: its value formula refers back to itself, so its value is 0"));

    // A cost may read its own stat's value: that is no cycle.
    IncrementalStat& price = Make("Price", "Level * 3");
    price.costFormula = "Price + 1";
    price.statsUsedInFormulas = {price};
    price.SetLevel(2);
    // The cost reads the stat's value at its current level, not at the level priced: level 2 is
    // worth 6, plus 1 gives 7.
    EXPECT_FLOAT_EQ(price.GetCostAtLevel(5), 7);
}

TEST_F(IncrementalStatTest, ContentCheckNamesAFormulaThatDoesNotParse) {
    WriteFile(content / "assets" / "LaneRevenue.json",
              R"({"type": "BriskTools.Tierkit.IncrementalStat",
                  "fields": {"prefsKey": "LaneRevenue", "maxLevel": 3, "costFormula": "Level *"}})");
    WriteFile(content / "assets" / "EasedStat.json",
              R"({"type": "BriskTools.Tierkit.IncrementalStat",
                  "fields": {"valueProgressionType": "Ease", "valueFormula": "(", "costFormula": "Level * 2"}})");
    std::vector<std::string> errors;
    Engine::ContentLibrary::Get().CheckAll(errors);
    // Only the formula that breaks off after its operator is reported.
    ASSERT_EQ(errors.size(), 1u);  // the eased stat's value formula is not used
    EXPECT_NE(errors[0].find("LaneRevenue.json: object 'LaneRevenue', field 'costFormula': the formula \"Level *\""),
              std::string::npos)
        << errors[0];

    auto* stat = Engine::ContentLibrary::Get().Load<IncrementalStat>("LaneRevenue");
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->valueByLevel.size(), 3u);  // the preview tables are filled on load
    // Entry 2 is level 3, worth 9 by the default value formula. The broken cost formula does not
    // keep the value table from being filled.
    EXPECT_DOUBLE_EQ(stat->valueByLevel[2].value, 9);
}

}  // namespace
