/*
 * Shows a level caption and animates a fill bar. Setup resets both; Refresh then starts a routine
 * that moves the bar frame by frame through SetValue, which keeps the stored value and the image
 * equal.
 */
#include "ui/screens/generic/menu_level_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Menus {

void MenuLevelProgress::Describe(Engine::TypeBuilder<MenuLevelProgress>& type) {
    type.Name("Menus.MenuLevelProgress").Base<MenuOf<MenuLevelProgress>>();
    type.Field("_levelInfoText", &MenuLevelProgress::_levelInfoText)
        .Field("_levelStringFormat", &MenuLevelProgress::_levelStringFormat)
        .Field("_fillMask", &MenuLevelProgress::_fillMask);
    type.Method("Setup", &MenuLevelProgress::Setup).Method("Refresh", &MenuLevelProgress::Refresh);
}

void MenuLevelProgress::Setup(int level) {
    _currentValue = 0;
    if (Engine::Image* fill = _fillMask.Get()) fill->SetFillAmount(0);
    if (Engine::Text* text = _levelInfoText.Get()) text->SetText(GetLevelString(level));
}

std::string MenuLevelProgress::GetLevelString(int level) const {
    if (level <= 0) return {};
    const std::string digits = std::to_string(level);
    // An empty format counts as blank too, since all_of is true on an empty range.
    const bool blank = std::all_of(_levelStringFormat.begin(), _levelStringFormat.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return digits;
    try {
        // The format is known only at run time, so a bad one throws here instead of failing the
        // build; the caption then falls back to the digits.
        return fmt::format(fmt::runtime(_levelStringFormat), level);
    } catch (const fmt::format_error& e) {
        Engine::Log::Error("{0}: the level format \"{1}\" is not valid: {2}", GetObject().Name(), _levelStringFormat,
                           e.what());
        return digits;
    }
}

void MenuLevelProgress::Refresh(float value) {
    if (!GetObject().ActiveSelf()) return;
    StopRoutine(_refresher);
    // Starts from the stored value, so a replaced fill goes on from where it had got to.
    _refresher = StartRoutine(Filling(Engine::Ref<MenuLevelProgress>(this), _currentValue, value));
}

void MenuLevelProgress::SetValue(float value) {
    _currentValue = value;
    if (Engine::Image* fill = _fillMask.Get()) fill->SetFillAmount(value);
}

Engine::Routine MenuLevelProgress::Filling(Engine::Ref<MenuLevelProgress> self, float from, float to) {
    const float start = Engine::Time::Now();
    while (self && Engine::Time::Now() - start < REFRESH_TIME) {
        // From 0.2 to 0.6, the bar stands at 0.4 after 0.075 s.
        self->SetValue(Engine::Maths::Lerp(from, to, (Engine::Time::Now() - start) / REFRESH_TIME));
        co_await Engine::NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is set here.
    if (self) self->SetValue(to);
}

}  // namespace Menus
