/*
 * Follows the one pickup on a spot through its Despawned event; the spot then stays shut for the
 * cooldown before BonusRemoved announces it.
 */
#include "services/bonuses/bonus_spot.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void BonusSpot::Describe(Engine::TypeBuilder<BonusSpot>& type) {
    type.Name("Garage.BonusSpot").Base<Engine::Component>();
    type.Field("BonusSpawned", &BonusSpot::BonusSpawned).Field("BonusRemoved", &BonusSpot::BonusRemoved);
}

void BonusSpot::SetBonus(RVBonus& bonus) {
    // The replaced pickup must be let go, or its later despawn would clear the new one.
    if (RVBonus* previous = _activeBonus.Get()) previous->Despawned.Remove(this, &BonusSpot::OnBonusDespawned);
    // A cooldown left running would fire BonusRemoved while the new pickup stands here.
    _cooldown.Kill();
    _activeBonus = Engine::Ref<RVBonus>(&bonus);
    bonus.Despawned.Add(this, &BonusSpot::OnBonusDespawned);
    BonusSpawned.Invoke(*this);
}

void BonusSpot::OnBonusDespawned(RVBonus& bonus) {
    bonus.Despawned.Remove(this, &BonusSpot::OnBonusDespawned);
    _activeBonus = {};
    _cooldown =
        Engine::Tween::DelayedCall(this, kReuseDelay, [this] { BonusRemoved.Invoke(*this); }).SetUnscaled(false);
}

}  // namespace Garage
