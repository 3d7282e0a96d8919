// The preference store and atomic files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

using namespace Engine;

namespace {
struct StorageTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("garage-storage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    StorageTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~StorageTest() override { std::filesystem::remove_all(dir); }
    std::unique_ptr<Runtime> Run() {
        Runtime::Options o;
        o.dataDir = dir;
        return std::make_unique<Runtime>(o);
    }
};
}  // namespace

TEST_F(StorageTest, PreferencesWriteThemselvesByTheEndOfTheFrameAndSurviveARestart) {
    {
        auto rt = Run();
        Preferences::Get().SetInt("music", 1);
        Preferences::Get().SetFloat("volume", 2.0f);
        Preferences::Get().SetString("name", "Ann");
        EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json"));
        rt->Frame(1 / 60.0);
        EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json"));
    }
    auto rt = Run();
    Preferences& p = Preferences::Get();
    EXPECT_EQ(p.GetInt("music"), 1);
    EXPECT_EQ(p.GetFloat("volume"), 2.0f);
    EXPECT_EQ(p.GetString("name"), "Ann");
    EXPECT_EQ(p.GetInt("volume", -1), -1) << "a value of another kind reads as the fallback";
}

TEST_F(StorageTest, AChangeAfterTheLastFrameIsWrittenWhenTheRunEnds) {
    {
        auto rt = Run();
        rt->Frame(1 / 60.0);
        Preferences::Get().SetInt("quitting", 1);  // as a quit handler would
    }
    auto rt = Run();
    EXPECT_EQ(Preferences::Get().GetInt("quitting"), 1);
}

TEST_F(StorageTest, DamagedPreferenceFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::ofstream(dir / "preferences.json") << "{\"music\": 1, ";
    auto rt = Run();
    EXPECT_FALSE(Preferences::Get().HasKey("music"));
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json.damaged-1"));
}

TEST_F(StorageTest, AtomicWriteReplacesWholeOrKeepsTheOldFile) {
    auto path = dir / "save.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "first"));
    ASSERT_TRUE(Files::WriteAtomically(path, "second"));
    EXPECT_EQ(Files::ReadAll(path).value(), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
    Log::SetEcho(false, false);
    EXPECT_FALSE(Files::WriteAtomically(dir / "missing-folder" / "x.json", "x"));
    Log::SetEcho(true, false);
}
