#pragma once
// AudioObject: a sound player, a thin wrapper over one engine audio source.
// Volume and pitch of 999 (kAssetValue) mean "the asset's own".
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "toolkit/audio/audio_data.h"

namespace BriskTools::AudioManager {

class AudioObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AudioObject>& type);

    void Play(AudioData& data, float volume, float pitch);
    /// Plays currentAudioData, unless the player's switch for the channel is
    /// off: then a looping sound starts muted, to be heard once the switch is
    /// on again, and any other plays nothing.
    void Play(float volume, float pitch);
    void Play() { Play(kAssetValue, kAssetValue); }
    void Stop();
    void Pause();
    /// Starts the source again when it is not playing.
    void Resume();
    bool IsPlaying() const;
    /// While playing: source volume = base volume x the asset's ratio x factor.
    void ChangeVolume(float factor);
    void Mute(bool mute);
    void SetOverride(bool canOverride) { this->canOverride = canOverride; }
    /// Takes the channel and registers with the scene's manager, if any.
    void Setup(Channels channel);
    Engine::AudioSource& AudioSource();

    AudioData* CurrentAudioData() const { return currentAudioData.Get(); }
    Channels Channel() const { return channel; }
    bool CanOverride() const { return canOverride; }

private:
    void Start() override;
    /// A player hidden while its switch flipped missed the mute or unmute.
    void OnEnabled() override;
    bool SwitchedOn() const;

    Engine::Ref<AudioData> currentAudioData;
    bool canOverride = false;
    Channels channel = Channels::SFX;
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _baseVolume = 1;
};

}  // namespace BriskTools::AudioManager
