/*
 * Carries the gun through the same enter, update and exit cycle as FuelState, with its own
 * handling of the held pose. EnterState takes the lane's car once, and UpdateState does not look
 * for it again. While linked, each update puts the mover by the tank and turns it to a fixed yaw;
 * otherwise the mover walks by direction or to the tank. ExitState clears car and link, hides the
 * gun and raises the drop flag for a while.
 */
#include "game/characters/fuel/tool_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/fuel_car_spec.h"

namespace Garage::CharacterStates {

void ToolState::Describe(Engine::TypeBuilder<ToolState>& type) {
    type.Name("Garage.CharacterStates.ToolState").Base<BaseState>();
    type.Field("_tool", &ToolState::_tool)
        .Field("_displayWaterJetDelay", &ToolState::_displayWaterJetDelay)
        .Field("_hideWaterJetDelay", &ToolState::_hideWaterJetDelay)
        .Field("FuelType", &ToolState::_fuelType);
}

int ToolState::FuelGun() {
    static const int h = Engine::Animator::StringToHash("Holding");
    return h;
}

void ToolState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(false, _fuelType);
}

Engine::Transform* ToolState::FuelTransform() const {
    const Tools::FuelTool* tool = _tool.Get();
    return tool ? tool->VisualTransform() : nullptr;
}

float ToolState::HideWaterJetDelay() const {
    const Tools::FuelTool* tool = _tool.Get();
    // A gun with a 2 s display duration and the default 0.15 s gives 2.15 s.
    return (tool ? tool->FuelDisplayDuration() : 0) + _hideWaterJetDelay;
}

Engine::Vector3 ToolState::TankPoint() const {
    Car* car = _car.Get();
    FuelCarSpec* spec = car ? car->TryGetCarSpec<FuelCarSpec>() : nullptr;
    Engine::Transform* tank = spec ? spec->TargetPosition() : nullptr;
    // Without a tank to go to, the result is the character's own position, not the origin.
    return tank ? tank->Position() : GetTransform().Position();
}

void ToolState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    // A car set before entry is kept. An empty lane leaves _car null, and the unlinked update then
    // walks by _direction.
    if (!_car)
        if (CharacterController* c = Character(); c && c->CurrentLane()) _car = c->CurrentLane()->CurrentCar();
    AnimationSetBool(GrabHash(), true);
    Engine::Tween::DelayedCall(this, _displayWaterJetDelay, [this] {
        // Left again within the delay: the gun stays away.
        CharacterController* c = Character();
        if (c && c->GetCurrentState() == this)
            if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(true, _fuelType);
    }).SetUnscaled();
    // Lowers the flag even if the state has been left meanwhile, so the grab does not stay raised.
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); }).SetUnscaled();
}

void ToolState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    // The car must be let go on the way out, or the check in EnterState would keep it for the next
    // visit.
    _car = nullptr;
    _visualCharacterDirection = {0, 0, 0};
    UnlinkToFuelTank();
    if (Tools::FuelTool* tool = _tool.Get()) tool->SetActive(false, _fuelType);
    AnimationSetBool(FuelGun(), false);
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); }).SetUnscaled();
}

void ToolState::UpdateState(float dt) {
    if (_isLinkedToACar) {
        // The gun keeps the pose the hand gives it; only its sound starts.
        if (Tools::FuelTool* tool = _tool.Get())
            if (Engine::Transform* gun = tool->VisualTransform()) tool->Fill(gun->LocalEulerAngles());
        if (_mover && _car) {
            // The height is the mover's own: a tank at (4, 1.2, 7) and a mover at height 0 give
            // (4, 0, 7), then one unit along world forward.
            const Engine::Vector3 tank = TankPoint();
            const float height = _mover->Position().y;
            _mover->SetPosition(Engine::Vector3(tank.x, height, tank.z) + Engine::Maths::Forward * kTankStandOffset);
        }
        // Runs even when _car is empty, so a linked character keeps its yaw though its position is
        // no longer set.
        if (_mover) _mover->GetTransform().SetRotation(Engine::Maths::FromEuler({0, kLinkedYaw, 0}));
        AnimationSetBool(RunHash(), false);
        AnimationSetBool(FuelGun(), true);
    } else {
        AnimationSetBool(RunHash(), IsSteeredByTarget() || glm::length(_input) > 0);
        AnimationSetBool(FuelGun(), false);
        // The condition is the whole "or": only a character steered by target that also has a car
        // gets the tank's position, and the others get _direction.
        if (_mover) _mover->Move(!IsSteeredByTarget() || !_car ? _direction : TankPoint());
    }
    BaseState::UpdateState(dt);
}

void ToolState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void ToolState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
    AnimationSetBool(FuelGun(), false);
    _visualCharacterDirection = {0, 0, 0};
    _visualFollowSpeed = _initialVisualFollowSpeed;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

void ToolState::LinkToFuelTank(Car& car) {
    const FuelCarSpec* spec = car.TryGetCarSpec<FuelCarSpec>();
    // Refusing comes before HideBubble, so a car that cannot be filled keeps its bubble.
    if (!spec || !spec->IsFuelEmpty()) return;
    _car = &car;
    _isLinkedToACar = true;
    car.HideBubble();
}

void ToolState::UnlinkToFuelTank() {
    _car = nullptr;
    _isLinkedToACar = false;
}

}  // namespace Garage::CharacterStates
