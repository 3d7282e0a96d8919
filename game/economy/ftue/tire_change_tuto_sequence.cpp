/*
 * Chooses the target from two facts: whether the car's broken tire is off, and whether a tire has
 * been thrown or returned. While the tire is on, the wheel's marker comes first; after that
 * FindToolBench gives bench 0 until _partThrown is set and bench 1 from then on, and the base does
 * the pointing. The bin and the car's requirement both call back into UpdateCurrentTarget, which
 * also ends the guide when no target is left.
 */
#include "game/economy/ftue/tire_change_tuto_sequence.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void TireChangeTutoSequence::Describe(Engine::TypeBuilder<TireChangeTutoSequence>& type) {
    type.Name("Garage.TireChangeTutoSequence").Base<TutoSequence>();
    type.Field("_bin", &TireChangeTutoSequence::_bin);
}

void TireChangeTutoSequence::Start() {
    TutoSequence::Start();
    if (Tools::BinBench* bin = _bin.Get()) bin->OnPartThrown.AddOnce(this, &TireChangeTutoSequence::OnPartThrown);
}

void TireChangeTutoSequence::OnDestroyed() {
    StopListening();
    TutoSequence::OnDestroyed();
}

void TireChangeTutoSequence::StopListening() {
    if (Tools::BinBench* bin = _bin.Get()) bin->OnPartThrown.Remove(this, &TireChangeTutoSequence::OnPartThrown);
    if (TireChangeCarSpec* spec = _spec.Get()) {
        spec->BrokenTireUpdate.Remove(this, &TireChangeTutoSequence::UpdateCurrentTarget);
        spec->BrokenTireReturned.Remove(this, &TireChangeTutoSequence::OnPartThrown);
    }
}

void TireChangeTutoSequence::ReadCar() {
    // The first requirement found is kept, so repeated calls do not subscribe again or switch to a
    // later car.
    if (_spec) return;
    Lane* lane = _lane.Get();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    _spec = car ? car->TryGetCarSpec<TireChangeCarSpec>() : nullptr;
    if (TireChangeCarSpec* spec = _spec.Get()) {
        spec->BrokenTireUpdate.AddOnce(this, &TireChangeTutoSequence::UpdateCurrentTarget);
        spec->BrokenTireReturned.AddOnce(this, &TireChangeTutoSequence::OnPartThrown);
    }
}

void TireChangeTutoSequence::OnPartThrown(CarData::ERepairType) {
    _partThrown = true;
    UpdateCurrentTarget();
}

bool TireChangeTutoSequence::FindToolBench() {
    if (_toolBenches.empty()) return false;
    ReadCar();
    const TireChangeCarSpec* spec = _spec.Get();
    _currentTargetIndex = spec && spec->IsBrokenTireRemoved && _partThrown ? 1 : 0;
    return true;
}

void TireChangeTutoSequence::UpdateCurrentTarget() {
    ClearCurrentShape();
    // The saved flag is cleared when the guide ends, so a retarget that was already scheduled does
    // nothing here beyond clearing the tint.
    if (_startWithCar || !IsFirstTime()) return;
    ReadCar();
    TireChangeCarSpec* spec = _spec.Get();
    if (spec && !spec->IsBrokenTireRemoved) {
        // Straight onto the wheel's marker: the previous one keeps its tint.
        _currentShape = Engine::Ref<Engine::Shape>(spec->TargetShape());
        _currentTarget = Engine::Ref<Engine::Transform>(spec->TutoTargetPosition());
    } else if (!TargetBenchOrCar()) {
        SetIsFirstTime(false);
        Hide(true);
        StopListening();
        Disable();
        return;
    }
    Move();
}

}  // namespace Garage
