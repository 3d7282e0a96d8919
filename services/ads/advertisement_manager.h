#pragma once
// AdvertisementManager: the services SDK's ad side. It asks the ad
// mediation service for ads, holds the gate that spaces interstitials by
// real time, and keeps the backdrop image behind the banner. Every request
// answers through its callback exactly once; a full-screen ad stops game
// time while it shows and ends with a focus notice.

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/scheduling/callback.h"
#include "engine/services/services.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace Brisk::PylonSDK {

class AdvertisementManager final
    : public BriskTools::Core::DesignPatterns::SingletonAutoInitialize<AdvertisementManager> {
public:
    /// Density-independent heights of a banner, phones and tablets.
    static constexpr float PhoneBannerHeight = 62;
    static constexpr float TabletBannerHeight = 90;

    static void Describe(Engine::TypeBuilder<AdvertisementManager>& type);

    /// Ads are switched off for this user; false with no ad layer.
    bool HasNoAds() const;
    float BannerBackgroundSize() const { return _bannerBackgroundSize; }
    /// Pixels; the backdrop takes a new height only when it changes.
    void SetBannerBackgroundSize(float height);
    void HideBanner();
    bool IsRewardedVideoAvailable() const;
    /// Sizes the backdrop to the SDK's estimate, then shows the banner once
    /// the ad layer has started; returns at once.
    void ShowBanner(Engine::Callback<> callback = {});
    void ShowInterstitial(std::string_view placement, Engine::Callback<bool> callback);
    void ShowRewardedVideo(std::string_view placement, Engine::Callback<bool> callback);
    void ShowTestSuite();
    bool IsInterstitialAvailable() const;
    /// Seconds of real time between the close of one interstitial and the next.
    void SetInterstitialDelay(int seconds);
    void NotifyRewardedOpportunity(std::string_view placement);

    /// The backdrop behind the banner.
    Engine::Image* BannerBackground() const { return _bannerBackground.Get(); }

private:
    void OnCreated() override;
    void Update() override;
    int InterstitialDelay() const;
    void ShowFullScreen(Engine::AdKind kind, std::string_view placement, Engine::Callback<bool> callback);
    void OnFullScreenDone(uint64_t request, bool value);
    void ShowPendingBanner();

    float _bannerBackgroundSize = 0;
    Engine::Ref<Engine::Image> _bannerBackground;

    bool bannerRequested_ = false;
    Engine::Callback<> bannerCallback_;
    // Used when the constants resource is not in the build.
    int fallbackInterstitialDelay_ = 30;
    std::optional<double> lastInterstitialClose_;  // wall time
    // The one full-screen request that has not answered yet.
    uint64_t request_ = 0;
    bool pending_ = false, inShowCall_ = false, showing_ = false;
    Engine::AdKind pendingKind_ = Engine::AdKind::Interstitial;
    Engine::Callback<bool> pendingCallback_;
    float timeScaleBefore_ = 1;
};

}  // namespace Brisk::PylonSDK
