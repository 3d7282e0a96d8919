/*
 * Describes the SDK constants to the engine and registers the SDK's types for set-up.
 */
#include "services/ads/brisk_sdk.h"

namespace Brisk::PylonSDK {

void BriskCustomConstants::Describe(Engine::TypeBuilder<BriskCustomConstants>& type) {
    type.Name("Brisk.PylonSDK.BriskCustomConstants").Base<SingletonAsset<BriskCustomConstants>>();
    type.Field("InterstitialDelay", &BriskCustomConstants::InterstitialDelay);
    type.Field("BannerHeight", &BriskCustomConstants::BannerHeight);
}

void BriskSDK::RegisterSetUp() {
    using namespace BriskTools::Core::DesignPatterns;
    // Registering only lists the types; their instances come when the lists are worked through, so
    // this has to run before that.
    SingletonAutoInitialize<>::Register(Engine::TypeOf<AdvertisementManager>());
    SingletonAutoInitialize<>::Register(Engine::TypeOf<AnalyticsManager>());
    SingletonAsset<>::Register<BriskCustomConstants>();
}

}  // namespace Brisk::PylonSDK
