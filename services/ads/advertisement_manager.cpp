/*
 * Stands between callers and the ad service. A banner request waits until the service has a banner
 * ready, and Update tries it again each frame. Interstitials and rewarded videos pass their own
 * checks, then share a single full-screen slot: ShowFullScreen fills it and stops game time, and
 * OnFullScreenDone empties it, restores time and focus and answers the caller. The service is
 * looked up afresh for each operation and may be null, in which case no ad counts as available and
 * full-screen requests answer false.
 */
#include "services/ads/advertisement_manager.h"

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "services/ads/brisk_sdk.h"

namespace Brisk::PylonSDK {

namespace {
// Above every screen of the game; the ad layer draws above this.
constexpr int kBackdropSortingOrder = 30000;
const Engine::Color kBackdropColor{0.11f, 0.10f, 0.16f, 1};

// May be null. ShowFullScreen uses the result untested because both of its callers have just
// passed an availability check, which fails without a service.
Engine::AdService* Ads() {
    return Engine::Services::Ads();
}
}  // namespace

void AdvertisementManager::Describe(Engine::TypeBuilder<AdvertisementManager>& type) {
    type.Name("Brisk.PylonSDK.AdvertisementManager").Base<SingletonAutoInitialize<AdvertisementManager>>();
    type.Field("BannerBackgroundSize", &AdvertisementManager::_bannerBackgroundSize);
    type.Field("_bannerBackground", &AdvertisementManager::_bannerBackground);
}

void AdvertisementManager::OnCreated() {
    SingletonAutoInitialize::OnCreated();
    // A backdrop already assigned through the described field is kept; only without one is a strip
    // built here.
    if (_bannerBackground) return;
    Engine::SceneObject& root = Engine::SceneObject::Create("BannerBackground", &GetObject().GetTransform());
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(kBackdropSortingOrder);
    Engine::SceneObject& strip = Engine::SceneObject::Create("Backdrop", &root.GetTransform());
    Engine::Image& image = strip.AddComponent<Engine::Image>();
    image.SetColor(kBackdropColor);
    Engine::RectTransform& rect = *image.GetRect();
    // Stretched between the left and right edges and pinned to the bottom, so a size delta of 0 in
    // x means full width, and y is the height itself, growing upwards.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, _bannerBackgroundSize});
    strip.SetActive(false);  // shown with the banner
    _bannerBackground = &image;
}

bool AdvertisementManager::HasNoAds() const {
    Engine::AdService* ads = Ads();
    return ads && ads->HasNoAds();
}

// The height is stored even when there is no backdrop to resize. The width part of the size delta
// is left as it was.
void AdvertisementManager::SetBannerBackgroundSize(float height) {
    if (height == _bannerBackgroundSize) return;
    _bannerBackgroundSize = height;
    if (Engine::Image* image = _bannerBackground.Get()) {
        Engine::RectTransform& rect = *image->GetRect();
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
}

void AdvertisementManager::ShowBanner(Engine::Callback<> callback) {
    Engine::AdService* ads = Ads();
    // 160 dpi is one pixel per density-independent unit. At 320 dpi the density is 2, so a phone
    // banner takes 62 * 2 = 124 pixels and a tablet banner 90 * 2 = 180, before the safe area's
    // offset is added.
    float density = Engine::Screen::Dpi() / 160.0f;
    float height = density * (ads && ads->IsTablet() ? TabletBannerHeight : PhoneBannerHeight);
    SetBannerBackgroundSize(height + Engine::Screen::SafeArea().y);
    bannerRequested_ = true;
    bannerCallback_ = std::move(callback);
    ShowPendingBanner();
}

void AdvertisementManager::ShowPendingBanner() {
    Engine::AdService* ads = Ads();
    // The backdrop waits for a banner to fill it: with none on offer it
    // would be an empty strip over the game.
    if (!bannerRequested_ || !ads || !ads->Initialised() || !ads->IsReady(Engine::AdKind::Banner)) return;
    // Cleared so that the per-frame call from Update shows one banner for each request and not one
    // every frame.
    bannerRequested_ = false;
    if (Engine::Image* image = _bannerBackground.Get()) image->GetObject().SetActive(true);
    ads->ShowBanner();
    bannerCallback_.Invoke();
}

void AdvertisementManager::HideBanner() {
    // A request still waiting must go too, or Update would bring the banner up on a later frame,
    // after it was hidden.
    bannerRequested_ = false;
    bannerCallback_ = {};
    if (Engine::Image* image = _bannerBackground.Get()) image->GetObject().SetActive(false);
    if (Engine::AdService* ads = Ads()) ads->HideBanner();
}

void AdvertisementManager::Update() {
    ShowPendingBanner();
}

bool AdvertisementManager::IsRewardedVideoAvailable() const {
    Engine::AdService* ads = Ads();
    return ads && ads->Initialised() && ads->IsReady(Engine::AdKind::RewardedVideo);
}

bool AdvertisementManager::IsInterstitialAvailable() const {
    Engine::AdService* ads = Ads();
    return ads && ads->Initialised() && ads->IsReady(Engine::AdKind::Interstitial);
}

int AdvertisementManager::InterstitialDelay() const {
    if (BriskCustomConstants* constants = BriskCustomConstants::Instance()) return constants->InterstitialDelay;
    return fallbackInterstitialDelay_;
}

void AdvertisementManager::SetInterstitialDelay(int seconds) {
    // Written to both places, so InterstitialDelay gives the same number with or without the
    // constants resource.
    fallbackInterstitialDelay_ = seconds;
    if (BriskCustomConstants* constants = BriskCustomConstants::Instance()) constants->InterstitialDelay = seconds;
}

void AdvertisementManager::ShowInterstitial(std::string_view placement, Engine::Callback<bool> callback) {
    // Before the first successful interstitial there is no close time and so no wait. With a delay
    // of 30 and a close at 100, a request at 125 is refused (25 < 30) and one at 130 passes.
    bool tooSoon = lastInterstitialClose_ && Engine::Time::Wall() - *lastInterstitialClose_ < InterstitialDelay();
    if (!IsInterstitialAvailable() || tooSoon || HasNoAds()) {
        callback.Invoke(false);
        return;
    }
    ShowFullScreen(Engine::AdKind::Interstitial, placement, std::move(callback));
}

void AdvertisementManager::ShowRewardedVideo(std::string_view placement, Engine::Callback<bool> callback) {
    // Availability is the one condition here: neither the interstitial delay nor the no-ads switch
    // holds back a rewarded video.
    if (!IsRewardedVideoAvailable()) {
        callback.Invoke(false);
        return;
    }
    ShowFullScreen(Engine::AdKind::RewardedVideo, placement, std::move(callback));
}

void AdvertisementManager::ShowFullScreen(Engine::AdKind kind, std::string_view placement,
                                          Engine::Callback<bool> callback) {
    // One full-screen ad at a time: the screen is already taken.
    if (pending_) {
        callback.Invoke(false);
        return;
    }
    pending_ = true;
    pendingKind_ = kind;
    pendingCallback_ = std::move(callback);
    // The number ties an answer to its request, so a late answer to an earlier ad cannot end the
    // current one.
    uint64_t request = ++request_;
    Engine::Ref<AdvertisementManager> self(this);
    inShowCall_ = true;
    Ads()->Show(kind, placement, Engine::Callback<bool>(this, [self, request](bool value) {
                    if (AdvertisementManager* m = self.Get()) m->OnFullScreenDone(request, value);
                }));
    inShowCall_ = false;
    // An answer inside Show has already run OnFullScreenDone with showing_ still false, so it
    // restored nothing; stopping time now would leave it stopped. The number is compared as well
    // because that answer's callback may have started a new request, which makes pending_ true
    // again.
    if (!pending_ || request != request_) return;  // answered inside the call: it never showed
    showing_ = true;
    // Read before time is stopped, so a game that was already paused or slowed returns to that
    // same scale.
    timeScaleBefore_ = Engine::Time::Scale();
    Engine::Time::SetScale(0);
    Engine::Runtime::Current().SetFocused(false);
}

void AdvertisementManager::OnFullScreenDone(uint64_t request, bool value) {
    if (!pending_ || request != request_) return;  // a service that answers twice is heard once
    pending_ = false;
    // Only an interstitial that succeeded starts the delay; a failed one or a rewarded video
    // leaves it unchanged.
    if (pendingKind_ == Engine::AdKind::Interstitial && value) lastInterstitialClose_ = Engine::Time::Wall();
    if (showing_) {
        showing_ = false;
        Engine::Time::SetScale(timeScaleBefore_);
        Engine::Runtime::Current().SetFocused(true);
    }
    // Taken out of the slot before it runs, because the callback may ask for another ad at once
    // and that request stores its own callback here. pending_ is already false, so the new request
    // is not refused.
    Engine::Callback<bool> callback = std::move(pendingCallback_);
    pendingCallback_ = {};
    callback.Invoke(value);
}

void AdvertisementManager::ShowTestSuite() {
    if (Engine::AdService* ads = Ads()) ads->ShowTestSuite();
}

// An offer is reported only while a video could be played for it.
void AdvertisementManager::NotifyRewardedOpportunity(std::string_view placement) {
    if (!IsRewardedVideoAvailable()) return;
    if (Engine::AnalyticsService* analytics = Engine::Services::Analytics())
        analytics->Design("RewardedOpportunity", std::nullopt, Engine::Json{{"placement", std::string(placement)}});
}

}  // namespace Brisk::PylonSDK
