#pragma once
// AudioSystem: the run's sources and listeners, and the host's output if it
// gave one. At the start of each frame it moves every sound's time on by the
// unscaled step; at the end it tells the output what is heard.

#include <cstdint>
#include <vector>

#include "engine/runtime.h"

namespace Engine {

class AudioSource;
class AudioListener;
class AudioOutput;

class AudioSystem final : public System {
public:
    static AudioSystem& Get() { return Runtime::Current().GetSystem<AudioSystem>(); }
    static AudioSystem* Find();

    void Attach(Runtime& runtime);
    void RunPhase(Phase phase) override;

    /// The host's output, which must outlive the run or be cleared first;
    /// null plays silently.
    void SetOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* Output() const { return output_; }
    /// Scales every source, 0..1.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v) { masterVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    /// The listener heard: the first enabled; null when none.
    AudioListener* Listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

    void Add(AudioSource& s) { sources_.push_back(&s); }
    void Remove(AudioSource& s) { std::erase(sources_, &s); }
    void Add(AudioListener& l) { listeners_.push_back(&l); }
    void Remove(AudioListener& l) { std::erase(listeners_, &l); }
    uint64_t NextVoice() { return ++voice_; }

private:
    AudioOutput* output_ = nullptr;
    float masterVolume_ = 1;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    uint64_t voice_ = 0;
};

}  // namespace Engine
