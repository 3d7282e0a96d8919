/*
 * Chooses where the lane's worker walks next from the state of the car's tire and what the worker
 * holds. Events of the car's spec ask for a plan, which runs once at the end of the frame and sets
 * the current target. A held part is judged before the benches, and the benches before the wheel,
 * with the idle spot as the fallback. Bench subscriptions made in Start are dropped when the
 * worker is disabled.
 */
#include "game/characters/tire_change/tire_change_worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

void TireChangeWorkerController::Describe(Engine::TypeBuilder<TireChangeWorkerController>& type) {
    type.Name("Garage.TireChangeWorkerController").Base<WorkerController>();
    type.Field("DefaultBenchIndex", &TireChangeWorkerController::DefaultBenchIndex)
        .Field("_bin", &TireChangeWorkerController::_bin)
        .Field("_tireBench", &TireChangeWorkerController::_tireBench)
        .Field("_waitPoint", &TireChangeWorkerController::_waitPoint);
}

void TireChangeWorkerController::Start() {
    WorkerController::Start();
    if (Tools::BinBench* bin = _bin.Get()) bin->OnPartThrown.Add(this, &TireChangeWorkerController::PlanOnPart);
    if (Tools::TirePartBench* bench = _tireBench.Get()) {
        bench->OnPartTaken.Add(this, &TireChangeWorkerController::PlanOnPart);
        bench->ToolBackToBench.Add(this, &TireChangeWorkerController::PlanOnBench);
    }
}

void TireChangeWorkerController::OnDisabled() {
    if (Tools::BinBench* bin = _bin.Get()) bin->OnPartThrown.Remove(this, &TireChangeWorkerController::PlanOnPart);
    if (Tools::TirePartBench* bench = _tireBench.Get()) {
        bench->OnPartTaken.Remove(this, &TireChangeWorkerController::PlanOnPart);
        bench->ToolBackToBench.Remove(this, &TireChangeWorkerController::PlanOnBench);
    }
    ListenToSpec(nullptr);
    WorkerController::OnDisabled();
}

TireChangeCarSpec* TireChangeWorkerController::LaneSpec() {
    Lane* lane = CurrentLane();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    return car ? car->TryGetCarSpec<TireChangeCarSpec>() : nullptr;
}

void TireChangeWorkerController::ListenToSpec(TireChangeCarSpec* spec) {
    // The old spec is let go first, so the handlers sit on one spec at a time and a repeat call
    // with the same spec does not add them twice. Null only unsubscribes.
    if (TireChangeCarSpec* old = _listenedSpec.Get()) {
        old->BrokenTireUpdate.Remove(this, &TireChangeWorkerController::PlanAtEndOfFrame);
        old->CharacterEnteredEvent.Remove(this, &TireChangeWorkerController::PlanAtEndOfFrame);
        old->CharacterExitEvent.Remove(this, &TireChangeWorkerController::PlanAtEndOfFrame);
    }
    _listenedSpec = spec;
    if (!spec) return;
    spec->BrokenTireUpdate.Add(this, &TireChangeWorkerController::PlanAtEndOfFrame);
    spec->CharacterEnteredEvent.Add(this, &TireChangeWorkerController::PlanAtEndOfFrame);
    spec->CharacterExitEvent.Add(this, &TireChangeWorkerController::PlanAtEndOfFrame);
}

void TireChangeWorkerController::OnCarParked(Car& car) {
    WorkerController::OnCarParked(car);
    // Looked up through the lane rather than the argument; a car without a tire change spec gives
    // null, which ends the listening.
    ListenToSpec(LaneSpec());
}

void TireChangeWorkerController::PlanAtEndOfFrame() {
    // Several events in one frame share a single plan: the first sets the flag and the rest return
    // here.
    if (_planPending) return;
    _planPending = true;
    StartRoutine(PlanRoutine());
}

Engine::Routine TireChangeWorkerController::PlanRoutine() {
    co_await Engine::EndOfFrame();
    // Cleared before planning, so an event raised during the plan can still ask for another one.
    _planPending = false;
    UpdateCurrentTarget();
}

bool TireChangeWorkerController::FindToolBench() {
    if (_toolBenches.empty() || !LaneSpec()) return false;
    Lane* lane = CurrentLane();
    if (!lane || !lane->CarIsParked) return false;
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        if (!bench || !bench->IsUsable(*this)) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void TireChangeWorkerController::UpdateCurrentTarget() {
    TireChangeCarSpec* spec = LaneSpec();
    if (!spec) {
        _currentTarget = _idleTarget;
        return;
    }
    // Comes before the check of the hands: once the new tire is on, the worker goes idle whatever
    // it holds and stops hearing this car's events.
    if (spec->IsNewTirePlaced) {
        ListenToSpec(nullptr);
        _currentTarget = _idleTarget;
        return;
    }
    auto* repair = dynamic_cast<CharacterStates::RepairState*>(CurrentState());
    if (Tools::CarPart* held = repair ? repair->HeldPart() : nullptr) {
        if (held->IsBroken) {
            Tools::BinBench* bin = _bin.Get();
            _currentTarget = bin ? bin->InteractionTarget() : _idleTarget.Get();
        } else if (spec->CharacterInteractsWithTire) {
            // Someone is at the wheel, so a part that is not broken is held at the wait point
            // until a later plan finds the wheel free.
            _currentTarget = _waitPoint ? _waitPoint : _idleTarget;
        } else {
            Engine::Transform* wheel = spec->GetTargetTireTrigger();
            _currentTarget = wheel ? wheel : _idleTarget.Get();
        }
        return;
    }
    if (FindToolBench()) {
        // The worker base walks to the bench and plans again once it is taken.
        WorkerController::UpdateCurrentTarget();
        return;
    }
    // Empty hands and no usable bench: the wheel is the target only while the broken tire is still
    // on and nobody works at it.
    if (!spec->CharacterInteractsWithTire && !spec->IsBrokenTireRemoved) {
        Engine::Transform* wheel = spec->GetTargetTireTrigger();
        _currentTarget = wheel ? wheel : _idleTarget.Get();
        return;
    }
    _currentTarget = _idleTarget;
}

}  // namespace Garage
