#pragma once
// BallControler: moves its object over the ground plane in the joystick's
// direction, at a constant speed however far the stick is pushed.

#include "engine/scene/component.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace BriskTools::VirtualJoysticks::Examples {

class BallControler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BallControler>& type);

private:
    void Update() override;

    Engine::Ref<VirtualJoystick> virtualJoystick;
    float movementFactor = 1;  // units a second
};

}  // namespace BriskTools::VirtualJoysticks::Examples
