// The stats toolkit's upgrade button and its demonstration: the button shows
// a stat's level and next cost, is enabled while its money covers the cost,
// buys a level on a click, refuses to sell past the top level, and lets go
// of the stat when it goes.
#include "game/economy/stats/incremental_stat_button.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/economy/stats/button_tint_children.h"
#include "game/economy/stats/samples/tierkit_demo.h"
#include "tests/game/game_fixture.h"

namespace {

using BriskTools::Tierkit::ButtonTintChildren;
using BriskTools::Tierkit::IncrementalStat;
using BriskTools::Tierkit::IncrementalStatButton;
using BriskTools::Tierkit::ProgressionType;
using BriskTools::Tierkit::TierkitDemo;

// Holds one stat and one button wired to it, with handles to the parts the button changes, so a
// test can read the outcome from the texts and objects themselves.
struct StatButtonTest : GameTests::GameFixture {
    IncrementalStat* stat = nullptr;
    IncrementalStatButton* button = nullptr;
    Engine::Button* uiButton = nullptr;
    Engine::Text* level = nullptr;
    Engine::Text* cost = nullptr;
    Engine::SceneObject* ready = nullptr;
    Engine::SceneObject* locked = nullptr;
    // Each cost the button reported through OnUpgrade, in order; an empty list means that nothing
    // was sold.
    std::vector<float> spent;

    StatButtonTest() {
        Restart();
        stat = &Engine::Asset::Make<IncrementalStat>("Speed");
        stat->prefsKey = "Speed";
        stat->costFormula = "Level * 10";  // 10 at level 1, 20 at level 2
    }
    /// The button, made once the stat is set up.
    IncrementalStatButton& MakeButton(const char* name = "Upgrade") {
        auto& root = Engine::SceneObject::Create(name);
        // The root stays inactive until the fields are set, so the button comes alive with its
        // stat, texts and object lists already in place.
        root.SetActive(false);
        uiButton = &root.AddComponent<Engine::Button>();
        level = &Engine::SceneObject::Create("Level", &root.GetTransform()).AddComponent<Engine::Text>();
        cost = &Engine::SceneObject::Create("Cost", &root.GetTransform()).AddComponent<Engine::Text>();
        ready = &Engine::SceneObject::Create("Ready", &root.GetTransform());
        locked = &Engine::SceneObject::Create("Locked", &root.GetTransform());
        button = &root.AddComponent<IncrementalStatButton>();
        button->stat = stat;
        button->levelIndexText = level;
        button->costText = cost;
        button->activeWhenEnabled = {ready};
        button->activeWhenDisabled = {locked};
        root.SetActive(true);
        button->OnUpgrade.Add(button, [this](float c) { spent.push_back(c); });
        return *button;
    }
};

TEST_F(StatButtonTest, ShowsTheLevelAndCostAndAppliesAffordabilityOnlyWhenItChanges) {
    MakeButton();
    EXPECT_EQ(level->GetText(), "1");
    EXPECT_EQ(cost->GetText(), "10");
    EXPECT_FALSE(uiButton->Interactable()) << "no money yet";
    EXPECT_FALSE(ready->ActiveSelf());
    EXPECT_TRUE(locked->ActiveSelf());

    button->Refresh(10);  // exactly the cost
    // Money equal to the cost is enough; the comparison includes the boundary.
    EXPECT_TRUE(uiButton->Interactable());
    EXPECT_TRUE(ready->ActiveSelf());
    EXPECT_FALSE(locked->ActiveSelf());

    // The same answer with other money leaves the objects as they are.
    ready->SetActive(false);
    // 500 covers the cost of 10 just as 10 did, so only the stored money changes. The object
    // switched off by hand above shows whether the button touched it again.
    button->Refresh(500);
    EXPECT_FALSE(ready->ActiveSelf());
    EXPECT_FLOAT_EQ(button->Money(), 500);
}

TEST_F(StatButtonTest, AClickBuysTheLevelWithTheMoneyItWasToldAbout) {
    MakeButton();
    // Calls the handler directly, past the disabled UI button, so the refusal has to come from the
    // handler's own check.
    button->OnClick();
    EXPECT_EQ(stat->Level(), 1) << "no money, no level";
    EXPECT_TRUE(spent.empty());

    // An effect to copy beside the button and one to play in place.
    auto& copied = Engine::SceneObject::Create("Sparks").AddComponent<Engine::ParticleSystem>();
    copied.SetDuration(0.5f);
    // Inactive, so the searches below skip the template and count only the live copy and the
    // effect played in place.
    copied.GetObject().SetActive(false);
    auto& played = Engine::SceneObject::Create("Burst").AddComponent<Engine::ParticleSystem>();
    button->upgradeEffectsToInstantiate = {&copied};
    button->upgradeEffectsToPlay = {&played};

    button->Refresh(10);
    button->OnClick();
    EXPECT_EQ(stat->Level(), 2);
    EXPECT_TRUE(played.IsPlaying());
    std::vector<Engine::ParticleSystem*> systems;
    rt->Scenes().FindObjectsOfType(systems);
    EXPECT_EQ(systems.size(), 2u) << "the copy is live (the template is inactive)";
    // At sixty frames a second this is 0.75 s, past the 0.5 s duration that the copy takes from
    // its template.
    Frame(45);
    systems.clear();
    rt->Scenes().FindObjectsOfType(systems);
    EXPECT_EQ(systems.size(), 1u) << "the copy goes after its duration";
    EXPECT_EQ(spent, (std::vector<float>{10})) << "the cost of the level bought";
    // The button takes the cost off its own record of the money: 10 - 10 = 0.
    EXPECT_FLOAT_EQ(button->Money(), 0);
    EXPECT_EQ(level->GetText(), "2");
    EXPECT_EQ(cost->GetText(), "20");
    EXPECT_FALSE(uiButton->Interactable()) << "refreshed with what is left";
}

TEST_F(StatButtonTest, AStatAtItsTopLevelSellsNothingMore) {
    stat->valueProgressionType = ProgressionType::Ease;  // so the stat has a top level
    stat->maxLevel = 2;
    // The level is set after maxLevel, which limits it, and before the button is made, so the
    // button starts out at the top.
    stat->SetLevel(2);
    MakeButton();
    button->Refresh(1000);
    EXPECT_EQ(cost->GetText(), "20") << "the top level's own cost";
    // Money is no obstacle here, 1000 against 20; the top level alone keeps the button disabled.
    EXPECT_FALSE(uiButton->Interactable());
    EXPECT_TRUE(locked->ActiveSelf());
    button->OnClick();
    EXPECT_TRUE(spent.empty());
    EXPECT_FLOAT_EQ(button->Money(), 1000);
    EXPECT_EQ(stat->Level(), 2);

    // Reached by a purchase: the last level sold is charged once.
    stat->SetLevel(1);
    // The first click sells level 2 for 10 and reaches the top. The second must neither charge nor
    // report anything, although plenty of money is left.
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(spent, (std::vector<float>{10}));
    EXPECT_EQ(stat->Level(), 2);
}

TEST_F(StatButtonTest, AButtonThatGoesStopsListeningToItsStat) {
    // The stat is an asset that outlives the button, so a listener left behind would be called for
    // a destroyed object. Counting from before the button exists leaves room for other listeners.
    const size_t before = stat->OnLevelUpdated.Count();
    MakeButton();
    EXPECT_EQ(stat->OnLevelUpdated.Count(), before + 1);
    button->GetObject().Destroy();
    // Destruction takes effect with the frame, so the count is read only after one has run.
    Frame();
    EXPECT_EQ(stat->OnLevelUpdated.Count(), before);
}

TEST_F(StatButtonTest, TintChildrenFollowTheButtonsStateButSpareTheIgnored) {
    MakeButton();
    auto& tint = button->GetObject().AddComponent<ButtonTintChildren>();
    tint.ignored = {cost};
    // Red differs from the grey disabled colour below, which tells an alpha-only tint from a full
    // one.
    level->SetColor({1, 0, 0, 1});
    uiButton->SetDisabledColor({0.5f, 0.5f, 0.5f, 0.4f});
    // The tint is applied during a frame and not when the button's state changes. The button has
    // no money yet, so it is disabled.
    Frame();
    EXPECT_EQ(level->GetColor(), Engine::Color(1, 0, 0, 0.4f)) << "alpha only, while disabled";
    EXPECT_FLOAT_EQ(cost->GetColor().a, 1);

    button->Refresh(100);
    Frame();
    EXPECT_FLOAT_EQ(level->GetColor().a, 1) << "the normal colour's alpha once enabled";
    tint.alphaOnly = false;
    // No money disables the button again, and now the whole disabled colour replaces the red
    // instead of mixing with it.
    button->Refresh(0);
    Frame();
    EXPECT_EQ(level->GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 0.4f));
}

TEST_F(StatButtonTest, TheDemoPaysForUpgradesFromItsStoredMoney) {
    MakeButton();
    auto& root = Engine::SceneObject::Create("Demo");
    // Inactive while it is wired, for the same reason as the button: the demo hands its money to
    // its buttons when it comes alive.
    root.SetActive(false);
    auto& counter = root.AddComponent<Engine::Text>();
    auto& demo = root.AddComponent<TierkitDemo>();
    demo.moneyCounterText = &counter;
    demo.buttons = {button};
    root.SetActive(true);
    EXPECT_EQ(demo.Money(), TierkitDemo::StartMoney) << "a fresh install";
    EXPECT_FLOAT_EQ(button->Money(), 1000);

    button->OnClick();
    // The demo hears of the purchase and takes the cost, 1000 - 10, within the click. The button's
    // own record has to agree with it.
    EXPECT_EQ(demo.Money(), 990);
    EXPECT_EQ(Engine::Preferences::Get().GetInt(TierkitDemo::MoneyKey), 990);
    EXPECT_FLOAT_EQ(button->Money(), 990);
    // Forty frames are about 0.67 s. Only the shown number lags; the money itself was already
    // right.
    Frame(40);  // the counter counts down over half a second
    EXPECT_EQ(counter.GetText(), "990");
    EXPECT_EQ(demo.ShownMoney(), 990);
}

}  // namespace
