#pragma once
// PaintingWorkerController: the worker of a painting lane. For each car it
// fetches the lane's paint gun, dips it in the bucket of the colour the car
// asks for, walks to the car and circles it until every zone is painted.
// It gives way to the player: while the player holds the gun it waits at
// its seat, and it plans again when the player walks off the gun bench or
// brings the gun back.
//
// One plan answers each bench interaction it waits for: a second one made
// on the way to the car would send it to its seat with the only gun.
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/workers/worker_controller.h"

namespace Garage {

class PaintingWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<PaintingWorkerController>& type);

    /// The bucket of the car's colour that this worker may use.
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& bench) override;
    void OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& bench) override;

    Engine::Ref<Tools::ToolBench> _mainToolBench;  // the lane's paint gun bench

protected:
    void Start() override;
    void OnDisabled() override;

private:
    /// The bench to walk to now; none to wait at the seat.
    Tools::ToolBench* ChooseBench();
    /// The car parked on the worker's lane still wants paint.
    bool ParkedCarNeedsPaint();
    void WaitForInteraction(Tools::ToolBench& bench);
    void StopWaitingForInteraction();
    void OnBenchInteract(CharacterController& character);

    Engine::Ref<Tools::TakableToolBench> _mainToolAsTakable;
    Engine::Ref<Tools::ToolBench> _plannedBench;  // holds this worker's OnBenchInteract
};

}  // namespace Garage
