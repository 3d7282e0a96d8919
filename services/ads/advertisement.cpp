/*
 * Decides when banners, interstitials and rewarded videos may show, and passes the requests to the
 * SDK's advertisement manager, which may be absent. Update polls availability into cached flags,
 * counts down the hold on interstitials and drives the automatic ones; show requests test those
 * flags and not the SDK itself. Initialize starts the clocks and a routine that waits for remote
 * values or falls back without them. Delays and the time of the last ad sit in run-wide storage,
 * so the static remote configuration handler can set them with no instance alive. Completions
 * restart the clocks before the caller hears the result.
 */
#include "services/ads/advertisement.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "debug/vesper.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/ads/brisk_sdk.h"
#include "services/ads/screens/auto_ads_menu.h"
#include "toolkit/core/extensions/number_x.h"
#include "toolkit/core/extensions/prefs_x.h"
#include "toolkit/core/settings/build_setting.h"
#include "toolkit/core/settings/device.h"
#include "ui/framework/menu_manager.h"
#include "ui/screens/utils/safe_area.h"

namespace BriskTools::PylonManager {

namespace {
using Brisk::PylonSDK::BriskSDK;
using Core::Extensions::PrefsX::GetBool;
using Core::Extensions::PrefsX::SetBool;

constexpr float kMinBannerDelayAfterRemoteValues = 5;  // s
// Leaves the countdown screen half a second to appear before its whole seconds have to run.
constexpr float kCountdownLead = 0.5f;                 // s the countdown screen shows before its seconds run
constexpr float kDensityBase = 160;                    // dpi of one density-independent pixel

AdvertisementRemoteValues& Remote() {
    return AdvertisementRemoteValues::Get();
}
// May be null, so each caller tests the result before using it.
Brisk::PylonSDK::AdvertisementManager* Sdk() {
    return BriskSDK::Advertisement();
}
// A missing SDK reads as false here, meaning only that nobody has turned ads off. It does not mean
// that an ad can be shown.
bool SdkHasNoAds() {
    Brisk::PylonSDK::AdvertisementManager* sdk = Sdk();
    return sdk && sdk->HasNoAds();
}
}  // namespace

void Advertisement::Describe(Engine::TypeBuilder<Advertisement>& type) {
    type.Name("BriskTools.PylonManager.Advertisement").Base<Singleton<Advertisement>>();
    type.Field("m_checkAdsAvailablityEvery", &Advertisement::m_checkAdsAvailablityEvery)
        .Field("_showBannerAtStartDelay", &Advertisement::_showBannerAtStartDelay)
        .Field("m_autoAdsEnable", &Advertisement::m_autoAdsEnable)
        .Field("m_autoAdsMenuRef", &Advertisement::m_autoAdsMenuRef)
        .Field("m_autoAdsPlacement", &Advertisement::m_autoAdsPlacement)
        .Field("m_autoAdsEvery", &Advertisement::m_autoAdsEvery)
        .Field("m_autoAdsPreview", &Advertisement::m_autoAdsPreview)
        .Field("m_autoAdsCountdown", &Advertisement::m_autoAdsCountdown)
        .Field("m_autoAdsForceNoSleep", &Advertisement::m_autoAdsForceNoSleep)
        .Field("OnBannerDisplayed", &Advertisement::OnBannerDisplayed)
        .Field("OnBannerNotDisplayed", &Advertisement::OnBannerNotDisplayed)
        .Field("OnInterstitialAvailable", &Advertisement::OnInterstitialAvailable)
        .Field("OnInterstitialNotAvailable", &Advertisement::OnInterstitialNotAvailable)
        .Field("OnRewardedVideoAvailable", &Advertisement::OnRewardedVideoAvailable)
        .Field("OnRewardedVideoNotAvailable", &Advertisement::OnRewardedVideoNotAvailable)
        .Field("OnRewardedShow", &Advertisement::OnRewardedShow)
        .Field("OnRewardedHide", &Advertisement::OnRewardedHide)
        .Field("OnInterstitialHide", &Advertisement::OnInterstitialHide)
        .Field("AdHidden", &Advertisement::AdHidden);
    type.Method("Initialize", &Advertisement::Initialize)
        .Method("ShowBannerNotForced", &Advertisement::ShowBannerNotForced)
        .Method("HideBanner", &Advertisement::HideBanner)
        .Method("ShowAdsIntegration", &Advertisement::ShowAdsIntegration,
                {"Vesper.Command:Open the ad mediation test suite"});
}

// Lives in the runtime's storage and not in the instance, so the static functions work before an
// instance exists and the values outlast it.
Advertisement::Statics& Advertisement::GetStatics() {
    return Engine::Runtime::Current().GetStorage().Get<Statics>();
}

void Advertisement::SetWorldLevelSource(WorldLevelSource source) {
    GetStatics().worldLevel = source;
}

// With no source set the level counts as 0, so a banner due from level 3 stays away until a source
// is given.
int Advertisement::CurrentWorldLevel() {
    WorldLevelSource source = GetStatics().worldLevel;
    return source ? source() : 0;
}

float Advertisement::AdsTime() {
    return Engine::Time::Now();
}
float Advertisement::FirstAdDelay() {
    return GetStatics()._firstAdDelay;
}
float Advertisement::LastAdsAt() {
    return GetStatics().m_lastAdsAt;
}
bool Advertisement::AutoAdsForceNoSleep() {
    return GetStatics().autoAdsForceNoSleep;
}

// Saved in the preferences. It selects the interstitial delay: the first-ad value until one
// interstitial has completed, the regular interval from then on.
bool Advertisement::FirstInterShown() {
    return GetBool(FirstInterShownKey, false);
}
void Advertisement::SetFirstInterShown(bool value) {
    SetBool(FirstInterShownKey, value);
}
// Tells whether a banner was ever shown, from the preferences. Whether one is up now is
// m_isBannerDisplayed; the two must not be swapped.
bool Advertisement::BannerShown() const {
    return GetBool(BannerShownKey, false);
}
void Advertisement::SetBannerShown(bool value) {
    SetBool(BannerShownKey, value);
}

void Advertisement::OnCreated() {
    Singleton::OnCreated();
    GetStatics().autoAdsForceNoSleep = m_autoAdsForceNoSleep;
    using Core::BuildHelpers::BuildSetting;
    using Core::BuildHelpers::BuildTypes;
    // Both flags start off and stay off when there is no build setting. debugNoAds stops banners
    // and interstitials, but rewarded videos do not look at it.
    debugEnableLog = false;
    debugNoAds = false;
    if (BuildSetting* build = BuildSetting::Instance()) {
        switch (build->BuildType()) {
            case BuildTypes::Development: debugEnableLog = true; break;
            case BuildTypes::UA: debugNoAds = true; break;
            default: break;
        }
    }
}

void Advertisement::AdsManagerDebug(std::string_view text) const {
    if (debugEnableLog) Engine::Log::Info(std::string(LogPrefix) + std::string(text));
}

// ---- per frame ----------------------------------------------------------------

void Advertisement::Update() {
    if (Core::Extensions::TimeX::IsTimeUp(m_lastCheckTime, m_checkAdsAvailablityEvery)) {
        CheckInterstitialAvailability();
        CheckRewardedAvailability();
        m_lastCheckTime = AdsTime();
    }
    Statics& s = GetStatics();
    // Stops just below zero. ShowInterstitial refuses while this is above zero, so a negative
    // value means no hold.
    if (s._firstAdDelay >= 0) s._firstAdDelay -= Engine::Time::Delta();
    ManageAutoAds();
}

// Raises an event only when the state changes, not at each poll. The cached flag is what
// ShowInterstitial and the automatic ads go by, so they can lag behind the SDK by up to one check
// period.
void Advertisement::CheckInterstitialAvailability() {
    Brisk::PylonSDK::AdvertisementManager* sdk = Sdk();
    bool available = sdk && sdk->IsInterstitialAvailable();
    if (available == m_isInterstitialAvailable) return;
    m_isInterstitialAvailable = available;
    AdsManagerDebug(available ? "[Interstitial] Available" : "[Interstitial] Not Available");
    (available ? OnInterstitialAvailable : OnInterstitialNotAvailable).Invoke();
}

// Works as the interstitial check does; its flag alone, with the SDK's presence, decides whether
// ShowRewardedVideo goes ahead.
void Advertisement::CheckRewardedAvailability() {
    Brisk::PylonSDK::AdvertisementManager* sdk = Sdk();
    bool available = sdk && sdk->IsRewardedVideoAvailable();
    if (available == m_isRewardedVideoAvailable) return;
    m_isRewardedVideoAvailable = available;
    AdsManagerDebug(available ? "[Rewarded] Available" : "[Rewarded] Not Available");
    (available ? OnRewardedVideoAvailable : OnRewardedVideoNotAvailable).Invoke();
}

void Advertisement::OnApplicationFocus(bool focused) {
    // Coming back to the game restarts the automatic ads' period, so no ad greets a returning
    // player. With a period of 60 s and 50 already passed, the full 60 run again.
    if (focused) GetStatics().m_lastAdsAt = AdsTime();
}

// ---- start-up -----------------------------------------------------------------

void Advertisement::Initialize() {
    Vesper::Vesper::Subscribe(*this);
    m_briskCustomConstants = Brisk::PylonSDK::BriskCustomConstants::Instance();
    if (Brisk::PylonSDK::BriskCustomConstants* constants = m_briskCustomConstants.Get())
        briskInterstitialDelay = constants->InterstitialDelay;
    // Counting from now puts the first automatic interstitial a whole period after start-up.
    GetStatics().m_lastAdsAt = AdsTime();
    m_lastCheckTime = AdsTime();
    m_isCountdownStarted = false;
    // Only for devices that have shown a banner before. The settings routine may schedule a second
    // call; that does no harm, since an unforced ShowBanner does not ask the SDK again while the
    // banner is up.
    if (BannerShown()) ShowBannerLater(_showBannerAtStartDelay);
    StartRoutine(WaitForSettingsToBeFetched());
    if (m_autoAdsEnable) SetAutoAds(true);
}

// Looks once a second and ends in one of two ways: remote values were applied, or the allowed wait
// ran out and OnSettingsNotFetched takes over.
Engine::Routine Advertisement::WaitForSettingsToBeFetched() {
    float start = AdsTime();
    while (true) {
        Statics& s = GetStatics();
        if (s._settingsFetched) {
            co_await Engine::EndOfFrame();
            const AdvertisementRemoteValues& r = Remote();
            // A banner tied to a level other than 0 is left to OnLevelUpdate; any other is timed
            // from here. The delay is at least 5 s: a start delay of 2 gives 5, and one of 10
            // stays 10.
            if (!(r._levelBaseBanner && r._showBannerAt != 0))
                ShowBannerLater(std::max(kMinBannerDelayAfterRemoteValues, _showBannerAtStartDelay));
            co_return;
        }
        if (AdsTime() - start > s._waitForSettingsToBeFetchedTimer) {
            OnSettingsNotFetched();
            co_return;
        }
        co_await Engine::Seconds(1);
    }
}

// Uses whatever the remote values object holds without a fetch. _showBannerAt is a world level or
// a number of seconds, depending on _levelBaseBanner. As seconds, the wait already spent is taken
// off: 30 with a wait of 10 leaves 20, and a result below zero becomes 0.
void Advertisement::OnSettingsNotFetched() {
    const AdvertisementRemoteValues& r = Remote();
    if (r._levelBaseBanner) {
        if (CurrentWorldLevel() >= r._showBannerAt) ShowBanner(false);
    } else {
        // Without remote values ShowBannerAt counts seconds from Initialize.
        ShowBannerLater(
            std::max(0.0f, static_cast<float>(r._showBannerAt) - GetStatics()._waitForSettingsToBeFetchedTimer));
    }
    // Once a first interstitial has been shown, the delays already in force are left as they are.
    if (!FirstInterShown()) {
        if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->SetInterstitialDelay(r._firstInterAt);
        briskInterstitialDelay = r._firstInterAt;
    }
}

void Advertisement::OnRemoteConfigsUpdated() {
    Statics& s = GetStatics();
    s._settingsFetched = true;
    const AdvertisementRemoteValues& r = Remote();
    int delay = FirstInterShown() ? r._interEvery : r._firstInterAt;
    // A negative interval leaves the running hold alone, though the SDK and the instance still
    // receive the delay. With a first delay of 90 and an interval of 45, a new device is held for
    // 90 s and one past its first interstitial for 45 s.
    if (r._interEvery >= 0) s._firstAdDelay = static_cast<float>(delay);
    if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->SetInterstitialDelay(delay);
    // This can run before any instance exists; the hold and the fetched flag are kept in the
    // statics regardless.
    if (Advertisement* self = Existing()) self->briskInterstitialDelay = delay;
}

// ---- delayed calls --------------------------------------------------------------

Engine::RoutineHandle Advertisement::DelayedCall(float delay, Engine::Callback<> callback) {
    return StartRoutine(RunDelayed(delay, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first wait.
Engine::Routine Advertisement::RunDelayed(float delay, Engine::Callback<> callback) {
    co_await Engine::Seconds(delay);
    callback.Invoke();
}

void Advertisement::ShowBannerLater(float delay) {
    DelayedCall(delay, Engine::Callback<>(this, &Advertisement::ShowBannerNotForced));
}

// ---- banner ---------------------------------------------------------------------

void Advertisement::ShowBanner(bool force) {
    // Leaves before UpdateSafeArea too, so with ads off no banner event is raised and the layout
    // is untouched.
    if (debugNoAds || SdkHasNoAds()) return;
    // Without force a banner already up is not requested again, but the safe area is refreshed all
    // the same.
    if (!m_isBannerDisplayed || force) {
        AdsManagerDebug("[Banner] Show");
        if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->ShowBanner();
        if (!BannerShown()) SetBannerShown(true);
        // Records that the banner was asked for; it is set without any answer from the SDK.
        m_isBannerDisplayed = true;
    }
    UpdateSafeArea();
}

void Advertisement::HideBanner() {
    if (debugNoAds || SdkHasNoAds()) return;
    if (m_isBannerDisplayed) {
        AdsManagerDebug("[Banner] Hide");
        if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->HideBanner();
        m_isBannerDisplayed = false;
    }
    UpdateSafeArea();
}

// Raises its event at each call and not only on a change, so listeners must cope with repeats. The
// argument is ignored; the height comes from m_isBannerDisplayed and is 0 when no banner is up.
void Advertisement::UpdateSafeArea(bool) {
    float height = 0;
    if (m_isBannerDisplayed) {
        AdsManagerDebug("[Banner] Shown");
        OnBannerDisplayed.Invoke();
        Engine::AdService* service = Engine::Services::Ads();
        bool tablet = service && service->IsTablet();
        // Turns the banner's density-independent height into pixels: at 320 dpi the factor is 2,
        // so a height of 50 would take 100 pixels. With no ad service the phone height is used.
        height =
            Core::Helpers::Device::ResolutionDpi() / kDensityBase * (tablet ? TabletBannerHeight : PhoneBannerHeight);
        if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->SetBannerBackgroundSize(height);
    } else {
        AdsManagerDebug("[Banner] Hidden");
        OnBannerNotDisplayed.Invoke();
    }
    Menus::Utils::SafeArea::AdsHeightChanged(height);
}

// Covers only the first banner ever shown on a device. After that BannerShown is true and
// Initialize brings the banner back by time, whatever the level.
void Advertisement::OnLevelUpdate() {
    const AdvertisementRemoteValues& r = Remote();
    if (BannerShown() || !r._levelBaseBanner) return;
    if (CurrentWorldLevel() >= r._showBannerAt) ShowBanner(false);
}

// ---- interstitials and rewarded videos -----------------------------------------

void Advertisement::ShowInterstitial(std::string_view placement, Engine::Callback<bool> callback) {
    // The callback is answered on every refusal, at once and inside this call, so callers must be
    // ready for it to run before this returns.
    if (GetStatics()._firstAdDelay > 0) {
        callback.Invoke(false);
        return;
    }
    Brisk::PylonSDK::AdvertisementManager* sdk = Sdk();
    if (!debugNoAds && sdk && !sdk->HasNoAds() && m_isInterstitialAvailable) {
        AdsManagerDebug("[Interstitial] Show -> PLACEMENT " + std::string(placement));
        // The completion may run inside this call, when the SDK refuses at once.
        auto done = std::make_shared<Engine::Callback<bool>>(std::move(callback));
        // The callback sits behind a shared pointer and is moved out when the SDK reports, so this
        // counts on a single completion for each request.
        sdk->ShowInterstitial(placement, Engine::Callback<bool>(this, [this, p = std::string(placement), done](bool v) {
                                  OnInterstitialCompleted(p, v, std::move(*done));
                              }));
        return;
    }
    callback.Invoke(false);
}

void Advertisement::OnInterstitialCompleted(std::string placement, bool value, Engine::Callback<bool> callback) {
    AdsManagerDebug("[Interstitial] Completed -> PLACEMENT " + placement +
                    "  with value : " + (value ? "True" : "False"));
    if (value) {
        AdHidden.Invoke();
        // The first completed interstitial moves the device from the first-ad delay to the regular
        // interval, for this run through the SDK and for later ones through the saved flag.
        if (!FirstInterShown()) {
            int every = Remote()._interEvery;
            briskInterstitialDelay = every;
            if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->SetInterstitialDelay(every);
            SetFirstInterShown(true);
        }
    }
    // Restarted on a refusal as well, so the automatic ads wait out a full period before they try
    // again.
    GetStatics().m_lastAdsAt = AdsTime();
    callback.Invoke(value);
}

// Checks neither the no-ads state nor the interstitial hold: a video the player asks for stays
// available when the other ads are off.
void Advertisement::ShowRewardedVideo(std::string_view placement, Engine::Callback<bool> callback) {
    Brisk::PylonSDK::AdvertisementManager* sdk = Sdk();
    if (!m_isRewardedVideoAvailable || !sdk) {
        callback.Invoke(false);
        return;
    }
    AdsManagerDebug("[Rewarded] Show -> PLACEMENT " + std::string(placement));
    auto done = std::make_shared<Engine::Callback<bool>>(std::move(callback));
    sdk->ShowRewardedVideo(placement, Engine::Callback<bool>(this, [this, p = std::string(placement), done](bool v) {
                               OnRewardedCompleted(p, v, std::move(*done));
                           }));
    OnRewardedShow.Invoke();
}

void Advertisement::OnRewardedCompleted(std::string placement, bool value, Engine::Callback<bool> callback) {
    AdsManagerDebug((value ? "[Rewarded] Completed -> PLACEMENT " : "[Rewarded] Cancelled -> PLACEMENT ") + placement);
    Statics& s = GetStatics();
    // A cancelled video restarts this clock just as a completed one does.
    s.m_lastAdsAt = AdsTime();
    // No interstitial within InterEvery of a video; before the first one the delay stands.
    if (FirstInterShown()) s._firstAdDelay = static_cast<float>(Remote()._interEvery);
    // Raised whatever the outcome, and ahead of the callback, so listeners have reacted to the
    // closing before the caller handles the reward.
    OnRewardedHide.Invoke();
    callback.Invoke(value);
}

// Only tells the SDK that an offer was made; nothing is shown and availability is not checked.
void Advertisement::ProposeRewardedVideo(std::string_view placement) {
    AdsManagerDebug("[Rewarded] Propose -> PLACEMENT " + std::string(placement));
    if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->NotifyRewardedOpportunity(placement);
}

void Advertisement::ShowAdsIntegration() {
    if (Brisk::PylonSDK::AdvertisementManager* sdk = Sdk()) sdk->ShowTestSuite();
}

// ---- automatic interstitials ------------------------------------------------------

void Advertisement::SetAutoAds(bool value) {
    if (auto* registry = Menus::MenuManager::Existing()) registry->RegisterNewMenuTemplate(m_autoAdsMenuRef.Get());
    autoAds = value;
    if (!value) {
        // Gives the screen back to the system's own timeout, undoing the stay-awake setting made
        // when automatic ads were turned on.
        Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    } else if (GetStatics().autoAdsForceNoSleep) {
        Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    }
}

// Runs each frame and repeats one cycle: wait, countdown, ad, reset. Without an available
// interstitial the clock keeps running, so an ad that becomes available late may be due straight
// away.
void Advertisement::ManageAutoAds() {
    if (!m_autoAdsEnable || !autoAds || !m_isInterstitialAvailable || autoAdsDisplayed) return;
    // With ads off for this user the request is always refused: show no countdown for it.
    if (debugNoAds || SdkHasNoAds()) return;
    Statics& s = GetStatics();
    // The longer of the two waits wins: 60 here against an SDK delay of 90 gives 90.
    float period = static_cast<float>(std::max(m_autoAdsEvery, briskInterstitialDelay));
    float now = AdsTime();
    // With the last ad at 100 s, a period of 60 and a countdown of 5, the screen opens after 154.5
    // s and the ad follows after 160 s.
    float countdownAt = s.m_lastAdsAt + period - static_cast<float>(m_autoAdsCountdown) - kCountdownLead;
    if (m_autoAdsPreview && !m_isCountdownStarted && now > countdownAt) {
        Engine::Log::Info("MANAGER AUTO ADS : " + fmt::format("{}", now - countdownAt));
        // Set even if the menu cannot be found, so the countdown is tried once a cycle and the ad
        // still comes without it.
        m_isCountdownStarted = true;
        if (::Menus::AutoAdsMenu* menu = ::Menus::AutoAdsMenu::Instance()) {
            menu->Init(m_autoAdsCountdown);
            menu->Show();
        }
    }
    if (now > s.m_lastAdsAt + period) {
        // Must be set before the request: a refusal runs OnAutoAdsEnded inside the call, and
        // setting the flag afterwards would leave it on and block all later automatic ads.
        autoAdsDisplayed = true;
        ShowInterstitial(m_autoAdsPlacement, Engine::Callback<bool>(this, &Advertisement::OnAutoAdsEnded));
    }
}

// Shown or refused, the cycle starts over from now; the result is not looked at.
void Advertisement::OnAutoAdsEnded(bool) {
    autoAdsDisplayed = false;
    m_isCountdownStarted = false;
    GetStatics().m_lastAdsAt = AdsTime();
}

}  // namespace BriskTools::PylonManager
