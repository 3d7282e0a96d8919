#pragma once
// AudioData: one sound as an asset: one clip or a list of clips, its channel,
// volume, pitch, looping and how positioned it is.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset.h"

namespace BriskTools::AudioManager {

enum class Channels { SFX = 0, Music = 1 };

/// Sound effects, by the ID of the asset each names.
enum class SFX {
    CarDriving = 0,
    CarStarting = 1,
    CarStopping = 2,
    CarWaiting = 3,
    DetachCarPart = 4,
    DropMoney = 5,
    FixCarPart = 6,
    FootSteps = 7,
    PartTakenFromBench = 8,
    TakeCarPart = 9,
    TakeGun = 10,
    TakePaint = 11,
    TakeSponge = 12,
    ToolFinished = 13,
    UnlockZoneLevelUp = 14,
    UseBin = 15,
    UseMoney = 16,
    UsingFuelGun = 17,
    UsingPaintGun = 18,
    UsingSponge = 19,
    UsingWaterGun = 20,
    Worker = 21,
};

enum class Music { Intro = 0 };

/// Callers pass this as volume or pitch to use the asset's own value.
inline constexpr float kAssetValue = 999;

class AudioData final : public Engine::Asset {
public:
    enum class ShuffleModes { Order = 0, Random = 1, RandomWithoutRepetitions = 2 };

    static void Describe(Engine::TypeBuilder<AudioData>& type);

    /// The asset's name with spaces turned into underscores.
    std::string ID() const;

    /// The clips in turn, wrapping after the last.
    Engine::AudioClip* GetAudioClipInOrder();
    Engine::AudioClip* GetRandomAudioClip();
    /// Never the same clip twice in a row; a list of one clip plays that clip.
    Engine::AudioClip* GetRandomAudioClipWithoutRepetition();

    /// Starts the clip choice over.
    void OnLoaded() override;

    bool multi = false;
    Engine::Ref<Engine::AudioClip> audioClip;
    ShuffleModes shuffleMode = ShuffleModes::Order;  // "Determines how the multi audio will be played."
    std::vector<Engine::Ref<Engine::AudioClip>> audioClips;
    Channels channel = Channels::SFX;
    bool playOnAwake = false;
    bool loop = false;
    float volumeRatio = 1;  // "Volume will be multiplied by this value."
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  // 0 flat, 1 fully positioned

private:
    int _currentAudioClipIndex = 0;
    std::vector<Engine::Ref<Engine::AudioClip>> _availableAudioClips;
    Engine::Ref<Engine::AudioClip> _previousAudioClip;
};

/// The enumeration value's name, as asset IDs spell it.
template <class E>
std::string NameOf(E value);

}  // namespace BriskTools::AudioManager
