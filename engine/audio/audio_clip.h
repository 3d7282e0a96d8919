#pragma once
// AudioClip: a sound as an asset. The engine only needs its length; the
// host decodes the named file, or plays samples made in code.

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Seconds at a pitch of 1.
    float Length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    /// The content file the host decodes; empty for clips made in code.
    const std::string& File() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

    /// Interleaved samples in [-1, 1]; the length follows from them.
    const std::vector<float>& Samples() const { return samples_; }
    void SetSamples(std::vector<float> samples, int frequency, int channels);

    /// Reports a file that is not in the content folder.
    void OnLoaded() override;

private:
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 1;
    std::string file_;
    std::vector<float> samples_;
};

}  // namespace Engine
