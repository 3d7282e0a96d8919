// Sound sources: timing with and without an output, the controls, and what
// a host's output is told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

// Stands in for a sound card and logs what it is told. Starts, pauses and stops go into calls in
// order; updates come again and again while a voice runs and would swamp that list, so just their
// volumes are kept.
struct FakeOutput : AudioOutput {
    std::vector<std::string> calls;
    std::vector<float> volumes;  // last update of each frame
    Vector3 listener{0};
    void Start(uint64_t voice, const AudioClip& clip, float, const VoiceSettings& s) override {
        calls.push_back("start " + std::to_string(voice) + " " + clip.Name());
        // A start adds a volume too, so a new voice leaves one entry before its first update.
        volumes.push_back(s.volume);
    }
    void Update(uint64_t, const VoiceSettings& s) override { volumes.push_back(s.volume); }
    void SetPaused(uint64_t voice, bool p) override {
        calls.push_back((p ? "pause " : "resume ") + std::to_string(voice));
    }
    void Stop(uint64_t voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void SetListener(const Vector3& p, const Quaternion&) override { listener = p; }
};

// clip and object must be declared before source, since members are built in order and MakeSource
// uses both.
struct AudioTest : ::testing::Test {
    Runtime rt{{}};
    std::unique_ptr<AudioClip> clip = MakeClip("ding", 1);
    std::unique_ptr<AudioClip> other = MakeClip("dong", 0.3f);
    SceneObject& object = SceneObject::Create("speaker");
    AudioSource& source = MakeSource();

    static std::unique_ptr<AudioClip> MakeClip(const std::string& name, float length) {
        auto c = std::make_unique<AudioClip>();
        c->SetName(name);
        c->SetLength(length);
        return c;
    }
    AudioSource& MakeSource() {
        object.SetActive(false);  // set up as a scene would be, before it wakes
        AudioSource& s = object.AddComponent<AudioSource>();
        s.SetClip(clip.get());
        // Waking with the clip already set is what starts voice 1 by play on awake.
        object.SetActive(true);
        return s;
    }
    void Step(double dt = 0.1) { rt.Frame(dt); }
    /// Frames of 0.1 s until the source stops, at most 100.
    int FramesPlaying() {
        // The cap ends the count for a source that does not stop, such as a looping one.
        int n = 0;
        while (source.IsPlaying() && n < 100) Step(), ++n;
        return n;
    }
};

}  // namespace

TEST_F(AudioTest, PlaysForTheClipLengthOverPitchWithNoSoundCard) {
    EXPECT_TRUE(source.IsPlaying()) << "played on awake";
    struct Case {
        float pitch;
        int frames;
    };
    // A 1 s clip takes 1 / |pitch| seconds: at pitch 2 that is 0.5 s or 5 frames, at 0.5 it is 20.
    // A pitch of -1 lasts as long as 1.
    for (Case c : {Case{1, 10}, Case{2, 5}, Case{0.5f, 20}, Case{-1, 10}}) {
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_EQ(FramesPlaying(), c.frames) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source.Time(), 0);
    }

    // Game time standing still does not hold sound back.
    source.SetPitch(1);
    Time::SetScale(0);
    source.Play();
    Step(), Step(), Step();
    EXPECT_NEAR(source.Time(), 0.3f, 1e-5f);

    source.SetLoop(true);
    // From 0.3 s, nine frames reach 1.2 s, which wraps over the 1 s clip to 0.2.
    for (int i = 0; i < 9; ++i) Step();
    EXPECT_TRUE(source.IsPlaying()) << "a loop goes on";
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
}

TEST_F(AudioTest, ControlsPauseStopAndRefuseWhileDisabled) {
    Step(), Step();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Step(), Step(), Step();
    EXPECT_NEAR(source.Time(), 0.2f, 1e-5f) << "time holds while paused";
    source.UnPause();
    // 0.2 s were played before the pause, so 0.8 s or 8 frames remain.
    EXPECT_EQ(FramesPlaying(), 8);

    source.Play();
    Step();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source does not play";
    // Turned off before enabling, so the check shows that the Play refused while disabled was not
    // kept for later.
    source.SetPlayOnAwake(false);
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying());

    // A new clip stops the old; no clip plays nothing.
    source.Play();
    source.SetClip(other.get());
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndStopWithIt) {
    // Ends the voice begun on awake, so the frames counted below are those of the 0.3 s one-shot
    // alone.
    source.Stop();
    source.PlayOneShot(other.get(), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetClip(), clip.get()) << "the source's own clip is untouched";
    EXPECT_EQ(FramesPlaying(), 3);

    source.Play();
    source.PlayOneShot(other.get());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OutputHearsStartsUpdatesAndEndsOfEveryVoice) {
    FakeOutput out;
    AudioSystem::Get().SetOutput(&out);
    SceneObject& ears = SceneObject::Create("ears");
    ears.GetTransform().SetPosition({1, 2, 3});
    ears.AddComponent<AudioListener>();

    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(other.get(), 0.5f);
    AudioSystem::Get().SetMasterVolume(0.5f);
    Step();
    EXPECT_EQ(out.listener, Vector3(1, 2, 3));
    // The first two are the starts: 0.8 for the clip and 0.8 * 0.5 for the one-shot. The master
    // volume of 0.5 then halves both in the frame's updates.
    EXPECT_EQ(out.volumes, (std::vector<float>{0.8f, 0.4f, 0.4f, 0.2f}));
    source.SetMute(true);
    out.volumes.clear();
    Step();
    EXPECT_EQ(out.volumes, (std::vector<float>{0, 0}));

    source.Pause();
    source.UnPause();
    // dong has 0.1 s left of its 0.3 and ends first; ding has 0.8 s left, so ten frames outlast
    // both.
    for (int i = 0; i < 10; ++i) Step();
    // Voice 1 played on awake, before the output came, and is replaced.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"stop 1", "start 2 ding", "start 3 dong", "pause 2", "pause 3",
                                                   "resume 2", "resume 3", "stop 3", "stop 2"}))
        << "voices end by themselves; ids are never reused";
    // out is a local, so it has to be unhooked before it goes out of scope; the fixture's runtime
    // outlives it.
    AudioSystem::Get().SetOutput(nullptr);
}
