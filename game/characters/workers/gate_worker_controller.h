#pragma once
// GateWorkerController: the hired gate worker. It stands where the scene put
// it, inside the gate bench's volume, in the gate state for good.
#include "game/characters/workers/worker_controller.h"

namespace Garage {

class GateWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<GateWorkerController>& type);

    void PlayGateAnimation();
    /// Always the gate bench's spot.
    void UpdateCurrentTarget() override;
    /// The gate worker stays at the barrier.
    void OnCarFinished(Car&) override {}

protected:
    void Start() override;
};

}  // namespace Garage
