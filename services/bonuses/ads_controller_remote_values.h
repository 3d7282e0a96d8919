#pragma once
// The rewarded-bonus spawner's remotely tuned values. They are static to the
// spawner and live in the run's storage, so a new run starts from these
// defaults until the remote configuration restores or overwrites them.

#include <cstdint>

#include "engine/runtime.h"

namespace Garage {

struct AdsControllerRemoteValues {
    bool _stopOnRV = true;        // the player stops to trigger a bonus
    float _firstBonusDelay = 30;  // s
    float _bonusDuration = 30;    // s a bonus pickup stays
    float _bonusInterval = 60;    // s between spawns
    bool _adOnCollect = false;    // an interstitial on each money pickup
    float _unlockRVTimer = 0;     // s before the unlock-zone offer goes
    int32_t _maxBonusCount = 1;   // bonus pickups shown at once

    static AdsControllerRemoteValues& Get() {
        return Engine::Runtime::Current().GetStorage().Get<AdsControllerRemoteValues>();
    }
    /// Marks the values with their remote keys, in the order they apply.
    static void Register();
};

}  // namespace Garage
