#pragma once
// What the local stand-in for the publisher's services offers: which kinds
// of ad are there, when the ad layer and the remote values arrive, and what
// those values are. Read from a JSON file:
//
//     {
//       "ads": {
//         "startsAfter": 2,              seconds until ads are ready
//         "banner": "unavailable",       "available", "unavailable" or "fails"
//         "interstitial": "unavailable",
//         "rewardedVideo": "available",
//         "noAds": false,                ads switched off for this user
//         "tablet": false,
//         "showSeconds": 5               how long a full-screen ad lasts
//       },
//       "remoteConfig": {
//         "arrivesAfter": 3,             seconds; null: the values never come
//         "values": {"BonusInterval": 25},
//         "abTestId": "local", "abVariantId": "A"
//       },
//       "analytics": {"maxFileBytes": 1048576}
//     }
//
// Every section and key may be left out; unknown keys are refused, so a
// misspelt one does not pass unnoticed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Host {

struct ServicesConfig {
    /// "fails": offered as ready, but fails to display when shown.
    enum class Offer { Available, Unavailable, Fails };

    double adsStartAfter = 2;
    Offer banner = Offer::Unavailable;
    Offer interstitial = Offer::Unavailable;
    Offer rewardedVideo = Offer::Unavailable;
    bool noAds = false;
    bool tablet = false;
    double showSeconds = 5;

    std::optional<double> remoteArrivesAfter;
    std::vector<std::pair<std::string, std::string>> remoteValues;  // as texts, in file order
    std::string abTestId = "local", abVariantId = "A";

    uint64_t analyticsMaxFileBytes = 1 << 20;

    /// False with a message naming the file and what is wrong.
    static bool Read(const std::filesystem::path& file, ServicesConfig& out, std::string& error);
    static bool Parse(std::string_view text, ServicesConfig& out, std::string& error);
};

}  // namespace Host
