/*
 * Registers the two end screens with the type system; their button handling sits in the shared
 * template base.
 */
#include "ui/screens/generic/menu_end.h"

namespace Menus {

void MenuVictory::Describe(Engine::TypeBuilder<MenuVictory>& type) {
    type.Name("Menus.MenuVictory").Base<OneButtonMenu<MenuVictory>>();
}

void MenuDefeat::Describe(Engine::TypeBuilder<MenuDefeat>& type) {
    type.Name("Menus.MenuDefeat").Base<OneButtonMenu<MenuDefeat>>();
}

}  // namespace Menus
