#pragma once
// AudioManager: the scene's sound channels. Each channel has a small pool of
// its own sound players that take non-positioned sounds in turn; positioned
// sounds play on players placed on game objects, which register here so that
// volume and mute reach them too. One manager per run, created when first
// asked for; it survives scene loads.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/audio/audio_object.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::AudioManager {

class AudioManager final : public Core::DesignPatterns::Singleton<AudioManager> {
public:
    struct ChannelData {
        static void Describe(Engine::TypeBuilder<ChannelData>& type);
        std::string name;
        int maxAudioSources = 0;
        bool canOverride = false;
        std::vector<Engine::Ref<AudioData>> audioDataList;
    };
    struct Channel {
        Channels channel = Channels::SFX;
        std::deque<Engine::Ref<AudioObject>> audioObjects;
    };

    static void Describe(Engine::TypeBuilder<AudioManager>& type);

    void Play(AudioData& data, float volume, float pitch);
    void Play(std::string_view id, float volume, float pitch);
    template <class E>
    requires std::is_enum_v<E>
    void Play(E value, float volume, float pitch) { PlayByName(NameOf(value), volume, pitch); }

    void PlaySpatialized(AudioData& data, AudioObject& audioObject, float volume, float pitch);
    void PlaySpatialized(std::string_view id, AudioObject& audioObject, float volume, float pitch);
    template <class E>
    requires std::is_enum_v<E>
    void PlaySpatialized(E value, AudioObject& audioObject, float volume, float pitch) {
        PlaySpatializedByName(NameOf(value), audioObject, volume, pitch);
    }

    void Pause(AudioData& data);
    void Pause(std::string_view id);
    template <class E>
    requires std::is_enum_v<E>
    void Pause(E value) { ActByName(Action::Pause, NameOf(value), true); }
    void Resume(AudioData& data);
    void Resume(std::string_view id);
    template <class E>
    requires std::is_enum_v<E>
    void Resume(E value) { ActByName(Action::Resume, NameOf(value), true); }
    void Stop(AudioData& data);
    void Stop(std::string_view id);
    template <class E>
    requires std::is_enum_v<E>
    void Stops(E value) { ActByName(Action::Stop, NameOf(value), true); }

    void StopAll();
    /// globalVolume = clamp(volume, 0, 1), then every player follows it.
    void ChangeVolume(float volume);
    void Mute(Channels channel, bool mute);
    void MuteAllChannels(bool mute);
    void AddAudioObject(AudioObject& audioObject);

    float GlobalVolume() const { return globalVolume; }
    std::vector<ChannelData>& ChannelsData() { return channelsData; }
    const std::vector<Channel>& GetChannels() const { return _channels; }
    /// Builds the pools; runs when the manager is created.
    void BuildChannels();
    /// Counts a sound that started on a source, heard: neither muted nor at
    /// no volume. Its players call it.
    void NoteStarted(const AudioData& data);
    /// The sounds started so far in this run, by ID.
    const std::map<std::string, int>& StartedSounds() const { return _started; }

private:
    enum class Action { Pause, Resume, Stop };
    void OnCreated() override;
    AudioData* Find(std::string_view id) const;
    void PlayByName(const std::string& name, float volume, float pitch);
    void PlaySpatializedByName(const std::string& name, AudioObject& audioObject, float volume, float pitch);
    void ActByName(Action action, std::string_view name, bool isEnum);
    void Act(Action action, AudioData& data);

    float globalVolume = 0;
    std::vector<ChannelData> channelsData;
    std::vector<Channel> _channels;
    std::vector<Engine::Ref<AudioData>> _allAudioData;
    std::vector<Engine::Ref<AudioObject>> _allAudioObjects;
    bool _built = false;
    std::map<std::string, int> _started;
};

}  // namespace BriskTools::AudioManager
