// The baked sounds: each clip asset names a WAV that the output can read,
// whose length is the asset's, and that is neither silent nor clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/runtime.h"
#include "host/audio/wav_file.h"

using namespace Engine;
namespace fs = std::filesystem;

// The test goes from the files on disk to the library, so a newly baked clip is checked without
// being listed here. Bounds that fail are reported with EXPECT and the scan goes on; only a WAV
// that can't be read ends it.
TEST(BakedSounds, EveryClipReadsWithItsLengthAndAComfortableLevel) {
    Runtime::Options options;
    options.contentDir = GARAGE_CONTENT_DIR;
    Runtime rt(options);
    int clips = 0;
    for (auto& entry : fs::directory_iterator(fs::path(GARAGE_CONTENT_DIR) / "assets")) {
        std::string name = entry.path().stem().string();
        if (!name.ends_with("Sound")) continue;  // clips are baked as NameSound
        // The cast gives null for an asset of another type, which is passed over and not counted.
        auto* clip = dynamic_cast<AudioClip*>(ContentLibrary::Get().FindAsset(name));
        if (!clip) continue;
        ++clips;
        Host::WavData wav;
        std::string error;
        ASSERT_TRUE(Host::ReadWav(fs::path(GARAGE_CONTENT_DIR) / clip->File(), wav, error)) << error;
        EXPECT_EQ(wav.channels, clip->Channels()) << clip->Name();
        EXPECT_EQ(wav.frequency, clip->Frequency()) << clip->Name();
        // One millisecond of slack, about 44 frames at 44100 Hz. The cast keeps the division from
        // dropping the fraction.
        EXPECT_NEAR(static_cast<float>(wav.Frames()) / wav.frequency, clip->Length(), 1e-3f) << clip->Name();
        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f) << clip->Name() << " is too quiet";
        EXPECT_LT(peak, 0.6f) << clip->Name() << " is too loud";
        // A wave that starts or ends far from zero jumps against the silence around it.
        EXPECT_LT(std::fabs(wav.samples.front()), 0.05f) << clip->Name() << " starts with a click";
        EXPECT_LT(std::fabs(wav.samples.back()), 0.05f) << clip->Name() << " ends with a click";
    }
    // Without a minimum, a scan that matched no clip would pass.
    EXPECT_GE(clips, 8);
}
