/*
 * Copies the joystick's input magnitude into the animator's MoveSpeed parameter at each update,
 * through an animator looked up once in OnCreated.
 */
#include "game/characters/horse_animator.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

void HorseAnimator::Describe(Engine::TypeBuilder<HorseAnimator>& type) {
    type.Name("Garage.HorseAnimator").Base<Engine::Component>();
    type.Field("_virtualJoystick", &HorseAnimator::_virtualJoystick);
}

void HorseAnimator::OnCreated() {
    _animator = GetComponent<Engine::Animator>();
}

void HorseAnimator::Update() {
    static const int kMoveSpeed = Engine::Animator::StringToHash("MoveSpeed");
    // If either reference is empty, nothing is written and the parameter keeps its last value.
    if (_animator && _virtualJoystick) _animator->SetFloat(kMoveSpeed, _virtualJoystick->InputMagnitude());
}

}  // namespace Garage
