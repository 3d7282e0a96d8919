#include "tests/playtest/ad_pacing.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/services/local_services.h"

namespace Playtest {

void AdPacing::Restart(bool firstShownBefore) {
    firstSeen_ = firstSeen_ || firstShownBefore;
    onScreen_.reset();
    lastEnd_ = 0;
    lastInterstitialAt_.reset();
    lateSaid_ = bannerSeen_ = bannerLateSaid_ = false;
}

void AdPacing::Fault(std::string what) {
    if (faults_.size() < 20) faults_.push_back(std::move(what));
}

void AdPacing::Observe(double gameTime, double realTime, const Host::LocalServices* ads) {
    if (!ads) return;
    using Offer = Host::ServicesConfig::Offer;
    const Host::ServicesConfig& config = ads->Config();
    const bool interstitialsOn = config.interstitial == Offer::Available && !config.noAds;

    const std::optional<Engine::AdKind> card = ads->CardAd();
    if (card && !onScreen_) {
        if (*card == Engine::AdKind::Interstitial) {
            ++interstitials_;
            const double gap = gameTime - lastEnd_;
            shortestGap_ = shortestGap_ < 0 ? gap : std::min(shortestGap_, gap);
            longestGap_ = std::max(longestGap_, gap);
            if (!firstSeen_ && gameTime < kFirstAt - kEarly)
                Fault(
                    fmt::format("the first interstitial came {:.0f} s into play, before {:.0f} s", gameTime, kFirstAt));
            if (lastInterstitialAt_ && realTime - *lastInterstitialAt_ < kInterval - kEarly)
                Fault(fmt::format("an interstitial came {:.1f} s after the last, within {:.0f} s",
                                  realTime - *lastInterstitialAt_, kInterval));
            firstSeen_ = true;
            lastInterstitialAt_ = realTime;
        } else {
            ++videos_;
        }
        onScreen_ = card;
    } else if (!card && onScreen_) {
        onScreen_.reset();
        lastEnd_ = gameTime;
        lateSaid_ = false;
    }
    // The automatic interstitials keep coming. Their clock starts again as
    // any full-screen ad ends and as any interstitial asked for too soon is
    // refused, which is at most the interval after the last one shown. A
    // new device's first falls due a minute in, while the first-ad delay
    // (which the remote values start again as they arrive) still runs:
    // refused, it waits a whole minute more.
    const double due = (firstSeen_ ? kAutoEvery + kInterval : 2 * kFirstAt) + kLate;
    if (interstitialsOn && !onScreen_ && !lateSaid_ && gameTime - lastEnd_ > due) {
        lateSaid_ = true;
        Fault(
            fmt::format("no interstitial for {:.0f} s of play at {:.0f} s of the run", gameTime - lastEnd_, gameTime));
    }

    if (config.banner == Offer::Available && !config.noAds) {
        const bool up = ads->BannerShown();
        if (up && !bannerSeen_) {
            bannerSeen_ = true;
            longestBannerWait_ = std::max(longestBannerWait_, gameTime);
        } else if (!up && bannerSeen_ && !bannerLateSaid_) {
            bannerLateSaid_ = true;
            Fault(fmt::format("the banner went away at {:.0f} s of the run", gameTime));
        } else if (!up && !bannerSeen_ && !bannerLateSaid_ && gameTime > kBannerBy) {
            bannerLateSaid_ = true;
            Fault(fmt::format("no banner {:.0f} s into a run", kBannerBy));
        }
    }
}

Engine::Json AdPacing::Report() const {
    return {{"interstitials", interstitials_},
            {"videos", videos_},
            {"shortest_wait_for_an_interstitial", shortestGap_},
            {"longest_wait_for_an_interstitial", longestGap_},
            {"longest_wait_for_the_banner", longestBannerWait_},
            {"faults", faults_}};
}

}  // namespace Playtest
