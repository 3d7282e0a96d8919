#pragma once
// BonusSpot: a place on a lane where a bonus pickup may stand. Once its
// pickup has gone it stays unusable for a few seconds, so that a new pickup
// does not pop up where the last one just vanished.
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"
#include "services/bonuses/rv_bonus.h"

namespace Garage {

class BonusSpot final : public Engine::Component {
public:
    static constexpr float kReuseDelay = 3;  // s of game time after its pickup left

    static void Describe(Engine::TypeBuilder<BonusSpot>& type);

    /// The pickup now stands here.
    void SetBonus(RVBonus& bonus);
    RVBonus* ActiveBonus() const { return _activeBonus.Get(); }
    /// No pickup stands here, and the last one left long enough ago.
    bool IsFree() const { return !_activeBonus && !_cooldown.IsActive(); }

    Engine::Event<BonusSpot&> BonusSpawned;
    /// The spot can take a pickup again.
    Engine::Event<BonusSpot&> BonusRemoved;

private:
    void OnBonusDespawned(RVBonus& bonus);

    Engine::Ref<RVBonus> _activeBonus;
    Engine::Tween _cooldown;
};

}  // namespace Garage
