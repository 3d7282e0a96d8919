// The local stand-in for the ad and analytics services: its file, its
// placeholder ads, its remote values and its bounded event file.
#include "host/services/local_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "tests/test_temp_dir.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Runs the local ad, remote-value and event services inside a real runtime, against a folder of
// their own. A test hands its JSON to Start, moves time on with Frames, and reads what came of it
// from the services, from the event file, or from answers, where the results of Show gather in
// order. The services live no longer than the runtime and the listener object, which their
// callbacks need.
struct LocalServicesTest : ::testing::Test {
    fs::path dir = TestSupport::TestTempDir("garage-services");
    Runtime rt{{}};
    std::unique_ptr<Host::LocalServices> services;
    SceneObject* owner = nullptr;
    std::vector<bool> answers;

    LocalServicesTest() {
        // An event file left by a run that was cut short could upset the tests that count lines.
        fs::remove_all(dir);
        owner = &SceneObject::Create("Listener");
    }
    ~LocalServicesTest() override {
        // The services go before their folder, so that nothing can write into it once it is
        // removed.
        services.reset();
        fs::remove_all(dir);
    }
    // A fatal ASSERT needs a function that returns void, so a bad file is noted with EXPECT and
    // the services are still built. A second call would destroy the services that the first
    // reference points to.
    Host::LocalServices& Start(const std::string& json) {
        Host::ServicesConfig config;
        std::string error;
        EXPECT_TRUE(Host::ServicesConfig::Parse(json, config, error)) << error;
        services = std::make_unique<Host::LocalServices>(config, dir / "analytics" / "events.jsonl");
        return *services;
    }
    // The half rounds to the nearest frame: 2.9 * 60 may come out just under 174, and the bare
    // cast would then lose a frame.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) rt.Frame(1.0 / 60);
    }
    Callback<bool> Answer() {
        return Callback<bool>(owner, [this](bool v) { answers.push_back(v); });
    }
    // A missing file gives an empty list, since the first getline fails.
    std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

}  // namespace

TEST_F(LocalServicesTest, AMalformedFileIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each entry breaks one rule, and its message is compared whole, so a change of wording must
    // be made here too.
    const Case cases[] = {
        {"{", "it is not valid JSON"},
        {"[]", "\"the file\" must be an object"},
        {R"({"adverts": {}})", "\"the file\" has an unknown key \"adverts\""},
        {R"({"ads": {"banner": "maybe"}})", "\"banner\" must be \"available\", \"unavailable\" or \"fails\""},
        {R"({"ads": {"startsAfter": -1}})", "\"startsAfter\" must be a number of seconds, 0 or more"},
        {R"({"ads": {"noAds": "no"}})", "\"noAds\" must be true or false"},
        {R"({"remoteConfig": {"values": {"InterEvery": [1]}}})",
         "the remote value \"InterEvery\" must be a text, a number or a flag"},
        {R"({"analytics": {"maxFileBytes": 10}})", "\"maxFileBytes\" must be a whole number of bytes, 256 or more"},
    };
    for (const Case& c : cases) {
        Host::ServicesConfig config;
        std::string error;
        EXPECT_FALSE(Host::ServicesConfig::Parse(c.json, config, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    std::string error;
    Host::ServicesConfig config;
    // The message holds the path, which differs between machines, so just its end is looked for.
    EXPECT_FALSE(Host::ServicesConfig::Read(dir / "none.json", config, error));
    EXPECT_NE(error.find("none.json does not exist"), std::string::npos) << error;
}

TEST_F(LocalServicesTest, TheShippedFilesOfferRewardedVideosOnlyOrEveryAd) {
    // The services folder lies beside the content folder. With a slash at the end of
    // GARAGE_CONTENT_DIR, parent_path would drop that slash and nothing more.
    fs::path shipped = fs::path(GARAGE_CONTENT_DIR).parent_path() / "services";
    Host::ServicesConfig def, all;
    std::string error;
    ASSERT_TRUE(Host::ServicesConfig::Read(shipped / "default.json", def, error)) << error;
    ASSERT_TRUE(Host::ServicesConfig::Read(shipped / "all_ads.json", all, error)) << error;
    using Offer = Host::ServicesConfig::Offer;
    EXPECT_EQ(def.rewardedVideo, Offer::Available);
    EXPECT_EQ(def.banner, Offer::Unavailable);
    EXPECT_EQ(def.interstitial, Offer::Unavailable);
    EXPECT_EQ(all.banner, Offer::Available);
    EXPECT_EQ(all.interstitial, Offer::Available);
    EXPECT_EQ(all.rewardedVideo, Offer::Available);
    std::vector<std::pair<std::string, std::string>> values{
        {"MaxBonusDisplay", "2"}, {"BonusInterval", "25"}, {"BonusDuration", "60"}, {"UnlockRVTimer", "20"}};
    // The values are kept as text in a list of pairs, so their order in the files counts as well.
    EXPECT_EQ(def.remoteValues, values);
    EXPECT_EQ(all.remoteValues, values);
}

TEST_F(LocalServicesTest, RemoteValuesArriveWhenTheFileSaysAndNotifyOnce) {
    Host::LocalServices& s = Start(R"({"remoteConfig": {"arrivesAfter": 1, "values": {"InterEvery": 25,
        "LevelBaseBanner": true, "BonusDuration": 12.5, "Name": "x"}}})");
    int notices = 0;
    Services::RemoteConfigUpdated().Add(owner, [&] { ++notices; });
    // 30 frames make half of the one-second wait; until it is over, a lookup gives back the
    // caller's fallback.
    Frames(0.5);
    EXPECT_FALSE(s.RemoteConfigReady());
    EXPECT_EQ(s.RemoteValue("InterEvery", "20"), "20");
    // 90 frames in all, 1.5 s, are past the arrival.
    Frames(1);
    EXPECT_TRUE(s.RemoteConfigReady());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(s.RemoteValue("InterEvery", "20"), "25");
    // A JSON flag is turned into the text "True", with a capital.
    EXPECT_EQ(s.RemoteValue("LevelBaseBanner", ""), "True");
    EXPECT_EQ(s.RemoteValue("BonusDuration", ""), "12.5");
    EXPECT_EQ(s.RemoteValue("Unknown", "7"), "7");
    Frames(2);
    EXPECT_EQ(notices, 1);
}

TEST_F(LocalServicesTest, APlaceholderAdLastsItsSecondsOrClosesEarlyWithoutReward) {
    Host::LocalServices& s = Start(R"({"ads": {"startsAfter": 1, "interstitial": "available",
        "rewardedVideo": "available", "showSeconds": 3}})");
    EXPECT_FALSE(s.IsReady(AdKind::Interstitial));  // the ad layer is still starting
    // Asked before the start is over, the ad is refused within the call: no frame runs before the
    // answer is checked.
    s.Show(AdKind::Interstitial, "Early", Answer());
    EXPECT_EQ(answers, std::vector<bool>{false});
    Frames(1.1);
    ASSERT_TRUE(s.IsReady(AdKind::Interstitial));

    // With the scale at 0 scaled time stands still, so the card below can end only if it counts
    // unscaled time.
    Time::SetScale(0);  // as the SDK does while an ad shows
    s.Show(AdKind::Interstitial, "Zone", Answer());
    EXPECT_TRUE(s.CardShown());
    EXPECT_FALSE(s.IsReady(AdKind::RewardedVideo));  // one full-screen ad at a time
    // 174 frames leave the card 0.1 s short of its 3 s, so the one answer is still the early
    // refusal; the next 12 frames carry it past the end.
    Frames(2.9);
    EXPECT_EQ(answers.size(), 1u);
    Frames(0.2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(s.CardShown());

    s.Show(AdKind::RewardedVideo, "Chest", Answer());
    Frames(1);
    ASSERT_NE(s.CloseButton(), nullptr);
    // The click gives the answer at once, but the card is looked for again only after a frame has
    // run.
    s.CloseButton()->onClick.Invoke();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(s.CardShown());

    s.Show(AdKind::RewardedVideo, "Chest", Answer());
    Frames(3.1);
    EXPECT_EQ(answers.back(), true);  // watched to the end
    // Four calls to Show have given four answers: none was lost and none came twice.
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(LocalServicesTest, UnofferedAndFailingAdsAnswerFalseAtOnce) {
    Host::LocalServices& s = Start(
        R"({"ads": {"startsAfter": 0, "interstitial": "fails", "rewardedVideo": "unavailable", "banner": "fails"}})");
    rt.Frame(1.0 / 60);
    // An ad set to "fails" still says it is ready, so callers meet the failure in Show; an
    // "unavailable" one already says no here.
    EXPECT_TRUE(s.IsReady(AdKind::Interstitial));
    EXPECT_FALSE(s.IsReady(AdKind::RewardedVideo));
    s.Show(AdKind::Interstitial, "Zone", Answer());
    s.Show(AdKind::RewardedVideo, "Chest", Answer());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(s.CardShown());
    s.ShowBanner();
    EXPECT_FALSE(s.BannerShown());
}

TEST_F(LocalServicesTest, TheBannerIsALabelledStripUntilHidden) {
    Host::LocalServices& s = Start(R"({"ads": {"startsAfter": 0, "banner": "available"}})");
    rt.Frame(1.0 / 60);
    s.ShowBanner();
    ASSERT_TRUE(s.BannerShown());
    std::vector<Text*> texts;
    // The banner's label must be the one Text in the scenes, as nothing else here makes any.
    rt.Scenes().FindObjectsOfType(texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0]->GetText().find("PLACEHOLDER"), std::string::npos);
    s.HideBanner();
    EXPECT_FALSE(s.BannerShown());
}

TEST_F(LocalServicesTest, EventsAreJsonLinesInAFileThatStaysWithinItsBound) {
    Host::LocalServices& s = Start(R"({"analytics": {"maxFileBytes": 400}})");
    rt.Frame(1.0 / 60);
    s.Progression(ProgressionStatus::Start, {"3"}, nullptr);
    // The inner braces make an array of one, which is why the level is read back with [0].
    s.Design("Zone_LvlUp", 2.0f, Json{{"level", {"3"}}});
    auto lines = Lines(s.Events().File());
    // Exactly two lines: starting up and running a frame write no events of their own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Json::parse(lines[0])["status"], "start");
    EXPECT_EQ(Json::parse(lines[1])["value"], 2.0);
    EXPECT_EQ(Json::parse(lines[1])["fields"]["level"][0], "3");

    // Each line holds at least "name":"Event0", 15 bytes, so forty come to 600 or more and cannot
    // fit in one file of 400.
    for (int i = 0; i < 40; ++i) s.Design("Event" + std::to_string(i), std::nullopt, nullptr);
    EXPECT_LE(fs::file_size(s.Events().File()), 400u);
    // file_size throws for a missing file, so this also shows that an old file was made.
    EXPECT_LE(fs::file_size(s.Events().OldFile()), 400u);
    EXPECT_EQ(Json::parse(Lines(s.Events().File()).back())["name"], "Event39");
    s.Design(std::string(500, 'x'), std::nullopt, nullptr);  // longer than the bound: dropped
    // The current file still ends with Event39, so the refused event has not pushed the earlier
    // ones out of it.
    EXPECT_EQ(Json::parse(Lines(s.Events().File()).back())["name"], "Event39");
}
