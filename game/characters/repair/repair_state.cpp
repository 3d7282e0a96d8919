#include "game/characters/repair/repair_state.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/repair/car_part.h"

namespace Garage::CharacterStates {

void RepairState::Describe(Engine::TypeBuilder<RepairState>& type) {
    type.Name("Garage.CharacterStates.RepairState").Base<BaseState>();
    type.Field("_handHoldTransform", &RepairState::_handHoldTransform);
}

Engine::Transform* RepairState::ToolTransform() {
    Engine::Transform* hand = _handHoldTransform.Get();
    return hand ? hand : BaseState::ToolTransform();
}

void RepairState::SetCarPart(Tools::CarPart* part) {
    _previousPart = _heldPart ? _heldPart : Engine::Ref<Tools::CarPart>(part);
    _heldPart = part;
}

void RepairState::FixPartOnCar() {
    if (Tools::CarPart* part = _heldPart.Get()) part->SetFixed(true, Character());
}

bool RepairState::HoldsBrokenPart() const {
    const Tools::CarPart* part = _heldPart.Get();
    return part && part->IsBroken;
}

void RepairState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    AnimationSetBool(HoldUpHash(), true);
}

void RepairState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    AnimationSetBool(HoldUpHash(), false);
}

void RepairState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void RepairState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
}

void RepairState::UpdateState(float dt) {
    if (_mover) _mover->Move(_direction);
    UpdateRunAnimation();
    BaseState::UpdateState(dt);
}

void RepairState::OnCarExit(Car& car) {
    Tools::CarPart* part = _heldPart.Get();
    if (part && part->IsBroken && part->GetCar() == &car) {
        part->ReturnToInitialPosition(true);
        _heldPart = nullptr;
        if (CharacterController* c = Character()) c->NoTool(false);
    }
    BaseState::OnCarExit(car);
}

}  // namespace Garage::CharacterStates
