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
// Each test gets an emptied folder of its own, which Run hands to a fresh Runtime as its data
// directory. Destroying one Runtime and building another over the same folder plays the part of a
// restart, so what the second one reads must have come from disk. A test's Runtime is a local, so
// it ends, with any last writes, before this fixture's destructor removes the folder. The failure
// cases put a directory where a temporary file belongs and watch the log through a listener.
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
        // The inner block matters: this Runtime has to be destroyed before the next one is built
        // over the same folder, or there would be no restart to test.
        auto rt = Run();
        Preferences::Get().SetInt("music", 1);
        Preferences::Get().SetFloat("volume", 2.0f);
        Preferences::Get().SetString("name", "Ann");
        // Setting a value must not touch the disk by itself; only the frame that follows writes
        // the file.
        EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json"));
        rt->Frame(1 / 60.0);
        EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json"));
    }
    auto rt = Run();
    Preferences& p = Preferences::Get();
    EXPECT_EQ(p.GetInt("music"), 1);
    EXPECT_EQ(p.GetFloat("volume"), 2.0f);
    EXPECT_EQ(p.GetString("name"), "Ann");
    // "volume" was stored as the float 2.0, so asking for an integer gives the fallback -1 rather
    // than a converted 2.
    EXPECT_EQ(p.GetInt("volume", -1), -1) << "a value of another kind reads as the fallback";
}

TEST_F(StorageTest, AChangeAfterTheLastFrameIsWrittenWhenTheRunEnds) {
    {
        auto rt = Run();
        // The only frame runs before the change, so the value can reach the disk only through the
        // end of the Runtime.
        rt->Frame(1 / 60.0);
        Preferences::Get().SetInt("quitting", 1);  // as a quit handler would
    }
    auto rt = Run();
    EXPECT_EQ(Preferences::Get().GetInt("quitting"), 1);
}

TEST_F(StorageTest, DamagedPreferenceFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A number beyond a float would read as infinity and be written back as
    // null, which the next run could not read at all.
    const char* damaged[] = {
        "{\"music\": 1, ",
        "",
        "[1, 2]",
        "{\"music\": 1, \"volume\": 1e39}",
        "{\"music\": 1, \"volume\": -1e300}",
        "{\"music\": 1, \"on\": true}",
        "{\"music\": 1, \"list\": [1]}",
        "{\"music\": null}",
    };
    Log::SetEcho(false, false);
    // Each round starts from an emptied folder, so the file set aside gets the suffix -1 every
    // time. The Runtime of a round is destroyed at the end of the loop body, before the next round
    // clears the folder.
    for (const char* text : damaged) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The stream is a temporary, closed at the end of this statement, so the text is fully on
        // disk before the Runtime starts and reads it.
        std::ofstream(dir / "preferences.json") << text;
        auto rt = Run();
        // One bad entry rejects the whole file: in the text with "on": true the "music" entry is
        // fine by itself, yet it must not be loaded.
        EXPECT_FALSE(Preferences::Get().HasKey("music")) << text;
        EXPECT_EQ(Files::ReadAll(dir / "preferences.json.damaged-1"), text) << "kept aside as it was";
        EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json"));
    }
    Log::SetEcho(true, false);
}

TEST_F(StorageTest, PreferenceNumbersAtTheEdgesReadAsTheirOwnKind) {
    // The first two numbers are the exact ends of the 32-bit range. 18446744073709551615 is 2^64 -
    // 1, all bits set, so cutting it down to a signed integer would give -1. 3e38 still fits a
    // float, whose largest value is about 3.4e38.
    std::ofstream(dir / "preferences.json")
        << R"({"low": -2147483648, "high": 2147483647, "huge": 18446744073709551615, "big": 3e38})";
    auto rt = Run();
    Preferences& p = Preferences::Get();
    EXPECT_EQ(p.GetInt("low"), INT32_MIN);
    EXPECT_EQ(p.GetInt("high"), INT32_MAX);
    EXPECT_EQ(p.GetInt("huge", 7), 7) << "an unsigned number past the range is no integer, never -1";
    EXPECT_EQ(p.GetFloat("big"), 3e38f);
}

// The first run leaves a good file with music at 1. The second cannot write over it for four
// seconds, then gets the folder back and must save the pending 0 without another call to SetInt.
TEST_F(StorageTest, AFolderThatRefusesThePreferencesIsSaidOnceAndTriedAgainUntilItTakesThem) {
    {
        auto rt = Run();
        Preferences::Get().SetInt("music", 1);
        rt->Frame(1 / 60.0);
    }
    auto rt = Run();
    // A folder where the temporary file would go refuses the write, even to the superuser.
    std::filesystem::create_directories(dir / "preferences.json.tmp" / "blocker");
    std::vector<std::string> errors;
    Log::SetEcho(false, false);
    // The lambda holds a reference to errors, which is destroyed before rt because it was declared
    // later. The listener therefore has to be removed before the test ends, or a line logged while
    // the Runtime shuts down would reach a dead vector.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Preferences::Get().SetInt("music", 0);
    for (int i = 0; i < 240; ++i) rt->Frame(1 / 60.0);
    EXPECT_EQ(errors.size(), 1u) << "four seconds of frames, one line in the log";
    EXPECT_EQ(Preferences::Get().GetInt("music", -1), 0) << "the value is kept in memory";
    // value_or turns a missing file into an empty text, so the search fails as an ordinary test
    // failure instead of throwing.
    EXPECT_NE(Files::ReadAll(dir / "preferences.json").value_or("").find("\"music\": 1"), std::string::npos)
        << "the last good file is left whole";
    std::filesystem::remove_all(dir / "preferences.json.tmp");
    // 120 frames are two seconds, so a new attempt has to come within that time once the obstacle
    // is gone.
    for (int i = 0; i < 120; ++i) rt->Frame(1 / 60.0);
    Log::RemoveListener(listener);
    Log::SetEcho(true, false);
    // The count is still one: no later attempt, failed or successful, added another error.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(Files::ReadAll(dir / "preferences.json").value_or("").find("\"music\": 0"), std::string::npos)
        << "written once the folder takes it";
}

// The second write goes over an existing file, so it covers replacement as well as creation, and
// no temporary file may stay behind after a success.
TEST_F(StorageTest, AtomicWriteReplacesWholeOrKeepsTheOldFile) {
    auto path = dir / "save.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "first"));
    ASSERT_TRUE(Files::WriteAtomically(path, "second"));
    EXPECT_EQ(Files::ReadAll(path).value(), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
    Log::SetEcho(false, false);
    // The parent folder does not exist; the write has to report this by returning false and is not
    // expected to create the folder.
    EXPECT_FALSE(Files::WriteAtomically(dir / "missing-folder" / "x.json", "x"));
    Log::SetEcho(true, false);
}

// Two hundred writes to one path are handed over without waiting. Only the last contents are
// checked, so the test does not require the earlier ones to reach the disk.
TEST_F(StorageTest, BackgroundWritesLandInOrderWithTheNewestContents) {
    auto rt = Run();
    FileWriter& writer = rt->Writer();
    const auto a = dir / "a.save", b = dir / "b.save";
    for (int i = 1; i <= 200; ++i) {
        writer.Write(a, "a" + std::to_string(i));
        if (i == 100) writer.Write(b, "b");
    }
    // Settle is asked about one path, so only a is read after it. The contents of b are checked
    // after Drain, which must leave nothing pending for any path.
    writer.Settle(a);
    EXPECT_EQ(Files::ReadAll(a).value(), "a200") << "a read after settling sees the last contents handed over";
    writer.Drain();
    EXPECT_EQ(Files::ReadAll(b).value(), "b");
    EXPECT_EQ(writer.Pending(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.save.tmp"));
}

// Two writes to one path straddle a frame, and the second is still to be finished when the block
// ends. Reading "last" shows both that the end of the run waits for it and that the earlier
// contents do not land on top.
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
    // The first write must be finished before the obstacle is put in place, or "old" itself could
    // fail and there would be no earlier file to keep.
    rt->Writer().Drain();
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(dir / "game.save.tmp" / "blocker");
    std::vector<std::pair<std::string, std::thread::id>> errors;
    Log::SetEcho(false, false);
    // The listener notes the thread it is called on, which is the thread that logs. The text is
    // copied because a string_view does not own its characters.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(std::string(text), std::this_thread::get_id());
    });
    rt->Writer().Write(path, "new");
    // No frame runs between here and the check of errors, so Drain itself has to bring the
    // background failure to the calling thread before it returns.
    rt->Writer().Drain();
    Log::RemoveListener(listener);
    Log::SetEcho(true, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].first.find("Cannot write"), std::string::npos);
    EXPECT_EQ(errors[0].second, std::this_thread::get_id());
    EXPECT_EQ(Files::ReadAll(path).value(), "old");
}

// Five failed writes followed by a good one must give exactly two lines about this file: an error
// at the first failure and a note at the recovery.
TEST_F(StorageTest, AFileThatKeepsFailingIsLoggedOnceAndWrittenOnceTheFolderTakesIt) {
    auto rt = Run();
    const auto path = dir / "vault.save";
    rt->Writer().Write(path, "old");
    rt->Writer().Drain();
    std::filesystem::create_directories(dir / "vault.save.tmp" / "blocker");
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::SetEcho(false, false);
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        // Filtering by file name keeps unrelated log lines out of the count, while taking every
        // level lets the recovery note in beside the error.
        if (text.find("vault.save") != std::string_view::npos) lines.emplace_back(level, std::string(text));
    });
    for (int i = 0; i < 5; ++i) {
        rt->Writer().Write(path, "try " + std::to_string(i));
        rt->Writer().Drain();
        // Running a frame after each failure shows that neither new contents nor passing frames
        // make the writer repeat its error.
        rt->Frame(1 / 60.0);
    }
    EXPECT_EQ(Files::ReadAll(path).value(), "old");
    std::filesystem::remove_all(dir / "vault.save.tmp");
    rt->Writer().Write(path, "new");
    rt->Writer().Drain();
    Log::RemoveListener(listener);
    Log::SetEcho(true, false);
    EXPECT_EQ(Files::ReadAll(path).value(), "new");
    // This is an ASSERT because the lines below index the vector and would read past its end if an
    // entry were missing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Error);
    EXPECT_NE(lines[0].second.find("Cannot write"), std::string::npos);
    EXPECT_EQ(lines[1].first, LogLevel::Info);
    EXPECT_NE(lines[1].second.find("written again"), std::string::npos);
}
