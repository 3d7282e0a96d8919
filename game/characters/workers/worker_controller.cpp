#include "game/characters/workers/worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/states/base_state.h"
#include "game/flow/lanes/base_lane.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/core/attributes/execution_order.h"

namespace Garage {

void WorkerController::Describe(Engine::TypeBuilder<WorkerController>& type) {
    type.Name("Garage.WorkerController")
        .Base<CharacterController>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::WorkerController);
    type.Field("_idleTarget", &WorkerController::_idleTarget)
        .Field("_idleTargetDistance", &WorkerController::_idleTargetDistance)
        .Field("_toolBenches", &WorkerController::_toolBenches);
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
    if (Lane* lane = DefaultLane()) {
        lane->_carIsParkedEvent.Add(this, &WorkerController::OnCarParked);
        lane->CarUpdatedEvent.Add(this, &WorkerController::OnCarUpdated);
        lane->_carFinishedEvent.Add(this, &WorkerController::OnCarFinished);
        if (lane->CarIsParked && lane->CurrentCar())
            Engine::Tween::DelayedCall(this, 0.1f, [this] {
                Lane* l = DefaultLane();
                if (l && l->CarIsParked && l->CurrentCar()) OnCarParked(*l->CurrentCar());
            }).SetUnscaled();
    }
    _currentTargetIndex = 0;
    _currentTarget = _lastTarget = _idleTarget;
    _carSplineTarget = &Engine::SceneObject::Create("CarSplineTarget").GetTransform();
    for (auto& bench : _toolBenches)
        if (auto* takable = dynamic_cast<Tools::TakableToolBench*>(bench.Get()))
            takable->ToolBackToBench.Add(this, &WorkerController::OnToolReturnedToBench);
}

void WorkerController::OnDisabled() {
    StopWaitingForTool();
    for (auto& bench : _toolBenches) {
        Tools::ToolBench* b = bench.Get();
        if (!b) continue;
        b->EnterTriggerEvent.Remove(this, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Remove(this, &WorkerController::OnCharacterTriggeredExitTool);
        if (auto* takable = dynamic_cast<Tools::TakableToolBench*>(b))
            takable->ToolBackToBench.Remove(this, &WorkerController::OnToolReturnedToBench);
    }
    CharacterController::OnDisabled();
}

void WorkerController::Update() {
    CharacterController::Update();
    // A target is handed over when it is replaced, not when it moves.
    if (_currentTarget == _lastTarget) return;
    _lastTarget = _currentTarget;
    if (auto* machine = GetCharacterStateManager(); machine && _currentTarget)
        machine->UpdateTarget(_currentTarget->Position());
}

bool WorkerController::FindToolBench() {
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        BaseLane* lane = bench ? bench->Lane() : nullptr;
        if (!bench || !lane || !bench->IsUsable(*this) || !lane->CurrentCar() || !lane->CarIsParked) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void WorkerController::StopWaitingForTool() {
    if (Tools::ToolBench* bench = _waitedBench.Get()) bench->InteractEvent.Remove(this, &WorkerController::OnToolTaken);
    _waitedBench = nullptr;
}

void WorkerController::UpdateCurrentTarget() {
    if (!FindToolBench()) {
        _currentTarget = _idleTarget;
        return;
    }
    Tools::ToolBench& bench = *_toolBenches[_currentTargetIndex];
    if (bench.Character() != this) {
        _currentTarget = bench.InteractionTarget();
        // One listener, on the bench it was added to, however often the plan is made.
        if (_waitedBench.Get() != &bench) {
            StopWaitingForTool();
            bench.InteractEvent.Add(this, &WorkerController::OnToolTaken);
            _waitedBench = &bench;
        }
        return;
    }
    if (_carSplineTarget) _carSplineTarget->SetPosition(bench.GetCarPosition());
    _currentTarget = _carSplineTarget;
}

void WorkerController::OnToolTaken(CharacterController&) {
    StopWaitingForTool();
    UpdateCurrentTarget();
}

void WorkerController::OnCarParked(Car&) {
    UpdateCurrentTarget();
}

void WorkerController::OnCarUpdated(Car&) {
    // The benches hear the change first.
    Engine::Tween::DelayedCall(this, 0.1f, &WorkerController::UpdateCurrentTarget).SetUnscaled();
}

}  // namespace Garage
