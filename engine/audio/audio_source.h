#pragma once
// AudioSource: plays clips from its object. A sound reports playing for its
// clip's length divided by its pitch, counted on unscaled time, whether or
// not a sound card is there. Disabling the source stops it.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioClip* GetClip() const { return clip_.Get(); }
    /// A different clip stops the one playing.
    void SetClip(AudioClip* clip);
    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = Maths::Clamp01(v); }
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = Maths::Clamp(p, -3, 3); }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    bool Mute() const { return mute_; }
    void SetMute(bool m) { mute_ = m; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float b) { spatialBlend_ = Maths::Clamp01(b); }
    void SetPlayOnAwake(bool p) { playOnAwake_ = p; }
    void SetMaxDistance(float d) { maxDistance_ = d; }

    /// Plays the clip from the start. Ignored, with a warning, while the
    /// source is disabled or its object inactive; nothing without a clip.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once beside the source's own, at a share of its volume.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    /// The clip or a one-shot is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Seconds into the clip.
    float Time() const { return time_; }
    void SetTime(float seconds);

    /// Moves time on; the audio system calls it at the start of each frame.
    void Advance(float deltaTime);
    /// Tells the output how each voice sounds now.
    void Refresh(AudioOutput& output) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct OneShot {
        uint64_t voice = 0;
        Ref<AudioClip> clip;
        float time = 0;
        float volumeScale = 1;
    };
    VoiceSettings Settings(float volumeScale, bool loop) const;
    static bool Run(float& time, float length, float step, bool loop);

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0;
    bool playOnAwake_ = true;
    float minDistance_ = 1;
    float maxDistance_ = 500;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace Engine
