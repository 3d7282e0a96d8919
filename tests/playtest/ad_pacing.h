#pragma once
// AdPacing: the ads as a player meets them, whatever else the game is doing.
// With interstitials on, none comes sooner than the game allows (the first
// a minute into a new device's play, then never within the interval of the
// last), and the automatic ones never stop coming. With the banner on, it is up early in each run and stays up.

#include <optional>
#include <string>
#include <vector>

#include "engine/reflection/json.h"
#include "engine/services/services.h"

namespace Host {
class LocalServices;
}

namespace Playtest {

class AdPacing {
public:
    static constexpr double kFirstAt = 60;    // s of game time before a new device's first interstitial
    static constexpr double kInterval = 20;   // s of real time from one interstitial to the next
    static constexpr double kAutoEvery = 30;  // s of game time from a full-screen ad's end to an automatic interstitial
    static constexpr double kLate = 10;       // s past its time that an automatic interstitial may come
    static constexpr double kEarly = 0.5;     // s of frame rounding
    static constexpr double kBannerBy = 20;   // s of game time into a run

    /// A new run: the game's ad timers start again; the device keeps
    /// whether it has seen its first interstitial, and a data folder played
    /// before this playtest began may say it has.
    void Restart(bool firstShownBefore);
    /// Looks after a frame: the run's game time and real time, and the ads.
    void Observe(double gameTime, double realTime, const Host::LocalServices* ads);
    const std::vector<std::string>& Faults() const { return faults_; }
    Engine::Json Report() const;

private:
    void Fault(std::string what);

    bool firstSeen_ = false;                    // this device has shown an interstitial
    std::optional<Engine::AdKind> onScreen_;    // the full-screen ad up now
    double lastEnd_ = 0;                        // game time the last full-screen ad ended, or the run began
    std::optional<double> lastInterstitialAt_;  // real time
    bool lateSaid_ = false, bannerSeen_ = false, bannerLateSaid_ = false;
    int interstitials_ = 0, videos_ = 0;
    double shortestGap_ = -1, longestGap_ = -1;  // game time from a full-screen ad's end to an interstitial
    double longestBannerWait_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace Playtest
