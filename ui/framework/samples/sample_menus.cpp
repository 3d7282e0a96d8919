/*
 * Describes four sample screens and the ScreensSample component to the engine, and drives these
 * and the ready-made screens from button methods. Toggle carries the simple cases, while the start
 * screen, cover, level bar and test card have paths of their own. The bar and the card share
 * _level: a full bar or a NEXT press raises it, and ShowLevel writes it on the card. Delayed calls
 * go by method name, so they rely on the names given in Describe.
 */
#include "ui/framework/samples/sample_menus.h"

#include <fmt/format.h>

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
    // AutoStepProgress and UnlockNext must keep these exact names, because InvokeRepeating and
    // Invoke look them up by string. OnNext is absent since it is bound by member pointer.
    type.Method("ToggleWelcome", &ScreensSample::ToggleWelcome)
        .Method("ToggleShop", &ScreensSample::ToggleShop)
        .Method("ToggleNotice", &ScreensSample::ToggleNotice)
        .Method("ToggleReward", &ScreensSample::ToggleReward)
        .Method("CycleCover", &ScreensSample::CycleCover)
        .Method("HideAll", &ScreensSample::HideAll)
        .Method("ToggleStart", &ScreensSample::ToggleStart)
        .Method("ToggleVictory", &ScreensSample::ToggleVictory)
        .Method("ToggleDefeat", &ScreensSample::ToggleDefeat)
        .Method("StepProgress", &ScreensSample::StepProgress)
        .Method("AutoStepProgress", &ScreensSample::AutoStepProgress)
        .Method("ToggleFps", &ScreensSample::ToggleFps)
        .Method("ToggleTest", &ScreensSample::ToggleTest)
        .Method("UnlockNext", &ScreensSample::UnlockNext);
    type.Field("_nextLock", &ScreensSample::_nextLock).Field("_progressEvery", &ScreensSample::_progressEvery);
}

void ScreensSample::Start() {
    ToggleWelcome();
    ToggleNotice();
    StepProgress();
    ToggleFps();
    // The first automatic step also waits a full interval: with 2.5 the steps fall at 2.5 s, 5 s
    // and so on. Zero or less starts no repeat.
    if (_progressEvery > 0) InvokeRepeating("AutoStepProgress", _progressEvery, _progressEvery);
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
    // The callback looks the cover up again instead of using the captured pointer, so a cover that
    // is gone by then is not reopened.
    cover->Close(BriskTools::Menus::Action::Bind(cover, [] {
        if (Transitioner* c = Transitioner::Instance()) c->Open();
    }));
}

void ScreensSample::HideAll() {
    if (auto* registry = BriskTools::Menus::MenuManager::Existing()) registry->HideAllMenus();
}

void ScreensSample::ToggleStart() {
    // Transient: one that has hidden is gone, and the next is made afresh.
    if (MenuStart* start = MenuStart::Existing(); start && start->IsShownOrAlmost()) {
        start->End();
    } else if (MenuStart* fresh = MenuStart::Instance()) {
        fresh->Show();
    }
}

// From a hidden bar the presses give 0, 0.25, 0.5, 0.75, 1, and the next one starts the following
// level at 0. A quarter is exact in binary, so the sum reaches 1 without rounding. Showing a
// hidden bar keeps the progress it had.
void ScreensSample::StepProgress() {
    MenuLevelProgress* bar = MenuLevelProgress::Instance();
    if (!bar) return;
    if (!bar->IsShownOrAlmost()) {
        bar->Show();
        bar->Setup(_level);
        bar->Refresh(_progress);
        return;
    }
    if (_progress >= 1) {
        ++_level;
        _progress = 0;
        bar->Setup(_level);
        ShowLevel();
        return;
    }
    _progress += 0.25f;
    bar->Refresh(_progress);
}

// The test is for Shown alone, so a timer tick while the bar is still coming in is skipped too.
void ScreensSample::AutoStepProgress() {
    // Never shows the bar again once it is hidden.
    if (MenuLevelProgress* bar = MenuLevelProgress::Existing();
        bar && bar->State() == BriskTools::Menus::Menu::States::Shown)
        StepProgress();
}

void ScreensSample::ToggleTest() {
    TestMenu* test = TestMenu::Instance();
    if (!test) return;
    // The listener is added on the first call only; adding it per toggle could make one press
    // count as several levels.
    if (!_listening) {
        test->AddNextButtonListener(this, &ScreensSample::OnNext);
        _listening = true;
    }
    // Needs the card to exist already, which Instance() above sees to, and comes before Toggle so
    // that the card appears with the current level.
    ShowLevel();
    Toggle(test);
}

void ScreensSample::OnNext() {
    ++_level;
    _progress = 0;
    ShowLevel();
    // A hidden bar is left alone, as StepProgress sets it up with the level of that moment when it
    // next shows it.
    if (MenuLevelProgress* bar = MenuLevelProgress::Existing(); bar && bar->IsShownOrAlmost()) bar->Setup(_level);
    if (TestMenu* test = TestMenu::Existing()) test->LockNextButton();
    Invoke("UnlockNext", _nextLock);
}

// Runs _nextLock seconds after a press, when the card may be gone, hence the fresh lookup.
void ScreensSample::UnlockNext() {
    if (TestMenu* test = TestMenu::Existing()) test->UnlockNextButton();
}

void ScreensSample::ShowLevel() {
    if (TestMenu* test = TestMenu::Existing()) test->SetCurrentLevelText(fmt::format("LEVEL {}", _level));
}

}  // namespace Menus
