// The vault sample as shipped, on a temporary data folder: GAIN and SPEND
// change vault1 alone, its row shows the balance, icons burst and fly home,
// the pile on the table follows, and STORE writes the vault file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/storage/file_writer.h"
#include "game/economy/vault/vault_displays.h"
#include "game/economy/vault/vault_stack.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"

namespace {

using namespace BriskTools::Vault;

// Runs the real content on a runtime of its own for each test, and turns error messages logged
// along the way into test failures.
struct VaultSampleTest : ::testing::Test {
    std::filesystem::path data = TestSupport::TestTempDir("garage-vault-sample");
    std::unique_ptr<Engine::Runtime> rt;
    std::vector<std::string> errors;

    void SetUp() override {
        // A vault file left by an earlier run would be loaded and break the starting balances of
        // 0.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // Listening begins before the runtime is built, so errors logged during its start count
        // too.
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        for (const std::string& e : errors) ADD_FAILURE() << e;
        // The runtime writes into the data folder, so it has to go before the folder does.
        rt.reset();
        std::filesystem::remove_all(data);
    }
    // Steps are a fixed 1/60 s whatever the real time, so 90 frames are 1.5 s of flight.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
    }
    // The buttons along the bottom of the 540 x 960 screen, y up.
    void Tap(Engine::Vector2 at) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        // Frames run between press and release, so the two reach the game as separate events in
        // time.
        input.PointerDown(0, at);
        Frames(2);
        input.PointerUp(0, at);
        Frames(2);
    }
    // A missing link gives a text that matches no balance, so the test fails with a readable
    // message instead of following a null.
    static std::string Row(VaultDrawer* drawer) {
        if (!drawer || drawer->Items().empty() || !drawer->Items()[0] || !drawer->Items()[0]->Txt) return "<no row>";
        return drawer->Items()[0]->Txt->GetText();
    }
    // The points hold only for the screen size set in SetUp; another size needs new ones.
    static constexpr Engine::Vector2 kGain{95, 75}, kSpend{270, 75}, kStore{445, 75};
};

}  // namespace

TEST_F(VaultSampleTest, GainAndSpendMoveVault1AndItsDisplays) {
    auto boot = rt->Scenes().LoadBoot("VaultSample");
    Frames(3);
    ASSERT_TRUE(boot->done && !boot->failed);
    auto* demo = rt->Scenes().FindObjectOfType<VaultDemo>();
    ASSERT_TRUE(demo && demo->account1 && demo->account2 && demo->canvas && demo->stack);
    EXPECT_EQ(demo->drawer1->noun->GetText(), "vault1");
    EXPECT_EQ(Row(demo->drawer1.Get()), "0");
    EXPECT_EQ(Row(demo->drawer2.Get()), "0");
    EXPECT_TRUE(demo->stack->Items().empty());

    Tap(kGain);
    // One tap gains 25 and a later one spends 10, hence the 15 below.
    EXPECT_EQ(demo->account1->Get(demo->currency.Get()), 25);
    EXPECT_EQ(demo->account2->Get(demo->currency.Get()), 0);
    EXPECT_EQ(Row(demo->drawer1.Get()), "25");
    EXPECT_EQ(Row(demo->drawer2.Get()), "0");
    EXPECT_GT(demo->canvas->Flying(), 0) << "icons burst on the gain";
    Frames(90);
    EXPECT_EQ(demo->canvas->Flying(), 0) << "and are home a moment later";
    // The size is kept for comparison with the pile after the spend; no exact count is expected.
    const size_t pile = demo->stack->Items().size();
    EXPECT_GT(pile, 0u) << "the pile shows vault1's money";

    Tap(kSpend);
    Frames(60);
    EXPECT_EQ(demo->account1->Get(demo->currency.Get()), 15);
    EXPECT_EQ(Row(demo->drawer1.Get()), "15");
    EXPECT_LT(demo->stack->Items().size(), pile) << "spending takes from the pile";

    Tap(kStore);
    // Storing hands the file to the writer, so its queue is emptied before the disk is looked at.
    rt->Writer().Drain();
    EXPECT_TRUE(std::filesystem::exists(data / "vault.save"));
}
