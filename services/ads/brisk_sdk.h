#pragma once
// BriskSDK: the publisher's services SDK as the game sees it. It sets
// itself up before the first scene, so both managers exist when game code
// first runs; behind them lie the services the host gives (none headless
// unless the host says so).

#include "services/ads/advertisement_manager.h"
#include "services/ads/analytics_manager.h"
#include "toolkit/core/patterns/singleton_asset.h"

namespace Brisk::PylonSDK {

/// The SDK's constants, from the built-in resource "BriskConstants".
class BriskCustomConstants final : public BriskTools::Core::DesignPatterns::SingletonAsset<BriskCustomConstants> {
public:
    static constexpr BriskTools::Core::DesignPatterns::SingletonAssetAttribute kSingletonAssetAttribute{
        "BriskConstants"};
    static void Describe(Engine::TypeBuilder<BriskCustomConstants>& type);

    int InterstitialDelay = 30;  // seconds of real time between interstitials
    int BannerHeight = 50;
};

class BriskSDK {
public:
    /// Null only before the SDK's set-up of this run.
    static AdvertisementManager* Advertisement() { return AdvertisementManager::Instance(); }
    static AnalyticsManager* Analytics() { return AnalyticsManager::Instance(); }

    /// Adds the SDK's types to the lists made and loaded before the first scene.
    static void RegisterSetUp();
};

}  // namespace Brisk::PylonSDK
