#include "game/characters/workers/worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/states/base_state.h"
#include "toolkit/core/attributes/execution_order.h"

namespace Garage {

void WorkerController::Describe(Engine::TypeBuilder<WorkerController>& type) {
    type.Name("Garage.WorkerController")
        .Base<CharacterController>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::WorkerController);
    type.Field("_idleTarget", &WorkerController::_idleTarget)
        .Field("_idleTargetDistance", &WorkerController::_idleTargetDistance);
}

Garage::AIMover* WorkerController::GetAIMover() {
    if (!_aiMover) _aiMover = GetComponent<Garage::AIMover>();
    return _aiMover.Get();
}

Engine::Vector3 WorkerController::IdleTargetPosition() const {
    return _idleTarget ? _idleTarget->Position() : GetTransform().Position();
}

void WorkerController::SetDefaultSpeed(float value) {
    _defaultSpeed = value;
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(value);
}

void WorkerController::SetSpeed(float value) {
    _currentSpeed = value;
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(value);
}

void WorkerController::SetSpeedRatio(float value) {
    _currentSpeedRatio = value;
    for (CharacterStates::BaseState* state : AllStates()) {
        if (!state) continue;
        state->UpdateSpeedRatio(value);
        state->AISpeedRatio = value * 0.5f;
    }
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(Speed());
}

void WorkerController::NoTool(bool) {
    SetState("NoToolWorkerState");
}

void WorkerController::Start() {
    CharacterController::Start();
    // A level applied before this frame set the ratio: the agent walks at it from the start.
    SetSpeedRatio(SpeedRatio());
}

}  // namespace Garage
