#pragma once
// FuelWorkerController: the worker of a fuel lane. It takes the pump whose
// fuel the parked car asks for, walks the gun to the car's tank and fills
// it. When the player goes to that pump it steps back to its seat, and it
// comes back for the pump once the player has left it.
#include "game/characters/workers/worker_controller.h"

namespace Garage {

class FuelWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<FuelWorkerController>& type);

    /// The player walked into one of the worker's pumps.
    void OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& tool) override;
    /// The player left one of the worker's pumps.
    void OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& tool) override;
    /// The first pump of the parked car's fuel that this worker may use.
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;

protected:
    void Start() override;

private:
    /// The lane's parked car, or null.
    Car* ParkedCar();
};

}  // namespace Garage
