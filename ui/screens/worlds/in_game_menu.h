#pragma once
// InGameMenu: the overlay shown while a world is played. Its worlds button
// opens the worlds screen; after a new world unlocks, a marker and a
// highlight on that button point to it until the next click, which gives
// the button's picture back its own colours.
#include <optional>

#include "engine/canvas/graphic.h"
#include "ui/framework/menu.h"
#include "ui/screens/utils/menu_button.h"

namespace Menus {

class InGameMenu final : public BriskTools::Menus::MenuOf<InGameMenu> {
public:
    static void Describe(Engine::TypeBuilder<InGameMenu>& type);
    void DisplayMapMarker();
    void OnWorldMenuButtonClicked();

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    Engine::Ref<BriskTools::Menus::Utils::MenuButton> _worldMenuButton;
    Engine::Ref<Engine::Image> _worldMenuImage;
    Engine::Color _worldMenuHighlightColor{0, 1, 0, 1};
    Engine::Ref<Engine::SceneObject> _mapMarker;
    std::optional<Engine::Color> _restColor;  // the picture's own tint, kept while it is highlighted
};

}  // namespace Menus
