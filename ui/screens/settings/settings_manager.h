#pragma once
// SettingsManager: the player's three switches. Music and sound effects are
// the toolkit's sound switches, kept in the preference store under "music"
// and "sfx" (1 on, 0 off, a missing key on) and applied to the audio
// channels; haptics belong to the vibration manager, which stores its own
// flag under "VibrationEnabled".
#include <string_view>

namespace Garage {

class SettingsManager {
public:
    static constexpr const char* MusicKey = "music";
    static constexpr const char* SfxKey = "sfx";

    static bool MusicEnabled();
    static bool SFXEnabled();
    /// A copy of the vibration manager's flag, taken when it changes here or
    /// when the settings are loaded.
    static bool HapticsEnabled();

    /// Reads the three flags and mutes or unmutes both audio channels by them.
    static void LoadSettings();
    /// The flag under a key: stores 1 first when the key is absent; only a
    /// stored 1 reads as on.
    static bool LoadSetting(std::string_view key);
    static void SaveSetting(std::string_view key, int value);

    static void EnableMusic();
    static void DisableMusic();
    static void EnableSFX();
    static void DisableSFX();
    /// Both flip the vibration manager's flag, which the haptics toggle
    /// starts from, so they alternate in step with it.
    static void EnableHaptics();
    static void DisableHaptics();
};

}  // namespace Garage
