/*
 * Runs once through a fixed list and hands the toolkit's types to the engine, module by module,
 * with no conditions and no state of its own. Component and asset types go to the TypeRegistry.
 * Some of them are then entered a second time, with SingletonAutoInitialize or SingletonAsset, and
 * one event type goes to the EventBus instead. In each of those cases the TypeRegistry line comes
 * earlier in the function than the second entry.
 */
#include "toolkit/toolkit_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/audio/audio_data.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/audio/audio_object.h"
#include "toolkit/camera/camera_facer.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/camera/managed_camera.h"
#include "toolkit/camera/samples/camera_manager_example_ui.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/characters/character_controller_base.h"
#include "toolkit/characters/character_state_base.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/characters/motionless_state.h"
#include "toolkit/characters/mover_base.h"
#include "toolkit/characters/samples/riding/riding.h"
#include "toolkit/characters/samples/simple_joystick_character_controller.h"
#include "toolkit/core/patterns/datastores/store_save.h"
#include "toolkit/core/patterns/event_bus.h"
#include "toolkit/core/patterns/object_pooler.h"
#include "toolkit/core/patterns/samples/patterns_sample.h"
#include "toolkit/core/patterns/singleton_asset.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"
#include "toolkit/core/patterns/state_machine_updater.h"
#include "toolkit/core/save/samples/example_save_data.h"
#include "toolkit/core/save/save_data.h"
#include "toolkit/core/settings/build_setting.h"
#include "toolkit/core/settings/device.h"
#include "toolkit/core/settings/render_setting_data.h"
#include "toolkit/input/joystick/samples/ball_controler.h"
#include "toolkit/input/joystick/skins/default_skin.h"
#include "toolkit/input/joystick/skins/stretchy_skin.h"
#include "toolkit/input/joystick/virtual_joystick.h"
#include "toolkit/input/mobile/infinity_swipe.h"
#include "toolkit/input/mobile/samples/swipe_readout.h"
#include "toolkit/input/touch/samples/input_example.h"
#include "toolkit/input/touch/touch_input_handler.h"
#include "toolkit/vibration/vibration_manager.h"

namespace BriskTools {

// A new component or asset type needs its header among the includes above and a line in the
// matching group below. A type that is also a self-made singleton or a singleton asset needs a
// further line, as Device and BuildSetting show.
void RegisterToolkitTypes() {
    // Audio and haptics.
    Engine::TypeRegistry::Register<AudioManager::AudioData>();
    Engine::TypeRegistry::Register<AudioManager::AudioObject>();
    // The first AudioManager is the namespace and the second the class inside it. VibrationManager
    // and CameraManager below follow the same pattern, so the doubled name is needed.
    Engine::TypeRegistry::Register<AudioManager::AudioManager>();
    Engine::TypeRegistry::Register<VibrationManager::VibrationManager>();

    // Characters: the state machine, its states and the movers' base.
    {
        using namespace CharacterController::Scripts::Runtime;
        // The using directive above ends with this block, so the short names of the character
        // types cannot clash with those of the later groups.
        Engine::TypeRegistry::Register<CharacterStateBase>();
        Engine::TypeRegistry::Register<MotionlessState>();
        Engine::TypeRegistry::Register<CharacterStateManager>();
        Engine::TypeRegistry::Register<CharacterAnimator>();
        Engine::TypeRegistry::Register<CharacterControllerBase>();
        Engine::TypeRegistry::Register<MoverBase>();
        // The ready-made stick character and the riding example.
        Engine::TypeRegistry::Register<SimpleJoystickCharacterController>();
        Engine::TypeRegistry::Register<SimpleMovementState>();
        Engine::TypeRegistry::Register<SimpleMover>();
        namespace Riding = CharacterController::Examples::Scripts;
        // Riding is only an alias for the long examples namespace and is gone after the closing
        // brace. It keeps the four riding types visibly apart from the runtime ones above.
        Engine::TypeRegistry::Register<Riding::Scooter>();
        Engine::TypeRegistry::Register<Riding::RideTrigger>();
        Engine::TypeRegistry::Register<Riding::Rider>();
        Engine::TypeRegistry::Register<Riding::RidingState>();
    }

    // Cameras.
    Engine::TypeRegistry::Register<CameraManager::Transition>();
    Engine::TypeRegistry::Register<CameraManager::Shake>();
    Engine::TypeRegistry::Register<CameraManager::CameraManager>();
    Engine::TypeRegistry::Register<CameraManager::ManagedCamera>();
    Engine::TypeRegistry::Register<CameraManager::ManagedVirtualCamera>();
    Engine::TypeRegistry::Register<CameraManager::ManagedBlendListCamera>();
    Engine::TypeRegistry::Register<CameraManager::ManagedClearShot>();
    Engine::TypeRegistry::Register<CameraManager::ManagedFreeLook>();
    Engine::TypeRegistry::Register<CameraManager::ManagedMixingCamera>();
    Engine::TypeRegistry::Register<CameraManager::ManagedStateDrivenCamera>();
    Engine::TypeRegistry::Register<CameraManager::Example::CameraManagerExampleUI>();
    // The leading :: is there because CameraFacer lives in the global namespace, outside
    // BriskTools. InfinitySwipe further down is written the same way.
    Engine::TypeRegistry::Register<::CameraFacer>();

    using Engine::TypeRegistry;
    // Singletons, saves and settings.
    TypeRegistry::Register<Core::DesignPatterns::ObjectPooler>();
    // From here on the registry goes by its short name. The using declaration stands after the
    // camera group, so a line added above it still has to spell out Engine::TypeRegistry.
    TypeRegistry::Register<Core::Save::AssetSaveData>();
    TypeRegistry::Register<Core::Save::Examples::ExampleSaveData>();
    TypeRegistry::Register<Core::Save::Examples::TestScript>();
    TypeRegistry::Register<Core::BuildHelpers::BuildSetting>();
    TypeRegistry::Register<Core::BuildHelpers::ScriptingSymbolManaged>();
    TypeRegistry::Register<Core::Helpers::Device>();
    TypeRegistry::Register<Core::Helpers::AppVersion>();
    TypeRegistry::Register<Core::Helpers::GraphicsAdapter>();
    TypeRegistry::Register<RenderSettings::RenderSettingData>();
    TypeRegistry::Register<RenderSettings::RenderSetting>();

    // Touch input and the joystick.
    TypeRegistry::Register<TouchInput::TouchManagerSettings>();
    TypeRegistry::Register<TouchInput::TouchInputHandler>();
    TypeRegistry::Register<TouchInput::InputExample>();
    TypeRegistry::Register<VirtualJoysticks::VirtualJoystick>();
    TypeRegistry::Register<VirtualJoysticks::Skins::Default>();
    TypeRegistry::Register<VirtualJoysticks::Skins::Stretchy>();
    TypeRegistry::Register<VirtualJoysticks::Examples::BallControler>();

    // Patterns: prototypes, the event bus, state machines and element stores,
    // with their samples.
    {
        using namespace Core::DesignPatterns;
        // Inside this block Examples means Core::DesignPatterns::Examples. Other modules have an
        // Examples namespace too, among them Core::Save and VirtualJoysticks, and their types are
        // registered outside the block under longer names.
        TypeRegistry::Register<Helpers::StateMachineUpdater>();
        TypeRegistry::Register<Datastores::StoreSave>();
        TypeRegistry::Register<Examples::PrototypeRow>();
        TypeRegistry::Register<Examples::PrototypeList>();
        TypeRegistry::Register<Examples::BellRinger>();
        TypeRegistry::Register<Examples::BellCounter>();
        TypeRegistry::Register<Examples::TrafficLight>();
        TypeRegistry::Register<Examples::TrafficLightState>();
        TypeRegistry::Register<Examples::BlinkingSign>();
        TypeRegistry::Register<Examples::Sticker>();
        TypeRegistry::Register<Examples::StickerStore>();
        TypeRegistry::Register<Examples::StickerShelf>();
        // BellRung is an event and not a component or asset, so it is entered with the bus and has
        // no TypeRegistry line.
        EventBus::Register<Examples::BellRung>();
        // This is the second entry for StateMachineUpdater, which the registry received at the top
        // of the block. The empty angle brackets are required: SingletonAutoInitialize is a
        // template, and its default arguments are used.
        SingletonAutoInitialize<>::Register(Engine::TypeOf<Helpers::StateMachineUpdater>());
    }

    // The one-finger poll's swipe hint and its sample.
    TypeRegistry::Register<::InfinitySwipe>();
    TypeRegistry::Register<MobileInputs::Examples::SwipeReadout>();

    // Device and AppVersion join StateMachineUpdater among the types that are made before the
    // first scene. The names are written in full because the using directive for
    // Core::DesignPatterns ended with the block above.
    Core::DesignPatterns::SingletonAutoInitialize<>::Register(Engine::TypeOf<Core::Helpers::Device>());
    Core::DesignPatterns::SingletonAutoInitialize<>::Register(Engine::TypeOf<Core::Helpers::AppVersion>());
    // These two are assets, so they are entered with SingletonAsset and not with
    // SingletonAutoInitialize. The type is passed as a template argument here, where the calls
    // above pass the result of TypeOf.
    Core::DesignPatterns::SingletonAsset<>::Register<Core::BuildHelpers::BuildSetting>();
    Core::DesignPatterns::SingletonAsset<>::Register<Core::BuildHelpers::ScriptingSymbolManaged>();
}

}  // namespace BriskTools
