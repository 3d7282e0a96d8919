#pragma once
// TireChangeWorkerController: the worker of one tire change lane. For each
// car it takes the broken tire off, bins it, fetches the new tire from the
// rack and puts it on. It plans again whenever the car, the rack or the bin
// has news, once the frame is over so that the state change asked for
// during the frame is in force. While someone else works at the wheel it
// waits aside with its new tire, or rests with empty hands.
//
// DefaultBenchIndex 1 lets it fetch the new tire before the broken one is
// off; it then waits until the wheel is free and bare.
#include "game/characters/repair/bin_bench.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/cars/tire_change_car_spec.h"

namespace Garage {

namespace Tools {
class TirePartBench;
}

class TireChangeWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<TireChangeWorkerController>& type);

    void OnCarParked(Car& car) override;
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;

    /// The tire change requirement of the car on the worker's lane, or null.
    TireChangeCarSpec* LaneSpec();

    int32_t DefaultBenchIndex = 0;
    Engine::Ref<Tools::BinBench> _bin;
    Engine::Ref<Tools::TirePartBench> _tireBench;
    Engine::Ref<Engine::Transform> _waitPoint;

protected:
    void Start() override;
    void OnDisabled() override;

private:
    /// Plans once the frame is over; one pending plan serves every request of the frame.
    void PlanAtEndOfFrame();
    void PlanOnPart(CarData::ERepairType) { PlanAtEndOfFrame(); }
    void PlanOnBench(Tools::ToolBench&) { PlanAtEndOfFrame(); }
    Engine::Routine PlanRoutine();
    void ListenToSpec(TireChangeCarSpec* spec);

    Engine::Ref<TireChangeCarSpec> _listenedSpec;
    bool _planPending = false;
};

}  // namespace Garage
