#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/toolkit_types.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"
#include "ui/framework/transitions/transitioner.h"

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
}

}  // namespace Garage
