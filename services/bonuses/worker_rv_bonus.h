#pragma once
// WorkerRVBonus: the pickup of the timed faster workers. It is placed only
// while no worker bonus runs; the spawner makes the workers fast when its
// video is watched.
#include "services/bonuses/rv_bonus.h"

namespace Garage {

class WorkerRVBonus final : public RVBonus {
public:
    static void Describe(Engine::TypeBuilder<WorkerRVBonus>& type);
    WorkerRVBonus() { _bonusType = BonusType::Worker; }

    /// Only while the worker gauge reads no worker bonus running.
    bool IsAvailable() const override;

    /// Its video was watched.
    Engine::Event<> Triggered;

protected:
    void OnPlayerTriggerEnter() override;
    void OnMenuHide() override;
    void OnRVSuccess(Menus::RVBonusMenu& menu) override;
};

}  // namespace Garage
