#pragma once
// MenuVictory and MenuDefeat: end screens with one button. Once a screen has
// shown, a click on its button hides it.

#include "ui/framework/menu.h"
#include "ui/screens/utils/menu_button.h"

namespace Menus {

/// What both end screens do; T is the screen.
template <class T>
class OneButtonMenu : public BriskTools::Menus::MenuOf<T> {
public:
    static void Describe(Engine::TypeBuilder<OneButtonMenu>& type) {
        type.Name("Menus.OneButtonMenu").template Base<BriskTools::Menus::MenuOf<T>>();
        type.Field("_button", &OneButtonMenu::_button);
        type.Method("End", &OneButtonMenu::End);
    }

    /// Stops listening to the button and hides.
    void End() {
        if (auto* button = _button.Get()) button->Clicked.Remove(this, &OneButtonMenu::End);
        this->Hide();
    }

protected:
    // Once only, so a screen shown again without a click hides once per click.
    void OnShowEnd() override {
        if (auto* button = _button.Get()) button->Clicked.AddOnce(this, &OneButtonMenu::End);
    }

    Engine::Ref<BriskTools::Menus::Utils::MenuButton> _button;
};

class MenuVictory final : public OneButtonMenu<MenuVictory> {
public:
    static void Describe(Engine::TypeBuilder<MenuVictory>& type);
};

class MenuDefeat final : public OneButtonMenu<MenuDefeat> {
public:
    static void Describe(Engine::TypeBuilder<MenuDefeat>& type);
};

}  // namespace Menus
