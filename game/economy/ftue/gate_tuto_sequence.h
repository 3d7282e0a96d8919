#pragma once
// GateTutoSequence: the guided first visit of the entry gate. It also walks
// the player through the world's first payments: the gate (from the first
// frame, before any car has come), the money drop
// when the player has nothing, the station's unlock zone, the gate again
// until a car passes, then (once the next station's tutorial has ended) the
// worker zone while the gate's first-time flow starts.
#include "game/characters/benches/gate_tool_bench.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/ftue/tuto_sequence.h"

namespace Garage {

class GateTutoSequence final : public TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<GateTutoSequence>& type);

    void Start() override;
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnPlayerCollectMoney(BriskTools::Vault::Currency& currency, float amount, Engine::Vector3 position) override;

    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _workerZone;
    Engine::Ref<TutoSequence> _nextStationTutoSequence;
    Engine::Ref<FTUEManager> _gateFTUE;

private:
    void OnWashingStationUnlocked(BriskTools::UnlockZone::UnlockZone& zone);
    void OnLastGateStep();
    void OnNextTutoStationEnded();
    void OnWorkerZoneAccountChanged(BriskTools::Vault::Currency& currency, float amount, Engine::Vector3 position);
    void OnWorkerZoneLevelUp(BriskTools::UnlockZone::UnlockZone& zone);
    void PlayGateFTUE();
    void ShowGateBeforeFirstCar();
    void SetLineActive(bool value);

    Engine::Ref<Tools::GateToolBench> _gate;
    Engine::Ref<Engine::Rectangle> _workerZoneShape;
    bool _showedGateOnce = false;
    bool _showedStationZone = false;
    bool _showWorkerZone = false;
    bool _showLastGate = false;
    bool _over = false;
};

}  // namespace Garage
