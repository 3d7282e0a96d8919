#pragma once
// MenuStart: a tap-to-start screen. From its first start it waits for the
// first finger down or up anywhere and hides; after that it no longer
// listens to touches, and only End() hides it.

#include "toolkit/input/touch/finger_touch.h"
#include "ui/framework/menu.h"

namespace Menus {

class MenuStart final : public BriskTools::Menus::MenuOf<MenuStart> {
public:
    static void Describe(Engine::TypeBuilder<MenuStart>& type);

    /// The touch handler: stops listening, then hides.
    void OnPlayerAction(const BriskTools::TouchInput::FingerTouch& finger);
    /// Hides; the touch listeners stay as they are.
    void End() { Hide(); }

private:
    void Start() override;
};

}  // namespace Menus
