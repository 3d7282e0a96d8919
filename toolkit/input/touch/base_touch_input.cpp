/*
 * Connects a derived component's five handlers to the run's touch manager on enable and
 * disconnects the same five on disable. An event added in one method needs its removal in the
 * other, or a disabled component would go on hearing touches.
 */
#include "toolkit/input/touch/base_touch_input.h"

#include "toolkit/input/touch/touch_input_handler.h"

namespace BriskTools::TouchInput {

void BaseTouchInput::Describe(Engine::TypeBuilder<BaseTouchInput>& type) {
    type.Name("BriskTools.TouchInput.BaseTouchInput").Base<Engine::Component>();
}

// A derived class that overrides this or OnDisabled has to call the base version too, or its
// handlers are not connected and released.
void BaseTouchInput::OnEnabled() {
    TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Add(this, &BaseTouchInput::OnDown);
    touches.OnTouchUp.Add(this, &BaseTouchInput::OnUp);
    touches.OnTap.Add(this, &BaseTouchInput::OnTap);
    touches.OnTouchHeld.Add(this, &BaseTouchInput::OnHeld);
    touches.onSwipe.Add(this, &BaseTouchInput::OnSwipe);
}

void BaseTouchInput::OnDisabled() {
    TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Remove(this, &BaseTouchInput::OnDown);
    touches.OnTouchUp.Remove(this, &BaseTouchInput::OnUp);
    touches.OnTap.Remove(this, &BaseTouchInput::OnTap);
    touches.OnTouchHeld.Remove(this, &BaseTouchInput::OnHeld);
    touches.onSwipe.Remove(this, &BaseTouchInput::OnSwipe);
}

}  // namespace BriskTools::TouchInput
