/*
 * Counts frames in a routine that lives as long as the screen shows, and writes the rate each time
 * a period is full. Showing starts the routine; the end of hiding stops it and clears its flag.
 */
#include "ui/screens/generic/menu_fps.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/maths/maths.h"

namespace Menus {

void MenuFps::Describe(Engine::TypeBuilder<MenuFps>& type) {
    type.Name("Menus.MenuFps").Base<MenuOf<MenuFps>>();
    type.Field("_fpsText", &MenuFps::_fpsText).Field("_period", &MenuFps::_period);
    type.Method("Refresh", &MenuFps::Refresh);
}

void MenuFps::OnShowStart() {
    // A show that interrupts a hide finds the last count still running.
    StopRoutine(_counter);
    _counter = StartRoutine(Counting(Engine::Ref<MenuFps>(this)));
    Refresh();
}

void MenuFps::OnHideEnd() {
    StopRoutine(_counter);
    _isCounting = false;
}

void MenuFps::Refresh() {
    if (Engine::Text* text = _fpsText.Get()) text->SetText(fmt::format("{0} fps", Engine::Maths::RoundToInt(_fps)));
}

// Divides frames by the period: 30 frames in a period of 0.5 s read 60 fps.
Engine::Routine MenuFps::Counting(Engine::Ref<MenuFps> self) {
    if (!self) co_return;
    self->_isCounting = true;
    self->_frames = 0;
    self->_fps = 60;
    double elapsed = 0;
    while (self && self->_isCounting) {
        co_await Engine::NextFrame();
        // The screen may be destroyed while the routine waits for the frame.
        if (!self) co_return;
        ++self->_frames;
        elapsed += Engine::Time::Delta();
        // A period of 0 or below measures nothing: the rate reads 0.
        const double period = self->_period > 0 ? self->_period : 0;
        if (elapsed >= period) {
            // Carries the overshoot over: 1.02 s with a period of 1 leaves 0.02 s.
            elapsed -= period;
            self->_fps = period > 0 ? static_cast<float>(self->_frames / period) : 0;
            self->_frames = 0;
            self->Refresh();
        }
    }
}

}  // namespace Menus
