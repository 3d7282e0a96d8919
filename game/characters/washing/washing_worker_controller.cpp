/*
 * Adjusts a worker's plan when the player takes or leaves a tool at one of the worker's benches.
 * Start subscribes to the benches' trigger events; the enter handler redirects _currentTarget to
 * the jet bench or the idle place, while the exit handler and the delayed step after a tool's
 * return may drop the worker's tool and then have the base choose a target again. The handlers act
 * only while a parked car still needs washing, whereas the delayed step asks only for a parked
 * car.
 */
#include "game/characters/washing/washing_worker_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

namespace {
constexpr float kReturnedToolDelay = 0.5f;  // s, unscaled: the returned tool has left the hand
}

void WashingWorkerController::Describe(Engine::TypeBuilder<WashingWorkerController>& type) {
    type.Name("Garage.WashingWorkerController").Base<WorkerController>();
    type.Field("_sponge", &WashingWorkerController::_sponge)
        .Field("_waterJetBench", &WashingWorkerController::_waterJetBench)
        .Field("_defaultIndex", &WashingWorkerController::_defaultIndex);
}

void WashingWorkerController::Start() {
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

bool WashingWorkerController::HasParkedWashingCar() {
    Lane* lane = CurrentLane();
    // A car still driving in counts as none, and the null then runs through spec to a false
    // result.
    Car* car = lane && lane->CarIsParked ? lane->CurrentCar() : nullptr;
    const WashingCarSpec* spec = car ? car->TryGetCarSpec<WashingCarSpec>() : nullptr;
    return spec && !spec->IsDone();
}

bool WashingWorkerController::TargetsJetBench() const {
    const Tools::WaterJetToolBench* jet = _waterJetBench.Get();
    // The target is tested first, so an unset target never matches a jet bench that has no
    // interaction target.
    return jet && _currentTarget && _currentTarget.Get() == jet->InteractionTarget();
}

void WashingWorkerController::OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& bench) {
    Tools::WaterJetToolBench* jet = _waterJetBench.Get();
    // Other workers raise the same event, so only a player gets past this line, and only when this
    // worker could use the jet.
    if (!dynamic_cast<PlayerController*>(&character) || !jet || !HasParkedWashingCar() || !jet->IsUsable(*this)) return;
    if (dynamic_cast<Tools::SpongeToolBench*>(&bench)) {
        if (TargetsJetBench() || _defaultIndex != 0) return;
        // The sponge is the player's: rinse behind him, or wait while the jet is held.
        _currentTarget = jet->Character() ? _idleTarget : Engine::Ref<Engine::Transform>(jet->InteractionTarget());
        return;
    }
    // The player has claimed the jet the worker was walking to, so the worker waits instead of
    // contending for it.
    if (dynamic_cast<Tools::WaterJetToolBench*>(&bench) && TargetsJetBench()) _currentTarget = _idleTarget;
}

void WashingWorkerController::OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& bench) {
    if (!dynamic_cast<PlayerController*>(&character) || !HasParkedWashingCar()) return;
    // The player left the sponge on its bench while there is dirt: the worker takes it.
    Tools::ToolBench* current = CurrentToolBench();
    auto* sponge = dynamic_cast<Tools::SpongeToolBench*>(&bench);
    // SwitchTool(nullptr) empties the worker's hands so that the new plan can pick the sponge; a
    // worker already at the sponge bench keeps it.
    if (current != _sponge.Get() && sponge && sponge->IsUsable(*this)) SwitchTool(nullptr);
    UpdateCurrentTarget();
}

void WashingWorkerController::OnToolReturnedToBench(Tools::ToolBench& bench) {
    Engine::Ref<Tools::ToolBench> returned(&bench);
    // The call holds a Ref and not the reference parameter, as it runs after this method has
    // returned. Unscaled time keeps the wait at half a second when the game is slowed or paused.
    Engine::Tween::DelayedCall(this, kReturnedToolDelay, [this, returned] {
        AfterToolReturned(returned);
    }).SetUnscaled();
}

void WashingWorkerController::AfterToolReturned(Engine::Ref<Tools::ToolBench> bench) {
    Lane* lane = CurrentLane();
    // The lane is asked again because the car may have left during the delay.
    if (!lane || !lane->CarIsParked || !lane->CurrentCar()) return;
    if (_defaultIndex == 0)
        if (auto* sponge = dynamic_cast<Tools::SpongeToolBench*>(bench.Get()); sponge && sponge->IsUsable(*this))
            SwitchTool(nullptr);
    UpdateCurrentTarget();
}

}  // namespace Garage
