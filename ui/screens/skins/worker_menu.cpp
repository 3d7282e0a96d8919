#include "ui/screens/skins/worker_menu.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace Menus {

void WorkerMenu::Describe(Engine::TypeBuilder<WorkerMenu>& type) {
    type.Name("Menus.WorkerMenu").Base<MenuOf<WorkerMenu>>();
    type.Field("_title", &WorkerMenu::_title)
        .Field("_level", &WorkerMenu::_level)
        .Field("_skinButtons", &WorkerMenu::_skinButtons);
}

void WorkerMenu::OnCreated() {
    MenuOf::OnCreated();
    SkinCards::Listen(_skinButtons, this, &WorkerMenu::OnCardSelected, &WorkerMenu::OnCardValidated);
}

void WorkerMenu::OnDestroyed() {
    SkinCards::Unlisten(_skinButtons, this, &WorkerMenu::OnCardSelected, &WorkerMenu::OnCardValidated);
    MenuOf::OnDestroyed();
}

void WorkerMenu::SetTitleAndLevel(const std::string& title, int level) {
    SkinCards::SetTitleAndLevel(_title.Get(), _level.Get(), title, level);
}

void WorkerMenu::SetSkinsInfo(std::span<const SkinInfos> skinsInfos) {
    if (skinsInfos.size() > _skinButtons.size())
        Engine::Log::Warning("WorkerMenu.SetSkinsInfo: {0} skins for {1} cards", skinsInfos.size(),
                             _skinButtons.size());
    for (size_t i = 0; i < skinsInfos.size(); ++i)
        if (Garage::SkinButton* card = SkinCards::At(_skinButtons, i)) {
            card->SetOverview(skinsInfos[i].overview.Get());
            card->SetValue(skinsInfos[i].text);
        }
}

void WorkerMenu::OnShowStart() {
    // Every showing offers the first skin first, whatever was picked last time.
    SkinCards::Select(_skinButtons, 1);
    MenuOf::OnShowStart();
}

void WorkerMenu::OnCardSelected(int id) {
    SkinCards::Select(_skinButtons, id);
    SelectionSkinEvent.Invoke(id);
}

}  // namespace Menus
