#pragma once
// HorseAnimator: runs a mount's legs as fast as the stick is pushed.
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace Garage {

class HorseAnimator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HorseAnimator>& type);

    Engine::Ref<BriskTools::VirtualJoysticks::VirtualJoystick> _virtualJoystick;

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Garage
