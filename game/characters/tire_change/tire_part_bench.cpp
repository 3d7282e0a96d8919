/*
 * Keeps one new tire on offer per car: assignment resets the tire and opens the offer, the car's
 * data updates close it, and the checks in between decide who may take it. _canBeUsed carries the
 * offer from OnCarAssigned to OnCarUpdate, while _spec, cached at assignment, tells whether the
 * broken tire is off and the work is done. A late parking goes through OnCarAssigned too, so the
 * setup is the same on both paths.
 */
#include "game/characters/tire_change/tire_part_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/tire_change/tire_change_worker_controller.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage::Tools {

void TirePartBench::Describe(Engine::TypeBuilder<TirePartBench>& type) {
    type.Name("Garage.Tools.TirePartBench").Base<CarPartBench>();
}

void TirePartBench::OnEnabled() {
    // Unlike a part bench its tire stays in view and it has no disk.
    _canBeUsed = false;
    StartWatchingLane();
}

Engine::Transform* TirePartBench::CarTarget() {
    if (Engine::Shape* marker = CarTargetShape()) return &marker->GetTransform();
    return Lane() ? &Lane()->GetTransform() : nullptr;
}

Engine::Shape* TirePartBench::CarTargetShape() {
    TireChangeCarSpec* spec = GetCar() ? GetCar()->TryGetCarSpec<TireChangeCarSpec>() : nullptr;
    return spec ? spec->TargetShape() : nullptr;
}

void TirePartBench::OnCarAssigned(Garage::Car& car) {
    BaseLane* lane = Lane();
    if (!lane || !lane->IsActive) return;
    SetCar(&car);
    _spec = car.TryGetCarSpec<TireChangeCarSpec>();
    IsInteractible = true;
    // The same part serves car after car, so what the last one left on it is cleared before the
    // offer opens.
    if (CarPart* part = Part.Get()) {
        part->SetRepairType(RepairType);
        part->Initialize(false, 0, nullptr);
        part->SetFixed(false, nullptr);  // back in its place on the rack
        part->Show();
        part->GetObject().SetActive(true);
    }
    _canBeUsed = true;
    // The old listener goes first, even for the same car, so repeated calls leave one listener and
    // a replaced car no longer reaches OnCarUpdate.
    if (Garage::Car* listened = _listenedCar.Get())
        listened->RemoveDataUpdatedListener(AsPartBench(), &CarPartBench::OnCarUpdate);
    car.AddDataUpdatedListener(AsPartBench(), &CarPartBench::OnCarUpdate);
    _listenedCar = &car;
}

void TirePartBench::OnCarParked(Garage::Car& car) {
    // Parking comes after the call to the stand; a car the bench missed then is taken now.
    if (GetCar() != &car || !_spec) OnCarAssigned(car);
}

void TirePartBench::OnCarUpdate(Garage::Car& car) {
    // Updates also arrive while work is still going on; the offer stays open until the requirement
    // reports done.
    if (!_spec || !_spec->IsDone()) return;
    _canBeUsed = false;
    car.RemoveDataUpdatedListener(AsPartBench(), &CarPartBench::OnCarUpdate);
    if (_listenedCar.Get() == &car) _listenedCar = nullptr;
}

bool TirePartBench::CheckIfIsInteractible(CharacterController& character) {
    if (dynamic_cast<WorkerController*>(&character)) return IsUsable(character);
    return _canBeUsed && _spec && _spec->IsBrokenTireRemoved;
}

bool TirePartBench::IsCharacterToolStateDifferent(CharacterController& character) {
    if (character.IsInState("TireChangeState")) return false;
    return CarPartBench::IsCharacterToolStateDifferent(character);
}

bool TirePartBench::IsUsable() {
    return !GetCar();
}

bool TirePartBench::IsUsable(CharacterController& character) {
    auto* worker = dynamic_cast<TireChangeWorkerController*>(&character);
    if (!worker || !_canBeUsed) return false;
    const CarPart* part = Part.Get();
    if (!part || part->IsFixed || part->IsTaken) return false;
    BaseLane* lane = Lane();
    if (!GetCar() || !lane || !lane->CarIsParked || !_spec || _spec->IsDone()) return false;
    if (!dynamic_cast<CharacterStates::NoToolState*>(worker->CurrentState())) return false;
    // With the broken tire still on, a worker whose DefaultBenchIndex is 0 gets false and one with
    // 1 gets true; once it is off, both pass.
    return _spec->IsBrokenTireRemoved || worker->DefaultBenchIndex == 1;
}

}  // namespace Garage::Tools
