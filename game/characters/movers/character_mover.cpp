/*
 * Turns a direction into a walk: Move rotates a remembered heading toward the input, points the
 * object along its flat part and pushes the capsule forward. The capsule's enabled flag doubles as
 * the mover's lock, which EnableCollisions sets and Move checks. Both look up their components
 * first through Resolve.
 */
#include "game/characters/movers/character_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"
#include "toolkit/core/extensions/geometry_x.h"

namespace Garage {

void CharacterMover::Describe(Engine::TypeBuilder<CharacterMover>& type) {
    type.Name("Garage.CharacterMover").Base<MoverBase>();
}

void CharacterMover::OnCreated() {
    _currentDirection = GetTransform().Forward();
}

void CharacterMover::Resolve() {
    // Looked up at first use, so the order components were added in does not matter.
    if (!_characterController) _characterController = GetComponent<CharacterController>();
    // This is the engine's capsule component, not this class, which has the same short name.
    if (!_capsuleController) _capsuleController = GetComponent<Engine::CharacterMover>();
}

void CharacterMover::EnableCollisions(bool value) {
    Resolve();
    if (!_capsuleController) return;
    const bool wasOff = !_capsuleController->Enabled();
    _capsuleController->SetEnabled(value);
    // Only a change from off to on rechecks the lane; enabling an enabled capsule does not repeat
    // it.
    if (value && wasOff)
        if (CharacterController* character = _characterController.Get()) character->RecheckLane();
}

void CharacterMover::Move(Engine::Vector3 direction) {
    Resolve();
    Engine::CharacterMover* capsule = _capsuleController.Get();
    CharacterController* character = _characterController.Get();
    if (!capsule || !capsule->Enabled() || !character) return;
    const float magnitude = glm::length(direction);
    _targetDirection = direction;
    // With no input the heading is left alone, so a standing character keeps facing the way it
    // last turned.
    if (magnitude > 0) {
        _currentDirection = BriskTools::Core::Extensions::VectorX::RotateTowards(
            _currentDirection, _targetDirection, character->TurnSpeed() * Engine::Time::Delta(), 1);
        MoverBase::Move(std::min(magnitude, 1.0f));
    }
    Engine::Vector3 facing(_currentDirection.x, 0, _currentDirection.z);
    if (glm::length(facing) > 1e-6f) GetTransform().SetForward(facing);
    // Speed follows the tilt: a Speed() of 6 and a direction of length 0.5 give 3, along the
    // facing and not the input.
    capsule->SimpleMove(GetTransform().Forward() * character->Speed() * magnitude);
}

}  // namespace Garage
