// The save sample as shipped, on a temporary data folder: the card shows the
// defaults, the buttons change, save, reset and load the record, and a new
// run reads back what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/camera/screen.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/storage/file_writer.h"
#include "tests/test_temp_dir.h"
#include "toolkit/core/save/samples/example_save_data.h"
#include "toolkit/toolkit_types.h"

namespace {

using BriskTools::Core::Save::Examples::TestScript;

// Runs the sample's real scene and works it by taps at screen positions, comparing the whole text
// on the card. The data folder is emptied around each test but not between two calls of Boot, so a
// second Boot within a test sees what the first one saved.
struct SaveSampleTest : ::testing::Test {
    std::filesystem::path data = TestSupport::TestTempDir("garage-save-sample");
    std::unique_ptr<Engine::Runtime> rt;
    TestScript* script = nullptr;

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        BriskTools::RegisterToolkitTypes();
    }
    void TearDown() override {
        // The runtime goes before its folder, so it cannot write there during or after the
        // removal.
        rt.reset();
        std::filesystem::remove_all(data);
    }
    void Boot() {
        // Assigning alone would build the new runtime while the old one still exists, so the old
        // one is destroyed first.
        rt.reset();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        auto boot = rt->Scenes().LoadBoot("SaveSample");
        Frames(3);
        // A failed assertion leaves just this function, which is why callers wrap Boot in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(boot->done && !boot->failed);
        // Found again on each boot, because the earlier pointer belongs to a runtime that is gone.
        script = rt->Scenes().FindObjectOfType<TestScript>();
        ASSERT_NE(script, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
    }
    // Buttons by their place on the 540 x 960 screen, y up (half the design size).
    void Tap(Engine::Vector2 at) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        input.PointerDown(0, at);
        // Frames pass between press and release so that the two are seen as separate events.
        Frames(2);
        input.PointerUp(0, at);
        Frames(2);
    }
    std::string Card() {
        Engine::Text* field = script->TextField();
        // A missing field yields a marker text, so the comparison fails with a readable message
        // instead of a crash.
        return field ? field->GetText() : "<no text field>";
    }
    static constexpr Engine::Vector2 kChange{155, 365}, kSave{385, 365}, kLoad{155, 280}, kReset{385, 280};
};

const std::string kDefaults =
    "John Doe\nscore = 0\n"
    "Achieved (False), Duration = 0\nAchieved (False), Duration = 0\nAchieved (False), Duration = 0\n"
    "Achieved (False), Duration = 0\nAchieved (False), Duration = 0";
const std::string kChanged =
    "John Doe\nscore = 10\n"
    "Achieved (True), Duration = 20\nAchieved (False), Duration = 0\nAchieved (False), Duration = 0\n"
    "Achieved (False), Duration = 0\nAchieved (False), Duration = 0";

}  // namespace

TEST_F(SaveSampleTest, TheButtonsChangeSaveResetAndLoadTheShownRecord) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Card(), kDefaults);
    Tap(kChange);
    EXPECT_EQ(Card(), kChanged);
    Tap(kSave);
    // The save is finished by the writer, so its queue is drained before the file is looked for.
    rt->Writer().Drain();
    EXPECT_TRUE(std::filesystem::exists(data / "playerSave.save"));
    // Reset changes the shown record and leaves the file alone; otherwise the load that follows
    // could not bring the changed values back.
    Tap(kReset);
    EXPECT_EQ(Card(), kDefaults);
    Tap(kLoad);
    EXPECT_EQ(Card(), kChanged) << "read back from the file";

    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Card(), kChanged) << "a new run starts from the saved record";
}
