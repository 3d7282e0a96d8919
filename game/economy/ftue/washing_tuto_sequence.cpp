/*
 * Guides the washing station's first visit in two parts that share one arrow, line and target.
 * UpdateCurrentTarget drives the first part until EndFirstPart closes it; the purchase of the
 * worker zone, listened for in Start, then opens the jet step. _firstPartEnded is the switch
 * between the two: once set, it keeps later target updates from pulling the arrow away from the
 * jet. The code here reaches Disable from the jet step, or straight from Start when the worker is
 * already hired.
 */
#include "game/economy/ftue/washing_tuto_sequence.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/routine.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage {

namespace {
using BriskTools::UnlockZone::UnlockZone;
}  // namespace

void WashingTutoSequence::Describe(Engine::TypeBuilder<WashingTutoSequence>& type) {
    type.Name("Garage.WashingTutoSequence").Base<TutoSequence>();
    type.Field("_workerUnlockZone", &WashingTutoSequence::_workerUnlockZone)
        .Field("_waterJetBench", &WashingTutoSequence::_waterJetBench);
}

void WashingTutoSequence::Start() {
    WorkerUnlockZone* worker = _workerUnlockZone.Get();
    // The worker is hired but the jet step never ended (a quit in between):
    // that step cannot come back, since the zone will not be bought again.
    if (IsFirstTime() && worker && worker->Level() > 0) {
        Engine::Log::Info("{}.Hide() on start", GetObject().Name());
        _hasAStepAfterBaseTuto = false;
        Disable();
        return;
    }
    TutoSequence::Start();
    // Level 0 means the zone is still to be bought, so only then is there a purchase to wait for.
    if (IsDone || !worker || worker->Level() > 0) return;
    worker->Events().EventCurrentConditionSuccess.Add(this, &WashingTutoSequence::ShowSpecificBenchAfterBaseTuto);
}

void WashingTutoSequence::EndFirstPart() {
    // Set before the calls below, so that a target update they cause returns at once instead of
    // pointing at something again.
    _firstPartEnded = true;
    ForgetWaitedBench();
    Hide(true);
    RaiseTutoEnded();
}

void WashingTutoSequence::UpdateCurrentTarget() {
    // Once the first part is over, bench and lane notices no longer guide.
    if (_firstPartEnded) return;
    ClearCurrentShape();
    if (_startWithCar) return;
    // False here means that no bench or car spot is left to point at. Without _checkMoney the part
    // ends there; with it, the player must first earn the amount. With a balance of 50 when the
    // step starts and 30 needed, the part ends once the balance reaches 80.
    if (!TargetBenchOrCar()) {
        if (!_checkMoney) {
            EndFirstPart();
            return;
        }
        // Counted from the step's start: money already in hand is not earned here.
        if (_playerMoneyGetRegistered && PlayerBalance() - _playerStartMoney >= _moneyNeededIfCheckMoney) {
            EndFirstPart();
            return;
        }
        // The first pass gets here however much money is in hand, since no start balance is
        // registered yet.
        RegisterMoneyStep();
        _currentTarget = _moneyDropZone;
    }
    MoveToNewTarget();
}

void WashingTutoSequence::OnToolTaken(CharacterController& character) {
    TutoSequence::OnToolTaken(character);
    Lane* lane = _lane.Get();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    // The index is read after the base method has run. A missing bench fails the cast just like a
    // bench of another kind, so the spline tutorial needs both a sponge bench and a car on the
    // lane.
    if (!car || !dynamic_cast<Tools::SpongeToolBench*>(BenchAt(_currentTargetIndex))) return;
    PlayerController* player = _player.Get();
    if (WashingCarSpec* washing = car->TryGetCarSpec<WashingCarSpec>())
        washing->PlaySplineTutorial(player ? player->GetTransform().Position() : Engine::Vector3(0));
}

void WashingTutoSequence::ShowSpecificBenchAfterBaseTuto(UnlockZone& zone) {
    // Removed first, so that a later purchase event of the zone cannot start the jet step again.
    zone.Events().EventCurrentConditionSuccess.Remove(this, &WashingTutoSequence::ShowSpecificBenchAfterBaseTuto);
    // A first part still running gives way to the jet step.
    if (!_firstPartEnded) {
        // Closes the first part as EndFirstPart does, but without Hide, because the arrow is
        // needed again right below.
        _firstPartEnded = true;
        ForgetWaitedBench();
        RemoveLaneListeners();
        RaiseTutoEnded();
    }
    GetObject().SetActive(true);
    if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Show();
    _hasAStepAfterBaseTuto = false;
    Tools::ToolBench* bench = _waterJetBench.Get();
    if (!bench) return;
    ClearCurrentShape();
    SetCurrentShape(bench->InteractionShape());
    _currentTarget = Engine::Ref<Engine::Transform>(bench->InteractionTarget());
    SetLineActive(true);
    Move();
    bench->InteractEvent.Add(this, &WashingTutoSequence::OnCharacterInteractWithWaterJetTool);
}

void WashingTutoSequence::SetLineActive(bool value) {
    if (Engine::LineRenderer* line = _tutoLine.Get()) line->GetObject().SetActive(value);
}

// Takes itself off the bench, so the first use alone counts. A character other than the player
// ends the tutorial at once; for the player the end waits until the tool is put away.
void WashingTutoSequence::OnCharacterInteractWithWaterJetTool(CharacterController& character) {
    if (Tools::ToolBench* bench = _waterJetBench.Get())
        bench->InteractEvent.Remove(this, &WashingTutoSequence::OnCharacterInteractWithWaterJetTool);
    if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Hide();
    ClearCurrentShape();
    StopLine();
    SetLineActive(false);
    if (&character != static_cast<CharacterController*>(_player.Get())) {
        Disable();
        return;
    }
    StopRoutine(_waitRoutine);
    _waitRoutine = StartRoutine(WaitForPlayerWithoutTool());
}

// Waits a frame before the first check, so the player's state is not judged in the middle of the
// interaction that started the routine. A player who is gone also ends the wait, and the tutorial
// is still disabled.
Engine::Routine WashingTutoSequence::WaitForPlayerWithoutTool() {
    for (;;) {
        co_await Engine::EndOfFrame();
        PlayerController* player = _player.Get();
        if (!player) break;
        CharacterStates::BaseState* state = player->CurrentState();
        // The null test keeps a missing state and a missing NoToolState from counting as equal.
        if (state && state == static_cast<CharacterStates::BaseState*>(player->NoToolState())) break;
    }
    Disable();
}

}  // namespace Garage
