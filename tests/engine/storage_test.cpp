// The preference store, atomic files and the background writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/test_temp_dir.h"

using namespace Engine;

namespace {
struct StorageTest : ::testing::Test {
    std::filesystem::path dir = TestSupport::TestTempDir("garage-storage");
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

TEST_F(StorageTest, BackgroundWritesLandInOrderWithTheNewestContents) {
    auto rt = Run();
    FileWriter& writer = rt->Writer();
    const auto a = dir / "a.save", b = dir / "b.save";
    for (int i = 1; i <= 200; ++i) {
        writer.Write(a, "a" + std::to_string(i));
        if (i == 100) writer.Write(b, "b");
    }
    writer.Settle(a);
    EXPECT_EQ(Files::ReadAll(a).value(), "a200") << "a read after settling sees the last contents handed over";
    writer.Drain();
    EXPECT_EQ(Files::ReadAll(b).value(), "b");
    EXPECT_EQ(writer.Pending(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.save.tmp"));
}

TEST_F(StorageTest, AFileHandedOverJustBeforeTheRunEndsIsOnDisk) {
    const auto path = dir / "vault.save";
    {
        auto rt = Run();
        rt->Writer().Write(path, "first");
        rt->Frame(1 / 60.0);
        rt->Writer().Write(path, "last");
    }  // no frame, no drain: the run's end writes it
    EXPECT_EQ(Files::ReadAll(path).value(), "last");
}

TEST_F(StorageTest, ABackgroundFailureIsLoggedOnTheMainThreadAndKeepsTheOldFile) {
    auto rt = Run();
    const auto path = dir / "game.save";
    rt->Writer().Write(path, "old");
    rt->Writer().Drain();
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(dir / "game.save.tmp" / "blocker");
    std::vector<std::pair<std::string, std::thread::id>> errors;
    Log::SetEcho(false, false);
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(std::string(text), std::this_thread::get_id());
    });
    rt->Writer().Write(path, "new");
    rt->Writer().Drain();
    Log::RemoveListener(listener);
    Log::SetEcho(true, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].first.find("Cannot write"), std::string::npos);
    EXPECT_EQ(errors[0].second, std::this_thread::get_id());
    EXPECT_EQ(Files::ReadAll(path).value(), "old");
}
