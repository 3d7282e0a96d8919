#pragma once
// BonusSpotContainer: the parent of a lane's bonus spots, which keeps the
// list of those free to take a pickup now.
#include <vector>

#include "engine/scene/component.h"
#include "services/bonuses/bonus_spot.h"

namespace Garage {

class BonusSpotContainer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BonusSpotContainer>& type);

    /// The free spots, in the order they became free.
    const std::vector<Engine::Ref<BonusSpot>>& RVSpots() const { return _rvSpots; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnBonusSpawned(BonusSpot& spot);
    void OnBonusRemoved(BonusSpot& spot);

    std::vector<Engine::Ref<BonusSpot>> _rvSpots;
    std::vector<Engine::Ref<BonusSpot>> _spots;  // every spot listened to
};

}  // namespace Garage
