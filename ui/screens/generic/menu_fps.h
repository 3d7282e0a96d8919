#pragma once
// MenuFps: the frame rate, counted over a period of game time while the
// screen shows. It reads 60 until the first period is over.

#include "engine/canvas/text.h"
#include "ui/framework/menu.h"

namespace Menus {

class MenuFps final : public BriskTools::Menus::MenuOf<MenuFps> {
public:
    static void Describe(Engine::TypeBuilder<MenuFps>& type);

    /// Writes "N fps", the rate to the nearest integer.
    void Refresh();

    float Fps() const { return _fps; }
    bool IsCounting() const { return _isCounting; }

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    static Engine::Routine Counting(Engine::Ref<MenuFps> self);

    Engine::Ref<Engine::Text> _fpsText;
    float _period = 1;  // seconds of game time
    int _frames = 0;
    float _fps = 60;
    bool _isCounting = false;
    Engine::RoutineHandle _counter;
};

}  // namespace Menus
