#pragma once
// MenuLevelProgress: a level caption and a bar that fills towards the
// progress it is given, over 0.15 s of game time.

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "ui/framework/menu.h"

namespace Menus {

class MenuLevelProgress final : public BriskTools::Menus::MenuOf<MenuLevelProgress> {
public:
    static constexpr float REFRESH_TIME = 0.15f;  // seconds of game time

    static void Describe(Engine::TypeBuilder<MenuLevelProgress>& type);

    /// An empty bar and the level's caption.
    void Setup(int level);
    /// Empty for a level of 0 or below; the digits alone with a blank
    /// format; else the format applied to the level ("LEVEL {0}").
    std::string GetLevelString(int level) const;
    /// Fills from where the bar is to value; only while the screen's own
    /// object is active, and a new refresh replaces a running one.
    void Refresh(float value);

    float CurrentValue() const { return _currentValue; }

private:
    static Engine::Routine Filling(Engine::Ref<MenuLevelProgress> self, float from, float to);
    void SetValue(float value);

    Engine::Ref<Engine::Text> _levelInfoText;
    std::string _levelStringFormat;
    Engine::Ref<Engine::Image> _fillMask;
    float _currentValue = 0;
    Engine::RoutineHandle _refresher;
};

}  // namespace Menus
