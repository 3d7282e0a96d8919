// The game manager and the worlds: start-up behind the cover and the loading
// screen, the game save, world switches and the world saves, on three small
// worlds and plain screens written into a temporary content folder.
#include "game/flow/world/game_manager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/zone_utils.h"
#include "game/flow/world/world_level.h"
#include "services/ads/ads_controller.h"
#include "services/ads/advertisement.h"
#include "services/ads/advertisement_remote_values.h"
#include "tests/game/flow/world/boot_scene.h"
#include "tests/services/services_fixture.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/loading_menu.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace {

using BriskTools::Core::Save::WorldSaveData;
using BriskTools::Menus::Transitions::Transitioner;
using Garage::GameManager;
using Garage::WorldLevel;

// Every test plays on a small world set that the constructor writes as content files, and the
// tests add or replace files before booting. Content (assets, scenes, templates) describes the
// game, while `data` holds the saves, which stay in place when a test calls Boot() again. That is
// how a restart is played: change or keep the files in `data`, Boot(), then wait with
// UntilRevealed(). Whatever a test changes in a scene or save file must be written before the boot
// that is to read it.
struct WorldsTest : GameTests::ServicesFixture {
    WorldsTest() {
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        WriteFile(content / "assets" / "GameSave.json", R"({"type": "BriskTools.Core.Save.GameManagerSaveData",
            "fields": {"saveConfig": {"fileName": "game"}}})");
        // Gathers the elements of the sequence's array while the worlds are written; the comma
        // goes before every entry but the first, so the result reads {"$asset": "World0"},
        // {"$asset": "World1"}, {"$asset": "World2"} and fits between the brackets below.
        std::string entries;
        // One world is a save asset, a level data asset and a scene, tied together by the number.
        // Level data and scene name the same WorldSave asset, so the game manager and the world
        // work on one save, kept in world0.save for world 0. Each world has its own account,
        // Player0 to Player2, which lets a test tell whose money it is looking at.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            WriteFile(content / "assets" / ("WorldSave" + n + ".json"),
                      R"({"type": "BriskTools.Core.Save.WorldSaveData", "fields": {"saveConfig": {"fileName": "world)" +
                          n + R"("}}})");
            WriteFile(content / "assets" / ("World" + n + ".json"),
                      R"({"type": "Garage.LevelData", "fields": {"m_sceneReference": {"scenePath": "World)" + n +
                          R"("}, "_save": {"$asset": "WorldSave)" + n + R"("}, "_worldName": "World )" + n +
                          R"(", "_stationsNames": ["Wash", "Fuel"]}})");
            WriteFile(content / "scenes" / ("World" + n + ".json"),
                      R"({"objects": [{"name": "World)" + n + R"(", "components": [{"type": "Garage.WorldLevel",
                          "fields": {"_saveData": {"$asset": "WorldSave)" +
                          n + R"("}, "_defaultCurrency": {"$asset": "Money"},
                                     "_playerAccount": {"<Id>k__BackingField": "Player)" +
                          n + R"("}}}]}]})");
            entries += std::string(i ? ", " : "") + R"({"$asset": "World)" + n + R"("})";
        }
        WriteFile(content / "assets" / "Worlds.json",
                  R"({"type": "BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop",
                      "fields": {"m_levelsData": [)" +
                      entries + "]}}");
        // These screens need nothing beyond their body. WorldsMenu gets more below, since it makes
        // a card for each world from a template.
        for (const char* id : {"LoadingMenu", "InGameMenu", "VaultCurrenciesMenu"}) Screen(id, "");
        // The card is inactive because it is only the pattern for the cards that Init makes. Its
        // children Play, Veil and Title are looked up by name in the switch test, so renaming one
        // here breaks that test. Both extra strings start with a comma, as Screen() needs.
        Screen("WorldsMenu", R"(, "_worldButtonRef": {"$ref": "card"}, "_worldsParent": {"$ref": "list"})",
               R"(, {"name": "List", "id": "list", "components": [{"type": "Engine.RectTransform"}]},
                  {"name": "Card", "id": "card", "active": false, "components": [
                      {"type": "Engine.RectTransform"}, {"type": "Garage.WorldButton", "fields": {
                          "_button": {"$ref": "play"}, "_lockFilter": {"$ref": "veil"}, "_titleText": {"$ref": "title"}}}],
                   "children": [{"name": "Play", "id": "play", "components": [{"type": "Engine.RectTransform"},
                                   {"type": "Engine.Image"}, {"type": "Engine.Button"},
                                   {"type": "BriskTools.Menus.Utils.MenuButton"}]},
                                {"name": "Veil", "id": "veil", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]},
                                {"name": "Title", "id": "title", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]})");
        WriteFile(
            content / "scenes" / "Boot.json",
            GameTests::BootScene(R"({"name": "MenuManager", "components": [{"type": "BriskTools.Menus.MenuManager",
                      "fields": {"_menusTemplates": [{"$template": "LoadingMenu"}, {"$template": "InGameMenu"},
                                                     {"$template": "WorldsMenu"}, {"$template": "VaultCurrenciesMenu"}]}}]},)"));
    }

    // Writes a screen's template. The id serves as file name, object name and component type, so
    // "LoadingMenu" gives templates/LoadingMenu.json with a component Menus.LoadingMenu, and it
    // must name a registered screen type. `fields` is put straight after "basics" and `children`
    // straight after the Body object, so each must be empty or begin with a comma, or the JSON no
    // longer parses.
    void Screen(const std::string& id, const std::string& fields, const std::string& children = "") {
        WriteFile(content / "templates" / (id + ".json"), R"({"name": ")" + id + R"(", "components": [
            {"type": "Engine.Canvas"},
            {"type": "Menus.)" + id + R"(", "fields": {"basics": {"Body": {"$ref": "body"}})" +
                                                              fields + R"(}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [400, 800]}},
            {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}
          ]})" + children + "]}");
    }

    // Starts a run on the files as they are now and plays a single frame. After it the game
    // manager exists but the world is still loading; a test that needs the world has to wait for
    // it. Calling it again within a test acts as a restart of the game.
    void Boot() {
        StartRun();
        rt->Scenes().LoadBoot("Boot");
        Frame();
    }
    // Dereferences the manager without a check, so it may be called only after Boot(). It is
    // looked up anew each time, which keeps tests that boot twice from using the manager of the
    // earlier run.
    GameManager& Game() { return *GameManager::Existing(); }
    // Gives "none" while no world is loaded, so a loop can poll it right through a switch.
    std::string WorldName() {
        WorldLevel* w = Game().CurrentWorld();
        return w ? w->GetObject().Name() : "none";
    }
    // A screen that has not been created counts as not shown, so callers may pass Instance()
    // directly.
    bool Shown(BriskTools::Menus::Menu* m) { return m && m->IsShownOrAlmost(); }
    /// Plays until the world is loaded and revealed: loading screen gone, cover open.
    void UntilRevealed() {
        // All three conditions must end: the level load, the loading screen and the closed cover.
        // The limit of 240 frames makes a start-up that hangs fail in the test's own checks
        // instead of running forever. The conditions are read before a frame is played, so if none
        // holds yet at the call, only the 30 frames below are played; the switch test therefore
        // waits for the new world's name first.
        for (int i = 0; i < 240 && (Game().IsLevelLoading() || Shown(Menus::LoadingMenu::Instance()) ||
                                    Transitioner::Instance()->IsClosed());
             ++i)
            Frame();
        Frame(30);
    }
};

// Follows the first start with no save files at all: first the state one frame after the boot,
// then the loading phase, then the revealed world.
TEST_F(WorldsTest, FirstRunLoadsWorldZeroBehindTheLoadingScreenAndRevealsTheInGameScreen) {
    Boot();
    EXPECT_TRUE(Game().IsLevelLoading());
    EXPECT_TRUE(Shown(Menus::LoadingMenu::Instance()));
    EXPECT_FALSE(BriskTools::PylonManager::Advertisement::Existing());  // started once the world is in
    // The number is the global level, which is 0 without a game save; the next test has 5 in its
    // file and expects "start:5".
    EXPECT_EQ(services->progressions, (std::vector<std::string>{"start:0"}));
    // The loading screen stays up while the world's screens come up beneath it.
    bool loadingAllAlong = true;
    // Looks before each frame, so the state right after the boot is checked too. The result is
    // gathered in a flag to report one failure rather than up to 30.
    for (int i = 0; i < 30; ++i, Frame())
        if (!Shown(Menus::LoadingMenu::Instance())) loadingAllAlong = false;
    EXPECT_TRUE(loadingAllAlong);
    UntilRevealed();
    EXPECT_TRUE(BriskTools::PylonManager::Advertisement::Existing());
    EXPECT_EQ(WorldName(), "World0");
    EXPECT_FALSE(Shown(Menus::LoadingMenu::Instance()));
    EXPECT_TRUE(Shown(Menus::InGameMenu::Instance()));
    EXPECT_FALSE(Transitioner::Instance()->IsClosed());
    // World 0 is open without any file saying so, while world 1 stays locked until it is earned or
    // its save says otherwise.
    EXPECT_TRUE(Game().GetWorldSave(0)->IsUnlocked);
    EXPECT_FALSE(Game().GetWorldSave(1)->IsUnlocked);
    ASSERT_TRUE(Game().CurrentWorld()->PlayerAccount());
    EXPECT_EQ(Game().CurrentWorld()->PlayerAccount()->Id, "Player0");
    // A missing world save is reset and written at once.
    EXPECT_TRUE(std::filesystem::exists(data / "world0.save"));
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The sequence has indexes 0 to 2. 2 and 1 pick their worlds; 3 is the first index past the end
// and -4 lies below the start, and both fall back to world 0. Each case writes game.save again
// before its boot, since the run before may have changed it.
TEST_F(WorldsTest, SavedWorldIndexPicksTheWorldOutOfRangeGivesWorldZero) {
    const std::pair<int, const char*> cases[] = {{2, "World2"}, {1, "World1"}, {3, "World0"}, {-4, "World0"}};
    for (auto [saved, expected] : cases) {
        SCOPED_TRACE(saved);
        WriteFile(data / "game.save", "{\"CurrentWorldToLoad\":" + std::to_string(saved) + ",\"GlobalLevel\":5}");
        Boot();
        UntilRevealed();
        EXPECT_EQ(WorldName(), expected);
        // Holds in every case, also when the saved index starts the game in another world.
        EXPECT_TRUE(Game().GetWorldSave(0)->IsUnlocked);
        EXPECT_EQ(services->progressions.front(), "start:5");
    }
}

// The save asks for world 1 and the request for World2. The request has to be made before Boot(),
// because the manager picks its world during start-up. It must win over the save and also replace
// the saved index, 1 becoming 2.
TEST_F(WorldsTest, AWorldAskedForAtStartOpensInsteadOfTheSavedOne) {
    WriteFile(data / "game.save", "{\"CurrentWorldToLoad\":1}");
    GameManager::OpenAtStart("World2");
    Boot();
    UntilRevealed();
    GameManager::OpenAtStart("");
    EXPECT_EQ(WorldName(), "World2");
    EXPECT_EQ(Game().SaveData()->CurrentWorldToLoad, 2) << "and play goes on there, as after a switch";
    EXPECT_TRUE(GameManager::IsWorldScene("World2"));
    EXPECT_FALSE(GameManager::IsWorldScene("Boot")) << "only the sequence's worlds";
}

// The order of the cases matters. A missing world save is written during the boot, so the case
// without a file must come first; after any other case world0.save would already be there. The
// last case shows that a file that can't be parsed counts as not read and still lets the world
// come up.
TEST_F(WorldsTest, TheWorldLogsWhetherItsSaveFileWasReadThoughTheGameManagerReadItFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "False"},  // no file yet
        {R"({"IsUnlocked":true,"CurrentLevel":4})", "True"},
        {"not a save", "False"},
    };
    for (auto [file, result] : cases) {
        SCOPED_TRACE(file ? file : "no file");
        if (file) WriteFile(data / "world0.save", file);
        Boot();
        UntilRevealed();
        EXPECT_TRUE(Logged(std::string("World0.SaveData : loadResult = ") + result));
    }
}

// Halves round to the even neighbour: 2.5 counts as 2 and 3.5 as 4, so the total is 2 + 4 + 100 =
// 106. Rounding halves up would give 3 + 4 + 100 = 107.
TEST_F(WorldsTest, MoneyCountsRoundedGainsAndActionEventsNumberThemselvesAndPauseSaves) {
    Boot();
    UntilRevealed();
    auto account = Game().CurrentWorld()->PlayerAccount();
    auto* money = Game().CurrentWorld()->DefaultCurrency();
    account->Gain(money, 2.5f, {});  // 2
    account->Gain(money, 3.5f, {});  // 4
    account->Gain(money, 100, {});
    account->Spend(money, 66, {});  // spending is not collecting
    EXPECT_EQ(Game().SaveData()->TotalMoneyCollected, 106);
    // Gains change the save in memory only; the file appears when something asks for a save, here
    // the pause further down.
    EXPECT_FALSE(std::filesystem::exists(data / "game.save"));

    // Drops the events recorded during start-up, so that the two sent next are at index 0 and 1.
    services->designFields.clear();
    Game().SendActionCompleted(BriskTools::PylonManager::Analytics::ActionType::LevelUpUnlockZone, "Zone_Wash", 1, 3);
    Game().SendActionCompleted(BriskTools::PylonManager::Analytics::ActionType::LevelUpUnlockZone, "Zone_Wash", 0, 4);
    ASSERT_EQ(services->designFields.size(), 2u);
    // The counter is raised before the event is sent, so the first action carries 1, not 0.
    EXPECT_EQ(services->designFields[0]["order_id"], 1);
    EXPECT_EQ(services->designFields[1]["order_id"], 2);
    // The three amounts belong together: 106 collected, less the 66 spent, leaves the 40 in hand.
    EXPECT_EQ(services->designFields[1]["total_money"], 106);
    EXPECT_EQ(services->designFields[1]["money"], 40);
    EXPECT_EQ(services->designFields[1]["total_spent"], 66);

    // The frame after the change of state gives the manager its turn to write before the file is
    // read.
    rt->SetPaused(true);
    Frame();
    const std::string saved = ReadFile(data / "game.save");
    // The file is searched as plain text, so these checks also depend on its compact form, with no
    // space after the colon.
    EXPECT_NE(saved.find("\"TotalMoneyCollected\":106"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"NbActionCompleted\":2"), std::string::npos) << saved;
    // With the file from the pause gone, its being there later can only come from the resume.
    std::filesystem::remove(data / "game.save");
    rt->SetPaused(false);
    Frame();
    EXPECT_TRUE(std::filesystem::exists(data / "game.save"));  // resuming saves too
}

// The largest value is 2147483647. The money total starts 47 below it and gains 100, which would
// pass it by 53; the other two start at the limit and are raised once. Each must stay at the
// limit, as a wrapped counter would turn negative and be saved that way.
TEST_F(WorldsTest, CountersStopAtTheirLargestValueInsteadOfWrapping) {
    WriteFile(data / "game.save",
              R"({"TotalMoneyCollected":2147483600,"NbActionCompleted":2147483647,"GlobalLevel":2147483647})");
    Boot();
    UntilRevealed();
    Game().CurrentWorld()->Gain(Game().CurrentWorld()->DefaultCurrency(), 100);
    Game().SendActionCompleted(BriskTools::PylonManager::Analytics::ActionType::LevelUpUnlockZone, "Zone", 0, 1);
    Game().GlobalLevelUp();
    EXPECT_EQ(Game().SaveData()->TotalMoneyCollected, INT32_MAX);
    EXPECT_EQ(Game().SaveData()->NbActionCompleted, INT32_MAX);
    EXPECT_EQ(Game().SaveData()->GlobalLevel, INT32_MAX);
}

// Goes through one switch from world 0 to world 2, then a restart, then the cards of the worlds
// screen. The later parts build on the saves that the earlier ones left.
TEST_F(WorldsTest, SwitchLoadsTheChosenWorldBehindTheCoverAndRestartsKeepIt) {
    Boot();
    UntilRevealed();
    // Both calls come before any frame is played, so the second arrives while the first is under
    // way. Ending in World2 proves that it neither replaced the first nor was queued after it.
    Game().SwitchStand(2);
    Game().SwitchStand(1);  // refused: the first switch runs
    bool loadingShownAfterCover = false;
    // Watches for the moment in the middle of the switch when the cover has opened again on the
    // loading screen while the level is still loading. That can only be seen frame by frame,
    // before the new world is in, so the loop ends as soon as World2 is there.
    for (int i = 0; i < 240 && WorldName() != "World2"; ++i) {
        Frame();
        if (Game().IsLevelLoading() && Transitioner::Instance()->IsClosed() == false &&
            Shown(Menus::LoadingMenu::Instance()))
            loadingShownAfterCover = true;
    }
    EXPECT_TRUE(loadingShownAfterCover);
    UntilRevealed();
    EXPECT_EQ(WorldName(), "World2");
    EXPECT_TRUE(Shown(Menus::InGameMenu::Instance()));
    EXPECT_FALSE(Shown(Menus::LoadingMenu::Instance()));
    EXPECT_EQ(Game().CurrentWorld()->PlayerAccount()->Id, "Player2");
    // Gains in the new world count; those of the old account no longer do.
    Game().CurrentWorld()->Gain(Game().CurrentWorld()->DefaultCurrency(), 10);
    // No game save existed at the start and nothing was gained in world 0, so the total is exactly
    // the 10 just gained.
    EXPECT_EQ(Game().SaveData()->TotalMoneyCollected, 10);

    // One level-up raises two counters, the world's own level and the global one, and writes the
    // game save. The restart below reads the world's level back as 1.
    Game().CurrentWorld()->LevelUp();
    EXPECT_EQ(Game().SaveData()->GlobalLevel, 1);
    EXPECT_TRUE(std::filesystem::exists(data / "game.save"));

    // A restart comes back to world 2, at its level, with world 1 unlocked from its file.
    WriteFile(data / "world1.save",
              R"({"IsUnlocked":true,"CurrentLevel":-3,"CurrentSkinsByStations":[{"laneSkin":2}]})");
    Boot();
    UntilRevealed();
    EXPECT_EQ(WorldName(), "World2");
    EXPECT_EQ(Game().CurrentWorld()->CurrentLevel(), 1);
    WorldSaveData* one = Game().GetWorldSave(1);
    EXPECT_TRUE(one->IsUnlocked);
    EXPECT_EQ(one->CurrentLevel, 0);                    // a negative level reads as 0
    ASSERT_EQ(one->CurrentSkinsByStations.size(), 4u);  // padded
    // Padding the list from one entry to four keeps the entry that the file had.
    EXPECT_EQ(one->CurrentSkinsByStations[0].laneSkin, 2);

    // The worlds screen shows the played world without its button and the others by their saves.
    auto* worlds = Menus::WorldsMenu::Instance();
    // The second Init must replace the cards of the first: three are expected below, where adding
    // to them would give six.
    worlds->Init(Menus::WorldsMenu::SequenceWorlds());
    worlds->Init(Menus::WorldsMenu::SequenceWorlds());
    Frame();
    ASSERT_EQ(worlds->WorldButtons().size(), 3u);
    // Card objects are numbered from 1, so index 0 is "WorldButton 1". The title checked last
    // comes from the level data instead, whose names start at "World 0", so index 1 reads "World
    // 1".
    EXPECT_EQ(worlds->WorldButtons()[0]->GetObject().Name(), "WorldButton 1");
    // Tells whether a named child of a card is switched on itself, whatever the state of its
    // parents. `card` counts from 0, in the order of the worlds.
    auto part = [&](int card, const char* name) {
        return worlds->WorldButtons()[static_cast<size_t>(card)]->GetTransform().Find(name)->GetObject().ActiveSelf();
    };
    // World 0 and world 1 are open; world 2 is the one being played, so it has no play button.
    EXPECT_FALSE(part(0, "Veil"));
    EXPECT_TRUE(part(0, "Play"));
    EXPECT_FALSE(part(1, "Veil"));
    EXPECT_FALSE(part(2, "Play"));
    EXPECT_EQ(
        worlds->WorldButtons()[1]->GetTransform().Find("Title")->GetObject().GetComponent<Engine::Text>()->GetText(),
        "World 1");
}

// Starts in world 1 with something to lose in each place: a global level of 3, an unlocked world
// at level 4, one saved zone and 250 in the account. The reset is checked first in the running
// game and then again after a restart, since a value left in a file would return only then.
TEST_F(WorldsTest, ResetGameEmptiesTheVaultTheSavesAndGoesBackToWorldZero) {
    WriteFile(data / "game.save", R"({"CurrentWorldToLoad":1,"GlobalLevel":3})");
    WriteFile(data / "world1.save", R"({"IsUnlocked":true,"CurrentLevel":4})");
    WriteFile(data / "SaveZone.save", R"({"zoneSaveDatas":[{"Id":"Wash_Lane1","IsLocked":false,"Level":2}]})");
    Boot();
    UntilRevealed();
    // Brings the zone file into memory, so that there is an entry for the reset to remove; the
    // check after ResetGame() would otherwise prove nothing.
    ZoneUtils::LoadAllZoneData(false);
    ASSERT_EQ(ZoneUtils::Data()->zoneSaveDatas.size(), 1u);
    Game().CurrentWorld()->Gain(Game().CurrentWorld()->DefaultCurrency(), 250);
    Game().ResetGame();
    EXPECT_TRUE(ZoneUtils::Data()->zoneSaveDatas.empty());  // not written back by the next level-up
    UntilRevealed();
    EXPECT_EQ(WorldName(), "World0");
    EXPECT_EQ(Game().SaveData()->GlobalLevel, 0);
    EXPECT_FALSE(Game().GetWorldSave(1)->IsUnlocked);
    EXPECT_EQ(Game().GetWorldSave(1)->CurrentLevel, 0);
    // The current world is World0 by now, with account Player0, so the old account has to be
    // fetched from the vault by its id.
    BriskTools::Vault::AccountPtr old;
    ASSERT_TRUE(BriskTools::Vault::Vault::Get("Player1", old));
    EXPECT_EQ(old->Get(0), 0);
    // Plays on before the restart, so that anything written to the files in these frames is what
    // the second boot reads.
    Frame(120);
    // Nothing of the old balance comes back from the vault's file.
    Boot();
    UntilRevealed();
    ASSERT_TRUE(BriskTools::Vault::Vault::Get("Player1", old));
    EXPECT_EQ(old->Get(0), 0);
    EXPECT_EQ(WorldName(), "World0");
}

}  // namespace

TEST_F(WorldsTest, AWorldWhoseFlowsAreDoneUnlocksTheNextAndShowsThePlayerItsZone) {
    // World 0 with one flow, finished already (its only zone needs level 0),
    // its world zone, a camera for visits and a player.
    WriteFile(content / "scenes" / "World0.json", R"({"objects": [
        {"name": "World0", "components": [{"type": "Garage.WorldLevel", "fields": {
            "_saveData": {"$asset": "WorldSave0"}, "_defaultCurrency": {"$asset": "Money"},
            "_playerAccount": {"<Id>k__BackingField": "Player0"},
            "_player": {"$ref": "player"}, "_worldButton": {"$ref": "worldZone"}}}]},
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}, {"type": "Engine.CameraBrain"}]},
        {"name": "Player", "id": "player", "components": [{"type": "Engine.CharacterMover"},
            {"type": "Garage.CharacterMover"}, {"type": "Garage.PlayerController"}]},
        {"name": "Cams", "components": [{"type": "Garage.CameraFlowManager", "fields": {"_player": {"$ref": "player"}}}]},
        {"name": "WorldZone", "id": "worldZone", "components": [{"type": "Garage.WorldZone",
            "fields": {"_trigger": {"$ref": "trigger"}}}],
         "children": [{"name": "Trigger", "id": "trigger", "components": [{"type": "Garage.TriggerEvent"}]}]},
        {"name": "Zone", "id": "zone", "components": [{"type": "BriskTools.UnlockZone.UnlockZone",
            "fields": {"_account": {"<Id>k__BackingField": "Zone"}}}]},
        {"name": "Flow", "id": "flow", "components": [{"type": "Garage.FTUEManager", "fields": {"_name": "W0_",
            "_steps": [{"Conditions": [{"UnlockZone": {"$ref": "zone"}, "LevelNeeded": 0}]}]}}]},
        {"name": "Ads", "components": [{"type": "Garage.AdsController",
            "fields": {"_worldFTUEManagers": [{"$ref": "flow"}]}}]}
    ]})");
    // The scene written above replaces the constructor's World0, which has no player, zone or
    // flow; it must be in place before this boot.
    Boot();
    // Waits for the world alone and not with UntilRevealed(), whose 30 or more further frames
    // could outlast the camera's visit and with it the lock to be checked.
    for (int i = 0; i < 240 && !Game().CurrentWorld(); ++i) Frame();
    Frame(2);
    ASSERT_TRUE(Game().CurrentWorld());
    EXPECT_TRUE(Game().GetWorldSave(1)->IsUnlocked);
    // The reference belongs to this run's world, so it must not be used after the second Boot()
    // below.
    auto& player = *Game().CurrentWorld()->Player();
    EXPECT_TRUE(player.IsLocked()) << "held while the camera goes to the world zone";
    // The visit must end by itself and give the player back; 300 frames bound the wait if it does
    // not.
    for (int i = 0; i < 300 && player.IsLocked(); ++i) Frame();
    EXPECT_FALSE(player.IsLocked());
    for (const std::string& e : Errors())
        if (e.find("Touch") == std::string::npos) ADD_FAILURE() << e;  // the boot scene here has no touch input

    // Next time world 1 is open already: no visit, no lock.
    Boot();
    // The same wait as in the first run, so the player is checked at the point where it was locked
    // before.
    for (int i = 0; i < 240 && !Game().CurrentWorld(); ++i) Frame();
    Frame(2);
    ASSERT_TRUE(Game().CurrentWorld());
    EXPECT_FALSE(Game().CurrentWorld()->Player()->IsLocked());
}

// Boots twice: the first run only serves to get at the world's save and store level 2 in it, and
// the second starts with that level read from the file.
TEST_F(WorldsTest, VipCarsAreAskedForEveryIntervalFromTheRequiredWorldLevelOn) {
    // World 0 is at level 2 of the 3 that VIP cars need.
    WriteFile(content / "scenes" / "World0.json", R"({"objects": [
        {"name": "World0", "components": [{"type": "Garage.WorldLevel", "fields": {
            "_saveData": {"$asset": "WorldSave0"}, "_defaultCurrency": {"$asset": "Money"},
            "_playerAccount": {"<Id>k__BackingField": "Player0"}}}]},
        {"name": "Ads", "components": [{"type": "Garage.AdsController"}]}
    ]})");
    Boot();
    for (int i = 0; i < 240 && !Game().CurrentWorld(); ++i) Frame();
    ASSERT_TRUE(Game().CurrentWorld());
    Game().CurrentWorld()->SaveData()->CurrentLevel = 2;
    Game().CurrentWorld()->SaveData()->SaveInEditor();
    Boot();
    for (int i = 0; i < 240 && !Game().CurrentWorld(); ++i) Frame();
    ASSERT_TRUE(Game().CurrentWorld());
    ASSERT_EQ(Game().CurrentWorld()->CurrentLevel(), 2);
    BriskTools::PylonManager::AdvertisementRemoteValues::Get()._firstInterAt = 100000;  // no ad pauses the game
    std::vector<double> requests;
    const double start = Engine::Time::Now();
    // Notes the time of each request in seconds since `start`, which is taken just after the world
    // came in; the checks below allow 1 s for the difference to the controller's own clock.
    Garage::AdsController::Instance()->VIPCarSpawnRequested.Add(
        Garage::AdsController::Instance(), [&] { requests.push_back(Engine::Time::Now() - start); });
    // Plays in steps of a quarter second up to time t, counted from `start`. 8000 steps cover 2000
    // s, well past the 850 needed, and end the loop if the clock stands still. The ASSERT leaves
    // only the lambda, so the test itself goes on after a failure.
    auto playUntil = [&](double t) {
        for (int i = 0; i < 8000 && Engine::Time::Now() - start < t; ++i) rt->Frame(0.25);
        ASSERT_GE(Engine::Time::Now() - start, t);
    };
    playUntil(300);
    EXPECT_TRUE(requests.empty()) << "below the required level the checks at 120 and 240 s ask for none";
    // Changed in the running save, with no boot in between: the level is read at each check, so
    // the next one, at 360 s, already sees 3.
    Game().CurrentWorld()->SaveData()->CurrentLevel = 3;
    // 850 s lies just after the third request at 840 and well before a fourth could come at 1080,
    // which makes the count exact.
    playUntil(850);
    ASSERT_EQ(requests.size(), 3u);
    // The check at 360 s finds level 3; then one every 240 s.
    EXPECT_NEAR(requests[0], 360, 1);
    EXPECT_NEAR(requests[1], 600, 1);
    EXPECT_NEAR(requests[2], 840, 1);
}

// The trigger is a box of side 2 around the origin, and both bodies start 10 away from it on
// opposite sides. Their capsules are alike, so what tells them apart is the player's components
// and not their shape.
TEST_F(WorldsTest, OnlyThePlayerOpensTheWorldsScreenAtTheWorldZone) {
    WriteFile(content / "scenes" / "World0.json", R"({"objects": [
        {"name": "World0", "components": [{"type": "Garage.WorldLevel", "fields": {
            "_saveData": {"$asset": "WorldSave0"}, "_defaultCurrency": {"$asset": "Money"},
            "_playerAccount": {"<Id>k__BackingField": "Player0"}}}]},
        {"name": "WorldZone", "components": [{"type": "Garage.WorldZone", "fields": {"_trigger": {"$ref": "trigger"}}}],
         "children": [{"name": "Trigger", "id": "trigger", "components": [
            {"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
            {"type": "Garage.TriggerEvent", "fields": {"m_triggerWithLayers": 1}}]}]},
        {"name": "Worker", "id": "worker", "position": [10, 0, 0], "components": [
            {"type": "Engine.CapsuleCollider", "fields": {"isTrigger": true, "radius": 0.35, "height": 1.7}}]},
        {"name": "Player", "id": "player", "position": [-10, 0, 0], "components": [
            {"type": "Engine.CapsuleCollider", "fields": {"isTrigger": true, "radius": 0.35, "height": 1.7}},
            {"type": "Engine.CharacterMover"}, {"type": "Garage.CharacterMover"}, {"type": "Garage.PlayerController"}]}
    ]})");
    Boot();
    UntilRevealed();
    ASSERT_TRUE(Game().CurrentWorld());
    std::vector<Engine::CapsuleCollider*> bodies;
    rt->Scenes().FindObjectsOfType(bodies);
    // The count must be exact, as the loop below sorts the bodies into one player and one worker.
    ASSERT_EQ(bodies.size(), 2u);
    Engine::SceneObject* player = nullptr;
    Engine::SceneObject* worker = nullptr;
    // The conditional picks which of the two pointers is assigned, by whether the body's object
    // has a PlayerController; the order in which the bodies are found does not matter.
    for (auto* b : bodies)
        (b->GetObject().GetComponent<Garage::PlayerController>() ? player : worker) = &b->GetObject();
    // Moves a body in one jump and plays ten frames, so that the trigger can notice it and a
    // screen can come up before the next check.
    auto place = [&](Engine::SceneObject* o, Engine::Vector3 at) {
        o->GetTransform().SetPosition(at);
        Frame(10);
    };
    place(worker, {0, 0, 0});
    EXPECT_FALSE(Shown(Menus::WorldsMenu::Instance())) << "a worker walking through opens nothing";
    // The worker leaves before the player arrives, so the screen that opens then is the player's
    // doing alone.
    place(worker, {10, 0, 0});
    place(player, {0, 0, 0});
    EXPECT_TRUE(Shown(Menus::WorldsMenu::Instance()));
}
