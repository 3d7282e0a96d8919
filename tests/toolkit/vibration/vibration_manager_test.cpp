// The haptics switch: on by default, flipped and stored, and kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "tests/test_temp_dir.h"
#include "toolkit/vibration/vibration_manager.h"

using BriskTools::VibrationManager::VibrationManager;
using Engine::HapticPattern;
namespace fs = std::filesystem;

namespace {

struct Rumble : Engine::HapticsOutput {
    std::vector<HapticPattern> played;
    void Play(HapticPattern p) override { played.push_back(p); }
};

struct VibrationTest : ::testing::Test {
    fs::path dir = TestSupport::TestTempDir("garage-vibration");
    Rumble rumble;
    std::unique_ptr<Engine::Runtime> rt;

    VibrationTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Start();
    }
    ~VibrationTest() override {
        rt.reset();
        fs::remove_all(dir);
    }
    void Start() {
        rt.reset();
        rt = std::make_unique<Engine::Runtime>(Engine::Runtime::Options{.dataDir = dir});
        Engine::Haptics::SetOutput(&rumble);
    }
    static VibrationManager& Manager() {
        return Engine::SceneObject::Create("Vibration").AddComponent<VibrationManager>();
    }
};

TEST_F(VibrationTest, AFirstRunVibratesAndTheSwitchSurvivesARestart) {
    VibrationManager& first = Manager();
    EXPECT_TRUE(first.IsEnableInSettings());
    EXPECT_EQ(VibrationManager::Instance(), &first);
    first.Vibrate(HapticPattern::Selection);
    EXPECT_EQ(rumble.played, (std::vector<HapticPattern>{HapticPattern::Selection}));

    first.SwitchVibration();
    first.SwitchVibration();  // two flips leave the switch and the stored value where they were
    EXPECT_TRUE(first.IsEnableInSettings());
    EXPECT_EQ(Engine::Preferences::Get().GetInt(VibrationManager::VIBRATION_PARAM, -1), 1);
    first.SwitchVibration();
    rt->Frame(0.1);

    Start();
    rumble.played.clear();
    VibrationManager& again = Manager();
    EXPECT_FALSE(again.IsEnableInSettings());
    for (HapticPattern p : {HapticPattern::Selection, HapticPattern::LightImpact, HapticPattern::HeavyImpact})
        again.Vibrate(p);
    EXPECT_TRUE(rumble.played.empty());
    EXPECT_EQ(Engine::Preferences::Get().GetInt(VibrationManager::VIBRATION_PARAM, -1), 0);
}

TEST_F(VibrationTest, WithoutAHostOutputNothingHappens) {
    Engine::Haptics::SetOutput(nullptr);
    VibrationManager& m = Manager();
    m.Vibrate(HapticPattern::Success);
    m.Transient(1, 1);
    EXPECT_TRUE(rumble.played.empty());
    EXPECT_EQ(Engine::TypeOf<VibrationManager>().Priority(), -1001);
}

TEST_F(VibrationTest, AskingForTheManagerMakesOneThatKeepsTheStoredSwitch) {
    Engine::Preferences::Get().SetInt(VibrationManager::VIBRATION_PARAM, 0);
    EXPECT_EQ(VibrationManager::Existing(), nullptr);
    VibrationManager* m = VibrationManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetObject().Name(), "BriskTools.VibrationManager.VibrationManager");
    EXPECT_EQ(m->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    EXPECT_FALSE(m->IsEnableInSettings());
    EXPECT_EQ(VibrationManager::Instance(), m);
}

}  // namespace
