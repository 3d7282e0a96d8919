#pragma once
// Advertisement: the game's single ad manager, between game code and the
// services SDK. It polls availability every few seconds, shows the banner
// and tells the safe areas how much screen it takes, refuses interstitials
// that come before the first-ad delay has run out, plays rewarded videos,
// and runs automatic interstitials on a timer with a countdown screen
// before each. Game code asks for interstitials at natural breaks and never
// checks pacing itself:
//
//     Advertisement::Instance()->ShowInterstitial("FixCarPart", {});
//
// Every request answers its callback exactly once. The pacing values are
// tuned remotely (AdvertisementRemoteValues); the class-wide state lives in
// the run's storage, so a new run starts afresh.

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "toolkit/core/patterns/singleton.h"

namespace Brisk::PylonSDK {
class BriskCustomConstants;
}

namespace BriskTools::PylonManager {

class Advertisement final : public Core::DesignPatterns::Singleton<Advertisement> {
public:
    static constexpr const char* FirstInterShownKey = "FirstInterShown";
    static constexpr const char* BannerShownKey = "BannerShown";
    static constexpr const char* LogPrefix = "[PylonManager.Advertisement] ";
    /// Density-independent banner heights that the safe areas leave free.
    static constexpr float PhoneBannerHeight = 62;
    static constexpr float TabletBannerHeight = 50;

    static void Describe(Engine::TypeBuilder<Advertisement>& type);

    /// Called once by the game manager when the first world has loaded.
    void Initialize();
    /// callback (may be empty) gets true when an interstitial showed and closed.
    void ShowInterstitial(std::string_view placement, Engine::Callback<bool> callback);
    /// callback gets true when the reward was earned. Ads switched off do not
    /// stop rewarded videos.
    void ShowRewardedVideo(std::string_view placement, Engine::Callback<bool> callback);
    /// A rewarded offer is on screen.
    void ProposeRewardedVideo(std::string_view placement);
    void ShowBanner(bool force);
    void HideBanner();
    /// After each world level-up: the level-based banner.
    void OnLevelUpdate();
    void SetAutoAds(bool value);
    /// Runs callback after delay seconds of game time, as a routine of this object.
    Engine::RoutineHandle DelayedCall(float delay, Engine::Callback<> callback);
    /// Opens the ad mediation service's test suite.
    void ShowAdsIntegration();
    /// Recomputes the banner's height; the argument is not used.
    void UpdateSafeArea(bool unused = false);
    /// Run after every application of remote values.
    static void OnRemoteConfigsUpdated();
    static float AdsTime();

    /// The loaded world's level, for the level-based banner. The world module
    /// gives it; without one the level reads 0.
    using WorldLevelSource = int (*)();
    static void SetWorldLevelSource(WorldLevelSource source);

    static bool FirstInterShown();
    static void SetFirstInterShown(bool value);
    bool BannerShown() const;
    void SetBannerShown(bool value);
    bool IsBannerDisplayed() const { return m_isBannerDisplayed; }
    bool IsInterstitialAvailable() const { return m_isInterstitialAvailable; }
    bool IsRewardedVideoAvailable() const { return m_isRewardedVideoAvailable; }
    bool DebugNoAds() const { return debugNoAds; }
    bool AutoAds() const { return autoAds; }
    int BriskInterstitialDelay() const { return briskInterstitialDelay; }

    /// Seconds left before any interstitial may be asked for.
    static float FirstAdDelay();
    /// Start of the current automatic-interstitial period (game time).
    static float LastAdsAt();
    /// The screen is kept from sleeping while automatic interstitials run.
    static bool AutoAdsForceNoSleep();

    Engine::Event<> OnBannerDisplayed, OnBannerNotDisplayed;
    Engine::Event<> OnInterstitialAvailable, OnInterstitialNotAvailable;
    Engine::Event<> OnRewardedVideoAvailable, OnRewardedVideoNotAvailable;
    Engine::Event<> OnRewardedShow, OnRewardedHide;
    /// Listeners may join; nothing raises it.
    Engine::Event<> OnInterstitialHide;
    /// After an interstitial completed with success.
    Engine::Event<> AdHidden;

protected:
    void OnCreated() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Statics {
        float m_lastAdsAt = 0;
        bool autoAdsForceNoSleep = true;
        float _firstAdDelay = 60;
        bool _settingsFetched = false;
        float _waitForSettingsToBeFetchedTimer = 10;
        WorldLevelSource worldLevel = nullptr;
    };
    static Statics& GetStatics();
    static int CurrentWorldLevel();

    void CheckInterstitialAvailability();
    void CheckRewardedAvailability();
    void ManageAutoAds();
    void OnAutoAdsEnded(bool value);
    void OnInterstitialCompleted(std::string placement, bool value, Engine::Callback<bool> callback);
    void OnRewardedCompleted(std::string placement, bool value, Engine::Callback<bool> callback);
    Engine::Routine WaitForSettingsToBeFetched();
    Engine::Routine RunDelayed(float delay, Engine::Callback<> callback);
    void OnSettingsNotFetched();
    void ShowBannerLater(float delay);
    void ShowBannerNotForced() { ShowBanner(false); }
    void AdsManagerDebug(std::string_view text) const;

    // Editor-set.
    float m_checkAdsAvailablityEvery = 2;  // s
    float _showBannerAtStartDelay = 5;     // s, when a banner was shown in an earlier run
    bool m_autoAdsEnable = true;
    Engine::Ref<Engine::SceneObject> m_autoAdsMenuRef;  // the countdown screen's template
    std::string m_autoAdsPlacement = "AutoAds";
    int32_t m_autoAdsEvery = 30;  // s
    bool m_autoAdsPreview = true;
    int32_t m_autoAdsCountdown = 5;  // s
    bool m_autoAdsForceNoSleep = true;

    // Run time.
    bool m_isBannerDisplayed = false;
    bool m_isInterstitialAvailable = false;
    bool m_isRewardedVideoAvailable = false;
    bool m_isCountdownStarted = false;
    float m_lastCheckTime = 0;
    bool autoAds = false;
    bool autoAdsDisplayed = false;
    bool debugEnableLog = false;
    bool debugNoAds = false;
    Engine::Ref<Brisk::PylonSDK::BriskCustomConstants> m_briskCustomConstants;
    int32_t briskInterstitialDelay = 30;  // s, as last given to the SDK
};

}  // namespace BriskTools::PylonManager
