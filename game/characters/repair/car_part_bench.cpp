/*
 * Offers a new part for the parked car and animates its way to a hand and back. A car arrives
 * through the lane's event or through CheckCarRoutine, and both lead to OnCarParked, which picks
 * the part, sets _canBeUsed and starts listening to the car. OnCarUpdate withdraws the offer once
 * the repair is done. Taking and returning run as routines that wait before they move the part, so
 * they keep references and test them again afterwards.
 */
#include "game/characters/repair/car_part_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/repair/repair_worker_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage::Tools {

namespace {
// A delay of zero or less still waits until the end of the frame, so the code after it never runs
// within the starting call.
Engine::WaitAwaiter DelayOrEndOfFrame(float seconds) {
    return seconds > 0 ? Engine::Seconds(seconds) : Engine::EndOfFrame();
}
CarPart* HeldPartOf(CharacterController& character) {
    CharacterStates::RepairState* state = character.RepairState();
    return state && character.IsInState("RepairState") ? state->HeldPart() : nullptr;
}
}  // namespace

void CarPartBench::ModelPart::Describe(Engine::TypeBuilder<ModelPart>& type) {
    type.Name("Garage.Tools.CarPartBench.ModelPart");
    type.Field("ModelType", &ModelPart::ModelType).Field("Part", &ModelPart::Part);
}

void CarPartBench::Describe(Engine::TypeBuilder<CarPartBench>& type) {
    type.Name("Garage.Tools.CarPartBench").Base<TakableToolBench>();
    type.Field("RepairType", &CarPartBench::RepairType)
        .Field("Part", &CarPartBench::Part)
        .Field("PoofFX", &CarPartBench::PoofFX)
        .Field("_modelParts", &CarPartBench::_modelParts)
        .Field("_disk", &CarPartBench::_disk);
}

void CarPartBench::OnCreated() {
    TakableToolBench::OnCreated();
    ToolType = CharacterController::EToolType::CarPart;
}

// Nothing is on offer until a car is found, so the bench starts with its part shrinking away and
// its disk off.
void CarPartBench::OnEnabled() {
    _canBeUsed = false;
    if (CarPart* part = Part.Get()) part->Hide();
    if (Engine::SceneObject* disk = _disk.Get()) disk->SetActive(false);
    StartWatchingLane();
}

void CarPartBench::Start() {
    TakableToolBench::Start();
    // The lane hands itself to its benches when it is created, which may come after this bench's enabling.
    StartWatchingLane();
}

// May run twice, from OnEnabled and from Start. Without a lane it does nothing, and a check
// routine already running is stopped so that two never poll together.
void CarPartBench::StartWatchingLane() {
    BaseLane* lane = Lane();
    if (!lane) return;
    lane->_carIsParkedEvent.AddOnce(this, &CarPartBench::OnCarParked);
    StopRoutine(_carCheckRoutine);
    _carCheckRoutine = StartRoutine(CheckCarRoutine());
}

void CarPartBench::OnDisabled() {
    if (BaseLane* lane = Lane()) lane->RemoveCarParkedListener(this, &CarPartBench::OnCarParked);
    if (Garage::Car* car = _listenedCar.Get()) car->RemoveDataUpdatedListener(this, &CarPartBench::OnCarUpdate);
    // Forgetting the car matters when the bench is enabled again: the same car, still parked, then
    // counts as new in OnCarFoundParked and its part is offered afresh.
    _listenedCar = nullptr;
}

// Looks at once and then after each frame, 60 times at most. If no car turns up, the parking event
// remains the way in.
Engine::Routine CarPartBench::CheckCarRoutine() {
    for (int frame = 0; frame < kCarCheckFrames; ++frame) {
        BaseLane* lane = Lane();
        if (lane && lane->CarIsParked && lane->CurrentCar()) {
            Garage::Car& car = *lane->CurrentCar();
            OnCarAssigned(car);
            OnCarFoundParked(car);
            co_return;
        }
        co_await Engine::EndOfFrame();
    }
}

// The comparison stops the event and the routine from both offering the same car. A second
// OnCarParked would replay the poof and pull the part home, even out of a hand.
void CarPartBench::OnCarFoundParked(Garage::Car& car) {
    // Parked before this bench listened: offer the part as if it had heard the car park.
    if (_listenedCar.Get() != &car) OnCarParked(car);
}

// A later entry wins: with two entries for Model1, the second one's part is returned. The fallback
// is Part, which OnCarParked overwrites, so for a model without an entry it is the part last
// offered.
CarPart* CarPartBench::GetPartAssociatedToModel(Garage::Car::CarModel model) const {
    CarPart* found = Part.Get();
    for (const ModelPart& entry : _modelParts)
        if (entry.ModelType == model && entry.Part) found = entry.Part.Get();
    return found;
}

void CarPartBench::OnCarParked(Garage::Car& car) {
    if (Engine::SceneObject* disk = _disk.Get()) disk->SetActive(true);
    _currentSpec = car.TryGetCarSpec<RepairCarSpec>();
    // All model parts are switched off first, so the one chosen below is the only one left
    // showing.
    for (const ModelPart& entry : _modelParts)
        if (CarPart* p = entry.Part.Get()) p->GetObject().SetActive(false);
    if (Engine::ParticleSystem* poof = PoofFX.Get()) poof->Play();
    CarPart* chosen = GetPartAssociatedToModel(car.ModelType);
    if (chosen) {
        if (!_modelParts.empty()) chosen->GetObject().SetActive(true);
        Part = chosen;
        _displayedPart = chosen;
        chosen->RepairType = RepairType;
        chosen->brokenPartIndex = 0;
        // Must be cleared before SetFixed, whose return would otherwise treat the part as a
        // dropped broken one and start a flight instead of placing it at once.
        chosen->IsBroken = false;
        chosen->SetFixed(false, nullptr);
        chosen->Show();
    }
    _canBeUsed = true;
    // The old listener goes before the new one is added, so the bench follows one car at a time
    // and the same car parking again is not registered twice.
    if (Garage::Car* old = _listenedCar.Get()) old->RemoveDataUpdatedListener(this, &CarPartBench::OnCarUpdate);
    _listenedCar = &car;
    car.AddDataUpdatedListener(this, &CarPartBench::OnCarUpdate);
}

void CarPartBench::OnCarUpdate(Garage::Car& car) {
    const RepairCarSpec* spec = car.TryGetCarSpec<RepairCarSpec>();
    // A car without a repair spec passes this test too, so its first update puts the part away.
    if (spec && !spec->IsDone()) return;
    _canBeUsed = false;
    if (CarPart* part = Part.Get()) part->Hide();
    if (CharacterController* c = Character()) c->StopAutoInteractionBench();
    if (Engine::SceneObject* disk = _disk.Get()) disk->SetActive(false);
    car.RemoveDataUpdatedListener(this, &CarPartBench::OnCarUpdate);
    if (_listenedCar.Get() == &car) _listenedCar = nullptr;
}

// True only while no car is assigned, whereas the overload taking a character refuses a worker in
// that very case.
bool CarPartBench::IsUsable() {
    return GetCar() == nullptr;
}

// A worker must be looking for a repaired part of this bench's kind: at a Door bench, one whose
// objective is Hood is refused. Other characters get the ToolBench answer.
bool CarPartBench::IsUsable(CharacterController& character) {
    auto* worker = dynamic_cast<RepairWorkerController*>(&character);
    if (!worker) return ToolBench::IsUsable(character);
    const CarPart* part = Part.Get();
    if ((part && part->IsFixed) || !GetCar() || !_currentSpec) return false;
    if (worker->CurrentObjectiveType != RepairType || !worker->LookingForRepairedPart) return false;
    CharacterStates::RepairState* state = worker->RepairState();
    // With empty hands in RepairState, any active zone is enough; its kind is not compared here. A
    // worker already holding a part falls through to the last test, which accepts only
    // NoToolState.
    if (worker->IsInState("RepairState") && state && !state->HeldPart()) {
        for (const RepairCarSpec::SRepairZone& zone : _currentSpec->RepairZones())
            if (zone.IsActive) return true;
        return false;
    }
    return dynamic_cast<CharacterStates::NoToolState*>(worker->CurrentState()) != nullptr;
}

// For a worker IsUsable decides alone. Anyone else is refused while holding a broken part, but not
// while holding a new one.
bool CarPartBench::CheckIfIsInteractible(CharacterController& character) {
    if (dynamic_cast<RepairWorkerController*>(&character)) return IsUsable(character);
    const CarPart* held = HeldPartOf(character);
    const CarPart* part = Part.Get();
    return !(held && held->IsBroken) && !(part && part->IsFixed) && _canBeUsed && IsInteractible;
}

// Compares kinds only, so a broken door in the hand also counts as the same at a Door bench. Empty
// hands count as different.
bool CarPartBench::IsCharacterToolStateDifferent(CharacterController& character) {
    const CarPart* held = HeldPartOf(character);
    return !held || held->RepairType != RepairType;
}

void CarPartBench::OnCharacterStartTool() {
    CharacterController* c = Character();
    CarPart* part = Part.Get();
    if (!_canBeUsed || !c || !part) return;
    part->OnPick();
    // The state has to know its part before the grab ends, because OnCharacterTakeTool attaches
    // the part only if HeldPart() is still this one.
    if (CharacterStates::RepairState* state = c->RepairState()) state->SetCarPart(part);
    TakableToolBench::OnCharacterStartTool();
    OnPartTaken.Invoke(RepairType);
}

// Stops meant for another bench are ignored. OnPartTaken is raised here as well as on taking, with
// the same argument, so a listener cannot tell the two apart from it.
void CarPartBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    if (lastToolBench != this || !Character()) return;
    OnPartTaken.Invoke(RepairType);
    TakableToolBench::OnCharacterStopTool(lastToolBench);
    if (CarPart* part = Part.Get()) part->IsTaken = false;
}

void CarPartBench::OnCharacterReturnTool(bool withToolBenchTrigger) {
    // Passed into the return routine rather than called here, so the character is released only
    // after the state's hide delay.
    auto release = Engine::Callback<>::Bind(static_cast<ToolBench*>(this), &ToolBench::RemoveCharacter);
    if (withToolBenchTrigger) {
        StartToolMove(OnCharacterReturnToolHandToHand(release));
        return;
    }
    StartToolMove(OnCharacterReturnToolRemotely(release));
    StartRoutine(ResetTrigger());
}

Engine::Routine CarPartBench::ResetTrigger() {
    Engine::Collider* trigger = _trigger.Get();
    if (!trigger) co_return;
    trigger->SetEnabled(false);
    co_await Engine::EndOfFrame();
    // Tested again because the trigger may have gone during the wait.
    if (_trigger) _trigger->SetEnabled(true);
}

Engine::Routine CarPartBench::OnCharacterTakeTool() {
    // Character and part are fixed before the first wait, so a change of the bench's character or
    // Part in the meantime does not redirect this grab.
    Engine::Ref<CharacterController> character(Character());
    Engine::Ref<CarPart> part(Part.Get());
    CharacterStates::BaseState* leaving = CharacterState();
    co_await DelayOrEndOfFrame(leaving ? leaving->DisplayToolDelay() : 0);
    CharacterStates::RepairState* state = character ? character->RepairState() : nullptr;
    Engine::Transform* hand = state ? state->ToolTransform() : nullptr;
    if (!part || !hand) co_return;
    const float grab = state->GrabDuration();
    Engine::Transform& t = part->GetTransform();
    // The hand's pose is read once, so the tween heads for where the hand was at the start.
    // Attaching the part at local zero afterwards makes up for any movement since.
    Engine::Tween::Move(t, hand->Position(), grab);
    Engine::Tween::Rotate(t, hand->Rotation(), grab);
    co_await Engine::Seconds(grab);
    state = character ? character->RepairState() : nullptr;
    hand = state ? state->ToolTransform() : nullptr;
    // Given back or fitted meanwhile: the part is no longer this hand's.
    if (!part || !hand || !state || state->HeldPart() != part.Get()) co_return;
    part->GetTransform().SetParent(hand);
    part->GetTransform().SetLocalPosition({0, 0, 0});
    part->GetTransform().SetLocalRotation({1, 0, 0, 0});
}

Engine::Routine CarPartBench::ReturnPart(bool jump, Engine::Callback<> callback) {
    Engine::Ref<CarPart> part(Part.Get());
    CharacterStates::BaseState* state = CharacterState();
    co_await DelayOrEndOfFrame(state ? state->HideToolDelay() : 0);
    // Runs before the part is checked, so the character is released even when the part is missing
    // or already fitted.
    callback.Invoke();
    // A fitted part is already back, hidden.
    if (!part || part->IsFixed) co_return;
    Engine::Transform& t = part->GetTransform();
    // Stops a grab still in progress, which would otherwise pull the part towards the hand during
    // its way back.
    Engine::Tween::KillTweensOf(t);
    t.SetParent(part->InitialParent());
    part->OnPutBackOnBench();
    if (jump) {
        Engine::Tween::LocalJump(t, part->InitialLocalPosition(), _remoteReturnPower, 1, _remoteReturnDuration)
            .SetEase(_remoteReturnEase);
        Engine::Tween::LocalRotate(t, part->InitialRotation(), _remoteReturnDuration).SetEase(_remoteReturnEase);
    } else {
        Engine::Tween::LocalMove(t, part->InitialLocalPosition(), _handToHandReturnDuration);
        Engine::Tween::LocalRotate(t, part->InitialRotation(), _handToHandReturnDuration);
    }
}

Engine::Routine CarPartBench::OnCharacterReturnToolHandToHand(Engine::Callback<> callback) {
    return ReturnPart(false, std::move(callback));
}

Engine::Routine CarPartBench::OnCharacterReturnToolRemotely(Engine::Callback<> callback) {
    return ReturnPart(true, std::move(callback));
}

}  // namespace Garage::Tools
