/*
 * Turns the object in a coroutine that tests, after each wait, whether the component still exists
 * and _isRotating is still set. The routine raises that flag itself when it starts; Stop both ends
 * the routine and clears the flag.
 */
#include "ui/animations/players/auto_rotator.h"

#include "engine/core/time.h"
#include "engine/maths/maths.h"
#include "engine/scene/transform.h"

namespace BriskTools::Menus::Animations {

void AutoRotator::Describe(Engine::TypeBuilder<AutoRotator>& type) {
    Engine::DescribeEnum<Modes>(
        {{"FixedTime", Modes::FixedTime}, {"Time", Modes::Time}, {"UnscaledTime", Modes::UnscaledTime}});
    type.Name("BriskTools.Menus.Animations.AutoRotator").Base<Engine::Component>();
    type.Field("_mode", &AutoRotator::_mode)
        .Field("_axis", &AutoRotator::_axis)
        .Field("_angularSpeed", &AutoRotator::_angularSpeed)
        .Field("_invert", &AutoRotator::_invert);
    type.Method("Play", &AutoRotator::Play).Method("Stop", &AutoRotator::Stop);
}

void AutoRotator::Play() {
    // Without this, a second Play would leave two routines turning the object, at double speed.
    StopRoutine(_rotater);
    switch (_mode) {
        case Modes::FixedTime:
        case Modes::Time:
        case Modes::UnscaledTime: _rotater = StartRoutine(Rotating(Engine::Ref<AutoRotator>(this), _mode)); break;
        default: _rotater = {}; break;
    }
}

void AutoRotator::Stop() {
    StopRoutine(_rotater);
    _isRotating = false;
}

void AutoRotator::Turn(float seconds) {
    // At the default 60 degrees per second, half a second gives 30 degrees, or -30 when inverted.
    const float angle = _angularSpeed * seconds * (_invert ? -1.0f : 1.0f);
    Engine::Transform& t = GetTransform();
    // About the axis in the object's own space: the turn comes after its rotation.
    t.SetLocalRotation(glm::normalize(t.LocalRotation() * Engine::Maths::AngleAxis(angle, _axis)));
}

// The mode is passed by value, so a change of _mode waits for the next Play.
Engine::Routine AutoRotator::Rotating(Engine::Ref<AutoRotator> self, Modes mode) {
    if (!self) co_return;
    self->_isRotating = true;
    while (self && self->_isRotating) {
        switch (mode) {
            case Modes::FixedTime: self->Turn(Engine::Clock::FixedStep); break;
            case Modes::Time: self->Turn(Engine::Time::Delta()); break;
            case Modes::UnscaledTime: self->Turn(Engine::Time::UnscaledDelta()); break;
        }
        // The wait must match the clock used above: a fixed step's length applied per frame would
        // tie the speed to the frame rate.
        if (mode == Modes::FixedTime)
            co_await Engine::FixedStep();
        else
            co_await Engine::NextFrame();
    }
}

}  // namespace BriskTools::Menus::Animations
