/*
 * Keeps two lists of the spots found among its children: those it listens to, and those free now.
 * Enabling builds both; from then on a spot's spawn event takes it off the free list, and its
 * removed event, fired after the cooldown, puts it back.
 */
#include "services/bonuses/bonus_spot_container.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"

namespace Garage {

void BonusSpotContainer::Describe(Engine::TypeBuilder<BonusSpotContainer>& type) {
    type.Name("Garage.BonusSpotContainer").Base<Engine::Component>();
}

void BonusSpotContainer::OnEnabled() {
    std::vector<BonusSpot*> found;
    GetComponentsInChildren(found, false);
    // OnDisabled leaves the free list as it was, so it is emptied here before refilling.
    _rvSpots.clear();
    _spots.clear();
    for (BonusSpot* spot : found) {
        if (!spot->Enabled()) continue;
        spot->BonusSpawned.Add(this, &BonusSpotContainer::OnBonusSpawned);
        spot->BonusRemoved.Add(this, &BonusSpotContainer::OnBonusRemoved);
        _spots.emplace_back(spot);
        // A spot still holding a pickup, or just left by one, rejoins when it is free.
        if (spot->IsFree()) _rvSpots.emplace_back(spot);
    }
}

void BonusSpotContainer::OnDisabled() {
    for (const Engine::Ref<BonusSpot>& ref : _spots)
        if (BonusSpot* spot = ref.Get()) {
            spot->BonusSpawned.Remove(this, &BonusSpotContainer::OnBonusSpawned);
            spot->BonusRemoved.Remove(this, &BonusSpotContainer::OnBonusRemoved);
        }
    _spots.clear();
}

void BonusSpotContainer::OnBonusSpawned(BonusSpot& spot) {
    std::erase(_rvSpots, Engine::Ref<BonusSpot>(&spot));
}

void BonusSpotContainer::OnBonusRemoved(BonusSpot& spot) {
    Engine::Ref<BonusSpot> ref(&spot);
    // The search keeps a spot from being listed twice; a returning one goes to the end.
    if (std::find(_rvSpots.begin(), _rvSpots.end(), ref) == _rvSpots.end()) _rvSpots.push_back(ref);
}

}  // namespace Garage
