/*
 * Runs a LevelManager through the engine's frame loop and checks which levels are loaded, in what
 * order their hooks and the caller's callbacks run, and how a sequence turns an index into a
 * level. The manager's fixture writes scenes and assets into the content folder, restarts the
 * runtime and gives the manager a looping sequence over them. Level hooks and callbacks append to
 * one shared list of strings, so a single comparison covers the order across both. Scene levels
 * need frames to finish, whereas a template level is ready when the load call returns. The
 * sequence tests build their assets in memory and need no manager.
 */
#include "game/economy/levels/level_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/content/content.h"
#include "game/economy/levels/scene_level.h"
#include "game/economy/levels/template_level.h"
#include "tests/game/game_fixture.h"

namespace LevelTests {

using BriskTools::LevelManager::LevelManager;
using namespace BriskTools::LevelManager::Levels;

// Points at the running fixture's list and is null between tests, which is why the hooks check it
// before writing.
std::vector<std::string>* journal = nullptr;  // what the level types below report

// Sits on the root object named after its world, so the entries it writes tell the worlds apart.
class WorldLevel final : public Scenes::SceneLevel {
public:
    static void Describe(Engine::TypeBuilder<WorldLevel>& type) {
        type.Name("LevelTests.WorldLevel").Base<Scenes::SceneLevel>();
    }
    void OnEnabled() override {
        if (journal) journal->push_back("enabled " + GetObject().Name());
    }
    void OnDisabled() override {
        if (journal) journal->push_back("disabled " + GetObject().Name());
    }
};

// The asset side of a world. Its entry comes after the level's own "enabled" one, which shows that
// the level is live before its data hears of it.
class WorldData final : public Scenes::SceneLevelData {
public:
    static void Describe(Engine::TypeBuilder<WorldData>& type) {
        type.Name("LevelTests.WorldData").Base<Scenes::SceneLevelData>();
    }
    void OnLevelCreated(Level& level) override {
        if (journal) journal->push_back("created " + level.GetObject().Name());
    }
};

// Adds nothing to its base. It gives GetActiveLevel a concrete type to find on the template's
// root.
class Room final : public Templates::TemplateLevel {
public:
    static void Describe(Engine::TypeBuilder<Room>& type) { type.Name("LevelTests.Room").Base<TemplateLevel>(); }
};

struct LevelManagerTest : GameTests::GameFixture {
    std::vector<std::string> seen;
    LevelManager* manager = nullptr;

    // The types are registered and the files written before Restart, so the new runtime starts
    // with both in place; the manager is created after it, in that runtime.
    LevelManagerTest() {
        Engine::TypeRegistry::Register<WorldLevel>();
        Engine::TypeRegistry::Register<WorldData>();
        Engine::TypeRegistry::Register<Room>();
        journal = &seen;
        for (const char* world : {"WorldA", "WorldB", "WorldC"}) {
            // Each scene has two roots, Sun and the world's own object. Road is a child, so it
            // must not count among the level's roots.
            WriteFile(content / "scenes" / (std::string(world) + ".json"),
                      std::string(R"({"objects": [{"name": "Sun"}, {"name": ")") + world +
                          R"(", "components": [{"type": "LevelTests.WorldLevel"}], "children": [{"name": "Road"}]}]})");
            // The asset and its scene share one name, so "WorldA" serves both as the level's id
            // and as the name to look the scene up by.
            WriteFile(
                content / "assets" / (std::string(world) + ".json"),
                std::string(R"({"type": "LevelTests.WorldData", "fields": {"m_sceneReference": {"scenePath": ")") +
                    world + R"("}}})");
        }
        // The order here fixes the indexes the tests use: 0 is WorldA, 1 is WorldB and 2 is
        // WorldC.
        WriteFile(content / "assets" / "Worlds.json",
                  R"({"type": "BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop",
                      "fields": {"m_levelsData": [{"$asset": "WorldA"}, {"$asset": "WorldB"}, {"$asset": "WorldC"}]}})");
        Restart();
        manager = &Engine::SceneObject::Create("LevelManager").AddComponent<LevelManager>();
        manager->SetLevelSequence(Engine::ContentLibrary::Get().Load<LevelSequences::LevelSequence>("Worlds"));
    }
    // This body runs before seen is destroyed and before the base fixture is torn down, so a level
    // disabled that late finds null and not a dead list.
    ~LevelManagerTest() override { journal = nullptr; }

    // Takes the text by value because the callback may run frames after the caller's string is
    // gone.
    Engine::Callback<> Note(std::string what) {
        return {manager, [this, what] { seen.push_back(what); }};
    }
    void Load(int index, bool autoUnload = true, bool autoActive = true) {
        const std::string n = std::to_string(index);
        manager->LoadLevel(index, Note("start " + n),
                           {manager,
                            [this](float p) {
                                // Consecutive reports fold into one entry, so the expected lists
                                // do not depend on how many polls a load takes.
                                if (seen.empty() || seen.back() != "progress") seen.push_back("progress");
                                // Progress stays below 1; the end of a load is told by the finish
                                // callback alone.
                                EXPECT_LT(p, 1.0f);
                            }},
                           Note("finish " + n), autoUnload, autoActive);
    }
    // Searches the whole list, so an entry left from an earlier load ends the wait without a
    // frame; clear seen before waiting for the same text again. The limit of 20 frames keeps a
    // lost callback from hanging the run. A failed ASSERT leaves only this helper, and the test
    // goes on.
    void FrameUntil(const std::string& entry) {
        for (int i = 0; i < 20 && std::find(seen.begin(), seen.end(), entry) == seen.end(); ++i) Frame();
        ASSERT_NE(std::find(seen.begin(), seen.end(), entry), seen.end()) << entry;
    }
    static bool Loaded(const char* scene) { return Engine::Runtime::Current().Scenes().Find(scene) != nullptr; }
};

TEST_F(LevelManagerTest, SceneLevelsLoadUnloadAndReloadWithTheirCallbacksInOrder) {
    Load(0);
    // Nothing to unload: the start and the first poll run within the call.
    EXPECT_EQ(seen, (std::vector<std::string>{"start 0", "progress"}));
    // The level counts as loaded from the request on, before its scene has finished.
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
    FrameUntil("finish 0");
    EXPECT_EQ(seen, (std::vector<std::string>{"start 0", "progress", "enabled WorldA", "created WorldA", "finish 0"}));
    auto* world = manager->GetActiveLevel<WorldLevel>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetObject().Name(), "WorldA");
    EXPECT_EQ(&Engine::Runtime::Current().Scenes().ActiveScene(), world->GetObject().GetScene());
    // Sun and WorldA.
    EXPECT_EQ(world->RootGameObjects.size(), 2u);
    EXPECT_EQ(manager->ActiveLevelData()->Id(), "WorldA");  // the copy keeps the asset's name

    // A switch unloads the old world before the new one starts loading.
    seen.clear();
    // The start callback looks for the old scene at the moment it runs, so starting too early
    // would show as "start with A" in the comparison below.
    manager->LoadLevel(1, {manager, [this] { seen.push_back(Loaded("WorldA") ? "start with A" : "start 1"); }}, nullptr,
                       Note("finish 1"), true, true);
    // Unlike the first load, this one has a world to unload, so not even the start callback runs
    // within the call.
    EXPECT_TRUE(seen.empty());
    FrameUntil("finish 1");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"disabled WorldA", "start 1", "enabled WorldB", "created WorldB", "finish 1"}));
    EXPECT_FALSE(Loaded("WorldA"));
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);

    seen.clear();
    Load(0);
    FrameUntil("finish 0");
    EXPECT_EQ(manager->GetActiveLevel<WorldLevel>()->GetObject().Name(), "WorldA");
    EXPECT_FALSE(Loaded("WorldB"));
    // Three loads were asked for, 0, 1 and 0 again, though just one level is loaded now.
    EXPECT_EQ(manager->LoadedLevelDataCount(), 3);  // requests, whatever was unloaded since
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LevelManagerTest, KeepsLevelsSideBySideAndUnloadsThemAll) {
    Load(0);
    FrameUntil("finish 0");
    Load(2, /*autoUnload=*/false, /*autoActive=*/false);
    FrameUntil("finish 2");
    EXPECT_TRUE(Loaded("WorldA"));
    ASSERT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
    // The level loaded last is the active one for the manager, even when autoActive was false and
    // its objects are switched off.
    Level* c = manager->ActiveLevel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetObject().Name(), "WorldC");
    for (auto& root : c->RootGameObjects) EXPECT_FALSE(root->ActiveSelf()) << root->Name();
    EXPECT_FALSE(c->IsActivated());

    seen.clear();
    int calls = 0;
    manager->UnloadAllLevels({manager, [&] { ++calls; }});
    for (int i = 0; i < 10; ++i) Frame();
    // One call for the whole batch, not one for each of the two levels.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Loaded("WorldA"));
    EXPECT_FALSE(Loaded("WorldC"));
    EXPECT_TRUE(manager->GetAllLoadedLevelData().empty());
    EXPECT_EQ(manager->ActiveLevelData(), nullptr);  // its copy is gone
    EXPECT_EQ(manager->ActiveLevel(), nullptr);
    manager->UnloadAllLevels({manager, [&] { ++calls; }});
    EXPECT_EQ(calls, 2);  // nothing loaded: at once

    // A load asked for as the last unload ends, while the old copy still
    // reads as active, has nothing left to unload first.
    Load(0);
    FrameUntil("finish 0");
    manager->UnloadAllLevels({manager, [this] {
                                  // The load is requested from inside the unload's own callback,
                                  // with autoUnload on. If the manager took the stale copy for a
                                  // loaded level, it would try to unload it a second time.
                                  EXPECT_NE(manager->ActiveLevelData(), nullptr);
                                  Load(1);
                              }});
    FrameUntil("finish 1");
    EXPECT_TRUE(Loaded("WorldB"));
    EXPECT_FALSE(Loaded("WorldA"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Unloading what is not loaded is the caller's error, and harmless.
    manager->Unload(0, nullptr);
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(manager->GetLoadedLevelDataAt(5), nullptr);
}

TEST_F(LevelManagerTest, SceneReferencesLoadBesideOrInPlaceOfTheOtherScenes) {
    using BriskTools::LevelManager::LoadSceneMode;
    using BriskTools::LevelManager::SceneReference;
    SceneReference a, b, c;
    a.scenePath = "WorldA";
    b.scenePath = "WorldB";
    c.scenePath = "WorldC";
    // All three references hold a bare scene name, and loading by name, path and build index each
    // work from it.
    a.LoadSceneByName(LoadSceneMode::Additive);
    EXPECT_EQ(a.Scene(), nullptr) << "a load never completes inside its call";
    Frame(2);
    ASSERT_NE(a.Scene(), nullptr);
    b.LoadSceneByPath(LoadSceneMode::Additive);
    Frame(2);
    EXPECT_NE(a.Scene(), nullptr) << "an additive load keeps the others";
    ASSERT_NE(b.Scene(), nullptr);
    c.LoadSceneByBuildIndex(LoadSceneMode::Single);
    Frame(4);  // the unloads come first, then the load
    EXPECT_NE(c.Scene(), nullptr);
    EXPECT_EQ(a.Scene(), nullptr) << "a single load takes the place of the other scenes";
    EXPECT_EQ(b.Scene(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LevelManagerTest, TemplateLevelsLoadWithinTheCall) {
    // Written after the fixture's Restart; the content library still finds both files when they
    // are asked for.
    WriteFile(content / "templates" / "Garden.json",
              R"({"name": "Garden", "components": [{"type": "LevelTests.Room"}],
                  "children": [{"name": "Bench"}, {"name": "Pond", "active": false}]})");
    WriteFile(content / "assets" / "GardenLevel.json",
              R"({"type": "BriskTools.LevelManager.Levels.Templates.TemplateLevelData",
                  "fields": {"m_levelRef": {"$template": "Garden"}, "m_useCustomID": true, "m_id": "garden"}})");
    auto* data = Engine::ContentLibrary::Get().Load<LevelData>("GardenLevel");
    ASSERT_NE(data, nullptr);
    // The custom id replaces the asset's name, GardenLevel, because m_useCustomID is set.
    EXPECT_EQ(data->Id(), "garden");

    // Starts as true so that the check for false also proves that the finish callback ran.
    bool activeAtFinish = true;
    manager->LoadLevel(*data, nullptr, nullptr,
                       {manager, [&] { activeAtFinish = manager->ActiveLevel()->IsActivated(); }}, true, false);
    // No frame has run since the load, so the level must already exist here.
    auto* room = manager->GetActiveLevel<Room>();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(activeAtFinish);
    EXPECT_EQ(room->GetObject().Name(), "Garden");
    // The instance hangs under the manager's object and not at the root of a scene.
    EXPECT_EQ(&room->GetObject().GetTransform().Parent()->GetObject(), &manager->GetObject());
    EXPECT_TRUE(room->RootGameObjects.empty());  // autoActive false switches nothing
    // Activation gathers the template's children as the level's roots and switches them all on,
    // including Pond, which the template stores as inactive.
    room->SetActive(true);
    EXPECT_EQ(room->RootGameObjects.size(), 2u);
    EXPECT_TRUE(room->RootGameObjects[1]->ActiveSelf());

    std::string unloaded;
    manager->Unload(*data, {manager, [&](const std::string& id) { unloaded = id; }});
    EXPECT_EQ(unloaded, "garden");               // at once
    EXPECT_NE(manager->ActiveLevel(), nullptr);  // gone at the end of the frame
    Frame();
    EXPECT_EQ(manager->ActiveLevel(), nullptr);
    EXPECT_EQ(manager->ActiveLevelData(), nullptr);
}

struct LevelSequenceTest : GameTests::GameFixture {
    LevelSequenceTest() { Restart(); }
};

TEST_F(LevelSequenceTest, MapsIndexesToLevels) {
    std::vector<Engine::Ref<LevelData>> levels;
    for (const char* name : {"L0", "L1", "L2", "L3", "L4"}) {
        auto& level = Engine::Asset::Make<Scenes::SceneLevelData>(name);
        levels.emplace_back(&level);
    }
    auto& loop = Engine::Asset::Make<LevelSequences::LevelSequenceByLoop>("Loop");
    loop.m_levelsData = levels;
    // The first pass plays all five levels, and later passes repeat only those from index 2 on.
    // Index 5 is the first past the end and gives L2, index 7 gives L4, and index 8 is back at L2.
    loop.m_resetIndex = 2;
    const int expected[] = {0, 1, 2, 3, 4, 2, 3, 4, 2};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(loop.GetLevel(i), levels[static_cast<size_t>(expected[i])]) << i;
    loop.m_levelsData.resize(3);
    loop.m_resetIndex = 0;
    // With three levels and a reset to 0 this is a plain remainder: 7 % 3 = 1.
    EXPECT_EQ(loop.GetLevel(7), levels[1]);
    EXPECT_FALSE(loop.GetLevel(-1));  // logged

    auto& hub = Engine::Asset::Make<LevelSequences::LevelSequenceByLoopAndHub>("Hub");
    hub.m_levelsData = {levels[0]};
    hub.m_hubData = levels[4];
    // Index -1 is the hub here, while the plain loop treats it as an error.
    EXPECT_EQ(hub.GetLevel(-1), levels[4]);
    // The hub is listed after the loop's levels, so code that walks the scene levels meets it too.
    EXPECT_EQ(hub.GetSceneLevelsData().back(),
              Engine::Ref<Scenes::SceneLevelData>(dynamic_cast<Scenes::SceneLevelData*>(levels[4].Get())));

    using Step = LevelSequences::LevelSequenceByLoopAndStep;
    auto& steps = Engine::Asset::Make<Step>("Steps");
    steps.m_defaultlevel = levels[0];
    EXPECT_EQ(steps.GetLevel(42), levels[0]);  // no loops
    Step::Loop l;
    // Three steps starting at level 10: the step is (index - 10) % 3, and lower indexes are first
    // raised by whole rounds of 3. So 4 becomes 10, and 13 is again step 0.
    l.m_levelMin = 10;
    l.m_steps = {{{levels[1]}}, {{levels[2], levels[3], levels[4]}}, {{levels[0]}}};
    steps.m_loops = {l};
    EXPECT_EQ(steps.GetLevel(4), levels[1]);  // raised to 10, step 0
    EXPECT_EQ(steps.GetLevel(13), levels[1]);
    // Computing 10 minus this index would exceed the range of int. The index is a multiple of 3,
    // so raising it by rounds lands on 12.
    EXPECT_EQ(steps.GetLevel(std::numeric_limits<int>::min() + 2), levels[0]) << "raised to 12, step 2, no overflow";
    // Index 14 is step 1, which has three candidates. Which one is drawn is left open; asking
    // again must give the same one.
    const Engine::Ref<LevelData> drawn = steps.GetLevel(14);
    EXPECT_EQ(steps.GetLevel(14), drawn);

    const auto order = Step::ShuffleOrdered(levels, 7);
    EXPECT_EQ(order, Step::ShuffleOrdered(levels, 7));
    EXPECT_EQ(order.front(), levels[0]);  // the first stays first
    // Shuffling neither loses nor repeats a level.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), levels.begin()));
}

}  // namespace LevelTests
