/*
 * Registers AudioData and its enumerations with the engine's reflection and picks which clip of a
 * sound plays next. Describe binds the fields to the names asset files use, and NameOf reads the
 * same enumeration tables to turn a value into text. The clip pickers work on audioClips: the
 * in-order one advances an index, the one without repetition keeps a list of candidates and the
 * last pick, and the plain random one remembers nothing. OnLoaded resets that state. None of the
 * pickers looks at shuffleMode, so choosing between them is up to the caller.
 */
#include "toolkit/audio/audio_data.h"

#include <algorithm>

#include "engine/reflection/type_info.h"
#include "engine/runtime.h"

namespace BriskTools::AudioManager {

namespace {
// Runs on every call of Describe and NameOf, since either may come first, so registering an
// enumeration again has to be harmless. A value added to an enum needs a row here too, or NameOf
// returns its number instead of its name.
void DescribeEnums() {
    using Engine::DescribeEnum;
    DescribeEnum<Channels>({{"SFX", Channels::SFX}, {"Music", Channels::Music}});
    DescribeEnum<SFX>({{"CarDriving", SFX::CarDriving},
                       {"CarStarting", SFX::CarStarting},
                       {"CarStopping", SFX::CarStopping},
                       {"CarWaiting", SFX::CarWaiting},
                       {"DetachCarPart", SFX::DetachCarPart},
                       {"DropMoney", SFX::DropMoney},
                       {"FixCarPart", SFX::FixCarPart},
                       {"FootSteps", SFX::FootSteps},
                       {"PartTakenFromBench", SFX::PartTakenFromBench},
                       {"TakeCarPart", SFX::TakeCarPart},
                       {"TakeGun", SFX::TakeGun},
                       {"TakePaint", SFX::TakePaint},
                       {"TakeSponge", SFX::TakeSponge},
                       {"ToolFinished", SFX::ToolFinished},
                       {"UnlockZoneLevelUp", SFX::UnlockZoneLevelUp},
                       {"UseBin", SFX::UseBin},
                       {"UseMoney", SFX::UseMoney},
                       {"UsingFuelGun", SFX::UsingFuelGun},
                       {"UsingPaintGun", SFX::UsingPaintGun},
                       {"UsingSponge", SFX::UsingSponge},
                       {"UsingWaterGun", SFX::UsingWaterGun},
                       {"Worker", SFX::Worker}});
    DescribeEnum<Music>({{"Intro", Music::Intro}});
    DescribeEnum<AudioData::ShuffleModes>(
        {{"Order", AudioData::ShuffleModes::Order},
         {"Random", AudioData::ShuffleModes::Random},
         {"RandomWithoutRepetitions", AudioData::ShuffleModes::RandomWithoutRepetitions}});
}
}  // namespace

// Searches the registered values for a match. A value without a row comes back as its number, so
// an SFX of 22 gives "22" rather than an error.
template <class E>
std::string NameOf(E value) {
    DescribeEnums();
    for (auto& [name, v] : Engine::EnumOf<E>().values)
        if (v == static_cast<int>(value)) return name;
    return std::to_string(static_cast<int>(value));
}
// The template's body exists only in this source file, so each enumeration used elsewhere needs an
// instantiation here. Without it the caller compiles but does not link.
template std::string NameOf<SFX>(SFX);
template std::string NameOf<Music>(Music);
template std::string NameOf<Channels>(Channels);

void AudioData::Describe(Engine::TypeBuilder<AudioData>& type) {
    // Comes before the fields, so that shuffleMode and channel refer to enumerations that are
    // already described.
    DescribeEnums();
    type.Name("BriskTools.AudioManager.AudioData").Base<Engine::Asset>();
    type.Field("multi", &AudioData::multi)
        .Field("audioClip", &AudioData::audioClip)
        .Field("shuffleMode", &AudioData::shuffleMode)
        .Field("audioClips", &AudioData::audioClips)
        .Field("channel", &AudioData::channel)
        .Field("playOnAwake", &AudioData::playOnAwake)
        .Field("loop", &AudioData::loop)
        .Field("volumeRatio", &AudioData::volumeRatio)
        .Field("volume", &AudioData::volume)
        .Field("pitch", &AudioData::pitch)
        .Field("spatialBlend", &AudioData::spatialBlend);
}

std::string AudioData::ID() const {
    std::string id = Name();
    // Every space is replaced one for one: "Use Bin" becomes "Use_Bin", and two spaces in a row
    // become two underscores.
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

void AudioData::OnLoaded() {
    _currentAudioClipIndex = 0;
    // All clips are candidates at first, and with no previous clip the first pick excludes
    // nothing.
    _availableAudioClips = audioClips;
    _previousAudioClip = {};
}

Engine::AudioClip* AudioData::GetAudioClipInOrder() {
    if (audioClips.empty()) return nullptr;
    // The list may have become shorter since the last pick, so an index beyond its end starts over
    // at the first clip.
    if (_currentAudioClipIndex < 0 || _currentAudioClipIndex >= static_cast<int>(audioClips.size()))
        _currentAudioClipIndex = 0;
    Engine::AudioClip* clip = audioClips[static_cast<size_t>(_currentAudioClipIndex)].Get();
    // Moves on after the pick. With three clips the index runs 0, 1, 2 and then back to 0.
    _currentAudioClipIndex = (_currentAudioClipIndex + 1) % static_cast<int>(audioClips.size());
    return clip;
}

Engine::AudioClip* AudioData::GetRandomAudioClip() {
    if (audioClips.empty()) return nullptr;
    // The upper bound must be exclusive, as the size itself is not a valid index.
    const int i = Engine::Runtime::Current().GetRandom().Range(0, static_cast<int32_t>(audioClips.size()));
    return audioClips[static_cast<size_t>(i)].Get();
}

// Draws from the clips other than the last one played. With A, B and C, picking B leaves {A, C};
// if A is drawn next, B returns and A leaves, giving {C, B}. An empty list gives null.
Engine::AudioClip* AudioData::GetRandomAudioClipWithoutRepetition() {
    // With one clip there is nothing to alternate with: the available list
    // would be empty at the second pick.
    if (audioClips.size() < 2) return audioClips.empty() ? nullptr : audioClips[0].Get();
    if (_availableAudioClips.empty()) {  // the list was changed since it was loaded
        _availableAudioClips = audioClips;
        std::erase(_availableAudioClips, _previousAudioClip);
    }
    const int i = Engine::Runtime::Current().GetRandom().Range(0, static_cast<int32_t>(_availableAudioClips.size()));
    Engine::Ref<Engine::AudioClip> picked = _availableAudioClips[static_cast<size_t>(i)];
    // The previous clip returns only after the draw, so it could not be picked this time but can
    // be next time. picked is a copy, so it stays valid when this push_back moves the list's
    // storage.
    if (_previousAudioClip) _availableAudioClips.push_back(_previousAudioClip);
    _availableAudioClips.erase(std::find(_availableAudioClips.begin(), _availableAudioClips.end(), picked));
    _previousAudioClip = picked;
    return picked.Get();
}

}  // namespace BriskTools::AudioManager
