// The money counter: a row per currency of the vault following the player's
// account, coins flying to a row on every gain, the row's count, and the
// single counter screen.
#include "ui/screens/currency/vault_currencies_menu.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/ui_collect.h"
#include "ui/framework/menu_manager.h"

using namespace Engine;
using BriskTools::Menus::MenuManager;
using BriskTools::Menus::Animations::UiCollect;
using BriskTools::Vault::AccountCurrencyDrawer;
using BriskTools::Vault::AccountPtr;
using BriskTools::Vault::Currency;
using BriskTools::Vault::Vault;
using Menus::MenuCurrencyInfo;
using Menus::VaultCurrenciesMenu;

namespace {

/// A boot scene with a camera and a registry holding the collect effect and
/// the two counter screens, and a vault of money and gems (gems hidden at 0).
struct CounterTest : GameTests::GameFixture {
    // Null until Start() has run, as are gems and player, so each test calls Start() first.
    Currency* money = nullptr;
    Currency* gems = nullptr;
    AccountPtr player;

    // The row that the screen copies for its currencies, itself inactive. Start() pastes it into
    // the body of the screen's template, where the ids used here, such as "rowIcon", are resolved.
    // Coins leave from "From" and land on the icon.
    static std::string Row() {
        return R"({"name": "Row", "id": "row", "active": false, "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 80]}},
            {"type": "BriskTools.Vault.AccountCurrencyDrawer", "fields": {"Txt": {"$ref": "rowText"},
              "Img": {"$ref": "rowIcon"}, "_collectData": {"$asset": "Coins"}, "_collectStart": {"$ref": "rowFrom"},
              "_collectTarget": {"$ref": "rowIcon"}}}],
          "children": [
            {"name": "Icon", "id": "rowIcon", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]},
            {"name": "Text", "id": "rowText", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
            {"name": "From", "id": "rowFrom", "components": [{"type": "Engine.RectTransform"}]}]})";
    }

    // The order matters: the files are written first, then the run starts and loads the scene that
    // names them, and last the currencies, the vault and the account are made inside that run.
    void Start() {
        WriteFile(content / "templates" / "Coin.json", R"({"name": "Coin", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [40, 40]}}, {"type": "Engine.Image"},
            {"type": "BriskTools.Menus.Animations.UiCollectObject"}]})");
        WriteFile(content / "templates" / "UiCollect.json", R"({"name": "UiCollect", "components": [
            {"type": "Engine.Canvas"}, {"type": "BriskTools.Menus.Utils.UiPool"},
            {"type": "BriskTools.Menus.Animations.UiCollect"}]})");
        // These ranges give the numbers the tests expect: an amount is capped at 60 for the flight
        // and the count, and a flight has 12 coins at most.
        WriteFile(content / "assets" / "Coins.json", R"({"type": "BriskTools.Menus.Animations.UiCollectData",
            "fields": {"_template": {"$template": "Coin"}, "_currencyAmount": [1, 60],
                       "_collectObjectsAmount": {"x": 1, "y": 12}}})");
        WriteFile(content / "templates" / "VaultCurrenciesMenu.json", R"({"name": "VaultCurrenciesMenu",
          "components": [{"type": "Engine.Canvas"}, {"type": "Menus.VaultCurrenciesMenu", "fields": {
            "basics": {"Body": {"$ref": "body"}}, "_accountName": {"$ref": "noun"}, "_layout": {"$ref": "body"},
            "_accountCurrencyDrawerRef": {"$ref": "row"}}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 400]}}, {"type": "Engine.CanvasGroup"},
            {"type": "Engine.VerticalLayoutGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [)" + Row() + R"(, {"name": "Noun", "id": "noun", "components": [
              {"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]}]})");
        WriteFile(content / "templates" / "MenuCurrencyInfo.json", R"({"name": "MenuCurrencyInfo",
          "components": [{"type": "Engine.Canvas"}, {"type": "Menus.MenuCurrencyInfo", "fields": {
            "basics": {"Body": {"$ref": "body"}}, "_valueText": {"$ref": "value"}, "_collectData": {"$asset": "Coins"},
            "_collectStart": {"$ref": "from"}, "_collectTarget": {"$ref": "value"}}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [
              {"name": "Value", "id": "value", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
              {"name": "From", "id": "from", "components": [{"type": "Engine.RectTransform"}]}]}]})");
        // The camera carries the MainCamera tag because the single counter turns world positions
        // into screen points through Camera::Main().
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -10], "components": [{"type": "Engine.Camera"}]},
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager", "fields": {
              "_menusTemplates": [{"$template": "VaultCurrenciesMenu"}, {"$template": "MenuCurrencyInfo"}],
              "_uiCollectTemplate": {"$template": "UiCollect"}}}]}]})");
        Restart();
        EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        ASSERT_TRUE(MenuManager::Existing());
        money = &Asset::Make<Currency>("Money");
        gems = &Asset::Make<Currency>("Gems");
        // Money keeps its row at a balance of 0, while gems stay at the default and are hidden
        // until there are some.
        money->hideIfZero = false;
        SceneObject& o = SceneObject::Create("Vault");
        // The object is inactive while the list is filled, so the vault becomes active with both
        // currencies in place.
        o.SetActive(false);
        auto& vault = o.AddComponent<Vault>();
        // The rows follow this order: index 0 is money and index 1 is gems throughout the tests.
        vault.items = {Ref<Currency>(money), Ref<Currency>(gems)};
        o.SetActive(true);
        player = Vault::Open("Player");
        player->SaveDelay = 1000;
    }
    // Gives -1 while the collect effect has no object yet. A check for 0 therefore also requires
    // that the effect exists, which is why such checks come after an earlier gain or refresh.
    static int Flying() {
        SceneObject* host = MenuManager::Existing()->UiCollectObject();
        return host ? static_cast<int>(host->GetComponent<UiCollect>()->MovingObjects().size()) : -1;
    }
    static std::string Text(const Ref<AccountCurrencyDrawer>& row) { return row->Txt->GetText(); }
};

}  // namespace

TEST_F(CounterTest, TheScreenHasARowPerCurrencyThatFollowsTheLinkedAccount) {
    Start();
    // Gained before the screen exists, so Link() has to read the balance the account already has
    // and cannot rely on changes alone.
    player->Gain(money, 40, {});
    VaultCurrenciesMenu* screen = VaultCurrenciesMenu::Instance();
    ASSERT_NE(screen, nullptr);
    screen->ShowImmediately();
    screen->Link(player);
    // The second link must neither add rows nor listen twice. A doubled listener would also count
    // the capped gain below twice, giving 120 instead of 60.
    screen->Link(player);  // a world that starts again links once more
    ASSERT_EQ(screen->Items().size(), 2u);
    const auto& rows = screen->Items();
    EXPECT_EQ(Text(rows[0]), "40");
    EXPECT_TRUE(rows[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->GetObject().ActiveSelf());  // no gems yet

    // A big gain shows the balance at once; the row's flight and count take
    // the capped amount, once.
    player->Gain(money, 500, {1, 0, 2});
    // The text holds the balance, 40 + 500 = 540, at once. Value() is a separate count of what has
    // flown in, and ends at the cap of 60, without the 40 that were there at the link.
    EXPECT_EQ(Text(rows[0]), "540");
    // The coins are looked for one frame after the gain, when the flight has been set up.
    Frame(1);
    const int flying = Flying();
    EXPECT_GT(flying, 0);
    EXPECT_LE(flying, 12);
    Frame(40);
    EXPECT_FLOAT_EQ(rows[0]->Value(), 60);
    EXPECT_FALSE(rows[0]->Counting());

    // The first gems show their row; spends update the text with no coins.
    player->Gain(gems, 3, {});
    EXPECT_TRUE(rows[1]->GetObject().ActiveSelf());
    EXPECT_EQ(Text(rows[1]), "3");
    // Lets the coins of the gems land, so that the 0 checked after the spend shows that the spend
    // launched none.
    Frame(60);
    player->Spend(money, 100, {});
    EXPECT_EQ(Text(rows[0]), "440");
    Frame(1);
    EXPECT_EQ(Flying(), 0);

    // Another account replaces the first: the old one moves nothing.
    AccountPtr other = Vault::Open("Other");
    screen->Link(other);
    player->Gain(money, 5, {});
    // The new account is empty. A row still tied to the old one would show its money, 440 + 5 =
    // 445.
    EXPECT_EQ(Text(screen->Items()[0]), "0");
}

TEST_F(CounterTest, ARowCountsUpOverHalfASecondAndAZeroRefreshFliesNothing) {
    Start();
    VaultCurrenciesMenu* screen = VaultCurrenciesMenu::Instance();
    screen->ShowImmediately();
    screen->Link(player);
    AccountCurrencyDrawer& row = *screen->Items()[0];
    // Refresh() of a row takes an amount to add, not a balance: 10 counts from 0 to 10, and the 0
    // further down leaves the value at 10.
    row.Refresh(10, {});
    Frame(15);  // a quarter of a second
    // Half of the half second has passed, so an even count would stand at 5. The bounds leave room
    // for easing and for a frame more or less.
    EXPECT_GT(row.Value(), 2);
    EXPECT_LT(row.Value(), 8);
    Frame(20);
    EXPECT_FLOAT_EQ(row.Value(), 10);
    // The coins of the first refresh must be gone before the zero refresh is checked.
    Frame(60);
    row.Refresh(0, {});
    Frame(1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FLOAT_EQ(row.Value(), 10);

    // Hiding ends every count where it stands.
    row.Refresh(10, {});
    // The count is now on its way from 10 to 20 and has had about 0.08 s, so hiding must stop it
    // short of 20.
    Frame(5);
    screen->HideImmediately();
    EXPECT_FALSE(row.Counting());
    EXPECT_LT(row.Value(), 20);
}

TEST_F(CounterTest, TheSingleCounterCountsAndFliesOnlyForARise) {
    Start();
    MenuCurrencyInfo* info = MenuCurrencyInfo::Instance();
    ASSERT_NE(info, nullptr);
    // A refresh on a hidden screen is dropped, not kept for later, so the value stays at 0.
    info->Refresh(100);  // hidden: nothing
    EXPECT_EQ(info->Value(), 0);
    info->ShowImmediately();
    info->SetInstantly(100);
    EXPECT_EQ(info->_valueText->GetText(), "100");
    // Here the argument is the new total, unlike in a row's Refresh(): from 100 to 150 is a rise
    // of 50, and the position is the place in the world where it was gained.
    info->Refresh(150, {0, 0, 10});
    Frame(1);
    EXPECT_GT(Flying(), 0);
    // They leave over the head of whoever stands where the money was gained.
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Vector3 start = info->_collectStart->GetTransform().Position();
    // The start is moved to the projected world point, so x must match the projection to within
    // half a pixel.
    EXPECT_NEAR(start.x, camera.WorldToScreenPoint({0, 0, 10}).x, 0.5f);
    // The point is compared with the projection of a height of 2 above the same spot, and the
    // coins must start higher than that on the screen.
    EXPECT_GT(start.y, camera.WorldToScreenPoint({0, 2, 10}).y) << "not across his body";
    Frame(40);
    EXPECT_EQ(info->_valueText->GetText(), "150");
    // Waits for the coins of the rise to land, or they would be counted against the fall that
    // follows.
    Frame(60);
    info->Refresh(20, {0, 0, 0});
    Frame(1);
    EXPECT_EQ(Flying(), 0);
    // A fall still counts its text down to the new total; it just sends no coins.
    Frame(40);
    EXPECT_EQ(info->_valueText->GetText(), "20");
}

TEST_F(CounterTest, ADrawerPulsesTheChangedRowAndACanvasBurstsAnIconPerWholeUnit) {
    Start();
    SceneObject& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    SceneObject& rowTemplate = SceneObject::Create("Row", &canvasObject.GetTransform());
    rowTemplate.AddComponent<RectTransform>();
    auto& templateRow = rowTemplate.AddComponent<AccountCurrencyDrawer>();
    // The row is built in code with nothing but a text, so a drawer has to work without an icon or
    // collect data.
    templateRow.Txt = Ref<Engine::Text>(&rowTemplate.AddComponent<Engine::Text>());
    auto& drawer = canvasObject.AddComponent<BriskTools::Vault::VaultDrawer>();
    drawer.rowTemplate = Ref<SceneObject>(&rowTemplate);
    // Follows the setting of rowTemplate, from which the rows are made. Linking twice afterwards
    // must still leave two rows.
    drawer.Initialize();
    drawer.Link(player);
    drawer.Link(player);
    ASSERT_EQ(drawer.Items().size(), 2u);
    EXPECT_FALSE(drawer.Items()[1]->GetObject().ActiveSelf());  // gems hidden at 0
    player->Gain(gems, 4, {});
    const auto& row = drawer.Items()[1];
    EXPECT_TRUE(row->GetObject().ActiveSelf());
    EXPECT_EQ(Text(row), "4");
    Frame(4);
    // Four frames in, the row is larger than normal. It has to be back at exactly 1 by frame 34,
    // with its text white again, so that repeated gains do not add up.
    EXPECT_GT(row->GetTransform().LocalScale().x, 1.0f);  // pulsing, once
    Frame(30);
    EXPECT_FLOAT_EQ(row->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(row->Txt->GetColor(), Color::White());

    auto& burst = canvasObject.AddComponent<BriskTools::Vault::VaultCanvas>();
    burst.Link(player, rowTemplate.GetComponent<RectTransform>());
    // Linked twice on purpose: with two listeners the gain of 2.5 below would launch 6 icons
    // instead of 3.
    burst.Link(player, rowTemplate.GetComponent<RectTransform>());
    player->Spend(money, 5, {});
    EXPECT_EQ(burst.Flying(), 0);
    player->Gain(money, 2.5f, {});
    // The half unit gets an icon as well, so 2.5 makes 3. They are counted without a frame in
    // between, so the gain itself launches them.
    EXPECT_EQ(burst.Flying(), 3);
    Frame(90);
    EXPECT_EQ(burst.Flying(), 0);
}

TEST_F(CounterTest, AFlyingIconEndsOnItsTargetOnceUnlessItIsDisabledOnTheWay) {
    Start();
    SceneObject& owner = SceneObject::Create("Owner");
    int ends = 0;
    // Returns a Ref and not a plain pointer, because a Ref tests false once its icon is destroyed
    // and so can be asked after the flight.
    auto launch = [&] {
        auto& icon = SceneObject::Create("Icon").AddComponent<Menus::CurrencyObject>();
        icon._moveDuration = 0.2f;
        // The callback gets the icon while it still exists, so its end position can be read there.
        // It captures ends by reference, which outlives both flights.
        icon.Move({0, 0, 0}, {10, 0, 0}, Menus::CurrencyObjectCallback(&owner, [&](Menus::CurrencyObject* o) {
                      ++ends;
                      EXPECT_FLOAT_EQ(o->GetTransform().Position().x, 10);
                  }));
        return Ref<Menus::CurrencyObject>(&icon);
    };
    Ref<Menus::CurrencyObject> done = launch();
    // The flight takes 0.2 s, or 12 frames. After 30 the icon has called back once and destroyed
    // itself.
    Frame(30);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(done);

    Ref<Menus::CurrencyObject> stopped = launch();
    Frame(3);
    // Disabling the icon 3 frames into its flight ends the move for good: no callback comes, and
    // the icon is not destroyed either, so whoever disables it still has it to deal with.
    stopped->GetObject().SetActive(false);
    Frame(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(stopped);
}
