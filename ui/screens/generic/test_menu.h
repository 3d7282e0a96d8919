#pragma once
// TestMenu: a plain screen for trying a level out: its caption and a Next
// button that the caller listens to and can lock.

#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "ui/framework/menu.h"

namespace Menus {

class TestMenu final : public BriskTools::Menus::MenuOf<TestMenu> {
public:
    static void Describe(Engine::TypeBuilder<TestMenu>& type);

    void SetCurrentLevelText(std::string text);

    /// A no-argument method of the owner, called on each Next click.
    template <class C>
    void AddNextButtonListener(C* owner, void (C::*method)()) {
        if (Engine::Button* b = m_nextButton.Get()) b->onClick.Add(owner, method);
    }
    template <class C>
    void RemoveNextButtonListener(C* owner, void (C::*method)()) {
        if (Engine::Button* b = m_nextButton.Get()) b->onClick.Remove(owner, method);
    }
    void LockNextButton() { SetNextInteractable(false); }
    void UnlockNextButton() { SetNextInteractable(true); }

private:
    void SetNextInteractable(bool interactable);

    Engine::Ref<Engine::Text> m_currentLevelText;
    Engine::Ref<Engine::Button> m_nextButton;
};

}  // namespace Menus
