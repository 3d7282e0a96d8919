#pragma once
// WAV files: reads PCM (8, 16, 24 or 32 bits) and 32-bit float samples, plain
// or extensible, into floats in [-1, 1].

#include <filesystem>
#include <string>
#include <vector>

namespace Host {

struct WavData {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

/// Reads a whole file; on failure returns false and says why.
bool ReadWav(const std::filesystem::path& path, WavData& out, std::string& error);
bool ParseWav(const std::vector<unsigned char>& bytes, WavData& out, std::string& error);

}  // namespace Host
