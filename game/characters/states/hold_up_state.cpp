/*
 * Steering calls store a direction or target and the mode that goes with it; UpdateState then
 * hands the stored value to the mover, refreshes "Run" and lets the base turn the model last.
 */
#include "game/characters/states/hold_up_state.h"

#include "engine/reflection/type_builder.h"

namespace Garage::CharacterStates {

void HoldUpState::Describe(Engine::TypeBuilder<HoldUpState>& type) {
    type.Name("Garage.CharacterStates.HoldUpState").Base<BaseState>();
    type.Field("_handHoldTransform", &HoldUpState::_handHoldTransform);
}

Engine::Transform* HoldUpState::ToolTransform() {
    Engine::Transform* hand = _handHoldTransform.Get();
    return hand ? hand : BaseState::ToolTransform();
}

void HoldUpState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    AnimationSetBool(HoldUpHash(), true);
}

void HoldUpState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    AnimationSetBool(HoldUpHash(), false);
}

void HoldUpState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void HoldUpState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
}

void HoldUpState::UpdateState(float dt) {
    // The same field serves both steering modes and goes to the mover unchecked, so a zero
    // direction is passed on too.
    if (_mover) _mover->Move(_direction);
    UpdateRunAnimation();
    BaseState::UpdateState(dt);
}

}  // namespace Garage::CharacterStates
