#pragma once
// NoToolWorkerState: a worker's empty-handed state; at its seat the worker
// sits, facing the seat's fixed way.
#include "game/characters/states/no_tool_state.h"

namespace Garage {
class WorkerController;
}

namespace Garage::CharacterStates {

class NoToolWorkerState final : public NoToolState {
public:
    static void Describe(Engine::TypeBuilder<NoToolWorkerState>& type);

    void UpdateState(float dt) override;
    Engine::Vector3 SeatPosition();
    float SeatDistance();
    static int SittingHash();

private:
    WorkerController* Worker();

    Engine::Ref<WorkerController> _workerController;
};

}  // namespace Garage::CharacterStates
