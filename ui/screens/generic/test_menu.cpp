/*
 * Sets the caption and the Next button's interactable state on behalf of the caller. A call with
 * its text or button reference empty does nothing.
 */
#include "ui/screens/generic/test_menu.h"

namespace Menus {

void TestMenu::Describe(Engine::TypeBuilder<TestMenu>& type) {
    type.Name("Menus.TestMenu").Base<MenuOf<TestMenu>>();
    type.Field("m_currentLevelText", &TestMenu::m_currentLevelText).Field("m_nextButton", &TestMenu::m_nextButton);
    type.Method("SetCurrentLevelText", &TestMenu::SetCurrentLevelText)
        .Method("LockNextButton", &TestMenu::LockNextButton)
        .Method("UnlockNextButton", &TestMenu::UnlockNextButton);
}

void TestMenu::SetCurrentLevelText(std::string text) {
    if (Engine::Text* t = m_currentLevelText.Get()) t->SetText(std::move(text));
}

// Shared by LockNextButton and UnlockNextButton.
void TestMenu::SetNextInteractable(bool interactable) {
    if (Engine::Button* b = m_nextButton.Get()) b->SetInteractable(interactable);
}

}  // namespace Menus
