/*
 * Builds the screen title and brackets a skin choice between Open and Close. Open holds the player
 * and switches the zone's trigger off; Close undoes both, then deals with the interstitial and the
 * analytics event. Nothing is remembered here between the two, so the caller keeps the player that
 * Open returns and hands it back to Close.
 */
#include "game/economy/zones/skin_choice.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/base_station.h"
#include "services/ads/advertisement.h"
#include "services/analytics/analytics.h"

namespace Garage::SkinChoice {

namespace {
constexpr int kVideoSkin = 3;  // paid with a video already: no interstitial after it
}

std::string Title(std::string name, const std::string& kind) {
    static const std::string kStation = "Station";
    // The search goes on after the inserted text, so a kind that itself held the word would not be
    // replaced again.
    for (size_t at = name.find(kStation); at != std::string::npos; at = name.find(kStation, at + kind.size()))
        name.replace(at, kStation.size(), kind);
    for (size_t i = 1; i < name.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        Engine::Log::Info("IsUpper = {0}", upper);
        if (upper) {
            name.insert(i, " ");
            // The insert moves the capital one place on, so without the break the next step would
            // find it again and the name would grow forever.
            break;
        }
    }
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string Title(const BaseLane* lane, const std::string& kind) {
    // Any station will do: a gate lane's owner is not a three-lane station.
    const BaseStation* station = lane ? lane->GetBaseStation() : nullptr;
    return Title(station ? station->GetObject().Name() : std::string(), kind);
}

void ShowView(Engine::VirtualCamera* view, bool value) {
    if (view) view->GetObject().SetActive(value);
}

PlayerController* Open(BriskTools::UnlockZone::UnlockZone& zone, Engine::VirtualCamera* view) {
    // Asked for before RemoveAllCollecters empties the zone. With no player there, nobody is
    // locked but the view still opens.
    PlayerController* player = zone.GetLastCollecter<PlayerController>();
    if (player) player->SetLock(true);
    if (Engine::Collider* trigger = zone.Collider()) trigger->SetEnabled(false);
    zone.RemoveAllCollecters();
    ShowView(view, true);
    return player;
}

void Close(BriskTools::UnlockZone::UnlockZone& zone, PlayerController* player, Engine::VirtualCamera* view,
           int skin) {
    ShowView(view, false);
    if (player) player->SetLock(false);
    zone.UpdateCollider();
    const std::string& placement = zone.Account()->Id;
    // The zone's flag and the skin must both allow it: skin 2 asks for an interstitial if the flag
    // is set, skin 3 never does. The event below is sent either way.
    if (zone._triggerInterstitialOnSuccess && skin != kVideoSkin)
        if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->ShowInterstitial(placement, {});
    BriskTools::PylonManager::Analytics::CustomEvent(placement + "_SkinValidated", static_cast<float>(skin));
}

}  // namespace Garage::SkinChoice
