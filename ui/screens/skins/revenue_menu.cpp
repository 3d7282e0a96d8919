#include "ui/screens/skins/revenue_menu.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace Menus {

namespace {
constexpr const char* kCarIcon = "/<sprite name=Car>";
}

void RevenueMenu::Describe(Engine::TypeBuilder<RevenueMenu>& type) {
    type.Name("Menus.RevenueMenu").Base<MenuOf<RevenueMenu>>();
    type.Field("_title", &RevenueMenu::_title)
        .Field("_level", &RevenueMenu::_level)
        .Field("_skinButtons", &RevenueMenu::_skinButtons);
}

void RevenueMenu::OnCreated() {
    MenuOf::OnCreated();
    SkinCards::Listen(_skinButtons, this, &RevenueMenu::OnCardSelected, &RevenueMenu::OnCardValidated);
}

void RevenueMenu::OnDestroyed() {
    SkinCards::Unlisten(_skinButtons, this, &RevenueMenu::OnCardSelected, &RevenueMenu::OnCardValidated);
    MenuOf::OnDestroyed();
}

void RevenueMenu::SetTitleAndLevel(const std::string& title, int level) {
    SkinCards::SetTitleAndLevel(_title.Get(), _level.Get(), title, level);
}

void RevenueMenu::SetSkinsInfo(std::span<const SkinInfos> skinsInfos) {
    if (skinsInfos.size() > _skinButtons.size())
        Engine::Log::Warning("RevenueMenu.SetSkinsInfo: {0} skins for {1} cards", skinsInfos.size(),
                             _skinButtons.size());
    for (size_t i = 0; i < skinsInfos.size(); ++i)
        if (Garage::SkinButton* card = SkinCards::At(_skinButtons, i)) {
            card->SetOverview(skinsInfos[i].overview.Get());
            card->SetValue(skinsInfos[i].revenue, kCarIcon);
        }
}

void RevenueMenu::OnShowStart() {
    // Every showing offers the first skin first, whatever was picked last time.
    SkinCards::Select(_skinButtons, 1);
    MenuOf::OnShowStart();
}

void RevenueMenu::OnCardSelected(int id) {
    SkinCards::Select(_skinButtons, id);
    SelectionSkinEvent.Invoke(id);
}

}  // namespace Menus
