#pragma once
// Facts about the running application and the device, which the host fills
// in at start: tools such as the debug console show and report them.

#include <string>

namespace Engine {

struct ApplicationInfo {
    std::string productName;
    std::string version;
    std::string identifier;
    std::string buildGuid;
    std::string companyName;
    /// What the program runs on, say "Linux" or "Headless".
    std::string platform;
    /// This installation's own identifier, kept in its data folder.
    std::string deviceId;
    /// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    std::string reachability = "NotReachable";
    std::string engineVersion;
    int targetFrameRate = 60;

    /// The running engine's facts.
    static ApplicationInfo& Current();
};

}  // namespace Engine
