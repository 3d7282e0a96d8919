/*
 * Turns the bytes of a RIFF/WAVE file into interleaved floats. ReadWav loads the whole file into
 * memory and passes it to ParseWav, which walks the chunks in order, keeps the format from "fmt "
 * and converts the first "data" chunk through Sample. The format must therefore come before the
 * samples. A failure returns false with the reason in error, to which ReadWav adds the path.
 */
#include "host/audio/wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Host {

namespace {

// Assembles little-endian bytes one at a time, so p needs no alignment and the host's byte order
// does not matter.
uint32_t U32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Integers are divided by the size of their lowest value: in 16 bits, -32768 gives -1 and 16384
// gives 0.5. Floats pass through unscaled and unclamped.
float Sample(const unsigned char* p, uint16_t format, int bits) {
    if (format == kFloat) {
        uint32_t u = U32(p);
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
    switch (bits) {
        // Eight-bit samples are unsigned with silence at 128, so 0 gives -1 and 192 gives 0.5.
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // The bytes go into the top of the word so that shifting back by 8 extends the sign:
            // FF FF FF becomes 0xFFFFFF00, then -1.
            int32_t v = static_cast<int32_t>(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24);
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

bool ParseWav(const std::vector<unsigned char>& bytes, WavData& out, std::string& error) {
    const size_t size = bytes.size();
    const unsigned char* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t frequency = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const unsigned char* chunk = b + at;
        size_t length = U32(chunk + 4);
        size_t body = at + 8;
        // The loop condition keeps body within size, so this cannot wrap below zero.
        size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) break;
            format = U16(b + body);
            channels = U16(b + body + 2);
            frequency = U32(b + body + 4);
            bits = U16(b + body + 14);
            // The extensible layout keeps the real format code at the start of its subformat
            // field, 24 bytes into the chunk.
            if (format == kExtensible && length >= 26 && available >= 26) format = U16(b + body + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the samples come before their format";
                return false;
            }
            bool known = (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (format == kFloat && bits == 32);
            if (!known || channels == 0 || frequency == 0) {
                error = "unsupported sample format " + std::to_string(format) + " of " + std::to_string(bits) + " bits";
                return false;
            }
            // A writer that never finished leaves the length open: take what is there.
            if (length > available) length = available;
            size_t step = bits / 8u;
            // Drops a last incomplete frame: 11 bytes of 16-bit stereo hold 5 samples, of which 4
            // are kept.
            size_t count = length / step / channels * channels;
            out.frequency = static_cast<int>(frequency);
            out.channels = channels;
            out.samples.resize(count);
            for (size_t i = 0; i < count; ++i) out.samples[i] = Sample(b + body + i * step, format, bits);
            return true;
        }
        // Chunks are padded to an even size that their length leaves out: a length of 5 advances
        // by 6.
        at = body + length + (length & 1);
    }
    error = haveFormat ? "no samples" : "no format";
    return false;
}

bool ReadWav(const std::filesystem::path& path, WavData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!ParseWav(bytes, out, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Host
