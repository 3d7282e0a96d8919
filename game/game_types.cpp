#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/ads/brisk_sdk.h"
#include "services/analytics/analytics.h"
#include "services/analytics/remote_config.h"
#include "services/bonuses/ads_controller_remote_values.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"
#include "toolkit/toolkit_types.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();

    using Engine::TypeRegistry;
    // Publisher services: the SDK facade, analytics and remote configuration.
    TypeRegistry::Register<Brisk::PylonSDK::AdvertisementManager>();
    TypeRegistry::Register<Brisk::PylonSDK::AnalyticsManager>();
    TypeRegistry::Register<Brisk::PylonSDK::BriskCustomConstants>();
    Brisk::PylonSDK::BriskSDK::RegisterSetUp();
    TypeRegistry::Register<BriskTools::PylonManager::Utils::AnalyticsTime>();
    BriskTools::Core::DesignPatterns::SingletonAutoInitialize<>::Register(
        Engine::TypeOf<BriskTools::PylonManager::Utils::AnalyticsTime>());
    TypeRegistry::Register<BriskTools::RemoteConfigs::RemoteConfigMaster>();
    // Remote values, in the order they apply: the ad manager's, then the bonus spawner's.
    BriskTools::PylonManager::AdvertisementRemoteValues::Register();
    AdsControllerRemoteValues::Register();
}

}  // namespace Garage
