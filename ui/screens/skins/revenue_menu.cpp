/*
 * Supplies the two pieces the shared skin screen template lacks for lanes: the reflected type name
 * and the text on a card.
 */
#include "ui/screens/skins/revenue_menu.h"

#include "engine/reflection/type_builder.h"

namespace Menus {

void RevenueMenu::Describe(Engine::TypeBuilder<RevenueMenu>& type) {
    type.Name("Menus.RevenueMenu").Base<SkinMenu<RevenueMenu, RevenueSkinInfos>>();
}

void RevenueMenu::FillCard(Garage::SkinButton& card, const SkinInfos& info) {
    // A revenue of 12.5 reads "+12/" before the icon.
    card.SetValue(info.revenue, "/<sprite name=Car>");
}

}  // namespace Menus
