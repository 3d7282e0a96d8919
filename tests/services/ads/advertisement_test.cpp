/*
 * Drives the ad manager through simulated runs and checks when interstitials, rewarded videos, the
 * countdown and the banner appear. Boot writes the content files, starts a run and loads the
 * scene; a test then calls Initialize, lets remote values arrive at a chosen moment and moves the
 * clock with Seconds. The scripted ad service logs what was shown and normally keeps an ad open
 * until Finish closes it, while Answer collects the results in answers. Calling Boot again inside
 * a test plays a later run, in which saved flags, such as the first interstitial having been
 * shown, still hold.
 */
#include "services/ads/advertisement.h"

#include <algorithm>
#include <map>

#include "engine/camera/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/ads/brisk_sdk.h"
#include "services/ads/screens/auto_ads_menu.h"
#include "services/analytics/remote_config.h"
#include "tests/services/services_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"
#include "ui/screens/utils/safe_area.h"

using BriskTools::PylonManager::Advertisement;
using Menus::AutoAdsMenu;

namespace {

// SetWorldLevelSource is given a plain function, so the level lives outside the fixture. It
// outlasts a run, which is why Boot sets it back to 0.
int worldLevel = 0;
int WorldLevel() {
    return worldLevel;
}

struct AdvertisementTest : GameTests::ServicesFixture {
    Engine::SceneObject* owner = nullptr;
    std::vector<bool> answers;

    /// A boot scene with the registry, the remote configuration and the ad
    /// manager with its countdown template; then a new run on it.
    void Boot(const std::string& buildType = "Launch", const std::string& adsFields = "") {
        WriteFile(content / "assets" / "BuildHelpersSetting.json",
                  R"({"type": "BriskTools.Core.BuildHelpers.BuildSetting", "fields": {"buildType": ")" + buildType +
                      R"("}})");
        WriteFile(content / "templates" / "AutoAdsMenu.json", R"({"name": "AutoAdsMenu", "components": [
            {"type": "Engine.Canvas"},
            {"type": "Menus.AutoAdsMenu", "fields": {"m_timer": {"$ref": "timer"},
                "basics": {"Body": {"$ref": "body"}, "InstanceMode": "Managed"}}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [{"name": "Timer", "id": "timer", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]}]})");
        // adsFields is spliced in behind m_autoAdsMenuRef in the same JSON object, so a non-empty
        // value has to begin with a comma.
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager"}]},
            {"name": "RemoteConfig", "components": [{"type": "BriskTools.RemoteConfigs.RemoteConfigMaster",
                "fields": {"initializeAtStart": true}}]},
            {"name": "Ads", "components": [{"type": "BriskTools.PylonManager.Advertisement",
                "fields": {"m_autoAdsMenuRef": {"$template": "AutoAdsMenu"})" +
                                                        adsFields + R"(}}]}]})");
        StartRun();
        Engine::EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        ASSERT_NE(Ads(), nullptr) << (Errors().empty() ? "" : Errors().front());
        // The listener belongs to the run just started, so each Boot makes a new one. answers is a
        // fixture member and keeps its entries from one Boot to the next.
        owner = &Engine::SceneObject::Create("Listener");
        worldLevel = 0;
        Advertisement::SetWorldLevelSource(&WorldLevel);
    }
    Advertisement* Ads() { return Advertisement::Existing(); }
    Engine::Callback<bool> Answer() {
        return Engine::Callback<bool>(owner, [this](bool v) { answers.push_back(v); });
    }
    // Frames run at 60 a second. Adding 0.5 rounds to the nearest frame: 1.5 s gives 90 frames,
    // and a product a hair under a whole number loses none.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
    /// Remote values arrive now.
    void Arrive(std::map<std::string, std::string> values = {}) { services->Arrive(std::move(values)); }
    int Interstitials() const {
        return static_cast<int>(std::count_if(services->shown.begin(), services->shown.end(),
                                              [](const std::string& s) { return s.starts_with("interstitial:"); }));
    }
    /// The countdown screen when one was made; asking Instance() would make one.
    static AutoAdsMenu* Countdown() {
        auto* slot =
            Engine::Runtime::Current().GetStorage().Find<BriskTools::Menus::Detail::InstanceSlot<AutoAdsMenu>>();
        return slot ? slot->instance.Get() : nullptr;
    }
    static bool CountdownShown() {
        AutoAdsMenu* m = Countdown();
        return m && m->IsShownOrAlmost();
    }
};

}  // namespace

TEST_F(AdvertisementTest, InterstitialsWaitForTheFirstAdDelayAndThenInterEvery) {
    Boot("Launch", R"(, "m_autoAdsEnable": false)");
    Ads()->Initialize();
    Seconds(3);
    Arrive({{"InterMaxDelay", "5"}, {"ForceInterAfterMax", "True"}});
    EXPECT_EQ(Ads()->BriskInterstitialDelay(), 60);
    EXPECT_EQ(Brisk::PylonSDK::BriskCustomConstants::Instance(), nullptr);  // no constants: the SDK's own value

    // The 60 s count from the arrival of the values, not from Initialize: this request comes 62 s
    // after Initialize but 59 s after Arrive and is refused. The next one, at 60.5 s after Arrive,
    // is shown.
    Seconds(59);
    Ads()->ShowInterstitial("Zone", Answer());
    Ads()->ShowInterstitial("Zone", {});  // no callback: refused quietly
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Interstitials(), 0);  // the max delay forces nothing

    Seconds(1.5f);
    int hidden = 0;
    Ads()->AdHidden.Add(owner, [&] { ++hidden; });
    Ads()->ShowInterstitial("Zone", Answer());
    ASSERT_EQ(Interstitials(), 1);
    services->Finish(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Advertisement::FirstInterShown());
    EXPECT_EQ(Ads()->BriskInterstitialDelay(), 20);  // InterEvery from the first success on

    // A rewarded video holds interstitials back for InterEvery seconds.
    Seconds(30);
    Ads()->ShowRewardedVideo("Chest", Answer());
    services->Finish(true);
    // The last interstitial closed more than 20 s ago, so only the video can hold the next one
    // back: 19 s after it the request is refused, 20.5 s after it accepted.
    Seconds(19);
    Ads()->ShowInterstitial("Zone", Answer());
    EXPECT_EQ(Interstitials(), 1);
    Seconds(1.5f);
    Ads()->ShowInterstitial("Zone", Answer());
    EXPECT_EQ(Interstitials(), 2);
    services->Finish(false);  // closed without success: no AdHidden
    // The count stays at 1 although a rewarded video succeeded in between, so that does not raise
    // AdHidden either.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false, false}));

    // A later run paces from InterEvery at once.
    Boot("Launch", R"(, "m_autoAdsEnable": false)");
    Ads()->Initialize();
    Arrive();
    // The earlier run saved its first success, so the 60 s stage is skipped before this run has
    // shown anything.
    EXPECT_EQ(Advertisement::FirstAdDelay(), 20);
    EXPECT_EQ(Ads()->BriskInterstitialDelay(), 20);
}

TEST_F(AdvertisementTest, EveryRequestAnswersExactlyOnce) {
    Boot("Launch", R"(, "m_autoAdsEnable": false)");
    Ads()->Initialize();
    // With FirstInterAt at 0 the opening delay cannot refuse the interstitials below.
    Arrive({{"FirstInterAt", "0"}});
    Seconds(2.5f);  // the availability poll has seen both ready
    ASSERT_TRUE(Ads()->IsInterstitialAvailable());

    std::vector<std::string> order;
    Ads()->OnRewardedShow.Add(owner, [&] { order.push_back("show"); });
    Ads()->OnRewardedHide.Add(owner, [&] { order.push_back("hide"); });
    services->answerInsideShow = false;  // the SDK refuses inside the call
    Ads()->ShowRewardedVideo("Chest", Answer());
    // The refusal arrives before the show call returns, so hide is reported ahead of show.
    // Listeners must not rely on the opposite order.
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "show"}));
    Ads()->ShowInterstitial("Zone", Answer());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // answerInsideShow is an optional: false means "answer false inside the call", while empty
    // means "wait for Finish". Only reset() brings the waiting back.
    services->answerInsideShow.reset();
    services->answerTwice = true;
    Ads()->ShowInterstitial("Zone", Answer());
    services->Finish(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));

    services->ready[Engine::AdKind::RewardedVideo] = false;
    // Readiness is polled, so the manager needs this wait to notice the change. The request is
    // then answered without any Finish.
    Seconds(2.5f);
    Ads()->ShowRewardedVideo("Chest", Answer());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false}));
}

TEST_F(AdvertisementTest, AutomaticInterstitialsShowTheirCountdownThenTheAd) {
    Boot();
    Arrive();  // before Initialize: the first ad may come 60 s from now
    Seconds(1);
    float start = Engine::Time::Now();
    Ads()->Initialize();
    EXPECT_EQ(Engine::Screen::GetSleepTimeout(), Engine::SleepTimeout::NeverSleep);

    // The ad is due 60 s after Initialize and the countdown 5.5 s earlier, at 54.5 s, so the
    // checks at 54 s and 55 s lie on either side. The SDK's own 60 s began with Arrive, 1 s
    // sooner, and are over by then.
    Seconds(54);
    EXPECT_FALSE(CountdownShown());
    Seconds(1);
    ASSERT_TRUE(CountdownShown());  // 5.5 s before the ad
    EXPECT_NEAR(Engine::Time::Now() - start, 55, 0.1);
    // Before any ad has run, the pacing clock starts at Initialize.
    EXPECT_EQ(Ads()->LastAdsAt(), start);
    Seconds(1);
    EXPECT_EQ(Countdown()->Duration(), 4);  // counts whole seconds
    EXPECT_EQ(Interstitials(), 0);

    Seconds(4.1f);
    ASSERT_EQ(services->shown, std::vector<std::string>{"interstitial:AutoAds"});
    // These frames pass with the ad still open, so they must not count towards the next one.
    Seconds(10);  // time stands while it shows; no second request
    EXPECT_EQ(Interstitials(), 1);
    services->Finish(true);
    Seconds(1);
    EXPECT_FALSE(CountdownShown());  // reached 0 and hid

    // The next one comes max(AutoAdsEvery, SDK delay) = 30 s after the last closed.
    Seconds(27);
    EXPECT_EQ(Interstitials(), 1);
    // The check before this fell 28 s after the close, this one falls at 31 s.
    Seconds(3);
    EXPECT_EQ(Interstitials(), 2);
    services->Finish(false);

    Ads()->SetAutoAds(false);
    EXPECT_EQ(Engine::Screen::GetSleepTimeout(), Engine::SleepTimeout::SystemSetting);
    // 90 s would have room for further ads at the 30 s pace.
    Seconds(90);
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(AdvertisementTest, UsersWithoutAdsGetNoBannerNoInterstitialAndNoCountdownButRewardedVideos) {
    struct Case {
        const char* name;
        const char* buildType;
        bool noAdsForUser;
    };
    for (const Case& c : {Case{"UA build", "UA", false}, Case{"ads off for the user", "Launch", true}}) {
        SCOPED_TRACE(c.name);
        Boot(c.buildType);
        // Set before Initialize, so that the manager starts with ads already off.
        services->noAds = c.noAdsForUser;
        Ads()->Initialize();
        Arrive();
        bool countdown = false;
        // The countdown is up for a few seconds only, so it is looked for every second; one look
        // at the end could miss it. 150 s reach well past the first ad at 60 s.
        for (int i = 0; i < 150; ++i) {
            Seconds(1);
            countdown = countdown || CountdownShown();
        }
        Ads()->ShowBanner(true);
        Ads()->ShowInterstitial("Zone", Answer());
        EXPECT_FALSE(countdown);
        EXPECT_FALSE(Ads()->IsBannerDisplayed());
        EXPECT_FALSE(services->bannerOn);
        EXPECT_EQ(Interstitials(), 0);

        // Drops the refusal of the interstitial above and, in the second case, the first case's
        // true as well.
        answers.clear();
        Ads()->ShowRewardedVideo("Chest", Answer());
        // Comparing the whole list also proves that no interstitial reached the service during the
        // wait.
        ASSERT_EQ(services->shown, std::vector<std::string>{"rewarded:Chest"});
        services->Finish(true);
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
}

TEST_F(AdvertisementTest, TheBannerComesByTimeOrByWorldLevel) {
    // Level based, with remote values: no timed banner; the first level-up to 3 shows it.
    Boot();
    Engine::Screen::SetDpi(320);
    Ads()->Initialize();
    Arrive({{"LevelBaseBanner", "true"}, {"ShowBannerAt", "3"}});
    // ShowBannerAt is a level here and seconds when the banner is timed. Read as seconds, 3 would
    // have brought the banner long before these 30 s are over.
    Seconds(30);
    EXPECT_FALSE(Ads()->IsBannerDisplayed());
    worldLevel = 2;
    Ads()->OnLevelUpdate();
    EXPECT_FALSE(Ads()->IsBannerDisplayed());
    worldLevel = 3;
    Ads()->OnLevelUpdate();
    EXPECT_TRUE(Ads()->IsBannerDisplayed());
    EXPECT_TRUE(Ads()->BannerShown());
    // 62 units at a base of 160 dpi make 124 pixels at 320 dpi.
    EXPECT_FLOAT_EQ(BriskTools::Menus::Utils::SafeArea::AdsHeight(), 320.0f / 160 * 62);
    Ads()->HideBanner();
    EXPECT_EQ(BriskTools::Menus::Utils::SafeArea::AdsHeight(), 0);
    Ads()->OnLevelUpdate();  // once shown, never again through this path
    EXPECT_FALSE(Ads()->IsBannerDisplayed());

    // A later run shows it 5 s after Initialize.
    Boot();
    Engine::Screen::SetDpi(320);
    services->tablet = true;
    Ads()->Initialize();
    Seconds(4.5f);
    EXPECT_FALSE(Ads()->IsBannerDisplayed());
    Seconds(1);
    EXPECT_TRUE(Ads()->IsBannerDisplayed());
    EXPECT_FLOAT_EQ(BriskTools::Menus::Utils::SafeArea::AdsHeight(), 100);

    // No remote values: ShowBannerAt 25 counts from Initialize, after the 10 s wait.
    BriskTools::Core::Extensions::PrefsX::SetBool(Advertisement::BannerShownKey, false);
    Boot();
    auto& remote = BriskTools::PylonManager::AdvertisementRemoteValues::Get();
    // Nothing arrives in this run, so the manager works with the values held here. They are set
    // before Initialize starts the wait.
    remote._showBannerAt = 25;
    remote._levelBaseBanner = false;  // restored as true from the first run
    Ads()->Initialize();
    // The 10 s wait is part of the 25 s, not added to them: no banner at 24.5 s, but one at 26.5
    // s.
    Seconds(24.5f);
    EXPECT_FALSE(Ads()->IsBannerDisplayed());
    Seconds(2);
    EXPECT_TRUE(Ads()->IsBannerDisplayed());
    EXPECT_EQ(Ads()->BriskInterstitialDelay(), 60);  // FirstInterAt, given to the SDK
}
