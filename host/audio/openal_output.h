#pragma once
// OpenAlOutput: the engine's sound through OpenAL Soft. Clips are decoded
// from their WAV files (or taken from their samples) on first use and kept;
// voices take sources from a fixed pool, and when it is used up a new voice
// takes the source of the quietest one, if it is louder. With no device it logs one line and
// every call does nothing, so the game plays on silently.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"

namespace Host {

class OpenAlOutput final : public Engine::AudioOutput {
public:
    /// Opens the named device, or the system's default when null.
    explicit OpenAlOutput(const char* device = nullptr, int maxVoices = 32);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    /// A device is open and sound is heard.
    bool IsOpen() const { return context_ != nullptr; }
    /// Voices sounding now, for tests and the debug overlay.
    size_t ActiveVoices() const { return voices_.size(); }

    void Start(uint64_t voice, const Engine::AudioClip& clip, float time,
               const Engine::VoiceSettings& settings) override;
    void Update(uint64_t voice, const Engine::VoiceSettings& settings) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void Stop(uint64_t voice) override;
    void SetListener(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;

private:
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        float gain = 0;  // as last heard
    };
    unsigned BufferFor(const Engine::AudioClip& clip);
    unsigned MakeBuffer(const std::vector<float>& samples, int frequency, int channels);
    /// A free source, or the source of a voice quieter than gain; 0 when none.
    unsigned TakeSource(float gain);
    void Release(std::map<uint64_t, Voice>::iterator it);
    /// How loud the voice is heard from where the listener is.
    float GainOf(const Engine::VoiceSettings& settings, Engine::Vector3* place = nullptr) const;
    void Apply(unsigned source, const Engine::VoiceSettings& settings, float gain, Engine::Vector3 place) const;
    void DropUnusedBuffers();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<unsigned> sources_;  // the whole pool
    std::vector<unsigned> free_;
    std::map<uint64_t, Voice> voices_;
    std::map<std::string, unsigned, std::less<>> fileBuffers_;  // 0: the file failed
    std::map<Engine::Ref<Engine::AudioClip>, unsigned> madeBuffers_;
    Engine::Vector3 listenerPosition_{0};
    Engine::Quaternion listenerRotation_{1, 0, 0, 0};
};

}  // namespace Host
