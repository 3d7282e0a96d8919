// Sound output through the sound library's file writer: what comes out of a
// played clip, panned, muted or read from a file, and a missing device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "host/audio/openal_output.h"
#include "host/audio/wav_file.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Every output of this process writes to one file of its own; the library
/// reads its settings once, before the first device opens.
struct WaveWriter {
    // The process id keeps test processes running side by side out of each other's output. This
    // member must stay above the next one, which is built from it.
    fs::path folder = fs::temp_directory_path() / ("garage-sound-" + std::to_string(getpid()));
    fs::path file = folder / "out.wav";
    WaveWriter() {
        fs::create_directories(folder / "sounds");
        // The stream is a temporary, closed at the end of this statement, so the settings are on
        // disk before anything can read them.
        std::ofstream(folder / "sound.conf") << "[wave]\nfile = " << file.string() << "\n";
        // The last argument overwrites a value already in the environment, so a run never falls
        // back to real speakers because of the caller's settings.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", (folder / "sound.conf").c_str(), 1);
    }
    ~WaveWriter() { fs::remove_all(folder); }
};
// Built on the first call and removed at process exit. Each test calls this before it opens an
// output, since any of them may be the first to run and the environment must be set by then.
const WaveWriter& Writer() {
    static WaveWriter writer;
    return writer;
}

constexpr int kRate = 44100;

// A mono 440 Hz sine at half of full scale: 0.4 s gives 17640 samples with a peak near 0.5, which
// leaves room below the clipping bound.
std::vector<float> Tone(float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
    return s;
}

// Writes a mono 16-bit PCM WAV. The RIFF size counts all that follows it: 36 header bytes plus the
// data, so 17640 samples make 35280 data bytes and a size of 35316. Numbers go out in the
// machine's own byte order, which matches the format on little-endian machines.
void Write16(const fs::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    // In order: chunk size, PCM, one channel, frames per second, bytes per second, bytes per
    // frame, bits per sample. A change to the channels or sample width has to be carried through
    // all the fields derived from them.
    u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (float f : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(f * 32767)));
}

struct Loudness {
    float peak = 0;
    float left = 0, right = 0;  // root mean square
};

// Expects interleaved stereo: even samples are summed as left, odd ones as right. The caller
// asserts two channels first.
Loudness Measure(const Host::WavData& wav) {
    Loudness l;
    double sum[2] = {0, 0};
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        float v = wav.samples[i];
        l.peak = std::max(l.peak, std::fabs(v));
        sum[i % 2] += double(v) * v;
    }
    // At least one frame, so that an empty recording measures as silence and not as a division by
    // zero.
    double frames = std::max<double>(1, static_cast<double>(wav.Frames()));
    l.left = static_cast<float>(std::sqrt(sum[0] / frames));
    l.right = static_cast<float>(std::sqrt(sum[1] / frames));
    return l;
}

}  // namespace

TEST(OpenAlOutput, PlaysClipsThroughTheEngineLoudPannedAndMuted) {
    struct Case {
        const char* name;
        float spatialBlend;
        Vector3 position;
        bool mute;
        bool fromFile;
    };
    // The flat case stands well to the right on purpose: with no spatial blend its position must
    // not move the balance.
    for (Case c :
         {Case{"flat", 0, {6, 0, 0}, false, false}, Case{"placed right", 1, {3, 0, 0}, false, false},
          Case{"placed left, from a file", 1, {-3, 0, 0}, false, true}, Case{"muted", 0, {0, 0, 0}, true, false}}) {
        // Declared outside the inner block because the file can be read only after the output in
        // there has been closed.
        Host::WavData wav;
        {
            Runtime::Options options;
            options.contentDir = Writer().folder;
            Runtime rt(options);
            auto output = std::make_unique<Host::OpenAlOutput>();
            if (!output->IsOpen()) GTEST_SKIP() << "the sound library cannot write a file here";
            AudioSystem::Get().SetOutput(output.get());

            AudioClip clip;
            clip.SetName("tone");
            if (c.fromFile) {
                Write16(Writer().folder / "sounds" / "tone.wav", Tone(0.4f));
                clip.SetFile("sounds/tone.wav");
                clip.SetLength(0.4f);
            } else {
                clip.SetSamples(Tone(0.4f), kRate, 1);
            }
            SceneObject& ears = SceneObject::Create("ears");
            ears.AddComponent<AudioListener>();
            SceneObject& speaker = SceneObject::Create("speaker");
            // Kept inactive while it is set up, so that the clip, blend, mute and position are all
            // in place when activation starts the sound.
            speaker.SetActive(false);
            auto& source = speaker.AddComponent<AudioSource>();
            source.SetClip(&clip);
            source.SetSpatialBlend(c.spatialBlend);
            source.SetMute(c.mute);
            source.SetMaxDistance(10);
            speaker.GetTransform().SetPosition(c.position);
            speaker.SetActive(true);  // plays on awake

            // The writer mixes in real time.
            for (int frame = 0; frame < 30 && source.IsPlaying(); ++frame) {
                // Real and engine time advance together, 20 ms a frame. The tone needs about 20
                // frames; the limit of 30 stops the loop if the source never finishes, and the
                // check below then fails.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                rt.Frame(0.02);
            }
            EXPECT_FALSE(source.IsPlaying()) << c.name;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // The audio system was handed a plain pointer, so it must let go before the output is
            // destroyed.
            AudioSystem::Get().SetOutput(nullptr);
            output.reset();  // closing the device finishes the file
        }
        std::string error;
        ASSERT_TRUE(Host::ReadWav(Writer().file, wav, error)) << error;
        ASSERT_EQ(wav.channels, 2) << c.name;
        Loudness l = Measure(wav);
        // Silence has no balance: both sides would be near zero and the quotient below
        // meaningless, so the muted case ends here.
        if (c.mute) {
            EXPECT_LT(l.peak, 1e-3f) << c.name;
            continue;
        }
        EXPECT_GT(l.peak, 0.1f) << c.name << ": silent";
        EXPECT_LT(l.peak, 0.99f) << c.name << ": clipped";
        // Runs from -1, all left, to 1, all right: 0.1 on the left and 0.3 on the right give 0.5.
        // Silence recorded around the tone scales both sides alike and cancels out.
        float balance = (l.right - l.left) / (l.right + l.left);
        if (c.spatialBlend == 0)
            EXPECT_NEAR(balance, 0, 0.05f) << c.name;
        else if (c.position.x > 0)
            EXPECT_GT(balance, 0.3f) << c.name;
        else
            EXPECT_LT(balance, -0.3f) << c.name;
    }
}

TEST(OpenAlOutput, WithNoDeviceSaysSoOnceAndStaysSilent) {
    Writer();
    Runtime rt({});
    int warnings = 0;
    // Added before the output is built, so that a warning from its constructor is counted too.
    Log::AddListener([&](LogLevel level, std::string_view) { warnings += level != LogLevel::Info; });
    Host::OpenAlOutput output("no such device");
    EXPECT_FALSE(output.IsOpen());
    AudioClip clip;
    clip.SetSamples(Tone(0.1f), kRate, 1);
    // From here each call is made on an output without a device. The total of one warning at the
    // end shows that none of them adds another.
    output.SetListener(Vector3{0}, Quaternion{1, 0, 0, 0});
    output.Start(1, clip, 0, {});
    output.Update(1, {});
    output.SetPaused(1, true);
    output.Stop(1);
    EXPECT_EQ(output.ActiveVoices(), 0u);
    EXPECT_EQ(warnings, 1);
}

TEST(OpenAlOutput, ReusesItsSourcesAndGivesAFullPoolsQuietestSourceToALouderVoice) {
    Writer();
    Runtime rt({});
    // Two sources at most, so a third voice already has to compete for one.
    Host::OpenAlOutput output(nullptr, 2);
    if (!output.IsOpen()) GTEST_SKIP() << "the sound library cannot write a file here";
    AudioClip clip;
    clip.SetSamples(Tone(0.5f), kRate, 1);
    VoiceSettings loud;
    // Twenty voices pass through two sources, so a source not given back would soon leave none.
    // Each is stopped while paused, which must free it as well.
    for (uint64_t voice = 1; voice <= 20; ++voice) {
        output.Start(voice, clip, 0, loud);
        output.SetPaused(voice, true);
        output.Stop(voice);
    }
    EXPECT_EQ(output.ActiveVoices(), 0u) << "stopped voices give their sources back";
    // Voices 21 and 22 take both sources; 23 is only as loud as they are, so it displaces neither.
    for (uint64_t voice = 21; voice <= 23; ++voice) output.Start(voice, clip, 0.1f, loud);
    EXPECT_EQ(output.ActiveVoices(), 2u) << "a voice past the pool, no louder than those playing, goes unheard";
    output.Stop(23);  // never had a source
    output.Stop(21);
    VoiceSettings soft;
    soft.volume = 0.2f;
    // Takes the source that 21 left, so the pool now holds 22 at full volume and 24 at 0.2.
    output.Start(24, clip, 0, soft);
    EXPECT_EQ(output.ActiveVoices(), 2u);
    VoiceSettings farAway = loud;  // placed, but well beyond where it fades
    farAway.spatialBlend = 1;
    farAway.position = {0, 0, 100};
    // Voice 22 keeps its source but is now too far off to be heard, which makes it quieter than 24
    // although its volume is higher.
    output.Update(22, farAway);
    // Voices 25 and 26 each push out a quieter one. When 26 starts, 25 is its equal, so the source
    // must come from whichever of 22 and 24 is left.
    output.Start(25, clip, 0, loud);
    output.Start(26, clip, 0, loud);
    EXPECT_EQ(output.ActiveVoices(), 2u) << "the two quietest gave their sources up";
    output.Stop(25);
    output.Stop(26);
    // Only 25 and 26 were stopped, so a count of zero proves that neither older voice still held a
    // source or got one back when these came free.
    EXPECT_EQ(output.ActiveVoices(), 0u) << "voice 24 and 22 lost theirs for good";
}
