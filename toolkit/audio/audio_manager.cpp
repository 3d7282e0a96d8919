/*
 * Builds a pool of players for each configured channel when the manager is created, then routes
 * play, pause, resume and stop requests. A request by ID or enum name is first resolved to its
 * asset by Find, then handled like one made with the asset itself. Plain plays go to a pool whose
 * channel matches the asset's, while spatialized ones go straight to the player the caller passes.
 * Volume, mute and StopAll instead walk the flat list of registered players, which
 * AudioObject::Setup fills, so players outside the pools are reached as well.
 */
#include "toolkit/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::AudioManager {

namespace {
// Bounds on the size of a pool: a configured 0 or -5 still gives one player, and 1500 gives 999.
constexpr int kMinSources = 1;
constexpr int kMaxSources = 999;
}  // namespace

void AudioManager::ChannelData::Describe(Engine::TypeBuilder<ChannelData>& type) {
    type.Name("BriskTools.AudioManager.AudioManager.ChannelData");
    type.Field("name", &ChannelData::name)
        .Field("maxAudioSources", &ChannelData::maxAudioSources)
        .Field("canOverride", &ChannelData::canOverride)
        .Field("audioDataList", &ChannelData::audioDataList);
}

void AudioManager::Describe(Engine::TypeBuilder<AudioManager>& type) {
    type.Name("BriskTools.AudioManager.AudioManager").Base<Singleton<AudioManager>>();
    type.Field("globalVolume", &AudioManager::globalVolume).Field("channelsData", &AudioManager::channelsData);
    type.Method("StopAll", &AudioManager::StopAll).Method("ChangeVolume", &AudioManager::ChangeVolume);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    BuildChannels();
}

void AudioManager::BuildChannels() {
    // A second call does nothing; without this guard the holders, players and asset list would be
    // built twice.
    if (_built) return;
    _built = true;
    // Find searches this flat copy, so an asset added to channelsData after the build is not found
    // by ID.
    for (const ChannelData& entry : channelsData)
        _allAudioData.insert(_allAudioData.end(), entry.audioDataList.begin(), entry.audioDataList.end());
    for (const ChannelData& entry : channelsData) {
        Channel channel;
        // The pool serves the channel of its first asset; an empty list or a null first entry
        // leaves the default, SFX.
        if (!entry.audioDataList.empty() && entry.audioDataList.front())
            channel.channel = entry.audioDataList.front()->channel;
        Engine::SceneObject& holder = Engine::SceneObject::Create(entry.name, &GetTransform());
        const int n = std::clamp(entry.maxAudioSources, kMinSources, kMaxSources);
        // Numbering starts at 1: an entry named "Ui" with 3 sources gets the children Ui_1, Ui_2
        // and Ui_3 under a holder named Ui.
        for (int k = 1; k <= n; ++k) {
            Engine::SceneObject& o =
                Engine::SceneObject::Create(fmt::format("{0}_{1}", entry.name, k), &holder.GetTransform());
            // The player's AudioSource() later picks up this source instead of adding a second
            // one.
            o.AddComponent<Engine::AudioSource>().SetPlayOnAwake(false);
            AudioObject& player = o.AddComponent<AudioObject>();
            player.SetOverride(entry.canOverride);
            player.Setup(channel.channel);
            channel.audioObjects.emplace_back(&player);
        }
        _channels.push_back(std::move(channel));
    }
}

// Linear search that skips null entries. With a duplicated ID the asset listed earliest wins; null
// means no match, which the callers turn into a warning.
AudioData* AudioManager::Find(std::string_view id) const {
    for (const Engine::Ref<AudioData>& data : _allAudioData)
        if (data && data->ID() == id) return data.Get();
    return nullptr;
}

// Uses the first pool built for the asset's channel. The asset itself need not be listed in
// channelsData, as its channel alone is compared.
void AudioManager::Play(AudioData& data, float volume, float pitch) {
    auto it =
        std::find_if(_channels.begin(), _channels.end(), [&](const Channel& c) { return c.channel == data.channel; });
    if (it == _channels.end() || it->audioObjects.empty()) {
        Engine::Log::Warning("(Play) {0} AudioData was not found.", data.ID());
        return;
    }
    // Round robin: the oldest player is reused first.
    Engine::Ref<AudioObject> player = it->audioObjects.front();
    // With players 1, 2, 3 the queue becomes 2, 3, 1, so a fourth sound goes to player 1 again
    // even if that one is still busy.
    it->audioObjects.pop_front();
    it->audioObjects.push_back(player);
    if (player) player->Play(data, volume, pitch);
    // By now the sound has been handed to the player: a non-zero blend brings a warning, not a
    // refusal.
    if (data.spatialBlend != 0)
        Engine::Log::Warning(
            "You are currently playing a spatialized audio ({0}) without using the method \"PlaySpatialized\" which "
            "can result in weird and unwanted audio behaviours.",
            data.ID());
}

void AudioManager::Play(std::string_view id, float volume, float pitch) {
    if (AudioData* data = Find(id))
        Play(*data, volume, pitch);
    else
        Engine::Log::Warning("(Play) {0} AudioData ID was not found.", id);
}

void AudioManager::PlayByName(const std::string& name, float volume, float pitch) {
    if (AudioData* data = Find(name))
        Play(*data, volume, pitch);
    else
        Engine::Log::Warning("(Play) {0} AudioData was not found or is not an audio enum value.", name);
}

// The caller's player is used directly, with no pool lookup or rotation.
void AudioManager::PlaySpatialized(AudioData& data, AudioObject& audioObject, float volume, float pitch) {
    audioObject.Play(data, volume, pitch);
}

void AudioManager::PlaySpatialized(std::string_view id, AudioObject& audioObject, float volume, float pitch) {
    if (AudioData* data = Find(id))
        audioObject.Play(*data, volume, pitch);
    else
        Engine::Log::Warning("(Play Spatialized) {0} AudioData ID was not found.", id);
}

void AudioManager::PlaySpatializedByName(const std::string& name, AudioObject& audioObject, float volume, float pitch) {
    if (AudioData* data = Find(name))
        audioObject.Play(*data, volume, pitch);
    else
        Engine::Log::Warning("(Play Spatialized) {0} AudioData was not found or is not an audio enum value.", name);
}

namespace {
// Takes an int because Action is private to AudioManager and cannot be named here. The numbers
// follow the order of that enum, so reordering it would mislabel the warnings.
const char* ActionName(int action) {
    return action == 0 ? "Pause" : action == 1 ? "Resume" : "Stop";
}
}  // namespace

// Acts on the first player found holding the asset and returns; the warning at the end is reached
// when no pool of the asset's channel has one.
void AudioManager::Act(Action action, AudioData& data) {
    for (Channel& channel : _channels) {
        if (channel.channel != data.channel) continue;
        for (Engine::Ref<AudioObject>& player : channel.audioObjects) {
            // The match is on the asset last given to the player, not on whether it is sounding,
            // which lets Resume find a paused one.
            if (!player || player->CurrentAudioData() != &data) continue;
            switch (action) {
                case Action::Pause: player->Pause(); break;
                case Action::Resume: player->Resume(); break;
                case Action::Stop: player->Stop(); break;
            }
            return;
        }
    }
    Engine::Log::Warning("({0}) {1} AudioData was not found or was not currently playing.",
                         ActionName(static_cast<int>(action)), data.ID());
}

// isEnum affects nothing but the wording of the warning when the lookup fails.
void AudioManager::ActByName(Action action, std::string_view name, bool isEnum) {
    if (AudioData* data = Find(name)) {
        Act(action, *data);
        return;
    }
    const char* what = ActionName(static_cast<int>(action));
    if (isEnum)
        Engine::Log::Warning("({0}) {1} AudioData was not found or is not an audio enum value.", what, name);
    else
        Engine::Log::Warning("({0}) {1} AudioData ID was not found.", what, name);
}

void AudioManager::Pause(AudioData& data) {
    Act(Action::Pause, data);
}
void AudioManager::Pause(std::string_view id) {
    ActByName(Action::Pause, id, false);
}
void AudioManager::Resume(AudioData& data) {
    Act(Action::Resume, data);
}
void AudioManager::Resume(std::string_view id) {
    ActByName(Action::Resume, id, false);
}
void AudioManager::Stop(AudioData& data) {
    Act(Action::Stop, data);
}
void AudioManager::Stop(std::string_view id) {
    ActByName(Action::Stop, id, false);
}

// Registered players are never unregistered: those destroyed since are skipped.
void AudioManager::StopAll() {
    for (Engine::Ref<AudioObject>& player : _allAudioObjects)
        if (player) player->Stop();
}

void AudioManager::ChangeVolume(float volume) {
    // 1.5 is stored as 1 and -0.2 as 0. Storing comes first because a player that is not playing
    // ignores the call below and reads GlobalVolume() at its next Play.
    globalVolume = std::clamp(volume, 0.0f, 1.0f);
    for (Engine::Ref<AudioObject>& player : _allAudioObjects)
        if (player) player->ChangeVolume(globalVolume);
}

void AudioManager::Mute(Channels channel, bool mute) {
    // A disabled player is passed over here; its OnEnabled sets the mute from the switch when it
    // comes back.
    for (Engine::Ref<AudioObject>& player : _allAudioObjects)
        if (player && player->Channel() == channel && player->IsActiveAndEnabled()) player->Mute(mute);
}

void AudioManager::MuteAllChannels(bool mute) {
    for (Engine::Ref<AudioObject>& player : _allAudioObjects)
        if (player) player->Mute(mute);
}

void AudioManager::NoteStarted(const AudioData& data) {
    // An ID not seen before enters the map at 0, so its first start counts as 1.
    ++_started[data.ID()];
}

void AudioManager::AddAudioObject(AudioObject& audioObject) {
    // Setup can run several times for one player, for example from BuildChannels and again from
    // Start, so a player already listed is not added twice.
    if (std::find(_allAudioObjects.begin(), _allAudioObjects.end(), &audioObject) == _allAudioObjects.end())
        _allAudioObjects.emplace_back(&audioObject);
}

}  // namespace BriskTools::AudioManager
