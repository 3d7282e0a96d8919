/*
 * Links the overlay's worlds button to the worlds screen and runs the button's unlock hint.
 * DisplayMapMarker turns the hint on; a click rebuilds and shows the worlds screen, then turns the
 * hint off.
 */
#include "ui/screens/worlds/in_game_menu.h"

#include "ui/screens/worlds/worlds_menu.h"

namespace Menus {

void InGameMenu::Describe(Engine::TypeBuilder<InGameMenu>& type) {
    type.Name("Menus.InGameMenu").Base<MenuOf<InGameMenu>>();
    type.Field("_worldMenuButton", &InGameMenu::_worldMenuButton)
        .Field("_worldMenuImage", &InGameMenu::_worldMenuImage)
        .Field("_worldMenuHighlightColor", &InGameMenu::_worldMenuHighlightColor)
        .Field("_mapMarker", &InGameMenu::_mapMarker);
    type.Method("DisplayMapMarker", &InGameMenu::DisplayMapMarker)
        .Method("OnWorldMenuButtonClicked", &InGameMenu::OnWorldMenuButtonClicked);
}

void InGameMenu::Start() {
    if (auto* b = _worldMenuButton.Get()) b->Clicked.Add(this, &InGameMenu::OnWorldMenuButtonClicked);
}

void InGameMenu::OnDestroyed() {
    if (auto* b = _worldMenuButton.Get()) b->Clicked.Remove(this, &InGameMenu::OnWorldMenuButtonClicked);
    MenuOf::OnDestroyed();
}

void InGameMenu::DisplayMapMarker() {
    if (auto* marker = _mapMarker.Get()) marker->SetActive(true);
    if (auto* image = _worldMenuImage.Get()) {
        // Saved just the first time: a second call while highlighted would otherwise store the
        // highlight as the resting colour.
        if (!_restColor) _restColor = image->GetColor();
        image->SetColor(_worldMenuHighlightColor);
    }
}

void InGameMenu::OnWorldMenuButtonClicked() {
    if (WorldsMenu* worlds = WorldsMenu::Instance()) {
        // Cards are rebuilt on each click, so their lock states are current when the screen shows.
        worlds->Init(WorldsMenu::SequenceWorlds());
        worlds->Show();
    }
    if (auto* marker = _mapMarker.Get()) marker->SetActive(false);
    // With no hint shown so far there is no saved colour, and the picture is left alone.
    if (auto* image = _worldMenuImage.Get(); image && _restColor) image->SetColor(*_restColor);
}

}  // namespace Menus
