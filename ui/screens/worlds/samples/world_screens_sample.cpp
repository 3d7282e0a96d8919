/*
 * Shows the overlay with its hint, then the worlds screen with one card animated, skipping either
 * menu that has no instance.
 */
#include "ui/screens/worlds/samples/world_screens_sample.h"

#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace Menus {

void WorldScreensSample::Describe(Engine::TypeBuilder<WorldScreensSample>& type) {
    type.Name("Menus.WorldScreensSample").Base<Engine::Component>();
}

void WorldScreensSample::Start() {
    if (InGameMenu* overlay = InGameMenu::Instance()) {
        overlay->Show();
        overlay->DisplayMapMarker();
    }
    if (WorldsMenu* worlds = WorldsMenu::Instance()) {
        // Set before Init, which reads and clears it; 1 is the second card.
        worlds->SetJustUnlockIndex(1);
        worlds->Init(WorldsMenu::SequenceWorlds());
        worlds->Show();
    }
}

}  // namespace Menus
