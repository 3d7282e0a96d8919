#pragma once
// TireChangeTutoSequence: the guided first visit of the tire change station.
// Until the broken tire is off it points at that wheel, whatever the
// benches are doing; then at the bin until the tire is thrown (or dropped
// and back on the car), then at the tire rack and the wheel again. It ends
// for good when the car is done.
#include "game/characters/repair/bin_bench.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/flow/cars/tire_change_car_spec.h"

namespace Garage {

class TireChangeTutoSequence final : public TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<TireChangeTutoSequence>& type);

    void Start() override;
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnPartThrown(CarData::ERepairType type);

    TireChangeCarSpec* Spec() const { return _spec.Get(); }
    bool PartThrown() const { return _partThrown; }

    Engine::Ref<Tools::BinBench> _bin;

protected:
    void OnDestroyed() override;

private:
    /// Takes the lane's current car's requirement when none is held yet.
    void ReadCar();
    void StopListening();

    Engine::Ref<TireChangeCarSpec> _spec;
    bool _partThrown = false;
};

}  // namespace Garage
