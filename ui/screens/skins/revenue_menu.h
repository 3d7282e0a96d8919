#pragma once
// RevenueMenu: the lane skin screen. Its cards offer the three lane skins of
// a revenue level, each with the revenue it earns per car.
#include "engine/render/texture.h"
#include "ui/screens/skins/skin_menu.h"

namespace Menus {

/// One card: the revenue per car of that skin and its picture.
struct RevenueSkinInfos {
    float revenue = 0;
    Engine::Ref<Engine::Sprite> overview;
};

class RevenueMenu final : public SkinMenu<RevenueMenu, RevenueSkinInfos> {
public:
    static void Describe(Engine::TypeBuilder<RevenueMenu>& type);
    /// "+" and the revenue rounded, a slash and the car icon.
    static void FillCard(Garage::SkinButton& card, const SkinInfos& info);
};

}  // namespace Menus
