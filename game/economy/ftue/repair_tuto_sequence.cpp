/*
 * Guides one car's repairs as a chain of events instead of a scan over benches. The parked car is
 * read into two parallel lists, zone indexes and their benches, and events then move the arrow: a
 * removed part leads to the bin, a thrown or returned one to the bench, a taken one to the fitting
 * spot, a fixed one to the next zone. The handlers ignore kinds other than _currentRepairType, so
 * work on another kind of part leaves the arrow alone. UpdateCurrentTarget starts the chain and
 * ends the guide once the car is done.
 */
#include "game/economy/ftue/repair_tuto_sequence.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/lane.h"

namespace Garage {

void RepairTutoSequence::Describe(Engine::TypeBuilder<RepairTutoSequence>& type) {
    type.Name("Garage.RepairTutoSequence").Base<TutoSequence>();
    type.Field("_availabledBenches", &RepairTutoSequence::_availabledBenches)
        .Field("_binBench", &RepairTutoSequence::_binBench)
        .Field("_workerUnlockZone", &RepairTutoSequence::_workerUnlockZone);
}

// Entry k of _zoneIndexes and entry k of _benches belong to the same zone. A zone without a
// matching bench still gets an empty entry, which keeps the lists in step. With active zones 1 and
// 3, _zoneIndexes is {1, 3} and _currentZone 0 means zone 1.
void RepairTutoSequence::ReadCar(Car& car) {
    _spec = car.TryGetCarSpec<RepairCarSpec>();
    _zoneIndexes.clear();
    _benches.clear();
    _currentZone = 0;
    RepairCarSpec* spec = _spec.Get();
    if (!spec) return;
    // Every requested zone is guided, one or three as well as two.
    for (int i : spec->ActiveZoneIndexes()) {
        const CarData::ERepairType type = spec->RepairZones()[static_cast<size_t>(i)].RepairType;
        Engine::Ref<Tools::CarPartBench> match;
        for (auto& bench : _availabledBenches)
            if (bench && bench->RepairType == type) match = bench;
        _zoneIndexes.push_back(i);
        _benches.push_back(match);
    }
    if (!_zoneIndexes.empty())
        _currentRepairType = spec->RepairZones()[static_cast<size_t>(_zoneIndexes.front())].RepairType;
}

void RepairTutoSequence::Listen(bool listen) {
    Tools::BinBench* bin = _binBench.Get();
    RepairCarSpec* spec = _spec.Get();
    if (listen) {
        if (bin) bin->OnPartThrown.AddOnce(this, &RepairTutoSequence::OnThrownInBin);
        if (!spec) return;
        spec->PartReturned.AddOnce(this, &RepairTutoSequence::OnThrownInBin);
        spec->PartRemoved.AddOnce(this, &RepairTutoSequence::OnPartRemoved);
        spec->PartFixed.AddOnce(this, &RepairTutoSequence::OnPartFixed);
        return;
    }
    // Also drops the bench subscription, which TargetBench makes and the listening branch above
    // does not.
    if (bin) bin->OnPartThrown.Remove(this, &RepairTutoSequence::OnThrownInBin);
    if (Tools::CarPartBench* bench = _listenedBench.Get())
        bench->OnPartTaken.Remove(this, &RepairTutoSequence::OnPartTakenFromBench);
    _listenedBench = nullptr;
    if (!spec) return;
    spec->PartReturned.Remove(this, &RepairTutoSequence::OnThrownInBin);
    spec->PartRemoved.Remove(this, &RepairTutoSequence::OnPartRemoved);
    spec->PartFixed.Remove(this, &RepairTutoSequence::OnPartFixed);
}

// A null target returns before anything changes, so the arrow and the tint stay where they were.
// The old shape must be cleared before the new one is set, or it would keep its tint.
void RepairTutoSequence::TargetTransform(Engine::Transform* target, Engine::Shape* shape) {
    if (!target) return;
    ClearCurrentShape();
    SetCurrentShape(shape);
    _currentTarget = Engine::Ref<Engine::Transform>(target);
    Move();
}

void RepairTutoSequence::UpdateCurrentTarget() {
    Lane* lane = _lane.Get();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    // The delayed call from Start may come before any car has parked. Nothing is changed then, and
    // the base's OnCarParked calls in again.
    if (!car || !lane->CarIsParked) return;
    // IsTargetCar serves here as the mark that the car has been read. While it is set, repeated
    // calls neither refill the lists nor put _currentZone back to 0.
    if (!IsTargetCar) {
        ReadCar(*car);
        Listen(true);
        IsTargetCar = true;
    }
    RepairCarSpec* spec = _spec.Get();
    if (!spec || spec->IsDone()) {
        Listen(false);
        Disable();
        return;
    }
    // The first part is pointed at once only. Later calls, such as those after a car update, must
    // not pull the arrow back from the bin or a bench.
    if (!_partMustBeRemovedFirst || _zoneIndexes.empty()) return;
    _partMustBeRemovedFirst = false;
    const auto& zone = spec->RepairZones()[static_cast<size_t>(_zoneIndexes.front())];
    Engine::Transform* target =
        zone.TutoTarget ? zone.TutoTarget.Get() : (zone.Trigger ? &zone.Trigger->GetTransform() : nullptr);
    TargetTransform(target, zone.TargetShape.Get());
}

void RepairTutoSequence::OnPartRemoved(CarData::ERepairType type) {
    Tools::BinBench* bin = _binBench.Get();
    if (type != _currentRepairType || !bin) return;
    TargetTransform(bin->InteractionTarget(), bin->InteractionShape());
}

void RepairTutoSequence::TargetBench(CarData::ERepairType type) {
    for (size_t i = 0; i < _benches.size(); ++i) {
        Tools::CarPartBench* bench = _benches[i].Get();
        if (!bench || bench->RepairType != type) continue;
        // One bench is listened to at a time, so the previous one is released before
        // _listenedBench is overwritten.
        if (Tools::CarPartBench* old = _listenedBench.Get())
            old->OnPartTaken.Remove(this, &RepairTutoSequence::OnPartTakenFromBench);
        bench->OnPartTaken.AddOnce(this, &RepairTutoSequence::OnPartTakenFromBench);
        _listenedBench = bench;
        TargetTransform(bench->InteractionTarget(), bench->InteractionShape());
        return;
    }
}

// Serves PartReturned as well as the bin, so a returned part sends the arrow on to the bench just
// as a thrown one does.
void RepairTutoSequence::OnThrownInBin(CarData::ERepairType type) {
    if (type != _currentRepairType) return;
    _currentShownPart = 1;
    TargetBench(type);
}

void RepairTutoSequence::OnPartTakenFromBench(CarData::ERepairType type) {
    RepairCarSpec* spec = _spec.Get();
    if (type != _currentRepairType || !spec) return;
    // Nothing to fit while every guided part is still on the car.
    bool anyRemoved = false;
    for (int i : _zoneIndexes)
        if (!spec->HasBrokenPartOnCar(i)) anyRemoved = true;
    if (!anyRemoved) return;
    for (int i : _zoneIndexes) {
        const auto& zone = spec->RepairZones()[static_cast<size_t>(i)];
        if (zone.RepairType != type || !zone.Trigger) continue;
        TargetTransform(&zone.Trigger->GetTransform(), zone.TargetShape.Get());
    }
}

// The index is raised before the first test, so the zone just fixed is not looked at again. With
// _zoneIndexes {0, 2, 3}, _currentZone 0 and zone 2 already repaired, the loop stops at 2 and zone
// 3 is guided next.
void RepairTutoSequence::OnPartFixed(CarData::ERepairType type) {
    RepairCarSpec* spec = _spec.Get();
    if (type != _currentRepairType || !spec || spec->IsDone()) return;
    // On to the next requested part not yet fitted.
    while (++_currentZone < _zoneIndexes.size())
        if (!spec->RepairZones()[static_cast<size_t>(_zoneIndexes[_currentZone])].Repaired) break;
    if (_currentZone >= _zoneIndexes.size()) return;
    const auto& zone = spec->RepairZones()[static_cast<size_t>(_zoneIndexes[_currentZone])];
    _currentRepairType = zone.RepairType;
    // If this part is already off the car, the removal and bin steps are skipped and the bench
    // comes next.
    if (!spec->HasBrokenPartOnCar(_zoneIndexes[_currentZone])) {
        TargetBench(_currentRepairType);
        return;
    }
    Engine::Transform* target =
        zone.TutoTarget ? zone.TutoTarget.Get() : (zone.Trigger ? &zone.Trigger->GetTransform() : nullptr);
    TargetTransform(target, zone.TargetShape.Get());
}

void RepairTutoSequence::OnCarFinished(Car& car) {
    TutoSequence::OnCarFinished(car);
    // Part events arriving after the car is finished would otherwise still move the arrow.
    Listen(false);
}

}  // namespace Garage
