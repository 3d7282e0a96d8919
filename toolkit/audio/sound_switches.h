#pragma once
// The player's music and sound-effect switches, kept in the preference store
// under "music" and "sfx" (1 on, 0 off). Sound players read them before each
// play; the settings screen loads and flips them.
#include "engine/scene/component.h"

namespace BriskTools::AudioManager {

class SoundSwitches {
public:
    static constexpr const char* MusicKey = "music";
    static constexpr const char* SfxKey = "sfx";

    /// Both are on until the settings are loaded.
    static bool MusicEnabled();
    static bool SFXEnabled();
    /// Reads both keys (storing 1 for an absent one first) and mutes the
    /// channel of each switch that is off.
    static void LoadSettings();
    static void EnableMusic();
    static void DisableMusic();
    static void EnableSFX();
    static void DisableSFX();
};

}  // namespace BriskTools::AudioManager
