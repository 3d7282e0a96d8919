#pragma once
// What the two skin zones share about a skin choice: the screen's title,
// holding the player while the screen is open, and what follows the choice.
//
// The title is made from the name of the station's object: "Station"
// becomes the screen's kind (" LANE", " WORKER"), a space goes before the
// first capital after the first letter, and all is upper case. So
// WashingStation gives "WASHING  LANE": the added space comes before the one
// the kind brought, and the screens have always shown it so.
#include <string>

#include "engine/camera/virtual_camera.h"
#include "game/economy/zones/unlock_zone.h"

namespace Garage {

class BaseLane;
class PlayerController;

namespace SkinChoice {

std::string Title(std::string stationName, const std::string& kind);
/// The title for the station of lane, whatever kind of station; empty without one.
std::string Title(const BaseLane* lane, const std::string& kind);
/// Holds the player found in the zone, turns the zone's trigger off (the
/// next level waits for the choice) and shows the view. Returns the player.
PlayerController* Open(BriskTools::UnlockZone::UnlockZone& zone, Engine::VirtualCamera* view);
/// Hides the view, frees the player and the trigger, asks for the held-back
/// interstitial unless the skin cost a video, and reports the skin.
void Close(BriskTools::UnlockZone::UnlockZone& zone, PlayerController* player, Engine::VirtualCamera* view,
           int skin);
void ShowView(Engine::VirtualCamera* view, bool value);

}  // namespace SkinChoice
}  // namespace Garage
