/*
 * Pairs each remote key and its description with the ad pacing field that it sets.
 */
#include "services/ads/advertisement_remote_values.h"

#include "services/analytics/remote_config.h"

namespace BriskTools::PylonManager {

// Passes pointers to members, not addresses inside one instance, so registering does not touch the
// values in the run's storage. Keys and fields differ in name (InterMaxDelay sets _maxInterDelay,
// ForceInterAfterMax sets _forceInter), so the pairing has to be kept right by hand.
void AdvertisementRemoteValues::Register() {
    using RemoteConfigs::RegisterRemoteConfig;
    using V = AdvertisementRemoteValues;
    RegisterRemoteConfig({"InterEvery", "Minimal time before interstitial"}, &V::_interEvery);
    RegisterRemoteConfig({"FirstInterAt", "When should appear the first interstitial"}, &V::_firstInterAt);
    RegisterRemoteConfig({"InterMaxDelay", "Time after which an inter is shown even without action from the player"},
                         &V::_maxInterDelay);
    RegisterRemoteConfig({"ForceInterAfterMax", "Should the max inter delay be applied ?"}, &V::_forceInter);
    RegisterRemoteConfig({"ShowBannerAt", "When should the banner appear"}, &V::_showBannerAt);
    RegisterRemoteConfig({"LevelBaseBanner", "Set to true if you want to trigger banner based on player level"},
                         &V::_levelBaseBanner);
    RegisterRemoteConfig({"LevelBaseInter", "Set to true if you want to trigger inter based on player level"},
                         &V::_levelBaseInter);
}

}  // namespace BriskTools::PylonManager
