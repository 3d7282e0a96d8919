/*
 * Tests the SDK layer on its own, without the ad manager above it: full-screen ads, refusals,
 * spacing, the banner with its backdrop, and analytics levels. Each test sets the scripted
 * service's state, calls the SDK and compares the service's logs with the collected answers. A
 * full-screen ad stays open until Finish, unless answerInsideShow makes the service answer within
 * the show call.
 */
#include "services/ads/brisk_sdk.h"

#include "engine/camera/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "tests/services/services_fixture.h"

using Brisk::PylonSDK::BriskSDK;

namespace {

// Records the focus notices that the engine sends to components, in order, so a test can see both
// that they came and which came last.
class FocusProbe final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FocusProbe>& type) {
        type.Name("Tests.FocusProbe").Base<Engine::Component>();
    }
    std::vector<bool> heard;

private:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

struct AdsTest : GameTests::ServicesFixture {
    Engine::SceneObject* owner = nullptr;
    std::vector<bool> answers;

    // The run must exist before the listener is created in it.
    void SetUp() override {
        StartRun();
        owner = &Engine::SceneObject::Create("Listener");
    }
    Engine::Callback<bool> Answer() {
        return Engine::Callback<bool>(owner, [this](bool v) { answers.push_back(v); });
    }
    Brisk::PylonSDK::AdvertisementManager& Ads() { return *BriskSDK::Advertisement(); }
};

}  // namespace

TEST_F(AdsTest, AFullScreenAdStopsGameTimeAndAnswersOnceWhenItCloses) {
    FocusProbe& probe = owner->AddComponent<FocusProbe>();
    Frame();
    services->answerTwice = true;  // a service that answers twice is heard once
    Ads().ShowInterstitial("Shop", Answer());
    EXPECT_EQ(services->shown, std::vector<std::string>{"interstitial:Shop"});
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    float before = Engine::Time::Now();
    // Half a second of frames leaves game time where it was, because the scale is 0 while the ad
    // is open.
    Frame(30);
    EXPECT_EQ(Engine::Time::Now(), before);

    services->Finish(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    // Focus is lost when the ad opens and regained when it closes, once each, even though the
    // service answers twice.
    EXPECT_EQ(probe.heard, (std::vector<bool>{false, true}));  // ends with a focus notice
    Frame();
    EXPECT_GT(Engine::Time::Now(), before);

    // answerTwice is still on, so this checks the single answer for rewarded videos as well.
    Ads().ShowRewardedVideo("Chest", Answer());
    services->Finish(false);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(AdsTest, RefusalsAnswerFalseAtOnceWithoutStoppingTime) {
    struct Case {
        const char* name;
        bool initialised, noAds, ready;
        std::optional<bool> answerInsideShow;
        bool interstitialShows, rewardedShows;
    };
    // Columns follow the fields of Case. In the last row the service accepts the ad and logs it,
    // but answers false inside the call.
    const Case cases[] = {
        {"ad layer not started", false, false, true, std::nullopt, false, false},
        {"nothing ready", true, false, false, std::nullopt, false, false},
        {"ads off for the user", true, true, true, std::nullopt, false, true},  // videos still play
        {"fails to display", true, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->initialised = c.initialised;
        services->noAds = c.noAds;
        services->ready[Engine::AdKind::Interstitial] = services->ready[Engine::AdKind::RewardedVideo] = c.ready;
        services->answerInsideShow = c.answerInsideShow;
        services->shown.clear();
        answers.clear();

        Ads().ShowInterstitial("Zone", Answer());
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(services->shown.size(), c.interstitialShows ? 1u : 0u);
        Ads().ShowRewardedVideo("Chest", Answer());
        // The ! asks whether the optional is empty, not whether it holds false. Only the "ads off"
        // row gets in here: its video is open and needs Finish, while "fails to display" has
        // already answered.
        if (c.rewardedShows && !c.answerInsideShow) {
            EXPECT_EQ(answers.size(), 1u);
            services->Finish(false);
        }
        EXPECT_EQ(answers, (std::vector<bool>{false, false}));
        EXPECT_EQ(Engine::Time::Scale(), 1.0f);
        // A callback that is left empty is harmless.
        Ads().ShowInterstitial("Zone", {});
    }
}

TEST_F(AdsTest, InterstitialsAreSpacedByTheDelayInRealTime) {
    Ads().ShowInterstitial("First", Answer());  // the first of a run is never held back
    services->Finish(true);
    Frame(60);
    Ads().ShowInterstitial("TooSoon", Answer());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // One second after the close is too soon even with the delay the SDK starts with.
    EXPECT_EQ(services->shown.size(), 1u);

    // The new delay also applies to the ad that has already closed.
    Ads().SetInterstitialDelay(20);
    Frame(18 * 60);  // 19 s after the close
    Ads().ShowInterstitial("StillTooSoon", Answer());
    EXPECT_EQ(services->shown.size(), 1u);
    // The 61 frames bring the wait to just over 20 s. The two refused requests did not start it
    // again, or this one would be refused too.
    Frame(61);
    Ads().ShowInterstitial("Later", Answer());
    EXPECT_EQ(services->shown.back(), "interstitial:Later");
}

TEST_F(AdsTest, TheBannerWaitsForTheAdLayerAndABannerAndItsBackdropTakesNewHeightsOnly) {
    Engine::Screen::SetDpi(320);
    Engine::Screen::SetSafeArea({0, 30, 1080, 1890});
    services->initialised = false;
    int shownCalls = 0;
    Ads().ShowBanner(Engine::Callback<>(owner, [&] { ++shownCalls; }));
    // The size is known before any banner is on: 62 units at 320 dpi are 124, plus the 30 at the
    // bottom of the safe area make 154.
    EXPECT_FLOAT_EQ(Ads().BannerBackgroundSize(), 320 / 160.0f * 62 + 30);
    Frame(3);
    EXPECT_FALSE(services->bannerOn);
    services->ready[Engine::AdKind::Banner] = false;
    services->initialised = true;
    Frame(3);
    EXPECT_FALSE(services->bannerOn);
    EXPECT_FALSE(Ads().BannerBackground()->GetObject().ActiveInHierarchy()) << "no empty strip without a banner";
    EXPECT_EQ(shownCalls, 0);
    services->ready[Engine::AdKind::Banner] = true;
    // The request made earlier is still pending, so a frame is enough and ShowBanner is not called
    // again.
    Frame();
    EXPECT_TRUE(services->bannerOn);
    EXPECT_EQ(shownCalls, 1);
    Engine::RectTransform& backdrop = *Ads().BannerBackground()->GetRect();
    EXPECT_FLOAT_EQ(backdrop.SizeDelta().y, 154);
    EXPECT_TRUE(Ads().BannerBackground()->GetObject().ActiveInHierarchy());

    // A height set by hand reveals any write: it survives a call with the same 154 and gives way
    // to 100.
    backdrop.SetSizeDelta({0, 10});
    Ads().SetBannerBackgroundSize(154);  // unchanged: the backdrop is left alone
    EXPECT_FLOAT_EQ(backdrop.SizeDelta().y, 10);
    Ads().SetBannerBackgroundSize(100);
    EXPECT_FLOAT_EQ(backdrop.SizeDelta().y, 100);

    services->tablet = true;
    Ads().ShowBanner();
    // Showing the banner again works the size out anew, replacing the 100: 90 units give 180, plus
    // 30 make 210.
    EXPECT_FLOAT_EQ(Ads().BannerBackgroundSize(), 320 / 160.0f * 90 + 30);
    Ads().HideBanner();
    EXPECT_FALSE(services->bannerOn);
    EXPECT_FALSE(Ads().BannerBackground()->GetObject().ActiveInHierarchy());
}

TEST_F(AdsTest, LevelObjectsAreKeptAndRewardedOpportunitiesNeedAReadyVideo) {
    auto& analytics = *BriskSDK::Analytics();
    // The same key returns the same object, and a second key part makes a different one.
    EXPECT_EQ(analytics.GetLevel(7), analytics.GetLevel(7));
    EXPECT_NE(analytics.GetLevel(7), analytics.GetLevel(7, "a"));
    EXPECT_EQ(analytics.GetLevel("a"), analytics.GetLevel("a"));
    analytics.GetLevel(7)->ProgressionStart()->CustomEvent("Washed", 3);
    EXPECT_EQ(services->progressions, std::vector<std::string>{"start:7"});
    EXPECT_EQ(services->designs, std::vector<std::string>{"Washed"});

    services->ready[Engine::AdKind::RewardedVideo] = false;
    Ads().NotifyRewardedOpportunity("Chest");
    // Still only "Washed": without a ready video the opportunity is not reported.
    EXPECT_EQ(services->designs.size(), 1u);
    services->ready[Engine::AdKind::RewardedVideo] = true;
    Ads().NotifyRewardedOpportunity("Chest");
    EXPECT_EQ(services->designFields.back()["placement"], "Chest");
}
