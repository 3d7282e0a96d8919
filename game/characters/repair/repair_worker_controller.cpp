/*
 * Turns the state of a parked car's repair into one result: _currentTarget, the transform the
 * worker heads for. OnCarParked swaps in the car's spec and zones. UpdateCurrentTarget then tries,
 * in order, the bin for a broken part in hand, a zone for a new one, a bench with a wanted part,
 * and a zone still to be opened. Bench, bin and spec part events ask for a plan at the end of the
 * frame, while zone updates and the player leaving a tool bench plan at once. Without a spec no
 * plan is made and the target stays as it was.
 */
#include "game/characters/repair/repair_worker_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/repair_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

void RepairWorkerController::Describe(Engine::TypeBuilder<RepairWorkerController>& type) {
    type.Name("Garage.RepairWorkerController").Base<WorkerController>();
    type.Field("_availabledBenches", &RepairWorkerController::_availabledBenches)
        .Field("_binBench", &RepairWorkerController::_binBench)
        .Field("_defaultPartToRepair", &RepairWorkerController::_defaultPartToRepair);
}

void RepairWorkerController::OnCreated() {
    WorkerController::OnCreated();
    _detector = GetObject().GetComponent<Engine::Collider>();
}

void RepairWorkerController::OnEnabled() {
    WorkerController::OnEnabled();
    _carZoneIndexes.clear();
    for (auto& bench : _availabledBenches)
        if (Tools::CarPartBench* b = bench.Get())
            b->OnPartTaken.AddOnce(this, &RepairWorkerController::OnBenchPartTaken);
    if (Tools::BinBench* bin = _binBench.Get())
        bin->OnPartThrown.AddOnce(this, &RepairWorkerController::OnBinPartThrown);
}

void RepairWorkerController::OnDisabled() {
    for (auto& bench : _availabledBenches)
        if (Tools::CarPartBench* b = bench.Get())
            b->OnPartTaken.Remove(this, &RepairWorkerController::OnBenchPartTaken);
    if (Tools::BinBench* bin = _binBench.Get())
        bin->OnPartThrown.Remove(this, &RepairWorkerController::OnBinPartThrown);
    ListenToSpec(false);
    // A plan routine cut short by disabling would leave the flag set, and PlanAtEndOfFrame would
    // then turn later events away.
    _planPending = false;
    WorkerController::OnDisabled();
}

void RepairWorkerController::Start() {
    WorkerController::Start();
    // Added as the base's handlers, so the base's disable step removes them.
    WorkerController* self = this;
    for (auto& bench : _toolBenches) {
        Tools::ToolBench* b = bench.Get();
        if (!b) continue;
        // The handlers are virtual, so a call through the base's member pointer still lands in the
        // overrides below.
        b->EnterTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredExitTool);
    }
}

void RepairWorkerController::OnBenchPartTaken(CarData::ERepairType) {
    PlanAtEndOfFrame();
}
void RepairWorkerController::OnBinPartThrown(CarData::ERepairType) {
    PlanAtEndOfFrame();
}
void RepairWorkerController::OnSpecPartEvent(CarData::ERepairType) {
    PlanAtEndOfFrame();
}
void RepairWorkerController::OnSpecZoneUpdated() {
    UpdateCurrentTarget();
}

void RepairWorkerController::PlanAtEndOfFrame() {
    // Several events of one frame make one plan, once their changes are in force.
    if (_planPending) return;
    _planPending = true;
    StartRoutine(PlanAtEndOfFrameRoutine());
}

Engine::Routine RepairWorkerController::PlanAtEndOfFrameRoutine() {
    co_await Engine::EndOfFrame();
    // Lowered before planning, so an event raised by the plan itself can ask for another one.
    _planPending = false;
    UpdateCurrentTarget();
}

void RepairWorkerController::ListenToSpec(bool listen) {
    RepairCarSpec* spec = _spec.Get();
    if (!spec) return;
    if (listen) {
        spec->PartFixed.AddOnce(this, &RepairWorkerController::OnSpecPartEvent);
        spec->PartRemoved.AddOnce(this, &RepairWorkerController::OnSpecPartEvent);
        spec->PartReturned.AddOnce(this, &RepairWorkerController::OnSpecPartEvent);
        spec->RepairZoneUpdated.AddOnce(this, &RepairWorkerController::OnSpecZoneUpdated);
    } else {
        spec->PartFixed.Remove(this, &RepairWorkerController::OnSpecPartEvent);
        spec->PartRemoved.Remove(this, &RepairWorkerController::OnSpecPartEvent);
        spec->PartReturned.Remove(this, &RepairWorkerController::OnSpecPartEvent);
        spec->RepairZoneUpdated.Remove(this, &RepairWorkerController::OnSpecZoneUpdated);
    }
}

void RepairWorkerController::OnCarParked(Car& car) {
    WorkerController::OnCarParked(car);
    // Must run while _spec still refers to the previous car's spec, since ListenToSpec reads that
    // field; after the swap the old handlers could no longer be reached from here.
    ListenToSpec(false);
    _spec = car.TryGetCarSpec<RepairCarSpec>();
    RepairCarSpec* spec = _spec.Get();
    // Every requested zone is followed, one or three as well as two.
    _carZoneIndexes = spec ? spec->ActiveZoneIndexes() : std::vector<int>{};
    ListenToSpec(true);
    UpdateCurrentTarget();
}

void RepairWorkerController::GoToIdle() {
    _currentTarget = _idleTarget;
}

bool RepairWorkerController::IsFreeBrokenZone(int zoneIndex) const {
    const RepairCarSpec* spec = _spec.Get();
    if (!spec || !spec->HasBrokenPartOnCar(zoneIndex)) return false;
    return !spec->RepairZones()[static_cast<size_t>(zoneIndex)].IsInteracting;
}

// Looks for a bench holding a part that a followed, unrepaired zone needs. A false result leaves
// the target alone while a free broken zone waits, but sets it to idle when no bench suits.
// LookingForRepairedPart ends up true only if a bench was found.
bool RepairWorkerController::FindToolBench() {
    LookingForRepairedPart = false;
    RepairCarSpec* spec = _spec.Get();
    if (!spec) return false;
    // Parts still on the car come off first.
    for (int i : _carZoneIndexes)
        if (IsFreeBrokenZone(i)) return false;
    const auto& zones = spec->RepairZones();
    for (auto& ref : _availabledBenches) {
        Tools::CarPartBench* bench = ref.Get();
        const Tools::CarPart* part = bench ? bench->Part.Get() : nullptr;
        if (!part || part->IsTaken || part->IsFixed || !bench->CanBeUsed()) continue;
        const bool wanted = std::any_of(_carZoneIndexes.begin(), _carZoneIndexes.end(), [&](int i) {
            const auto& zone = zones[static_cast<size_t>(i)];
            return !zone.Repaired && zone.RepairType == part->RepairType;
        });
        if (!wanted) continue;
        LookingForRepairedPart = true;
        _targetBench = bench;
        CurrentObjectiveType = bench->RepairType;
        return true;
    }
    GoToIdle();
    return false;
}

void RepairWorkerController::UpdateCurrentTarget() {
    RepairCarSpec* spec = _spec.Get();
    if (!spec) return;
    if (spec->IsDone()) {
        // Unsubscribing needs the spec, so it comes before the reference is dropped. From then on
        // this method returns at its first test until another car with a repair spec parks.
        ListenToSpec(false);
        _spec = nullptr;
        LookingForRepairedPart = false;
        GoToIdle();
        return;
    }
    const auto& zones = spec->RepairZones();
    CharacterStates::RepairState* state = RepairState();
    if (const Tools::CarPart* held = state ? state->HeldPart() : nullptr) {
        if (held->IsBroken) {
            Tools::BinBench* bin = _binBench.Get();
            _currentTarget = bin ? bin->InteractionTarget() : _idleTarget.Get();
            // Each plan made with a broken part in hand restarts the loop, so two loops don't
            // switch the detector in turn, and the retry period counts from the latest plan.
            StopRoutine(_toBinRoutine);
            _toBinRoutine = StartRoutine(GoToBin());
            return;
        }
        // A new part goes to the first active, unrepaired zone of its type among all the car's
        // zones, not just the followed ones. If none takes it, control falls through to the bench
        // and zone choices below.
        for (const auto& zone : zones) {
            if (zone.RepairType != held->RepairType || !zone.IsActive || zone.Repaired || !zone.Trigger) continue;
            CurrentObjectiveType = zone.RepairType;
            _currentTarget = &zone.Trigger->GetTransform();
            return;
        }
    }
    if (FindToolBench()) {
        Tools::CarPartBench* bench = _targetBench.Get();
        _currentTarget = bench ? bench->InteractionTarget() : _idleTarget.Get();
        return;
    }
    // The default zone first while every followed part is on the car; else the first free one.
    int chosen = -1;
    // The test for an empty list matters twice: all_of is true for no elements, and the clamp
    // below needs an upper bound of at least 0.
    const bool allOnCar = !_carZoneIndexes.empty() && std::all_of(_carZoneIndexes.begin(), _carZoneIndexes.end(),
                                                                  [&](int i) { return spec->HasBrokenPartOnCar(i); });
    if (allOnCar) {
        // The setting is a place in the followed list, not a zone index. With zones 0, 2 and 3
        // followed, a setting of 1 gives zone 2, and a setting of 5 is clamped to 2, giving zone
        // 3. If someone is already busy at that zone, the search below takes over.
        const int pick = std::clamp<int>(_defaultPartToRepair, 0, static_cast<int>(_carZoneIndexes.size()) - 1);
        if (IsFreeBrokenZone(_carZoneIndexes[static_cast<size_t>(pick)]))
            chosen = _carZoneIndexes[static_cast<size_t>(pick)];
    }
    if (chosen < 0)
        for (int i : _carZoneIndexes)
            if (IsFreeBrokenZone(i)) {
                chosen = i;
                break;
            }
    const auto* zone = chosen >= 0 ? &zones[static_cast<size_t>(chosen)] : nullptr;
    if (!zone || !zone->Trigger) {
        GoToIdle();
        return;
    }
    CurrentObjectiveType = zone->RepairType;
    _currentTarget = &zone->Trigger->GetTransform();
}

Engine::Routine RepairWorkerController::GoToBin() {
    Tools::BinBench* bin = _binBench.Get();
    Engine::Ref<Engine::Transform> target(bin ? bin->InteractionTarget() : nullptr);
    float last = Engine::Time::Now();
    // Runs for as long as this bin is the target, so a plan that sends the worker elsewhere ends
    // it at the next check. With no bin the target is null and the loop never starts.
    while (target && _currentTarget == target) {
        // Counted from the start of the routine, not from arrival: begun at 10.0 s, the first
        // fresh entry comes on the first frame at or after 11.0 s.
        if (Engine::Time::Now() - last >= kBinRetryPeriod) {
            last = Engine::Time::Now();
            // Off and on again, so that the bin sees this worker enter anew.
            if (Engine::Collider* detector = _detector.Get()) {
                detector->SetEnabled(false);
                co_await Engine::EndOfFrame();
                if (_detector) _detector->SetEnabled(true);
            }
        }
        co_await Engine::NextFrame();
    }
    if (Engine::Collider* detector = _detector.Get()) detector->SetEnabled(true);
}

void RepairWorkerController::OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& bench) {
    if (!dynamic_cast<PlayerController*>(&character)) return;
    auto* partBench = dynamic_cast<Tools::CarPartBench*>(&bench);
    Lane* lane = CurrentLane();
    // The worker yields only when the player reaches a bench of the very type it is fetching from;
    // at other benches its target stands.
    if (!partBench || partBench->RepairType != CurrentObjectiveType || !LookingForRepairedPart) return;
    if (!lane || !lane->CarIsParked || !lane->CurrentCar()) return;
    GoToIdle();
    LookingForRepairedPart = false;
}

// The player leaving any tool bench brings a new plan, which is how the worker resumes after
// giving way above.
void RepairWorkerController::OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench&) {
    Lane* lane = CurrentLane();
    if (!dynamic_cast<PlayerController*>(&character) || !lane || !lane->CarIsParked || !lane->CurrentCar()) return;
    UpdateCurrentTarget();
}

}  // namespace Garage
