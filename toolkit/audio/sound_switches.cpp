/*
 * Holds the two switches in the current runtime's storage and mirrors them to the preferences.
 * Players read the flags through MusicEnabled and SFXEnabled, while a change is also pushed to the
 * manager, if there is one, to mute or unmute players already registered.
 */
#include "toolkit/audio/sound_switches.h"

#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "toolkit/audio/audio_manager.h"

namespace BriskTools::AudioManager {

namespace {
struct Switches {
    // Defaults that hold until LoadSettings runs.
    bool music = true;
    bool sfx = true;
};
Switches& State() {
    return Engine::Runtime::Current().GetStorage().Get<Switches>();
}
bool Load(const char* key) {
    Engine::Preferences& prefs = Engine::Preferences::Get();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    // Exactly 1 means on; a stored 0 or 2 both read as off.
    return prefs.GetInt(key, 1) == 1;
}
void Set(bool& flag, const char* key, Channels channel, bool on) {
    flag = on;
    Engine::Preferences::Get().SetInt(key, on ? 1 : 0);
    // With no manager the flag and the preference still change, and players read the flag at their
    // next play.
    if (AudioManager* manager = AudioManager::Existing()) manager->Mute(channel, !on);
}
}  // namespace

bool SoundSwitches::MusicEnabled() {
    return State().music;
}
bool SoundSwitches::SFXEnabled() {
    return State().sfx;
}

void SoundSwitches::LoadSettings() {
    Switches& s = State();
    s.music = Load(MusicKey);
    s.sfx = Load(SfxKey);
    AudioManager* manager = AudioManager::Existing();
    if (!manager) return;
    if (!s.music) manager->Mute(Channels::Music, true);
    if (!s.sfx) manager->Mute(Channels::SFX, true);
}

void SoundSwitches::EnableMusic() {
    Set(State().music, MusicKey, Channels::Music, true);
}
void SoundSwitches::DisableMusic() {
    Set(State().music, MusicKey, Channels::Music, false);
}
void SoundSwitches::EnableSFX() {
    Set(State().sfx, SfxKey, Channels::SFX, true);
}
void SoundSwitches::DisableSFX() {
    Set(State().sfx, SfxKey, Channels::SFX, false);
}

}  // namespace BriskTools::AudioManager
