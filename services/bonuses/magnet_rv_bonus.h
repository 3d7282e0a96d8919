#pragma once
// MagnetRVBonus: the pickup of the player's timed money magnet. It is placed
// only while no magnet runs.
#include "services/bonuses/rv_bonus.h"

namespace Garage {

class MagnetRVBonus final : public RVBonus {
public:
    static void Describe(Engine::TypeBuilder<MagnetRVBonus>& type);
    MagnetRVBonus() { _bonusType = BonusType::Magnet; }

    /// Only while the magnet gauge reads no magnet running.
    bool IsAvailable() const override;

protected:
    void OnPlayerTriggerEnter() override;
    void OnMenuHide() override;
    void OnRVSuccess(Menus::RVBonusMenu& menu) override;
};

}  // namespace Garage
