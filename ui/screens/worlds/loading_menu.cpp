/*
 * Registers the loading cover's type; it adds no behaviour to its base.
 */
#include "ui/screens/worlds/loading_menu.h"

namespace Menus {

void LoadingMenu::Describe(Engine::TypeBuilder<LoadingMenu>& type) {
    type.Name("Menus.LoadingMenu").Base<MenuOf<LoadingMenu>>();
}

}  // namespace Menus
