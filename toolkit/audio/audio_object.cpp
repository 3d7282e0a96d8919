/*
 * Plays one asset at a time on a single engine source, which is found or added on first need. Play
 * with an asset stores it and passes on to Play(volume, pitch), which checks the switch, picks the
 * clip, copies the asset's settings to the source and starts it. The base volume is kept from
 * there so that ChangeVolume can recompute the source's volume later. Switch changes arrive
 * through Mute, or through OnEnabled for a player that was disabled at the time.
 */
#include "toolkit/audio/audio_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/audio/sound_switches.h"

namespace BriskTools::AudioManager {

void AudioObject::Describe(Engine::TypeBuilder<AudioObject>& type) {
    type.Name("BriskTools.AudioManager.AudioObject").Base<Engine::Component>();
    type.Field("currentAudioData", &AudioObject::currentAudioData)
        .Field("canOverride", &AudioObject::canOverride)
        .Field("channel", &AudioObject::channel)
        .Field("_audioSource", &AudioObject::_audioSource);
    // Play is overloaded, so the cast picks the version without arguments.
    type.Method("Play", static_cast<void (AudioObject::*)()>(&AudioObject::Play))
        .Method("Stop", &AudioObject::Stop)
        .Method("Pause", &AudioObject::Pause)
        .Method("Resume", &AudioObject::Resume);
}

Engine::AudioSource& AudioObject::AudioSource() {
    if (!_audioSource) {
        Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
        _audioSource = source ? source : &GetObject().AddComponent<Engine::AudioSource>();
    }
    return *_audioSource;
}

void AudioObject::Start() {
    // A player that already has an asset when it starts takes that asset's channel and registers.
    if (currentAudioData) Setup(currentAudioData->channel);
}

void AudioObject::OnEnabled() {
    // The test comes first because AudioSource() would add a source to an object that has none.
    if (_audioSource || GetComponent<Engine::AudioSource>()) AudioSource().SetMute(!SwitchedOn());
}

bool AudioObject::SwitchedOn() const {
    // Anything other than Music follows the sound-effect switch.
    return channel == Channels::Music ? SoundSwitches::MusicEnabled() : SoundSwitches::SFXEnabled();
}

void AudioObject::Setup(Channels c) {
    channel = c;
    if (AudioManager* manager = AudioManager::Existing()) manager->AddAudioObject(*this);
}

void AudioObject::Play(AudioData& data, float volume, float pitch) {
    if (!currentAudioData && data.spatialBlend != 0) Setup(data.channel);
    // Stored before the switch is checked, so the asset becomes the current one even if this play
    // is then skipped.
    currentAudioData = &data;
    Play(volume, pitch);
}

void AudioObject::Play(float volume, float pitch) {
    // A tune or engine loop started while its switch is off waits muted, or
    // turning the switch on would bring back only the sounds played after.
    const bool on = SwitchedOn();
    AudioData* data = currentAudioData.Get();
    if (!on && !(data && data->loop)) return;
    if (!data) {
        Engine::Log::Error("there is no AudioData attached to \"{}\" AudioObject. Can't play audio.",
                           GetObject().Name());
        return;
    }
    Engine::AudioSource& source = AudioSource();
    // Without override, asking again for the asset's clip while it is playing leaves it running
    // instead of restarting it.
    if (!canOverride && source.GetClip() == data->audioClip.Get() && source.IsPlaying()) return;

    Engine::AudioClip* clip = data->audioClip.Get();
    if (data->multi) {
        switch (data->shuffleMode) {
            case AudioData::ShuffleModes::Order: clip = data->GetAudioClipInOrder(); break;
            case AudioData::ShuffleModes::Random: clip = data->GetRandomAudioClip(); break;
            case AudioData::ShuffleModes::RandomWithoutRepetitions:
                clip = data->GetRandomAudioClipWithoutRepetition();
                break;
        }
    }
    source.SetClip(clip);

    // Without a manager in the scene, sounds play at full global volume.
    AudioManager* manager = AudioManager::Existing();
    const float global = manager ? manager->GlobalVolume() : 1.0f;
    // The base leaves out the ratio and the global volume. With a base of 0.8, a ratio of 0.5 and
    // a global volume of 0.5 the source gets 0.2; a later ChangeVolume(1) gives 0.8 x 0.5 x 1 =
    // 0.4.
    _baseVolume = volume == kAssetValue ? data->volume : volume;
    source.SetVolume(_baseVolume * data->volumeRatio * global);
    source.SetPitch(pitch == kAssetValue ? data->pitch : pitch);
    source.SetPlayOnAwake(data->playOnAwake);
    source.SetLoop(data->loop);
    source.SetSpatialBlend(data->spatialBlend);
    // Set before Play so that the loop is silent from its start.
    if (!on) source.SetMute(true);
    source.Play();
    // A source that is off or has no clip refuses; a muted one or one at no volume is not heard.
    if (manager && source.IsPlaying() && !source.Mute() && source.Volume() > 0) manager->NoteStarted(*data);
}

void AudioObject::Stop() {
    if (IsPlaying()) AudioSource().Stop();
}

void AudioObject::Pause() {
    AudioSource().Pause();
}

void AudioObject::Resume() {
    Engine::AudioSource& source = AudioSource();
    // A playing source is left alone, a paused one is unpaused, and one that is neither is started
    // with Play.
    if (source.IsPlaying()) return;
    if (source.IsPaused())
        source.UnPause();
    else
        source.Play();
}

bool AudioObject::IsPlaying() const {
    // Looks the source up without caching or adding one, so asking leaves the object unchanged.
    const Engine::AudioSource* source = _audioSource ? _audioSource.Get() : GetComponent<Engine::AudioSource>();
    return source && source->IsPlaying();
}

void AudioObject::ChangeVolume(float factor) {
    if (!IsPlaying() || !currentAudioData) return;
    AudioSource().SetVolume(_baseVolume * currentAudioData->volumeRatio * factor);
}

void AudioObject::Mute(bool mute) {
    AudioSource().SetMute(mute);
}

}  // namespace BriskTools::AudioManager
