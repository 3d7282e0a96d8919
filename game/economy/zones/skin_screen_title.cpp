/*
 * Makes a skin screen's title in the same steps as SkinChoice::Title; the overload for a lane only
 * finds the station's name and passes it on.
 */
#include "game/economy/zones/skin_screen_title.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/base_station.h"

namespace Garage {

std::string SkinScreenTitle(std::string name, const std::string& kind) {
    static const std::string kStation = "Station";
    for (size_t at = name.find(kStation); at != std::string::npos; at = name.find(kStation, at + kind.size()))
        name.replace(at, kStation.size(), kind);
    // Only one space is added: CarWashStation with " WORKER" becomes "CarWash WORKER", then "Car
    // Wash WORKER", and ends as "CAR WASH WORKER".
    for (size_t i = 1; i < name.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        Engine::Log::Info("IsUpper = {0}", upper);
        if (upper) {
            name.insert(i, " ");
            break;
        }
    }
    // Must come last, since the loop above finds the word break by its capital.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string SkinScreenTitle(const BaseLane* lane, const std::string& kind) {
    // Any station will do: a gate lane's owner is not a three-lane station.
    const BaseStation* station = lane ? lane->GetBaseStation() : nullptr;
    return SkinScreenTitle(station ? station->GetObject().Name() : std::string(), kind);
}

}  // namespace Garage
