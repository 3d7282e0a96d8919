#include "game/characters/movers/character_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"

namespace Garage {

namespace {
/// Turns current toward target by at most maxRadians, changing its length by
/// at most maxLength.
Engine::Vector3 RotateTowards(const Engine::Vector3& current, const Engine::Vector3& target, float maxRadians,
                              float maxLength) {
    const float lc = glm::length(current), lt = glm::length(target);
    const float length = lc + std::clamp(lt - lc, -maxLength, maxLength);
    if (lc <= 1e-6f || lt <= 1e-6f) return lt <= 1e-6f ? current : target / lt * length;
    const Engine::Vector3 from = current / lc, to = target / lt;
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Engine::Vector3 axis = glm::cross(from, to);
    // Exactly opposite: turn about the vertical, as the game's characters stand upright.
    // Nearly opposite gives a tiny axis, which must be made whole to turn at all.
    axis = glm::length(axis) <= 1e-6f ? Engine::Maths::Up : glm::normalize(axis);
    const Engine::Vector3 turned = Engine::Maths::AngleAxis(maxRadians * Engine::Maths::Rad2Deg, axis) * from;
    return Engine::Maths::Normalized(turned) * length;
}
}  // namespace

void CharacterMover::Describe(Engine::TypeBuilder<CharacterMover>& type) {
    type.Name("Garage.CharacterMover").Base<MoverBase>();
}

void CharacterMover::OnCreated() {
    _currentDirection = GetTransform().Forward();
}

void CharacterMover::Resolve() {
    // Looked up at first use, so the order components were added in does not matter.
    if (!_characterController) _characterController = GetComponent<CharacterController>();
    if (!_capsuleController) _capsuleController = GetComponent<Engine::CharacterMover>();
}

void CharacterMover::EnableCollisions(bool value) {
    Resolve();
    if (_capsuleController) _capsuleController->SetEnabled(value);
}

void CharacterMover::Move(Engine::Vector3 direction) {
    Resolve();
    Engine::CharacterMover* capsule = _capsuleController.Get();
    CharacterController* character = _characterController.Get();
    if (!capsule || !capsule->Enabled() || !character) return;
    const float magnitude = glm::length(direction);
    _targetDirection = direction;
    if (magnitude > 0) {
        _currentDirection =
            RotateTowards(_currentDirection, _targetDirection, character->TurnSpeed() * Engine::Time::Delta(), 1);
        MoverBase::Move(std::min(magnitude, 1.0f));
    }
    Engine::Vector3 facing(_currentDirection.x, 0, _currentDirection.z);
    if (glm::length(facing) > 1e-6f) GetTransform().SetForward(facing);
    capsule->SimpleMove(GetTransform().Forward() * character->Speed() * magnitude);
}

}  // namespace Garage
