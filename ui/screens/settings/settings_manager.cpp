/*
 * Puts the music, effects and haptics switches behind one set of static calls. Music and effects
 * pass straight through to the sound switches; haptics go to the vibration manager, whose flag is
 * copied after each change made here. LoadSettings brings the copy and both audio channels in line
 * with the stored state.
 */
#include "ui/screens/settings/settings_manager.h"

#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/audio/sound_switches.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage {

namespace {
using BriskTools::AudioManager::AudioManager;
using BriskTools::AudioManager::Channels;
using BriskTools::AudioManager::SoundSwitches;
using BriskTools::VibrationManager::VibrationManager;

// Kept in the current runtime's storage; reads as on until a load or a switch copies the real
// flag.
struct Haptics {
    bool enabled = true;
};
bool& HapticsFlag() {
    return Engine::Runtime::Current().GetStorage().Get<Haptics>().enabled;
}
void SwitchHaptics() {
    VibrationManager* vibration = VibrationManager::Instance();
    // With no manager there is nothing to flip, so the copy keeps its value.
    if (!vibration) return;
    vibration->SwitchVibration();
    // Read back instead of negated, so the copy cannot drift from the manager.
    HapticsFlag() = vibration->IsEnableInSettings();
}
}  // namespace

bool SettingsManager::MusicEnabled() {
    return SoundSwitches::MusicEnabled();
}
bool SettingsManager::SFXEnabled() {
    return SoundSwitches::SFXEnabled();
}
bool SettingsManager::HapticsEnabled() {
    return HapticsFlag();
}

bool SettingsManager::LoadSetting(std::string_view key) {
    Engine::Preferences& prefs = Engine::Preferences::Get();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    // A stored 0 or 2 both read as off.
    return prefs.GetInt(key, 1) == 1;
}

// Stores the number as given and touches no audio channel.
void SettingsManager::SaveSetting(std::string_view key, int value) {
    Engine::Preferences::Get().SetInt(key, value);
}

void SettingsManager::LoadSettings() {
    // Must come first: the mutes below read the flags it loads.
    SoundSwitches::LoadSettings();
    if (VibrationManager* vibration = VibrationManager::Instance()) HapticsFlag() = vibration->IsEnableInSettings();
    // The switches mute only what is off; a channel left muted by anything
    // else is brought back in line with its switch as well.
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->Mute(Channels::Music, !MusicEnabled());
        audio->Mute(Channels::SFX, !SFXEnabled());
    }
}

void SettingsManager::EnableMusic() {
    SoundSwitches::EnableMusic();
}
void SettingsManager::DisableMusic() {
    SoundSwitches::DisableMusic();
}
void SettingsManager::EnableSFX() {
    SoundSwitches::EnableSFX();
}
void SettingsManager::DisableSFX() {
    SoundSwitches::DisableSFX();
}
void SettingsManager::EnableHaptics() {
    SwitchHaptics();
}
void SettingsManager::DisableHaptics() {
    SwitchHaptics();
}

}  // namespace Garage
