// Sound channels and players: pools, volumes, the clip choice, the player's
// switches and what survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "tests/test_temp_dir.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/audio/sound_switches.h"

using namespace BriskTools::AudioManager;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path = TestSupport::TestTempDir("garage-audio");
    TempDir() {
        // A run that was cut short leaves its folder behind, and old preferences in it would
        // change what the test reads.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

Engine::AudioClip& Clip(const std::string& name, float length = 1) {
    auto& clip = Engine::Asset::Make<Engine::AudioClip>(name);
    clip.SetLength(length);
    return clip;
}

// Fills an asset as loading would. One clip goes into both the single field and the list, several
// turn multi on, and an empty list leaves the asset without a clip. OnLoaded comes last because
// the fields must be set by then.
AudioData& Data(const std::string& name, Channels channel, std::vector<Engine::AudioClip*> clips) {
    auto& data = Engine::Asset::Make<AudioData>(name);
    data.channel = channel;
    if (clips.size() == 1) data.audioClip = clips[0];
    for (auto* c : clips) data.audioClips.emplace_back(c);
    data.multi = clips.size() > 1;
    data.OnLoaded();
    return data;
}

struct AudioManagerTest : ::testing::Test {
    // Declared before the runtime, so the folder exists when Start uses it and is removed after
    // the runtime is gone.
    TempDir dir;
    std::unique_ptr<Engine::Runtime> rt = Start();
    std::vector<std::string> warnings;
    // Keeps everything above Info. The destructor removes the listener while the list it writes to
    // still exists, and a restart in the middle of a test does not detach it.
    int listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
        if (level != Engine::LogLevel::Info) warnings.emplace_back(m);
    });

    ~AudioManagerTest() override { Engine::Log::RemoveListener(listener); }

    std::unique_ptr<Engine::Runtime> Start() {
        return std::make_unique<Engine::Runtime>(Engine::Runtime::Options{.dataDir = dir.path});
    }
    void Restart() {
        // The old runtime has to go first. Assigning the new one directly would build it while the
        // old one still runs on the same folder.
        rt.reset();
        rt = Start();
    }

    AudioManager& Manager(std::vector<AudioManager::ChannelData> channels, float globalVolume = 1) {
        Engine::SceneObject& o = Engine::SceneObject::Create("AudioManager");
        o.SetActive(false);  // filled in as a scene would be, before it wakes
        auto& m = o.AddComponent<AudioManager>();
        m.ChannelsData() = std::move(channels);
        // A manager made in code starts at volume 0, so without this call it would be silent.
        m.ChangeVolume(globalVolume);
        o.SetActive(true);
        return m;
    }
    // The name also selects the channel, as "Music" does in the test that reads from data. The
    // number of sources is what is asked for, before the manager clamps it.
    static AudioManager::ChannelData Entry(const std::string& name, int sources, std::vector<AudioData*> data,
                                           bool canOverride = false) {
        AudioManager::ChannelData entry{name, sources, canOverride, {}};
        for (auto* d : data) entry.audioDataList.emplace_back(d);
        return entry;
    }
    // Indexes count from 0 while the player objects are named from 1, so index 0 of SFX is SFX_1.
    // Neither index is checked.
    static AudioObject& Player(const AudioManager& m, int channel, int index) {
        return *m.GetChannels()[static_cast<size_t>(channel)].audioObjects[static_cast<size_t>(index)];
    }
    // Each frame lasts 0.1 s, so five of them make half a second of sound.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt->Frame(0.1);
    }
};

TEST_F(AudioManagerTest, ChannelsGetClampedPoolsThatTakeSoundsInTurn) {
    auto& a = Data("DropMoney", Channels::SFX, {&Clip("a")});
    auto& b = Data("Take Sponge b", Channels::SFX, {&Clip("b")});
    auto& c = Data("c", Channels::SFX, {&Clip("c")});
    auto& d = Data("d", Channels::SFX, {&Clip("d")});
    auto& intro = Data("Intro", Channels::Music, {&Clip("intro")});
    // The pool sizes cover the inside and both ends of the range: 3 stays, 0 becomes 1 and 5000
    // becomes 999.
    AudioManager& m =
        Manager({Entry("SFX", 3, {&a, &b, &c, &d}), Entry("Music", 0, {&intro}), Entry("Many", 5000, {&intro})});

    ASSERT_EQ(m.GetChannels().size(), 3u);
    EXPECT_EQ(m.GetChannels()[1].audioObjects.size(), 1u);
    EXPECT_EQ(m.GetChannels()[2].audioObjects.size(), 999u);
    std::vector<std::string> names;
    for (auto& p : m.GetChannels()[0].audioObjects) names.push_back(p->GetObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"SFX_1", "SFX_2", "SFX_3"}));
    EXPECT_EQ(Player(m, 0, 0).GetTransform().Parent()->GetObject().Name(), "SFX");

    AudioObject& first = Player(m, 0, 0);
    AudioObject& second = Player(m, 0, 1);
    m.Play(a, kAssetValue, kAssetValue);
    m.Play("Take_Sponge_b", kAssetValue, kAssetValue);  // IDs read spaces as underscores
    m.Play(c, kAssetValue, kAssetValue);
    EXPECT_EQ(first.CurrentAudioData(), &a);
    EXPECT_EQ(second.CurrentAudioData(), &b);
    m.Play(d, kAssetValue, kAssetValue);  // a fourth sound at once cuts the oldest
    EXPECT_EQ(first.CurrentAudioData(), &d);
    EXPECT_EQ(first.AudioSource().GetClip()->Name(), "d");

    // The turn goes on from the player just cut, so the second one is next although b was in it.
    // The enum value finds the asset by its ID.
    m.Play(SFX::DropMoney, kAssetValue, kAssetValue);
    EXPECT_EQ(second.CurrentAudioData(), &a);
}

TEST_F(AudioManagerTest, VolumeAndPitchComeFromTheAssetAt999) {
    auto& a = Data("a", Channels::SFX, {&Clip("a")});
    a.volume = 0.8f;
    a.volumeRatio = 0.5f;
    a.pitch = 1.5f;
    AudioManager& m = Manager({Entry("SFX", 2, {&a})}, 0.5f);
    Engine::AudioSource& own = Player(m, 0, 0).AudioSource();
    Engine::AudioSource& given = Player(m, 0, 1).AudioSource();
    m.Play(a, kAssetValue, kAssetValue);
    // The asset's volume, its ratio and the global volume multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(own.Volume(), 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(own.Pitch(), 1.5f);
    // Given values replace the asset's volume and pitch, but the ratio and the global volume still
    // apply: 0.4 * 0.5 * 0.5 = 0.1.
    m.Play(a, 0.4f, 0.9f);
    EXPECT_FLOAT_EQ(given.Volume(), 0.4f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(given.Pitch(), 0.9f);

    // Clamped to 1. The players work out their volume again from what they were started with,
    // giving 0.4 and 0.2; scaling the current volume by 1.5 would give 0.3 and 0.15.
    m.ChangeVolume(1.5f);
    EXPECT_EQ(m.GlobalVolume(), 1.0f);
    EXPECT_FLOAT_EQ(own.Volume(), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(given.Volume(), 0.4f * 0.5f);
    m.ChangeVolume(-1);
    EXPECT_EQ(m.GlobalVolume(), 0.0f);
}

TEST_F(AudioManagerTest, OnlyAnOverridingPlayerRestartsTheClipItIsPlaying) {
    // The clip lasts 2 s, so it is still sounding when the second Play comes 0.5 s in.
    auto& a = Data("a", Channels::SFX, {&Clip("a", 2)});
    for (bool canOverride : {false, true}) {
        AudioManager& m = Manager({Entry("SFX", 1, {&a}, canOverride)});
        AudioObject& p = Player(m, 0, 0);
        m.Play(a, kAssetValue, kAssetValue);
        Step(5);
        m.Play(a, kAssetValue, kAssetValue);
        // No frame runs between Play and this check, so a restarted clip stands at exactly 0 and
        // one left alone at about 0.5.
        EXPECT_EQ(p.AudioSource().Time() == 0, canOverride) << "override " << canOverride;
        EXPECT_TRUE(p.IsPlaying());
    }
}

TEST_F(AudioManagerTest, ClipListsPlayInOrderOrWithoutRepeats) {
    auto& one = Clip("1");
    auto& two = Clip("2");
    auto& three = Clip("3");
    auto& ordered = Data("ordered", Channels::SFX, {&one, &two, &three});
    std::vector<std::string> order;
    // The fourth call wraps round to the first clip.
    for (int i = 0; i < 4; ++i) order.push_back(ordered.GetAudioClipInOrder()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "1"}));

    auto& shuffled = Data("shuffled", Channels::SFX, {&one, &two, &three});
    Engine::AudioClip* last = nullptr;
    // Each draw is compared with the one before. Sixty draws make it very unlikely that a plain
    // random choice among three clips would pass.
    for (int i = 0; i < 60; ++i) {
        Engine::AudioClip* next = shuffled.GetRandomAudioClipWithoutRepetition();
        EXPECT_NE(next, last);
        last = next;
    }

    // A no-repeat sound with a single clip plays that clip every time.
    auto& single = Data("single", Channels::SFX, {});
    single.multi = true;
    single.shuffleMode = AudioData::ShuffleModes::RandomWithoutRepetitions;
    single.audioClips.emplace_back(&one);
    single.OnLoaded();
    AudioManager& m = Manager({Entry("SFX", 1, {&single}, true)});
    for (int i = 0; i < 3; ++i) {
        m.Play(single, kAssetValue, kAssetValue);
        EXPECT_EQ(Player(m, 0, 0).AudioSource().GetClip(), &one);
        EXPECT_TRUE(Player(m, 0, 0).IsPlaying());
    }
}

TEST_F(AudioManagerTest, TheSoundEffectSwitchSilencesOnlyItsChannelAndSurvivesARestart) {
    auto& click = Data("click", Channels::SFX, {&Clip("click")});
    auto& intro = Data("Intro", Channels::Music, {&Clip("intro")});
    {
        // The block ends before the restart because this manager and its players go with the old
        // runtime.
        AudioManager& m = Manager({Entry("SFX", 1, {&click}), Entry("Music", 1, {&intro})});
        SoundSwitches::LoadSettings();  // absent keys are stored as on first
        EXPECT_EQ(Engine::Preferences::Get().GetInt(SoundSwitches::SfxKey), 1);
        EXPECT_EQ(Engine::Preferences::Get().GetInt(SoundSwitches::MusicKey), 1);
        SoundSwitches::DisableSFX();
        m.Play(click, kAssetValue, kAssetValue);
        m.Play(Music::Intro, kAssetValue, kAssetValue);
        EXPECT_FALSE(Player(m, 0, 0).IsPlaying());
        EXPECT_TRUE(Player(m, 1, 0).IsPlaying());
        EXPECT_TRUE(Player(m, 0, 0).AudioSource().Mute());
        EXPECT_FALSE(Player(m, 1, 0).AudioSource().Mute());
        Step();
    }
    Restart();
    // Assets are made again for the new runtime; the folder with the preferences is what carries
    // over.
    auto& click2 = Data("click", Channels::SFX, {&Clip("click")});
    AudioManager& m = Manager({Entry("SFX", 1, {&click2})});
    EXPECT_TRUE(SoundSwitches::SFXEnabled());  // on until the settings load
    SoundSwitches::LoadSettings();
    EXPECT_FALSE(SoundSwitches::SFXEnabled());
    EXPECT_TRUE(SoundSwitches::MusicEnabled());
    // Loading the settings also mutes players that already exist, with no new sound played.
    EXPECT_TRUE(Player(m, 0, 0).AudioSource().Mute());
    SoundSwitches::EnableSFX();
    m.Play(click2, kAssetValue, kAssetValue);
    EXPECT_TRUE(Player(m, 0, 0).IsPlaying());
    EXPECT_FALSE(Player(m, 0, 0).AudioSource().Mute());
}

// Turned off and on again, a switch must bring back what it silenced: the tune
// started while it was off, and a player that was hidden as it flipped.
TEST_F(AudioManagerTest, ASwitchTurnedOnAgainBringsBackTheLoopStartedSilentAndThePlayerHiddenMeanwhile) {
    auto& intro = Data("Intro", Channels::Music, {&Clip("intro")});
    intro.loop = true;
    auto& click = Data("click", Channels::SFX, {&Clip("click")});
    AudioManager& m = Manager({Entry("SFX", 1, {&click}), Entry("Music", 1, {&intro})});
    SoundSwitches::LoadSettings();
    SoundSwitches::DisableMusic();
    SoundSwitches::DisableSFX();
    // A loop starts muted and runs on, so that it can be heard when the switch comes back. A
    // one-shot is not started at all, since it would be over by then.
    m.Play(Music::Intro, kAssetValue, kAssetValue);
    m.Play(click, kAssetValue, kAssetValue);
    EXPECT_TRUE(Player(m, 1, 0).IsPlaying()) << "the looping tune waits";
    EXPECT_TRUE(Player(m, 1, 0).AudioSource().Mute()) << "but is not heard";
    EXPECT_FALSE(Player(m, 0, 0).IsPlaying()) << "a one-shot plays nothing";
    SoundSwitches::EnableMusic();
    EXPECT_FALSE(Player(m, 1, 0).AudioSource().Mute());

    // A player outside the manager's pools, tied to its channel by Setup alone.
    Engine::SceneObject& tool = Engine::SceneObject::Create("tool");
    tool.AddComponent<Engine::AudioSource>();
    AudioObject& spray = tool.AddComponent<AudioObject>();
    spray.Setup(Channels::SFX);
    // Effects have been off since before this player was made, so turning them on and off again
    // gives it a change of its own to follow.
    SoundSwitches::EnableSFX();
    SoundSwitches::DisableSFX();
    EXPECT_TRUE(spray.AudioSource().Mute());
    tool.SetActive(false);
    SoundSwitches::EnableSFX();  // reaches only the players that are shown
    tool.SetActive(true);
    // Switched on while hidden, the player missed the change and must read the switch again when
    // it is shown.
    EXPECT_FALSE(spray.AudioSource().Mute());
}

TEST_F(AudioManagerTest, PositionedPlayersRegisterAndMissingSoundsWarn) {
    auto& engine = Data("engine", Channels::SFX, {&Clip("engine")});
    engine.spatialBlend = 1;
    AudioManager& m = Manager({Entry("SFX", 1, {&engine})});

    Engine::SceneObject& car = Engine::SceneObject::Create("car");
    car.AddComponent<Engine::AudioSource>();
    AudioObject& horn = car.AddComponent<AudioObject>();
    // Playing through the manager registers the outside player, so the channel mute and StopAll
    // below reach it as they do the pooled ones.
    m.PlaySpatialized("engine", horn, kAssetValue, kAssetValue);
    EXPECT_TRUE(horn.IsPlaying());
    EXPECT_EQ(horn.AudioSource().SpatialBlend(), 1.0f);
    m.Mute(Channels::SFX, true);
    EXPECT_TRUE(horn.AudioSource().Mute());
    m.StopAll();
    EXPECT_FALSE(horn.IsPlaying());

    car.Destroy();
    // The frame lets the destruction finish, so the calls below walk a list that has held a player
    // now gone.
    Step();
    m.StopAll();  // the destroyed player is passed over
    m.ChangeVolume(0.3f);
    m.MuteAllChannels(false);

    // Warnings from the calls above do not belong to the list compared below.
    warnings.clear();
    m.Play("nope", kAssetValue, kAssetValue);
    m.Play(SFX::Worker, kAssetValue, kAssetValue);
    // StopAll has already stopped this sound, so there is nothing playing to stop and the manager
    // warns.
    m.Stop(engine);
    m.Play(engine, kAssetValue, kAssetValue);
    // Four calls give four warnings, in the order of the calls. The last one is about the asset's
    // spatial blend of 1, played without a position.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "(Play) nope AudioData ID was not found.",
                            "(Play) Worker AudioData was not found or is not an audio enum value.",
                            "(Stop) engine AudioData was not found or was not currently playing.",
                            "You are currently playing a spatialized audio (engine) without using the method "
                            "\"PlaySpatialized\" which can result in weird and unwanted audio behaviours.",
                        }));
    warnings.clear();
    Engine::SceneObject::Create("bare").AddComponent<AudioObject>().Play();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "there is no AudioData attached to \"bare\" AudioObject. Can't play audio.");
}

TEST_F(AudioManagerTest, OnlySoundsThatStartHeardAreCounted) {
    // One row per state of the manager: before puts it there, then a single Play follows, and
    // counted is the total at the end.
    struct Case {
        const char* what;
        void (*before)(AudioManager&);
        bool withClip;
        int counted;
    };
    const Case cases[] = {
        {"a plain play", [](AudioManager&) {}, true, 1},
        {"the sound-effect switch off", [](AudioManager&) { SoundSwitches::DisableSFX(); }, true, 0},
        {"its channel muted", [](AudioManager& m) { m.Mute(Channels::SFX, true); }, true, 0},
        {"the global volume at 0", [](AudioManager& m) { m.ChangeVolume(0); }, true, 0},
        {"its player switched off", [](AudioManager& m) { Player(m, 0, 0).GetObject().SetActive(false); }, true, 0},
        {"no clip", [](AudioManager&) {}, false, 0},
        // Without override the clip still sounding runs on: no second start.
        {"the same clip still sounding", [](AudioManager& m) { m.Play(SFX::FootSteps, 999, 999); }, true, 1},
    };
    for (const Case& c : cases) {
        // A new runtime and manager for each case, so counts, mutes and volumes from the last one
        // do not carry over.
        Restart();
        // The clip lasts 2 s and no frame runs, so in the last case it is still sounding at the
        // second Play. The 1 counted there is the start made by before.
        auto& step = Data("FootSteps", Channels::SFX,
                          c.withClip ? std::vector{&Clip("step", 2)} : std::vector<Engine::AudioClip*>{});
        AudioManager& m = Manager({Entry("SFX", 1, {&step})});
        c.before(m);
        m.Play(SFX::FootSteps, kAssetValue, kAssetValue);
        const std::map<std::string, int>& started = m.StartedSounds();
        // A sound that has not been counted may have no entry, which is read as 0.
        EXPECT_EQ(started.contains("FootSteps") ? started.at("FootSteps") : 0, c.counted) << c.what;
        // Undoes the case that turned effects off, since the switch is stored in the folder that
        // all cases share.
        SoundSwitches::EnableSFX();
    }
}

TEST_F(AudioManagerTest, AManagerAndItsSoundsReadFromData) {
    auto& data = Engine::Asset::Make<AudioData>("intro");
    // Enum fields are read by the names of their values.
    ASSERT_TRUE(Engine::OverwriteFromJson(
        data,
        Engine::Json::parse(R"({"channel": "Music", "shuffleMode": "RandomWithoutRepetitions", "volume": 0.5})")));
    EXPECT_EQ(data.channel, Channels::Music);
    EXPECT_EQ(data.shuffleMode, AudioData::ShuffleModes::RandomWithoutRepetitions);

    Engine::SceneObject& o = Engine::SceneObject::Create("AudioManager");
    o.SetActive(false);
    auto& m = o.AddComponent<AudioManager>();
    EXPECT_EQ(m.GlobalVolume(), 0.0f);  // silent unless set
    ASSERT_TRUE(Engine::OverwriteFromJson(m, Engine::Json::parse(R"({"globalVolume": 0.7, "channelsData": [
        {"name": "Music", "maxAudioSources": 2, "canOverride": true, "audioDataList": []}]})")));
    // The JSON leaves the sound list empty and the asset is attached here, before the object wakes
    // and the manager builds its channels.
    m.ChannelsData()[0].audioDataList.emplace_back(&data);
    o.SetActive(true);
    EXPECT_FLOAT_EQ(m.GlobalVolume(), 0.7f);
    ASSERT_EQ(m.GetChannels().size(), 1u);
    EXPECT_EQ(m.GetChannels()[0].channel, Channels::Music);
    // The entry's override setting reaches the second player of the pool too, not just the first.
    EXPECT_TRUE(Player(m, 0, 1).CanOverride());
    EXPECT_EQ(Player(m, 0, 1).GetObject().Name(), "Music_2");
}

TEST_F(AudioManagerTest, TheManagerIsMadeWhenFirstAskedForAndASecondOneReplacesIt) {
    auto& click = Data("click", Channels::SFX, {&Clip("click")});
    // A player on its own neither makes a manager nor needs one.
    AudioObject& loose = Engine::SceneObject::Create("loose").AddComponent<AudioObject>();
    // Played directly on the player, so the check below can show that no manager was made on the
    // way.
    loose.Play(click, kAssetValue, kAssetValue);
    EXPECT_TRUE(loose.IsPlaying());
    EXPECT_EQ(AudioManager::Existing(), nullptr);

    // Existing just looks, while Instance makes a manager when there is none and puts it in the
    // persistent scene.
    AudioManager* made = AudioManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().Name(), "BriskTools.AudioManager.AudioManager");
    EXPECT_EQ(made->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    // A reference that turns false once the object is destroyed. The plain pointer above must not
    // be used after that.
    Engine::Ref<Engine::SceneObject> madeObject = &made->GetObject();

    AudioManager& placed = Manager({Entry("SFX", 1, {&click})});
    // The new manager takes over at once, while the old one's object is gone after the next frame.
    EXPECT_EQ(AudioManager::Existing(), &placed);
    Step();
    EXPECT_FALSE(madeObject);
    EXPECT_EQ(AudioManager::Instance(), &placed);
    // Its own players registered with it, not with the one removed.
    placed.ChangeVolume(0.25f);
    placed.Play(click, 1, 1);
    EXPECT_FLOAT_EQ(Player(placed, 0, 0).AudioSource().Volume(), 0.25f);
}

}  // namespace
