/*
 * Drives a character while it carries the gun, choosing between two modes at each update by
 * _isLinkedToACar. Unlinked, the mover walks it by direction or towards the tank; linked, its body
 * is pinned to the tank and the tool's Fill runs. EnterState picks the lane's car and shows the
 * gun after a delay, and ExitState clears the car and link and hides the gun. LinkToFuelTank only
 * records the link, so the character moves to the tank at the next UpdateState.
 */
#include "game/characters/fuel/fuel_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/fuel_car_spec.h"

namespace Garage::CharacterStates {

void FuelState::Describe(Engine::TypeBuilder<FuelState>& type) {
    type.Name("Garage.CharacterStates.FuelState").Base<BaseState>();
    type.Field("_tool", &FuelState::_tool)
        .Field("_displayWaterJetDelay", &FuelState::_displayWaterJetDelay)
        .Field("_hideWaterJetDelay", &FuelState::_hideWaterJetDelay)
        .Field("_visualGunLocalEulerRotation", &FuelState::_visualGunLocalEulerRotation)
        .Field("FuelType", &FuelState::_fuelType);
}

int FuelState::FuelGun() {
    static const int h = Engine::Animator::StringToHash("Holding");
    return h;
}

void FuelState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(false, _fuelType);
}

Engine::Transform* FuelState::ToolTransform() {
    Tools::FuelTool* tool = _tool.Get();
    Engine::Transform* visual = tool ? tool->VisualTransform() : nullptr;
    return visual ? visual : BaseState::ToolTransform();
}

float FuelState::HideWaterJetDelay() const {
    const Tools::FuelTool* tool = _tool.Get();
    // With both defaults this is 1 + 0.15 = 1.15 s; without a tool only the 0.15 s remains.
    return (tool ? tool->FuelDisplayDuration() : 0) + _hideWaterJetDelay;
}

void FuelState::TakeLaneCar() {
    // A car already held stays, so the one given by LinkToFuelTank is not swapped for the lane's
    // current car.
    if (_car) return;
    CharacterController* c = Character();
    Lane* lane = c ? c->CurrentLane() : nullptr;
    if (lane) _car = lane->CurrentCar();
}

Engine::Vector3 FuelState::TankPoint() const {
    Car* car = _car.Get();
    FuelCarSpec* spec = car ? car->TryGetCarSpec<FuelCarSpec>() : nullptr;
    Engine::Transform* tank = spec ? spec->TargetPosition() : nullptr;
    // A missing car, spec or tank yields the character's own position, so callers need no null
    // check.
    return tank ? tank->Position() : GetTransform().Position();
}

void FuelState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    TakeLaneCar();
    AnimationSetBool(GrabHash(), true);
    // Leaving at 0.1 s with the default 0.15 s delay means ExitState has already hidden the gun;
    // the check on the current state keeps this late call from showing it again.
    Engine::Tween::DelayedCall(this, _displayWaterJetDelay, [this] {
        CharacterController* c = Character();
        if (c && c->GetCurrentState() == this)
            if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(true, _fuelType);
    }).SetUnscaled();
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); }).SetUnscaled();
}

void FuelState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    // Dropping the car lets TakeLaneCar choose afresh on the next entry, as it keeps whatever car
    // is set.
    _car = nullptr;
    _visualCharacterDirection = {0, 0, 0};
    UnlinkToFuelTank();
    if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(false, _fuelType);
    AnimationSetBool(FuelGun(), false);
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); }).SetUnscaled();
}

void FuelState::UpdateState(float dt) {
    if (_isLinkedToACar) {
        TakeLaneCar();
        if (Tools::FuelTool* tool = _tool.Get()) tool->Fill(_visualGunLocalEulerRotation);
        if (_mover && _car) {
            Engine::Transform& body = _mover->GetTransform();
            const Engine::Vector3 tank = TankPoint();
            // Only x and z come from the tank: a body at height 0 and a tank at (4, 1.2, 7) give
            // (4, 0, 7), so the character stays on its own level.
            body.SetPosition({tank.x, body.Position().y, tank.z});
        }
        if (_mover) _mover->GetTransform().SetRotation(Engine::Maths::FromEuler({0, kLinkedYaw, 0}));
        AnimationSetBool(RunHash(), false);
        AnimationSetBool(FuelGun(), true);
    } else {
        AnimationSetBool(RunHash(), IsSteeredByTarget() || glm::length(_input) > 0);
        AnimationSetBool(FuelGun(), false);
        if (_mover) {
            // A worker with a car to fill walks straight to its tank.
            const bool byDirection = !IsSteeredByTarget() || !_car;
            _mover->Move(byDirection ? _direction : TankPoint());
        }
    }
    BaseState::UpdateState(dt);
}

void FuelState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void FuelState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
    AnimationSetBool(FuelGun(), false);
    _visualCharacterDirection = {0, 0, 0};
    _visualFollowSpeed = _initialVisualFollowSpeed;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

void FuelState::LinkToFuelTank(Car& car) {
    const FuelCarSpec* spec = car.TryGetCarSpec<FuelCarSpec>();
    // A refusal returns before anything changes, so an earlier car and link stay as they were.
    if (!spec || !spec->IsFuelEmpty()) return;
    _car = &car;
    _isLinkedToACar = true;
    car.HideBubble();
}

void FuelState::UnlinkToFuelTank() {
    _car = nullptr;
    _isLinkedToACar = false;
}

}  // namespace Garage::CharacterStates
