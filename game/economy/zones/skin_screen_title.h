#pragma once
// The title of a skin screen, made from the name of the station's object:
// "Station" becomes the screen's kind (" LANE", " WORKER"), a space goes
// before the first capital after the first letter, and all is upper case.
// So WashingStation gives "WASHING  LANE": the added space comes before the
// one the kind brought, and the screens have always shown it so.
#include <string>

namespace Garage {

class BaseLane;

std::string SkinScreenTitle(std::string stationName, const std::string& kind);
/// The title for the station of lane; an empty name when it has none.
std::string SkinScreenTitle(const BaseLane* lane, const std::string& kind);

}  // namespace Garage
