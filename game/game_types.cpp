#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/toolkit_types.h"
#include "ui/animations/animation_service.h"
#include "ui/animations/animation_settings.h"
#include "ui/animations/samples/tweens_sample.h"
#include "ui/animations/tweens/tween_kinds.h"
#include "ui/animations/tweens/tween_sequence.h"
#include "ui/animations/ui_collect.h"
#include "ui/animations/ui_pool.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/samples/sample_menus.h"
#include "ui/framework/transitions/transition.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/settings/setting_toggle.h"
#include "ui/screens/settings/settings_menu.h"
#include "ui/screens/utils/input_down_over_graphic.h"
#include "ui/screens/utils/menu_button.h"
#include "ui/screens/utils/price_render.h"
#include "ui/screens/utils/safe_area.h"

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

    // UI tweens and their presets.
    {
        using namespace BriskTools::Menus::Animations;
        TypeRegistry::Register<AnimationService>();
        TypeRegistry::Register<AnimationSettings>();
        TypeRegistry::Register<BounceSettings>();
        TypeRegistry::Register<ScaleSettings>();
        TypeRegistry::Register<SlideSettings>();
        TypeRegistry::Register<SlideScaleSettings>();
        TypeRegistry::Register<SlideSpinSettings>();
        TypeRegistry::Register<SlideSpinScaleSettings>();
        TypeRegistry::Register<SpinSettings>();
        TypeRegistry::Register<SpinScaleSettings>();
        TypeRegistry::Register<FadeSettings>();
        TypeRegistry::Register<UiCollectData>();
        TypeRegistry::Register<UiCollectObject>();
        TypeRegistry::Register<UiCollect>();
        TypeRegistry::Register<BriskTools::Menus::Utils::UiPool>();
        TypeRegistry::Register<TweensSample>();
    }

    // Screen utilities.
    TypeRegistry::Register<BriskTools::Menus::Utils::MenuButton>();
    TypeRegistry::Register<BriskTools::Menus::Utils::SafeArea>();
    TypeRegistry::Register<PriceRender>();
    TypeRegistry::Register<InputDownOverGraphic>();

    // Tween components.
    TypeRegistry::Register<TweenAnimations::TweenAnchorPos>();
    TypeRegistry::Register<TweenAnimations::TweenFade>();
    TypeRegistry::Register<TweenAnimations::TweenFillAmount>();
    TypeRegistry::Register<TweenAnimations::TweenLocalMove>();
    TypeRegistry::Register<TweenAnimations::TweenLocalMoveX>();
    TypeRegistry::Register<TweenAnimations::TweenLocalMoveY>();
    TypeRegistry::Register<TweenAnimations::TweenLocalMoveZ>();
    TypeRegistry::Register<TweenAnimations::TweenLocalRotate>();
    TypeRegistry::Register<TweenAnimations::TweenLocalRotateQuaternion>();
    TypeRegistry::Register<TweenAnimations::TweenMove>();
    TypeRegistry::Register<TweenAnimations::TweenRotate>();
    TypeRegistry::Register<TweenAnimations::TweenRotateQuaternion>();
    TypeRegistry::Register<TweenAnimations::TweenScale>();
    TypeRegistry::Register<TweenAnimations::TweenSequence>();
}

}  // namespace Garage
