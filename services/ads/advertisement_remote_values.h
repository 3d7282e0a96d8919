#pragma once
// The ad manager's remotely tuned values. They are static to the ad manager
// and live in the run's storage, so a new run starts from these defaults
// until the remote configuration restores or overwrites them.

#include <cstdint>

#include "engine/runtime.h"

namespace BriskTools::PylonManager {

struct AdvertisementRemoteValues {
    int32_t _interEvery = 20;     // s
    int32_t _firstInterAt = 60;   // s
    int32_t _maxInterDelay = 90;  // s; restored and reported, nothing reads it
    bool _forceInter = true;      // restored and reported, nothing reads it
    int32_t _showBannerAt = 5;    // a world level, or seconds without remote values
    bool _levelBaseBanner = false;
    bool _levelBaseInter = false;  // restored and reported, nothing reads it

    static AdvertisementRemoteValues& Get() {
        return Engine::Runtime::Current().GetStorage().Get<AdvertisementRemoteValues>();
    }
    /// Marks the values with their remote keys, in the order they apply.
    static void Register();
};

}  // namespace BriskTools::PylonManager
