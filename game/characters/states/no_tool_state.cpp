/*
 * Walks the character by stick or by target and stops the run animation when there is nowhere to
 * go. Entering asks the previous state for a side exit, which UpdateState then prefers over the
 * steered direction until the stick turns away.
 */
#include "game/characters/states/no_tool_state.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "game/characters/character_controller.h"

namespace Garage::CharacterStates {

void NoToolState::Describe(Engine::TypeBuilder<NoToolState>& type) {
    type.Name("Garage.CharacterStates.NoToolState").Base<BaseState>();
}

void NoToolState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    if (auto* from = dynamic_cast<BaseState*>(fromState); from && from != this)
        _isFollowingStartDirection = from->TryGetCarSideExit(_startInput, _startDirection);
}

void NoToolState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void NoToolState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
}

void NoToolState::UpdateState(float dt) {
    const bool byDirection = _movementType == MovementType::ByDirection;
    // _direction is a walking vector in one mode and a world point in the other, so each needs its
    // own test.
    const bool still = byDirection ? glm::dot(_direction, _direction) == 0
                                   : glm::distance(GetTransform().Position(), _direction) < kStopDistance;
    if (still) {
        AnimationSetBool(RunHash(), false);
        if (byDirection && _mover) _mover->Move(Engine::Vector3(0));
        return;
    }
    AnimationSetBool(RunHash(), true);
    if (!byDirection) AnimationSetFloat(RunSpeedHash(), AISpeedRatio);
    Engine::Vector3 walk = _direction;
    // The length checks come first because normalizing a zero vector gives no valid direction. A
    // dot of 0.95 allows the stick about 18 degrees of turn; 30 degrees gives 0.87 and ends the
    // side walk.
    if (_isFollowingStartDirection && glm::length(_input) > 0 && glm::length(_startInput) > 0 &&
        glm::dot(glm::normalize(_input), glm::normalize(_startInput)) >= 0.95f) {
        walk = _startDirection;
    } else {
        _isFollowingStartDirection = false;
    }
    if (_mover) _mover->Move(walk);
    BaseState::UpdateState(dt);
}

}  // namespace Garage::CharacterStates
