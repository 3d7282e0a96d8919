/*
 * Ties the bonus and ad tuning fields to their remote keys; Register has to run before the remote
 * configuration master's Initialize for them to take part in it.
 */
#include "services/bonuses/ads_controller_remote_values.h"

#include "services/analytics/remote_config.h"

namespace Garage {

void AdsControllerRemoteValues::Register() {
    using BriskTools::RemoteConfigs::RegisterRemoteConfig;
    using V = AdsControllerRemoteValues;
    // The key also names the stored last text, so renaming one leaves the saved value behind.
    RegisterRemoteConfig({"StopForRV", "Should the player stop movement to trigger bonus ?"}, &V::_stopOnRV);
    RegisterRemoteConfig({"FirstBonusAt", "When should appear the first RV Bonus ?"}, &V::_firstBonusDelay);
    RegisterRemoteConfig({"BonusDuration", "How long does a bonus is displayed ?"}, &V::_bonusDuration);
    RegisterRemoteConfig({"BonusInterval", "Time between each bonus spawn"}, &V::_bonusInterval);
    RegisterRemoteConfig({"AdOnCollect", "Trigger ad when player picks up money"}, &V::_adOnCollect);
    RegisterRemoteConfig({"UnlockRVTimer", "Delay before unlock RV disappears"}, &V::_unlockRVTimer);
    RegisterRemoteConfig({"MaxBonusDisplay", "How many bonuses on screen"}, &V::_maxBonusCount);
}

}  // namespace Garage
