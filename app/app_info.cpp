/*
 * Fills the shared record of application facts in one pass, from build constants, the system name,
 * an identifier kept on disk and the state of the network interfaces. The helpers return plain
 * strings and report no errors, so a failure shows only as a fallback value. The network state is
 * a snapshot taken at the call.
 */
#include "app/app_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/storage/files.h"

namespace Garage::App {

namespace {

std::string DeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "device-id";
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    // A missing or unreadable file leaves id empty, so it fails this test like a cut-short or
    // edited one, and a new id is made.
    if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    std::random_device device;
    id.clear();
    // Padding keeps each draw at eight digits, so four give the 32 the check above demands: a draw
    // of 0x2a adds 0000002a, not 2a.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    // Written whole or not at all: a cut-short write would give the next run a new id.
    Engine::Files::TryWriteAtomically(file, id + '\n');
    return id;
}

/// Whether any interface but the loopback is up with an address.
std::string Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "NotReachable";
    bool reachable = false;
    for (ifaddrs* a = list; a; a = a->ifa_next)
        if (a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK)) reachable = true;
    freeifaddrs(list);
    return reachable ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

}  // namespace

void FillApplicationInfo(const std::filesystem::path& dataFolder, bool headless, int targetFrameRate) {
    Engine::ApplicationInfo& info = Engine::ApplicationInfo::Current();
    info.productName = "Garage";
    info.version = GARAGE_VERSION;
    info.identifier = "garage";
    info.buildGuid = GARAGE_BUILD_GUID;
    info.companyName = "Garage";
    utsname system{};
    info.platform = headless ? "Headless" : (uname(&system) == 0 ? std::string(system.sysname) : "Desktop");
    info.deviceId = DeviceId(dataFolder);
    info.reachability = Reachability();
    info.engineVersion = std::string("Garage engine ") + GARAGE_VERSION;
    info.targetFrameRate = targetFrameRate;
}

}  // namespace Garage::App
