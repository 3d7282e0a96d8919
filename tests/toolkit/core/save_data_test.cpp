// Save records: the file's exact text, restarts, and damaged files.
#include "toolkit/core/save/save_data.h"

#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/save/samples/example_save_data.h"

using namespace BriskTools::Core::Save;
using Mode = SerializationManager::ExistingFileResolveMode;

namespace Tests {

// A plain value type nested inside a record. The names given in Describe become the JSON keys, so
// changing one makes existing files lose that field on load.
struct Level {
    static void Describe(Engine::TypeBuilder<Level>& type) {
        type.Name("Tests.Level").Field("isDone", &Level::isDone).Field("duration", &Level::duration);
    }
    bool isDone = false;
    float duration = 0;
};

// A record with its own fields on top of those from AssetSaveData. Describe decides what is stored
// and in which order, with the base's saveConfig and currentLevel ahead of money, name and levels.
class GameSave final : public AssetSaveData {
public:
    static void Describe(Engine::TypeBuilder<GameSave>& type) {
        type.Name("Tests.GameSave").Base<AssetSaveData>();
        type.Field("money", &GameSave::money).Field("name", &GameSave::name).Field("levels", &GameSave::levels);
    }
    int32_t money = 0;
    std::string name;
    std::vector<Level> levels;
    // Counts the hook calls. It is left out of Describe, so it does not appear in the file.
    int afterLoad = 0;
    void OnAfterLoad() override { ++afterLoad; }
};

// A record made by file name, as the vault's.
class Balances final : public SaveData<Balances> {
public:
    static void Describe(Engine::TypeBuilder<Balances>& type) {
        type.Name("Tests.Balances").Base<SaveData<Balances>>().Field("money", &Balances::money);
    }
    float money = 0;
};

}  // namespace Tests

namespace {
// Tests work in the data folder of a fresh run and compare whole files or log lines, so the
// wording of messages and the layout of the JSON are both part of what is checked.
struct SaveTest : ToolkitTests::RunFixture {
    SaveTest() { Restart(); }
    Tests::GameSave& Record(const std::string& file = "game") {
        auto& save = Engine::Asset::Make<Tests::GameSave>("GameSave");
        save.SetSaveConfig(FileConfiguration(DirectoryMode::RelativeToPersistentDataPath, "", file, "save"));
        return save;
    }
};
}  // namespace

TEST_F(SaveTest, ARecordIsWrittenAsCompactJsonInDeclarationOrderBaseFirst) {
    auto& save = Record();
    save.currentLevel = 3;
    save.money = -12;
    // The text holds a two-byte UTF-8 letter, which must be written unchanged, and quotes, which
    // must be escaped.
    save.name = "Zo\xc3\xab \"the\" fast";
    // 0.1f has no exact binary form; the file must show the short 0.1 and not a long row of
    // digits.
    save.levels = {{true, 20.5f}, {false, 0.1f}};
    ASSERT_TRUE(save.Save());
    // The expected text is built from pieces because raw string literals do not process \x
    // escapes, so the two bytes of the letter need an ordinary literal between them.
    EXPECT_EQ(ReadFile(data / "game.save"),
              R"({"saveConfig":{"directoryMode":0,"directory":"","fileName":"game","fileExtension":"save"},)"
              R"("currentLevel":3,"money":-12,"name":"Zo)"
              "\xc3\xab"
              R"( \"the\" fast","levels":[{"isDone":true,"duration":20.5},{"isDone":false,"duration":0.1}]})");
}

TEST_F(SaveTest, StateSurvivesARestartOnTheSameDataFolder) {
    {
        // The inner block ends this reference before the restart, so nothing below can read the
        // old record in place of the loaded one.
        auto& save = Record();
        save.currentLevel = 7;
        save.money = 1234;
        // One third has no short decimal form, so it reads back equal only if enough digits were
        // written.
        save.levels = {{true, 1.0f / 3.0f}};
        ASSERT_TRUE(save.Save());
    }
    Restart();
    auto& save = Record();
    EXPECT_TRUE(save.Load());
    EXPECT_EQ(save.currentLevel, 7);
    EXPECT_EQ(save.money, 1234);
    ASSERT_EQ(save.levels.size(), 1u);
    EXPECT_EQ(save.levels[0].duration, 1.0f / 3.0f) << "floats read back exactly";
    EXPECT_EQ(save.afterLoad, 1);
}

TEST_F(SaveTest, CreateByNameWritesDirectlyInTheDataFolderAndMakesMissingFolders) {
    // Writes still under way are settled before the folder goes, so that none of them brings it
    // back.
    SettleWrites();
    std::filesystem::remove_all(data);
    Tests::Balances* vault = Tests::Balances::Create("vault");
    vault->money = 2.5f;
    EXPECT_EQ(vault->saveFileConfig.GetFilePath(), (data / "vault.save").string());
    ASSERT_TRUE(vault->Save());
    // Although Balances has a saveFileConfig, money is the one key in the text. GameSave differs
    // here: its saveConfig is written.
    EXPECT_EQ(ReadFile(data / "vault.save"), R"({"money":2.5})") << "the location is never written";
}

TEST_F(SaveTest, AFileWithSomeKeysKeepsTheOtherFields) {
    auto& save = Record();
    save.money = 50;
    save.name = "kept";
    // Load merges into the record: money is overwritten, the unknown key is skipped, and name,
    // which the file lacks, keeps its value.
    WriteFile(data / "game.save", R"({"money":9,"unknown":[1,2]})");
    EXPECT_TRUE(save.Load());
    EXPECT_EQ(save.money, 9);
    EXPECT_EQ(save.name, "kept");
}

TEST_F(SaveTest, AMissingFileResetsTheRecordAndStillRunsTheAfterLoadHook) {
    auto& save = Record();
    save.currentLevel = 4;
    // A missing file returns false like a damaged one, yet it logs no error, because a first start
    // has no file.
    EXPECT_FALSE(save.Load());
    EXPECT_EQ(save.currentLevel, 0);
    EXPECT_EQ(save.afterLoad, 1);
    EXPECT_TRUE(Logged("game) SaveData.ResetData()"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideLoadsNothingAndCrashesNothing) {
    // A parser that calls itself for each bracket could run out of stack at 100000 levels, so
    // nesting this deep has to be refused as damage.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The wrongly typed cases put good keys before the bad one. If fields were applied as they
    // were read, money would already be 9 when name fails; the checks below demand that it is
    // still 77.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", R"({"currentLevel":5,"money":9)"},
        {"empty", ""},
        {"not json", "money=9"},
        {"not an object", "[1,2,3]"},
        {"wrongly typed after a good key", R"({"currentLevel":5,"money":9,"name":{"a":1}})"},
        {"wrongly typed list", R"({"levels":[{"isDone":"yes"}]})"},
        {"deeply nested", R"({"money":9,"levels":)" + deep + "}"},
        {"deeply nested root", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty folder and a new run, so the file kept aside is number 1 every
        // time.
        ClearData();
        Restart();
        auto& save = Record();
        save.currentLevel = 2;
        save.money = 77;
        save.name = "before";
        WriteFile(data / "game.save", c.text);
        EXPECT_FALSE(save.Load());
        // GameSave does not override the reset, so a failed load puts currentLevel back to 0 while
        // money and name stay as they were before the call.
        EXPECT_EQ(save.money, 77) << "no half-loaded record";
        EXPECT_EQ(save.name, "before");
        EXPECT_EQ(save.currentLevel, 0) << "reset";
        EXPECT_EQ(save.afterLoad, 1);
        EXPECT_TRUE(Logged("[Save] Error, fail to load file at " + (data / "game.save").string()));
        EXPECT_EQ(ReadFile(data / "game.save.damaged-1"), c.text) << "the damaged file is kept aside";
        // Saving after the failure must work and write a new game.save without touching the copy
        // kept aside.
        ASSERT_TRUE(save.Save());
        EXPECT_EQ(ReadFile(data / "game.save.damaged-1"), c.text) << "and the next save leaves it alone";
    }
}

TEST_F(SaveTest, ALocationInsideTheFileIsWrittenButIgnoredOnLoad) {
    auto& save = Record();
    // The file claims to live somewhere else. If Load took that location over, the next Save would
    // write to /tmp/elsewhere.x, so the record must keep the configuration it was given.
    WriteFile(data / "game.save",
              R"({"saveConfig":{"directoryMode":1,"directory":"/tmp","fileName":"elsewhere","fileExtension":"x"},)"
              R"("money":5})");
    EXPECT_TRUE(save.Load());
    EXPECT_EQ(save.money, 5);
    EXPECT_EQ(save.SaveConfig().fileName, "game");
    ASSERT_TRUE(save.Save());
    // Saving replaces the foreign location in the file with the record's own.
    EXPECT_NE(ReadFile(data / "game.save").find(R"("saveConfig":{"directoryMode":0,"directory":"","fileName":"game")"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("/tmp/elsewhere.x"));
}

TEST_F(SaveTest, AFailedWriteReturnsFalseLogsAndKeepsTheOldFile) {
    auto& save = Record();
    save.money = 1;
    ASSERT_TRUE(save.Save());
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(data / "game.save.tmp" / "blocker");
    save.money = 2;
    EXPECT_FALSE(save.Save());
    EXPECT_FALSE(Errors().empty());
    // The old content survives because new text goes to the temporary file first and takes the
    // real name after a complete write.
    EXPECT_NE(ReadFile(data / "game.save").find(R"("money":1)"), std::string::npos);
}

TEST_F(SaveTest, ExistingFilesAreReplacedIncrementedOrLeftAlone) {
    auto& save = Record();
    std::string a = (data / "a.save").string();
    WriteFile(a, "old");
    // With a.save and a_0001.save both taken, Increment moves on to 0002, the first free number.
    WriteFile(data / "a_0001.save", "old");
    ASSERT_TRUE(SerializationManager::SaveToJson(save, a, Mode::Increment));
    EXPECT_TRUE(std::filesystem::exists(data / "a_0002.save"));
    EXPECT_EQ(ReadFile(a), "old");

    // Ignore returns false and logs even though b.save does not exist yet, and it creates nothing.
    EXPECT_FALSE(SerializationManager::SaveToJson(save, (data / "b.save").string(), Mode::Ignore));
    EXPECT_FALSE(std::filesystem::exists(data / "b.save"));
    EXPECT_TRUE(Logged("[Save] Error, can not solve conflict with file path name " + (data / "b.save").string()));

    ASSERT_TRUE(SerializationManager::SaveToJson(save, a, Mode::Replace));
    EXPECT_NE(ReadFile(a), "old");
}

TEST_F(SaveTest, AnIncrementedNameChangesOnlyTheFileNameNeverItsFolder) {
    // Names are relative to the data folder: the taken files are created first, then the request
    // is resolved and compared with the expected name.
    struct Case {
        std::vector<std::string> taken;
        std::string request, expected;
    };
    // A suffix of an underscore and four digits is counted on: s_0001 with 0001 and 0002 taken
    // gives s_0003. A shorter number such as s_12 is part of the name and gets a new suffix,
    // s_12_0001. A free name is returned as it is.
    const Case cases[] = {
        {{}, "s.save", "s.save"},
        {{"s.save"}, "s.save", "s_0001.save"},
        {{"s_0001.save", "s_0002.save"}, "s_0001.save", "s_0003.save"},
        {{"s_12.save"}, "s_12.save", "s_12_0001.save"},
        {{"s_ab12.save"}, "s_ab12.save", "s_ab12_0001.save"},
        {{"s_12345.save"}, "s_12345.save", "s_1235.save"},
        // A folder whose name ends in four digits once gave x_2025.save beside the folder.
        {{"x_2024/s.save"}, "x_2024/s.save", "x_2024/s_0001.save"},
        {{"x_2024/s.save", "x_2024/s_0001.save"}, "x_2024/s.save", "x_2024/s_0002.save"},
        {{"x_2024/s_0007.save"}, "x_2024/s_0007.save", "x_2024/s_0008.save"},
        {{"run_0005/notes"}, "run_0005/notes", "run_0005/notes_0001"},
    };
    for (const Case& c : cases) {
        // Without this, s.save from an earlier case would still be taken and push later names up.
        ClearData();
        for (const std::string& file : c.taken) WriteFile(data / file, "old");
        std::string resolved;
        // This works out a name and writes no file; the result comes back through the last
        // argument.
        EXPECT_TRUE(SerializationManager::ResolveExistingFile(Mode::Increment, (data / c.request).string(), resolved));
        EXPECT_EQ(resolved, (data / c.expected).string()) << "request " << c.request;
    }
}

TEST_F(SaveTest, LoadingANewRecordGivesItOnlyForAReadableFile) {
    const std::string path = (data / "vault.save").string();
    // Here there is no record to reset, so failure is a null pointer. A missing file gives it
    // silently, a damaged one with an error in the log, as the last step shows.
    EXPECT_EQ(SaveManager<Tests::Balances>::Load(path), nullptr);
    EXPECT_TRUE(Errors().empty()) << "a missing file is quiet";
    WriteFile(path, R"({"money":4.5})");
    Tests::Balances* read = SaveManager<Tests::Balances>::Load(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->money, 4.5f);
    WriteFile(path, R"({"money":"lots"})");
    EXPECT_EQ(SaveManager<Tests::Balances>::Load(path), nullptr);
    EXPECT_TRUE(Logged("[Save] Error, fail to load file at " + path));
}

TEST_F(SaveTest, FileConfigurationPathsAndIterationNames) {
    // A full path is split into folder, name and extension and must join back to the same text.
    EXPECT_EQ(FileConfiguration("/data/x/game.save").GetFilePath(), "/data/x/game.save");
    EXPECT_EQ(FileConfiguration(DirectoryMode::RelativeToPersistentDataPath, "worlds", "w1", "save").GetFilePath(),
              (data / "worlds" / "w1.save").string());
    // 7 is cast in as a mode with no special handling, and the directory is then used just as
    // given.
    EXPECT_EQ(FileConfiguration(static_cast<DirectoryMode>(7), "/abs", "w1", "save").GetFilePath(), "/abs/w1.save");
    EXPECT_EQ(FileConfiguration::GetFileIterationName("s", 1), "s");
    // The first iteration has no suffix; later ones are padded to four digits, so 12 gives s_0012.
    EXPECT_EQ(FileConfiguration::GetFileIterationName("s", 12), "s_0012");
    WriteFile(data / "s.save", "");
    WriteFile(data / "s_0002.save", "");
    FileConfiguration base(DirectoryMode::RelativeToPersistentDataPath, "", "s", "save");
    // -1 asks for the next iteration. s.save counts as the first and s_0002.save as the second, so
    // the result is s_0003.
    EXPECT_EQ(FileConfiguration::CreateIterationFrom(base, -1).GetFilePath(), (data / "s_0003.save").string());
}

TEST_F(SaveTest, DeletingRemovesTheFileAndAMissingOneLogsNothing) {
    auto& save = Record();
    ASSERT_TRUE(save.Save());
    save.DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(data / "game.save"));
    // The file is already gone, and deleting again must stay quiet.
    save.DeleteFile();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SaveTest, TheSampleStartsFromDefaultsThenKeepsItsChangesAcrossARestart) {
    using BriskTools::Core::Save::Examples::TestScript;
    auto& script = Engine::SceneObject::Create("sample").AddComponent<TestScript>();
    // The component gets a frame to start and fill its record before its text is read.
    Frame();
    EXPECT_EQ(script.Text(),
              "John Doe\nscore = 0\n"
              "Achieved (False), Duration = 0\nAchieved (False), Duration = 0\nAchieved (False), Duration = 0\n"
              "Achieved (False), Duration = 0\nAchieved (False), Duration = 0");
    // The change touches just the record in memory; the separate save call is what carries it over
    // the restart.
    script.OnClickModifyData();
    script.OnClickSave();
    Restart();
    auto& again = Engine::SceneObject::Create("sample").AddComponent<TestScript>();
    Frame();
    // The 52 characters are 9 for the name line, 11 for the score line, 31 for the first
    // achievement and the A that opens the next line.
    EXPECT_EQ(again.Text().substr(0, 52), "John Doe\nscore = 10\nAchieved (True), Duration = 20\nA");
    EXPECT_TRUE(std::filesystem::exists(data / "playerSave.save"));
}
