#pragma once
// MoneyRVBonus: a money chest. Its amount is set by the spawner from the
// dearest unlock within the player's reach and its level; the offer's
// title reads the amount before the chest's own title, with no duration.
#include <cstdint>

#include "game/economy/vault/currency.h"
#include "services/bonuses/rv_bonus.h"

namespace Garage {

class MoneyRVBonus final : public RVBonus {
public:
    static void Describe(Engine::TypeBuilder<MoneyRVBonus>& type);
    MoneyRVBonus() { _bonusType = BonusType::Money; }

    int32_t Amount() const { return _amount; }
    void SetReward(int32_t amount) { _amount = amount; }
    /// The chest's level: 2 is the big chest. It picks the spawner's gain.
    int32_t RewardLevel() const { return _level; }

    int32_t _amount = 0;
    Engine::Ref<BriskTools::Vault::Currency> _currencyType;
    int32_t _level = 0;

protected:
    void OnPlayerTriggerEnter() override;
    void OnMenuHide() override;
    void OnRVSuccess(Menus::RVBonusMenu& menu) override;
};

}  // namespace Garage
