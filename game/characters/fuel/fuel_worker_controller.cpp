#include "game/characters/fuel/fuel_worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"

namespace Garage {

void FuelWorkerController::Describe(Engine::TypeBuilder<FuelWorkerController>& type) {
    type.Name("Garage.FuelWorkerController").Base<WorkerController>();
}

void FuelWorkerController::Start() {
    WorkerController::Start();
    // Added as the base's handlers, so the base's disable step removes them.
    WorkerController* self = this;
    for (auto& bench : _toolBenches) {
        Tools::ToolBench* b = bench.Get();
        if (!b) continue;
        b->EnterTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredExitTool);
    }
}

Car* FuelWorkerController::ParkedCar() {
    Lane* lane = CurrentLane();
    return lane && lane->CarIsParked ? lane->CurrentCar() : nullptr;
}

bool FuelWorkerController::FindToolBench() {
    Lane* lane = CurrentLane();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    if (_toolBenches.empty() || !car || !car->TryGetCarSpec<FuelCarSpec>()) return false;
    const CarData* data = car->Data();
    if (!data) return false;
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        auto* pump = dynamic_cast<Tools::FuelToolBench*>(_toolBenches[i].Get());
        if (!pump || !pump->IsUsable(*this) || !lane->CarIsParked) continue;
        if (pump->FuelType() != data->FuelType()) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void FuelWorkerController::UpdateCurrentTarget() {
    // The general plan: the pump while its gun is on it, the tank once the worker holds it.
    WorkerController::UpdateCurrentTarget();
}

void FuelWorkerController::OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& tool) {
    Car* car = ParkedCar();
    if (&character == this || !car || !dynamic_cast<PlayerController*>(&character)) return;
    auto* pump = dynamic_cast<Tools::FuelToolBench*>(&tool);
    const CarData* data = car->Data();
    if (!pump || !data || !car->TryGetCarSpec<FuelCarSpec>() || pump->FuelType() != data->FuelType()) return;
    // The right pump is the player's: the worker leaves it to him.
    StopWaitingForTool();
    _currentTarget = _idleTarget;
}

void FuelWorkerController::OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& tool) {
    Car* car = ParkedCar();
    if (&character == this || !car || !dynamic_cast<PlayerController*>(&character)) return;
    auto* pump = dynamic_cast<Tools::FuelToolBench*>(&tool);
    const CarData* data = car->Data();
    if (!pump || !data || !car->TryGetCarSpec<FuelCarSpec>() || pump->FuelType() != data->FuelType()) return;
    // Back to the pump he left, listening for the gun as every plan does.
    if (pump->IsUsable(*this)) UpdateCurrentTarget();
}

}  // namespace Garage
