#pragma once
// Sample screens that no world uses: the screens sample scene shows and
// hides them with every kind of transition, and covers and uncovers the
// screen with the cover. It also opens the ready-made screens: tap to
// start, victory, defeat, level progress, frame rate and the test card.
#include "engine/animation/animator.h"
#include "ui/framework/menu.h"
#include "ui/screens/generic/menu_end.h"
#include "ui/screens/generic/menu_fps.h"
#include "ui/screens/generic/menu_level_progress.h"
#include "ui/screens/generic/menu_start.h"
#include "ui/screens/generic/test_menu.h"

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
/// is shown or showing. At start it shows the welcome card, the notice, the
/// level bar, which it fills a step every few seconds, and the frame rate.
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

    /// A shown start screen goes through End(); a new one waits for a tap.
    void ToggleStart();
    void ToggleVictory() { Toggle(MenuVictory::Instance()); }
    void ToggleDefeat() { Toggle(MenuDefeat::Instance()); }
    /// Shows the bar at the current level, then fills it a quarter a press;
    /// a full bar moves on to the next level.
    void StepProgress();
    /// A step of the bar while it is shown.
    void AutoStepProgress();
    void ToggleFps() { Toggle(MenuFps::Instance()); }
    /// Shows the test card at the current level; its NEXT moves on a level
    /// and is locked for a moment.
    void ToggleTest();

    int Level() const { return _level; }

private:
    void Start() override;
    static void Toggle(BriskTools::Menus::Menu* menu);
    void OnNext();
    void UnlockNext();
    void ShowLevel();

    int _level = 1;
    float _progress = 0;
    float _nextLock = 0.6f;       // seconds the NEXT button stays locked after a press
    float _progressEvery = 2.5f;  // seconds between the level bar's own steps; 0: none
    bool _listening = false;
};

}  // namespace Menus
