#pragma once
// RepairTutoSequence: the guided first visit of the repair station. For the
// first car it points at each requested part in turn: the dented part on the
// car, the bin to throw it in, the bench with the new part and the spot to
// fit it; then the next part. It ends once the car is repaired.
#include <vector>

#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/flow/cars/car_data.h"

namespace Garage {

class RepairCarSpec;

class RepairTutoSequence final : public TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<RepairTutoSequence>& type);

    /// The car's spots and benches are the targets: there is always one.
    bool FindToolBench() override { return true; }
    void UpdateCurrentTarget() override;
    void OnCarFinished(Car& car) override;

    std::vector<Engine::Ref<Tools::CarPartBench>> _availabledBenches;
    Engine::Ref<Tools::BinBench> _binBench;
    Engine::Ref<WorkerUnlockZone> _workerUnlockZone;

private:
    void ReadCar(Car& car);
    void Listen(bool listen);
    void OnPartRemoved(CarData::ERepairType type);
    void OnThrownInBin(CarData::ERepairType type);
    void OnPartTakenFromBench(CarData::ERepairType type);
    void OnPartFixed(CarData::ERepairType type);
    /// Points at the bench of that part and waits for the part to leave it.
    void TargetBench(CarData::ERepairType type);
    void TargetTransform(Engine::Transform* target, Engine::Shape* shape);

    Engine::Ref<RepairCarSpec> _spec;
    std::vector<int> _zoneIndexes;
    std::vector<Engine::Ref<Tools::CarPartBench>> _benches;  // one a zone, of the zone's kind
    size_t _currentZone = 0;                                 // which of _zoneIndexes is being guided
    CarData::ERepairType _currentRepairType = CarData::Door;
    int _currentShownPart = 0;
    bool _partMustBeRemovedFirst = true;
    Engine::Ref<Tools::CarPartBench> _listenedBench;
};

}  // namespace Garage
