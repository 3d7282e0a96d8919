/*
 * Each frame, reads the joystick's unit direction and moves its own object by it, mapping screen
 * up to the z axis.
 */
#include "toolkit/input/joystick/samples/ball_controler.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace BriskTools::VirtualJoysticks::Examples {

void BallControler::Describe(Engine::TypeBuilder<BallControler>& type) {
    type.Name("BriskTools.VirtualJoysticks.Examples.BallControler").Base<Engine::Component>();
    type.Field("virtualJoystick", &BallControler::virtualJoystick)
        .Field("movementFactor", &BallControler::movementFactor);
}

void BallControler::Update() {
    const VirtualJoystick* joystick = virtualJoystick.Get();
    if (!joystick) return;
    const Engine::Vector2 d = joystick->InputNormalized();
    // Scaled by frame time, so speed does not depend on frame rate: direction (0, 1), factor 3 and
    // a 0.02 s frame give 0.06 units along z. An untouched stick gives a zero direction and no
    // movement.
    GetTransform().Translate(Engine::Vector3{d.x, 0, d.y} * (Engine::Time::Delta() * movementFactor), true);
}

}  // namespace BriskTools::VirtualJoysticks::Examples
