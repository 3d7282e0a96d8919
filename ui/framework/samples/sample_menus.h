#pragma once
// Sample screens that no world uses: the screens sample scene shows and
// hides them with every kind of transition, and covers and uncovers the
// screen with the cover.
#include "engine/animation/animator.h"
#include "ui/framework/menu.h"

namespace Menus {

/// A card in the middle of the screen.
class SampleWelcomeMenu final : public BriskTools::Menus::MenuOf<SampleWelcomeMenu> {
public:
    static void Describe(Engine::TypeBuilder<SampleWelcomeMenu>& type);
};

/// A sheet that comes up from the bottom.
class SampleShopMenu final : public BriskTools::Menus::MenuOf<SampleShopMenu> {
public:
    static void Describe(Engine::TypeBuilder<SampleShopMenu>& type);
};

/// A strip along the top.
class SampleNoticeMenu final : public BriskTools::Menus::MenuOf<SampleNoticeMenu> {
public:
    static void Describe(Engine::TypeBuilder<SampleNoticeMenu>& type);
};

/// A badge that its animator brings in.
class SampleRewardMenu final : public BriskTools::Menus::MenuOf<SampleRewardMenu> {
public:
    static void Describe(Engine::TypeBuilder<SampleRewardMenu>& type);

protected:
    /// The badge shrinks away on its animator while the wait transition runs.
    void OnHideStart() override;
};

/// The sample scene's buttons: each shows its screen, or hides it when it
/// is shown or showing. At start it shows the welcome card and the notice.
class ScreensSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreensSample>& type);
    void ToggleWelcome() { Toggle(SampleWelcomeMenu::Instance()); }
    void ToggleShop() { Toggle(SampleShopMenu::Instance()); }
    void ToggleNotice() { Toggle(SampleNoticeMenu::Instance()); }
    void ToggleReward() { Toggle(SampleRewardMenu::Instance()); }
    /// Closes the cover, which hides every screen, and opens it again.
    void CycleCover();
    void HideAll();

private:
    void Start() override;
    static void Toggle(BriskTools::Menus::Menu* menu);
};

}  // namespace Menus
