// The settings panel of the screens sample, played by touch: the gear drops
// the switches, each switch flips its setting, and the settings survive a
// restart.
#include <gtest/gtest.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "tests/game/game_fixture.h"
#include "toolkit/audio/audio_manager.h"
#include "ui/screens/settings/settings_manager.h"
#include "ui/screens/settings/settings_menu.h"

namespace {

using Garage::SettingsManager;
using Garage::SettingsMenu;
using Garage::SettingToggle;

// Counts each haptic, whatever its pattern. The tests look at how the count changes across a tap.
struct CountingHaptics : Engine::HapticsOutput {
    int played = 0;
    void Play(Engine::HapticPattern) override { ++played; }
};

struct Settings : GameTests::GameFixture {
    CountingHaptics haptics;

    // Plays the game's real content, so the object and sprite names used below must match the
    // sample scene.
    Settings() { content = GARAGE_CONTENT_DIR; }

    /// Starts the screens sample and waits for its cover to open.
    void StartSample() {
        // Also serves as the restart in the middle of a test. The haptics count is a member of the
        // fixture and runs on across it.
        Restart();
        Engine::Haptics::SetOutput(&haptics);
        rt->Scenes().LoadBoot("ScreensSample");
        Frame(70);
        // ASSERT_TRUE needs a function that returns void. The message carries the first logged
        // error, the likeliest reason for a missing panel.
        ASSERT_TRUE(Panel()) << (Errors().empty() ? "" : Errors().front());
    }
    // Searches only objects with a RectTransform, inactive ones included, and returns the first of
    // that name or null.
    Engine::SceneObject* Find(std::string_view name) const {
        std::vector<Engine::RectTransform*> rects;
        rt->Scenes().FindObjectsOfType(rects, true);
        for (auto* r : rects)
            if (r->GetObject().Name() == name) return &r->GetObject();
        return nullptr;
    }
    // Null when the object is missing or has no SettingsMenu, which is how StartSample notices a
    // failed start.
    SettingsMenu* Panel() const {
        Engine::SceneObject* o = Find("SettingsMenu");
        return o ? o->GetComponent<SettingsMenu>() : nullptr;
    }
    // Both steps are used unchecked, so the name must be that of a switch in the loaded scene.
    SettingToggle& Toggle(std::string_view name) const { return *Find(name)->GetComponent<SettingToggle>(); }
    // An image without a sprite gives an empty name.
    std::string Picture(std::string_view name) const {
        Engine::Sprite* s = Find(name)->GetComponent<Engine::Image>()->GetSprite();
        return s ? s->Name() : "";
    }
    /// A finger down and up on the middle of the object's rectangle.
    void Tap(std::string_view name) {
        Engine::Vector3 corners[4];
        Find(name)->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 200) and
        // (300, 260) give (200, 230).
        Tap(Engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2));
    }
    // The press gets a frame of its own before the release, so the two are handled one after the
    // other as with a real finger.
    void Tap(Engine::Vector2 at) {
        Engine::InputSystem::Get().PointerDown(0, at);
        Frame();
        Engine::InputSystem::Get().PointerUp(0, at);
        Frame(20);  // past the panel's slide
    }
    bool ChannelMuted(BriskTools::AudioManager::Channels channel) const {
        auto* audio = BriskTools::AudioManager::AudioManager::Existing();
        // The first audio object speaks for its channel, so the channel must have at least one.
        for (auto& c : audio->GetChannels())
            if (c.channel == channel) return c.audioObjects.front()->AudioSource().Mute();
        ADD_FAILURE() << "no such channel";
        return false;
    }
    // The default of -1 tells a missing key from a stored 0, which means off.
    static int Stored(const char* key) { return Engine::Preferences::Get().GetInt(key, -1); }
};

}  // namespace

TEST_F(Settings, TheThreeSwitchesWorkByTouchAndSurviveARestart) {
    using BriskTools::AudioManager::Channels;
    StartSample();
    // A first run stores both sound switches as on, and every switch shows it.
    EXPECT_EQ(Stored("music"), 1);
    EXPECT_EQ(Stored("sfx"), 1);
    EXPECT_EQ(Picture("MusicToggle"), "MusicIcon");
    EXPECT_EQ(Picture("SoundToggle"), "SoundOnIcon");
    EXPECT_EQ(Picture("HapticsToggle"), "VibrationIcon");

    // The panel is still folded, so this touches the place where the switch is tucked away.
    Tap("MusicToggle");
    EXPECT_TRUE(Toggle("MusicToggle").Enabled()) << "a tucked-away switch cannot be touched";

    Tap("SettingsMenu");
    EXPECT_TRUE(Panel()->IsShowing());
    // The count is a total since the start, so it also shows that the tap on the tucked-away
    // switch played nothing.
    EXPECT_EQ(haptics.played, 1) << "the gear plays the selection haptic";
    Tap("MusicToggle");
    Tap("SoundToggle");
    EXPECT_TRUE(Panel()->IsShowing()) << "touches on the switches keep the panel open";
    EXPECT_EQ(Stored("music"), 0);
    EXPECT_EQ(Stored("sfx"), 0);
    EXPECT_TRUE(ChannelMuted(Channels::Music));
    EXPECT_TRUE(ChannelMuted(Channels::SFX));
    EXPECT_EQ(Picture("MusicToggle"), "MusicOffIcon");
    // The two switches above may have played haptics of their own, so the next steps are measured
    // from here.
    const int beforeHaptics = haptics.played;
    Tap("HapticsToggle");
    // This is the very click that turns haptics off, so its haptic has to play before the setting
    // takes effect.
    EXPECT_EQ(haptics.played, beforeHaptics + 1) << "the switch's own click still buzzes";
    EXPECT_EQ(Stored("VibrationEnabled"), 0);
    EXPECT_FALSE(SettingsManager::HapticsEnabled());
    // The gear buzzed when it opened the panel. Now it still folds the panel but adds nothing to
    // the count.
    Tap("SettingsMenu");
    EXPECT_EQ(haptics.played, beforeHaptics + 1) << "haptics are off";
    EXPECT_FALSE(Panel()->IsShowing());

    // A touch on the world folds an open panel away.
    Tap("SettingsMenu");
    EXPECT_TRUE(Panel()->IsShowing());
    Tap(Engine::Vector2(60, 700));  // grass, left of the welcome card
    EXPECT_FALSE(Panel()->IsShowing());

    // After the restart nothing has been touched, so the muted channels and the "off" pictures
    // must come from the stored values alone.
    StartSample();
    EXPECT_FALSE(SettingsManager::MusicEnabled());
    EXPECT_FALSE(SettingsManager::SFXEnabled());
    EXPECT_FALSE(SettingsManager::HapticsEnabled());
    EXPECT_TRUE(ChannelMuted(Channels::Music));
    EXPECT_TRUE(ChannelMuted(Channels::SFX));
    EXPECT_EQ(Picture("MusicToggle"), "MusicOffIcon");
    EXPECT_EQ(Picture("SoundToggle"), "SoundOffIcon");
    EXPECT_EQ(Picture("HapticsToggle"), "VibrationOffIcon");

    // And back on.
    Tap("SettingsMenu");
    Tap("MusicToggle");
    EXPECT_EQ(Stored("music"), 1);
    EXPECT_FALSE(ChannelMuted(Channels::Music));
    EXPECT_EQ(Picture("MusicToggle"), "MusicIcon");
}

TEST_F(Settings, OnlyAStoredOneReadsAsOnAndASecondGearClickFoldsThePanelMidWay) {
    StartSample();
    // Neither 0 nor 1, to show that "on" means exactly 1 and not just any value other than 0.
    Engine::Preferences::Get().SetInt("music", 2);
    Engine::Preferences::Get().DeleteKey("sfx");
    // Reads the changed keys in the running game. It also writes back the default for the key that
    // was deleted.
    SettingsManager::LoadSettings();
    EXPECT_FALSE(SettingsManager::MusicEnabled());
    EXPECT_TRUE(SettingsManager::SFXEnabled());
    EXPECT_EQ(Stored("sfx"), 1) << "a missing key is written as on";

    auto* column = Find("Column")->GetComponent<Engine::RectTransform>();
    Panel()->ToggleMenu();
    // Seven frames stop inside the slide, for which Tap allows twenty.
    Frame(7);
    const float midWay = column->AnchoredPosition().y;
    // The folded column rests at y 0 and slides down as it opens, so part of the way lies strictly
    // between 0 and minus its height: with a height of 300, say, at -120.
    EXPECT_LT(midWay, 0);
    EXPECT_GT(midWay, -column->Height());
    // The second click comes while the panel is still opening. It must turn the slide round, and
    // the column must end at 0 with no offset left.
    Panel()->ToggleMenu();
    Frame(20);
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_EQ(column->AnchoredPosition().y, 0);
}
