/*
 * Plans where a painting worker walks next and plans again as benches and the player report
 * changes. ChooseBench picks the gun bench, a bucket or nothing, and UpdateCurrentTarget turns
 * that answer into a walk target: the bench, the car or the idle seat. A bench still to be reached
 * gets one listener, whose firing leads to the next plan, so the path runs gun, bucket, car. Start
 * has to resolve the gun bench before its events can be heard, and OnDisabled drops the same
 * listeners plus the one a plan may have left waiting.
 */
#include "game/characters/painting/painting_worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

void PaintingWorkerController::Describe(Engine::TypeBuilder<PaintingWorkerController>& type) {
    type.Name("Garage.PaintingWorkerController").Base<WorkerController>();
    type.Field("_mainToolBench", &PaintingWorkerController::_mainToolBench);
}

void PaintingWorkerController::Start() {
    WorkerController::Start();
    // An unset bench, or one that is not takable, leaves this null; Start and OnDisabled then skip
    // the gun's events.
    _mainToolAsTakable = dynamic_cast<Tools::TakableToolBench*>(_mainToolBench.Get());
    Tools::TakableToolBench* gun = _mainToolAsTakable.Get();
    if (!gun) return;
    // The handlers are named on the base class, so they are bound through a base pointer; the
    // virtual ones still reach the overrides below. Removal has to use the same pair to match.
    WorkerController* self = this;
    // The gun may also be in the bench list, whose tool-back listener the base added.
    gun->ToolBackToBench.Remove(self, &WorkerController::OnToolReturnedToBench);
    gun->ToolBackToBench.Add(self, &WorkerController::OnToolReturnedToBench);
    gun->EnterTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredEnterTool);
    gun->ExitTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredExitTool);
}

void PaintingWorkerController::OnDisabled() {
    StopWaitingForInteraction();
    WorkerController* self = this;
    if (Tools::TakableToolBench* gun = _mainToolAsTakable.Get()) {
        gun->ToolBackToBench.Remove(self, &WorkerController::OnToolReturnedToBench);
        gun->EnterTriggerEvent.Remove(self, &WorkerController::OnCharacterTriggeredEnterTool);
        gun->ExitTriggerEvent.Remove(self, &WorkerController::OnCharacterTriggeredExitTool);
    }
    WorkerController::OnDisabled();
}

// A missing lane, a car still rolling in or a car without a painting spec all count as no.
bool PaintingWorkerController::ParkedCarNeedsPaint() {
    Lane* lane = CurrentLane();
    Car* car = lane && lane->CarIsParked ? lane->CurrentCar() : nullptr;
    const PaintingCarSpec* spec = car ? car->TryGetCarSpec<PaintingCarSpec>() : nullptr;
    return spec && !spec->IsDone();
}

// Takes the first match in list order and stores its index in _currentTargetIndex. On failure the
// old index stays, so it means something only right after a true result.
bool PaintingWorkerController::FindToolBench() {
    Lane* lane = CurrentLane();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    if (_toolBenches.empty() || !car) return false;
    const PaintingCarSpec* spec = car->TryGetCarSpec<PaintingCarSpec>();
    if (!spec) return false;
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        auto* bucket = dynamic_cast<Tools::PaintBucketToolBench*>(_toolBenches[i].Get());
        BaseLane* benchLane = bucket ? bucket->Lane() : nullptr;
        if (!bucket || !benchLane || !benchLane->CurrentCar() || !benchLane->CarIsParked) continue;
        if (!bucket->IsUsable(*this) || bucket->PaintColor() != spec->ColorPaintRequested()) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

Tools::ToolBench* PaintingWorkerController::ChooseBench() {
    Tools::ToolBench* gun = _mainToolBench.Get();
    // Once this worker holds the gun, Character() is the worker itself, so both gun tests fall
    // through to the bucket search.
    if (gun && !gun->Character() && gun->IsUsable(*this)) return gun;
    if (gun && gun->Character() && gun->Character() != this) return nullptr;  // the player holds it
    if (!FindToolBench()) return nullptr;
    if (_currentTarget && _currentTarget == _carSplineTarget) return nullptr;
    return _toolBenches[_currentTargetIndex].Get();
}

void PaintingWorkerController::UpdateCurrentTarget() {
    Tools::ToolBench* bench = ChooseBench();
    if (!bench) {
        _currentTarget = _idleTarget;
        return;
    }
    // Nobody is at the bench yet, so walk there; its interaction brings the next plan.
    if (!bench->Character()) {
        _currentTarget = bench->InteractionTarget();
        WaitForInteraction(*bench);
        return;
    }
    // Just dipped: the bucket holds this worker, the car is next.
    Tools::ToolBench* at = _toolBenches.empty() ? nullptr : _toolBenches[_currentTargetIndex].Get();
    if (_carSplineTarget) _carSplineTarget->SetPosition((at ? at : bench)->GetCarPosition());
    _currentTarget = _carSplineTarget;
}

void PaintingWorkerController::WaitForInteraction(Tools::ToolBench& bench) {
    if (_plannedBench.Get() == &bench) return;
    StopWaitingForInteraction();
    bench.InteractEvent.Add(this, &PaintingWorkerController::OnBenchInteract);
    _plannedBench = &bench;
}

void PaintingWorkerController::StopWaitingForInteraction() {
    if (Tools::ToolBench* bench = _plannedBench.Get())
        bench->InteractEvent.Remove(this, &PaintingWorkerController::OnBenchInteract);
    _plannedBench = nullptr;
}

void PaintingWorkerController::OnBenchInteract(CharacterController&) {
    // The old listener goes before the new plan: done afterwards, this would remove the one
    // UpdateCurrentTarget has just put on the next bench.
    StopWaitingForInteraction();
    UpdateCurrentTarget();
}

void PaintingWorkerController::OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench&) {
    if (&character == this || !dynamic_cast<PlayerController*>(&character)) return;
    if (ParkedCarNeedsPaint()) _currentTarget = _idleTarget;
}

void PaintingWorkerController::OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench&) {
    if (&character == this || !dynamic_cast<PlayerController*>(&character)) return;
    // A worker already painting keeps its target. The first test stops two null states from
    // comparing equal.
    if (CurrentState() && CurrentState() == static_cast<CharacterStates::BaseState*>(PaintGunState())) return;
    if (ParkedCarNeedsPaint()) UpdateCurrentTarget();
}

}  // namespace Garage
