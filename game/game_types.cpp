#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/toolkit_types.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/samples/sample_menus.h"
#include "ui/framework/transitions/transition.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/settings/setting_toggle.h"
#include "ui/screens/settings/settings_menu.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();
    using Engine::TypeRegistry;

    // Screens: the screen base, its registry and transitions.
    {
        using namespace BriskTools::Menus;
        TypeRegistry::Register<Body>();
        TypeRegistry::Register<Menu>();
        TypeRegistry::Register<MenuVisibility>();
        TypeRegistry::Register<MenuManager>();
        TypeRegistry::Register<ScreenSpaceCamera>();
        TypeRegistry::Register<Transitions::Fade>();
        TypeRegistry::Register<Transitions::Move>();
        TypeRegistry::Register<Transitions::Scale>();
        TypeRegistry::Register<Transitions::Pop>();
        TypeRegistry::Register<Transitions::MoveAndFade>();
        TypeRegistry::Register<Transitions::Wait>();
        TypeRegistry::Register<Transitions::Animator>();
        TypeRegistry::Register<Transitions::UiFader>();
        TypeRegistry::Register<Transitions::UiSizeAnimator>();
        TypeRegistry::Register<Transitions::Transitioner>();
        TypeRegistry::Register<Transitions::FullScreenUi>();
    }
    TypeRegistry::Register<Menus::SampleWelcomeMenu>();
    TypeRegistry::Register<Menus::SampleShopMenu>();
    TypeRegistry::Register<Menus::SampleNoticeMenu>();
    TypeRegistry::Register<Menus::SampleRewardMenu>();
    TypeRegistry::Register<Menus::ScreensSample>();
    // Settings.
    TypeRegistry::Register<SettingToggle>();
    TypeRegistry::Register<SettingsMenu>();
}

}  // namespace Garage
