#pragma once
// AutoRotator: turns its object about an axis of its own at a steady speed,
// from the moment it is enabled. The turning is a routine of the component,
// so deactivating the object ends it and activating it starts it again;
// disabling the component alone leaves the object turning.

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::Menus::Animations {

class AutoRotator final : public Engine::Component {
public:
    /// The clock of the rotation.
    enum class Modes : int32_t {
        FixedTime = 0,     // a step per physics step, by its length
        Time = 1,          // a step per frame, by the frame's game time
        UnscaledTime = 2,  // a step per frame, by the frame's unscaled time
    };

    static void Describe(Engine::TypeBuilder<AutoRotator>& type);

    /// Replaces a running rotation with one on the clock of _mode; a mode
    /// outside the enumeration starts none.
    void Play();
    void Stop();

    bool IsRotating() const { return _isRotating; }
    /// Clearing it ends the rotation at its next step.
    void SetIsRotating(bool rotating) { _isRotating = rotating; }

    Modes _mode = Modes::FixedTime;
    Engine::Vector3 _axis{0, 0, 1};
    float _angularSpeed = 60;  // degrees per second
    bool _invert = false;

private:
    void OnEnabled() override { Play(); }
    static Engine::Routine Rotating(Engine::Ref<AutoRotator> self, Modes mode);
    /// One step of the given length, in seconds.
    void Turn(float seconds);

    Engine::RoutineHandle _rotater;
    bool _isRotating = false;
};

}  // namespace BriskTools::Menus::Animations
