#include "ui/framework/samples/sample_menus.h"

#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transitioner.h"

namespace Menus {

void SampleWelcomeMenu::Describe(Engine::TypeBuilder<SampleWelcomeMenu>& type) {
    type.Name("Menus.SampleWelcomeMenu").Base<MenuOf<SampleWelcomeMenu>>();
}
void SampleShopMenu::Describe(Engine::TypeBuilder<SampleShopMenu>& type) {
    type.Name("Menus.SampleShopMenu").Base<MenuOf<SampleShopMenu>>();
}
void SampleNoticeMenu::Describe(Engine::TypeBuilder<SampleNoticeMenu>& type) {
    type.Name("Menus.SampleNoticeMenu").Base<MenuOf<SampleNoticeMenu>>();
}
void SampleRewardMenu::Describe(Engine::TypeBuilder<SampleRewardMenu>& type) {
    type.Name("Menus.SampleRewardMenu").Base<MenuOf<SampleRewardMenu>>();
}

void SampleRewardMenu::OnHideStart() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("Exit");
}

void ScreensSample::Describe(Engine::TypeBuilder<ScreensSample>& type) {
    type.Name("Menus.ScreensSample").Base<Engine::Component>();
    type.Method("ToggleWelcome", &ScreensSample::ToggleWelcome)
        .Method("ToggleShop", &ScreensSample::ToggleShop)
        .Method("ToggleNotice", &ScreensSample::ToggleNotice)
        .Method("ToggleReward", &ScreensSample::ToggleReward)
        .Method("CycleCover", &ScreensSample::CycleCover)
        .Method("HideAll", &ScreensSample::HideAll);
}

void ScreensSample::Start() {
    ToggleWelcome();
    ToggleNotice();
}

void ScreensSample::Toggle(BriskTools::Menus::Menu* menu) {
    if (!menu) return;
    if (menu->IsShownOrAlmost()) {
        menu->Hide();
    } else {
        menu->Show();
    }
}

void ScreensSample::CycleCover() {
    using BriskTools::Menus::Transitions::Transitioner;
    Transitioner* cover = Transitioner::Instance();
    if (!cover) return;
    cover->Close(BriskTools::Menus::Action::Bind(cover, [] {
        if (Transitioner* c = Transitioner::Instance()) c->Open();
    }));
}

void ScreensSample::HideAll() {
    if (auto* registry = BriskTools::Menus::MenuManager::Existing()) registry->HideAllMenus();
}

}  // namespace Menus
