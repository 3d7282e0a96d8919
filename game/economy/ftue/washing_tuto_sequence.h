#pragma once
// WashingTutoSequence: the guided first visit of the washing station. Its
// first part points at the sponge, the jet, the car and the money; it hides
// without storing its flag, because a later step follows: once the station's
// worker is hired it points at the water jet, and the first use of it ends
// the tutorial for good.
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/zones/worker_unlock_zone.h"

namespace Garage {

class WashingTutoSequence final : public TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<WashingTutoSequence>& type);

    void Start() override;
    void UpdateCurrentTarget() override;
    void OnToolTaken(CharacterController& character) override;
    /// The worker zone was bought: point at the water jet.
    void ShowSpecificBenchAfterBaseTuto(BriskTools::UnlockZone::UnlockZone& zone) override;

    Engine::Ref<WorkerUnlockZone> _workerUnlockZone;
    Engine::Ref<Tools::ToolBench> _waterJetBench;

private:
    void EndFirstPart();
    void OnCharacterInteractWithWaterJetTool(CharacterController& character);
    Engine::Routine WaitForPlayerWithoutTool();
    void SetLineActive(bool value);

    bool _firstPartEnded = false;
    Engine::RoutineHandle _waitRoutine;
};

}  // namespace Garage
