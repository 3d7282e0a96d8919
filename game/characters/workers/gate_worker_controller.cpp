/*
 * Keeps a worker in the gate state with the first bench's spot as its target. Start sets both up,
 * and later replanning by the base class gives the same spot.
 */
#include "game/characters/workers/gate_worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/states/gate_state.h"

namespace Garage {

void GateWorkerController::Describe(Engine::TypeBuilder<GateWorkerController>& type) {
    type.Name("Garage.GateWorkerController").Base<WorkerController>();
}

void GateWorkerController::Start() {
    WorkerController::Start();
    SetState<CharacterStates::GateState>();
    // Runs after the base Start, which has just set the target to the idle one.
    UpdateCurrentTarget();
}

void GateWorkerController::PlayGateAnimation() {
    if (auto* state = GetState<CharacterStates::GateState>()) state->PlayLeverAnimation();
}

void GateWorkerController::UpdateCurrentTarget() {
    // Only the first entry counts, and neither its usability nor a parked car is checked.
    Tools::ToolBench* bench = _toolBenches.empty() ? nullptr : _toolBenches[0].Get();
    _currentTarget = bench ? bench->InteractionTarget() : _idleTarget.Get();
}

}  // namespace Garage
