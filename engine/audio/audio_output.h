#pragma once
// AudioOutput: what a host implements to make sound. The engine keeps every
// sound's state and timing itself, so with no output, or one that fails,
// sources play silently and report the same.
//
// A voice is one playing sound of one source; its id is never reused in a run.
// Calls may name voices started before the output was given: ignore those.

#include <cstdint>

#include "engine/maths/maths.h"

namespace Engine {

class AudioClip;

struct VoiceSettings {
    float volume = 1;  // mute and the master volume applied
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;  // 0: flat, 1: placed at position
    Vector3 position{0};
    float minDistance = 1;
    float maxDistance = 500;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts a voice at a time into the clip.
    virtual void Start(uint64_t voice, const AudioClip& clip, float time, const VoiceSettings& settings) = 0;
    /// Once a frame for every voice still playing.
    virtual void Update(uint64_t voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(uint64_t voice, bool paused) = 0;
    virtual void Stop(uint64_t voice) = 0;
    /// Once a frame: where the listener is.
    virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
};

}  // namespace Engine
