/*
 * Decides where the worker walks and times its pumping. UpdateCurrentTarget is the hub: without a
 * usable bench it gives up the pump, with empty hands it heads for a free one, and otherwise it
 * heads for a tire, leaving the player's wheel to the player. Two watches bring later news, one on
 * the pump bench's interaction and one on the player's link or lane exit. Each is dropped when it
 * fires, before it moves to another source and on disable, so listeners don't pile up.
 */
#include "game/characters/tire_inflating/tire_inflating_worker_controller.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/tire_inflating/tire_inflating_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/lanes/lane.h"

namespace Garage {

void TireInflatingWorkerController::Describe(Engine::TypeBuilder<TireInflatingWorkerController>& type) {
    type.Name("Garage.TireInflatingWorkerController").Base<WorkerController>();
}

void TireInflatingWorkerController::Start() {
    WorkerController::Start();
    // Added as the base's handlers, so the base's disable step removes them.
    WorkerController* self = this;
    for (auto& bench : _toolBenches) {
        Tools::ToolBench* b = bench.Get();
        if (!b) continue;
        // Removed before being added, so a bench that already has these handlers, or stands in the
        // list twice, still calls each of them once.
        b->EnterTriggerEvent.Remove(self, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Remove(self, &WorkerController::OnCharacterTriggeredExitTool);
        b->EnterTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Add(self, &WorkerController::OnCharacterTriggeredExitTool);
    }
}

void TireInflatingWorkerController::OnDisabled() {
    // These two watches use handlers of this class, so they are taken down here, ahead of the
    // base's own disable step.
    StopWaitingForPump();
    StopWatchingPlayer();
    WorkerController::OnDisabled();
}

TireInflatingCarSpec* TireInflatingWorkerController::LaneSpec() {
    Lane* lane = CurrentLane();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    return car ? car->TryGetCarSpec<TireInflatingCarSpec>() : nullptr;
}

bool TireInflatingWorkerController::InPumpState() const {
    // The null test keeps a missing pump state from matching a missing current state.
    return TireInflatingState() && CurrentState() == static_cast<CharacterStates::BaseState*>(TireInflatingState());
}

void TireInflatingWorkerController::StartSpamTouchInteraction(TriggerEvent* triggerEvent,
                                                              Engine::Callback<TriggerEvent*, float> onUpdate,
                                                              Engine::Callback<TriggerEvent*> onEnd) {
    // Outside the pump state nothing starts, and neither callback is ever called.
    if (!InPumpState()) return;
    StartRoutine(PumpRoutine(Engine::Ref<TriggerEvent>(triggerEvent), std::move(onUpdate), std::move(onEnd)));
}

Engine::Routine TireInflatingWorkerController::PumpRoutine(Engine::Ref<TriggerEvent> trigger,
                                                           Engine::Callback<TriggerEvent*, float> onUpdate,
                                                           Engine::Callback<TriggerEvent*> onEnd) {
    CharacterStates::TireInflatingState* state = TireInflatingState();
    const int max = state ? state->NbSpamTouchPerTire() : 0;
    // The ratio is read once per tire: at ratio 2 the delay is 0.25 s, so 10 pumps take 2.5 s, and
    // a change of ratio counts from the next tire on.
    const float delay = kPumpDelay / SpeedRatio();
    // The pumping goes on only while the worker stays at this wheel with its pump.
    auto stillThere = [this, trigger] {
        CharacterStates::TireInflatingState* s = TireInflatingState();
        return InPumpState() && s->IsLinkedToACar() && trigger && s->TireTrigger() == trigger.Get();
    };
    for (int i = 0; i < max; ++i) {
        if (i > 0 && !stillThere()) co_return;
        if (CharacterStates::TireInflatingState* s = TireInflatingState()) s->OnPump();
        // Progress stays below 1: with 10 pumps it goes 0, 0.1 and so on up to 0.9, and the finish
        // is told by onEnd after the last delay.
        onUpdate(trigger.Get(), static_cast<float>(i) / static_cast<float>(max));
        co_await Engine::Seconds(delay);
    }
    // The worker may have left during the last delay; a wheel it walked away from must not be
    // reported as finished.
    if (!stillThere()) co_return;
    onEnd.Invoke(trigger.Get());
}

bool TireInflatingWorkerController::FindToolBench() {
    Lane* lane = CurrentLane();
    if (_toolBenches.empty() || !lane || !lane->CurrentCar() || !LaneSpec()) return false;
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        if (!bench || !bench->IsUsable(*this) || !lane->CarIsParked) continue;
        // The first usable bench in list order wins. The index is written only on success, so
        // callers must check the result before using it.
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

PlayerController* TireInflatingWorkerController::FindPlayer() const {
    for (const auto& bench : _toolBenches)
        if (auto* player = bench ? dynamic_cast<PlayerController*>(bench->Character()) : nullptr) return player;
    return nullptr;
}

void TireInflatingWorkerController::WaitForPump(Tools::ToolBench& bench) {
    if (_waitedPump.Get() == &bench) return;  // one listener, however often the plan is made
    // Planning may pick a different bench than last time; the old one's listener must go, or it
    // would still trigger a plan.
    StopWaitingForPump();
    bench.InteractEvent.Add(this, &TireInflatingWorkerController::OnPumpTaken);
    _waitedPump = &bench;
}

void TireInflatingWorkerController::StopWaitingForPump() {
    if (Tools::ToolBench* bench = _waitedPump.Get())
        bench->InteractEvent.Remove(this, &TireInflatingWorkerController::OnPumpTaken);
    _waitedPump = nullptr;
}

void TireInflatingWorkerController::OnPumpTaken(CharacterController&) {
    // Dropped before planning, because the new plan may wait for a pump again and its listener
    // must survive.
    StopWaitingForPump();
    UpdateCurrentTarget();
}

void TireInflatingWorkerController::GiveUpPump() {
    _currentTarget = _idleTarget;
    // An empty-handed worker keeps its state: asking for it again would stand it up from its seat.
    if (CurrentToolBench() || InPumpState()) SwitchTool(nullptr);
}

void TireInflatingWorkerController::UpdateCurrentTarget() {
    if (!FindToolBench()) {
        GiveUpPump();
        return;
    }
    // FindToolBench has just set the index to a bench it found non-null, so the lookup needs no
    // check of its own.
    Tools::ToolBench& bench = *_toolBenches[static_cast<size_t>(_currentTargetIndex)];
    // This holds only until the worker has a pump; from then on its state differs and the plan
    // goes on to the tires.
    if (!bench.Character() && CurrentState() == static_cast<CharacterStates::BaseState*>(NoToolState())) {
        _currentTarget = bench.InteractionTarget();
        WaitForPump(bench);
        return;
    }
    TireInflatingCarSpec* spec = LaneSpec();
    Engine::Transform* target = spec ? spec->TargetPosition() : nullptr;
    // With no tire to go to, the worker heads for its idle place but keeps its pump, unlike in
    // GiveUpPump.
    if (!target) {
        _currentTarget = _idleTarget;
        return;
    }
    _currentTarget = target;
    PlayerController* player = FindPlayer();
    // Nobody to share with, so the requirement's own choice of tire stands.
    if (!player) return;
    CharacterStates::TireInflatingState* playerState = player->TireInflatingState();
    if (!playerState) return;
    if (!playerState->IsLinkedToACar()) {
        // The worker walks on meanwhile; the player's link will tell it which tire is left.
        StopWatchingPlayer();
        playerController = player;
        playerState->LinkToACarEvent.Add(this, &TireInflatingWorkerController::OnPlayerLinkToACar);
        player->AddOnExitLaneListener(this, &TireInflatingWorkerController::OnPlayerExitLane);
        return;
    }
    // The player is already at a wheel, so the worker takes the other: with the player at the back
    // tire, the front one becomes the target. Null means nothing is left for the worker.
    if (Engine::Transform* other = spec->TryGetOtherTire(playerState->TireTrigger())) {
        _currentTarget = other;
        return;
    }
    GiveUpPump();
}

void TireInflatingWorkerController::StopWatchingPlayer() {
    PlayerController* player = playerController.Get();
    // With no player watched this does nothing, so callers may use it without asking first.
    if (player) {
        if (CharacterStates::TireInflatingState* state = player->TireInflatingState())
            state->LinkToACarEvent.Remove(this, &TireInflatingWorkerController::OnPlayerLinkToACar);
        player->RemoveOnLaneExitListener(this, &TireInflatingWorkerController::OnPlayerExitLane);
    }
    playerController = nullptr;
}

void TireInflatingWorkerController::OnPlayerLinkToACar(CharacterController&, TriggerEvent& playerTrigger) {
    if (!playerController) return;
    StopWatchingPlayer();
    // A worker already linked to a wheel stays there, whichever wheel the player has chosen.
    if (CharacterStates::TireInflatingState* own = TireInflatingState(); own && InPumpState() && own->IsLinkedToACar())
        return;
    TireInflatingCarSpec* spec = LaneSpec();
    Engine::Transform* other = spec ? spec->TryGetOtherTire(&playerTrigger) : nullptr;
    Engine::Log::Info("newTarget = {0}", other ? other->GetObject().Name() : std::string("null"));
    if (!other) {
        GiveUpPump();
        return;
    }
    _currentTarget = other;
}

void TireInflatingWorkerController::OnPlayerExitLane(Lane*) {
    if (playerController) StopWatchingPlayer();
}

void TireInflatingWorkerController::OnCharacterTriggeredExitTool(CharacterController& character,
                                                                 Tools::ToolBench& tool) {
    // Only the player stepping away counts, and a worker already in the pump state has no use for
    // another pump.
    if (&character == this || !dynamic_cast<PlayerController*>(&character) || InPumpState()) return;
    Lane* lane = CurrentLane();
    if (!lane || !lane->CarIsParked) return;
    TireInflatingCarSpec* spec = LaneSpec();
    if (!spec || !spec->HasFlatTire()) return;
    auto* pump = dynamic_cast<Tools::TireInflatingToolBench*>(&tool);
    if (!pump || !pump->IsUsable(*this)) return;
    // The player left a pump behind: the worker goes to take it.
    _currentTarget = pump->InteractionTarget();
    WaitForPump(*pump);
}

Engine::Routine TireInflatingWorkerController::WaitAFrameToUpdateTarget() {
    // Waiting for the frame's end lets the plan take in changes made later in the same frame.
    co_await Engine::EndOfFrame();
    UpdateCurrentTarget();
}

}  // namespace Garage
