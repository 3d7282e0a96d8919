#pragma once
// RepairWorkerController: the worker of a repair lane. For each parked car
// it takes the broken parts off, bins them, fetches the new parts from the
// part benches and fits them, at twice the player's pace. It plans again
// after every event of the lane's repair, and gives way to the player on a
// zone or bench the player takes over.
//
// It follows every requested zone of the car, whatever their number; the
// first _defaultPartToRepair picks which of two zones still on the car to
// open first.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scheduling/routine.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/cars/car_data.h"

namespace Garage {

class RepairCarSpec;

class RepairWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<RepairWorkerController>& type);

    static constexpr float kBinRetryPeriod = 1;  // s of game time between fresh entries at the bin

    void OnToolReturnedToBench(Tools::ToolBench&) override {}
    void OnCarParked(Car& car) override;
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& bench) override;
    void OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& bench) override;

    /// The zones of the current car being followed, in zone order.
    const std::vector<int>& CarZoneIndexes() const { return _carZoneIndexes; }
    RepairCarSpec* Spec() const { return _spec.Get(); }

    CarData::ERepairType CurrentObjectiveType = CarData::Door;
    bool LookingForRepairedPart = false;

    // Settings.
    std::vector<Engine::Ref<Tools::CarPartBench>> _availabledBenches;
    Engine::Ref<Tools::BinBench> _binBench;
    int32_t _defaultPartToRepair = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;

private:
    void PlanAtEndOfFrame();
    Engine::Routine PlanAtEndOfFrameRoutine();
    void OnBenchPartTaken(CarData::ERepairType type);
    void OnBinPartThrown(CarData::ERepairType type);
    void OnSpecPartEvent(CarData::ERepairType type);
    void OnSpecZoneUpdated();
    void ListenToSpec(bool listen);
    void GoToIdle();
    /// The followed zone's broken part is on the car and nobody is taking it off.
    bool IsFreeBrokenZone(int zoneIndex) const;
    Engine::Routine GoToBin();

    std::vector<int> _carZoneIndexes;
    Engine::Ref<RepairCarSpec> _spec;
    Engine::Ref<Tools::CarPartBench> _targetBench;
    Engine::RoutineHandle _toBinRoutine;
    Engine::Ref<Engine::Collider> _detector;
    bool _planPending = false;
};

}  // namespace Garage
