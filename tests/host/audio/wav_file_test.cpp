// WAV reading: the sample formats the bakers and the sound library write, and
// files that must be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/audio/wav_file.h"

using Host::ParseWav;
using Host::WavData;

namespace {

// Builds WAV files byte by byte in memory and hands them to ParseWav, in one test as sound that
// must be read and in the other as input that must be refused. The Put functions append
// little-endian fields to a vector, Wav strings such fields into a whole file around the given
// sample bytes, and Floats turns floats into sample bytes. Both tests walk a table of named cases,
// with a fresh WavData and error text for each, so no case can pass on what an earlier one left
// behind.
void Put16(std::vector<unsigned char>& b, uint32_t v) {
    b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, uint32_t v) {
    Put16(b, v & 0xFFFF), Put16(b, v >> 16);
}
void PutTag(std::vector<unsigned char>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

/// A file of the given format tag and sample bytes; extensible moves the tag
/// into the sub-format, as the sound library's file writer does.
std::vector<unsigned char> Wav(uint16_t format, int channels, int bits, const std::vector<unsigned char>& data,
                               bool extensible = false, uint32_t dataLength = 0) {
    std::vector<unsigned char> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // the readers never need it
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // a chunk to skip, of odd length
    Put32(b, 3);
    // An odd chunk is followed by a pad byte that its length leaves out. A reader that skipped
    // just 3 bytes would look for the format chunk one byte early.
    b.insert(b.end(), {'a', 'b', 'c', 0});
    PutTag(b, "fmt ");
    Put32(b, extensible ? 40 : 16);
    Put16(b, extensible ? 0xFFFE : format);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, 22050);
    Put32(b, static_cast<uint32_t>(22050 * channels * bits / 8));
    Put16(b, static_cast<uint32_t>(channels * bits / 8));
    Put16(b, static_cast<uint32_t>(bits));
    // The 40 bytes announced above are the usual 16, a 2-byte count, and the 22 bytes it counts: 2
    // + 4 + 16.
    if (extensible) {
        Put16(b, 22), Put16(b, static_cast<uint32_t>(bits)), Put32(b, 3);
        Put16(b, format);
        for (int i = 0; i < 14; ++i) b.push_back(0);
    }
    PutTag(b, "data");
    // Zero means the true size; any other value lets a case claim more bytes than the file holds.
    Put32(b, dataLength ? dataLength : static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<unsigned char> Floats(const std::vector<float>& v) {
    std::vector<unsigned char> b;
    for (float f : v) {
        uint32_t u;
        // Going through the bits lets Put32 fix the byte order: 0.25f is 0x3E800000 and is written
        // 00 00 80 3E.
        std::memcpy(&u, &f, 4);
        Put32(b, u);
    }
    return b;
}

}  // namespace

TEST(WavFile, ReadsEachSampleFormatToUnitFloats) {
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        int channels;
        std::vector<float> samples;
    };
    Case cases[] = {
        {"16-bit", Wav(1, 1, 16, {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F}), 1, {0.5f, -1, 32767 / 32768.0f}},
        {"8-bit", Wav(1, 1, 8, {128, 0, 192}), 1, {0, -1, 0.5f}},
        {"24-bit", Wav(1, 1, 24, {0x00, 0x00, 0xC0}), 1, {-0.5f}},
        {"float stereo, extensible", Wav(3, 2, 32, Floats({0.25f, -0.75f, 1, 0}), true), 2, {0.25f, -0.75f, 1, 0}},
        // A writer stopped before it set the length: the samples there are read.
        {"open length", Wav(1, 2, 16, {0x00, 0x40, 0x00, 0xC0, 0x00}, false, 0xFFFFFFFF), 2, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        WavData wav;
        std::string error;
        ASSERT_TRUE(ParseWav(c.file, wav, error)) << c.name << ": " << error;
        EXPECT_EQ(wav.frequency, 22050) << c.name;
        EXPECT_EQ(wav.channels, c.channels) << c.name;
        // A wrong count ends the test here, because the loop below indexes both lists.
        ASSERT_EQ(wav.samples.size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(wav.samples[i], c.samples[i], 1e-6f) << c.name;
    }
}

TEST(WavFile, RefusesWhatItCannotRead) {
    std::vector<unsigned char> noFormat;
    PutTag(noFormat, "RIFF"), Put32(noFormat, 0), PutTag(noFormat, "WAVE");
    PutTag(noFormat, "data"), Put32(noFormat, 2), Put16(noFormat, 0);
    std::vector<unsigned char> noSamples = Wav(1, 1, 16, {});
    // The RIFF header takes 12 bytes, the skipped chunk 12 and the format chunk 24, so the data
    // tag sits at 48 and its 8-byte header ends at 56. If Wav's layout changes, this stops the
    // test before the patch lands on other bytes.
    ASSERT_EQ(noSamples.size(), 56u);
    std::memcpy(noSamples.data() + 48, "junk", 4);  // its data chunk becomes one to skip
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        const char* says;
    };
    Case cases[] = {
        {"not a WAV", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV"},
        {"empty", {}, "not a WAV"},
        {"samples before format", noFormat, "before their format"},
        {"compressed", Wav(2, 1, 4, {1, 2}), "unsupported"},
        {"no samples", noSamples, "no samples"},
    };
    for (const Case& c : cases) {
        WavData wav;
        std::string error;
        EXPECT_FALSE(ParseWav(c.file, wav, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}
