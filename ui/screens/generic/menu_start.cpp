/*
 * Subscribes one handler to finger down and finger up; whichever comes first hides the screen.
 */
#include "ui/screens/generic/menu_start.h"

#include "toolkit/input/touch/touch_input_handler.h"

namespace Menus {

using BriskTools::TouchInput::TouchInputHandler;

void MenuStart::Describe(Engine::TypeBuilder<MenuStart>& type) {
    type.Name("Menus.MenuStart").Base<MenuOf<MenuStart>>();
    type.Method("End", &MenuStart::End);
}

void MenuStart::Start() {
    auto& touches = TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Add(this, &MenuStart::OnPlayerAction);
    touches.OnTouchUp.Add(this, &MenuStart::OnPlayerAction);
}

void MenuStart::OnPlayerAction(const BriskTools::TouchInput::FingerTouch&) {
    auto& touches = TouchInputHandler::TOUCH_MANAGER();
    // Both listeners go at once, or the up of the same tap would call Hide a second time.
    touches.OnTouchDown.Remove(this, &MenuStart::OnPlayerAction);
    touches.OnTouchUp.Remove(this, &MenuStart::OnPlayerAction);
    Hide();
}

}  // namespace Menus
