/*
 * Fills the type registry with the game's reflected types, in one straight pass without branches.
 * The toolkit's types go first, then the game's by feature: road and cars, characters and
 * services, economy, publisher services, screens, tweens, curves and debug tools. A few calls
 * among them do more than register a type: they set up the SDK, name a singleton to start, and
 * hook up remote values, remote config callbacks and an event. Registration is a compile-time use
 * of each class, so a new type needs its header in the include list as well as its line in the
 * function.
 */
#include "game/game_types.h"

#include "debug/agent.h"
#include "debug/agents.h"
#include "debug/color_picker.h"
#include "debug/detector.h"
#include "debug/dummy.h"
#include "debug/email.h"
#include "debug/logs.h"
#include "debug/nice_toggle.h"
#include "debug/palette_button.h"
#include "debug/save_children_state.h"
#include "debug/ua_hand.h"
#include "debug/vesper_gui.h"
#include "debug/vesper_settings.h"
#include "engine/reflection/type_info.h"
#include "game/characters/benches/gate_tool_bench.h"
#include "game/characters/benches/takable_rope_tool_bench.h"
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/character_controller.h"
#include "game/characters/curves/curve_handle.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/curve_renderer.h"
#include "game/characters/curves/gizmo.h"
#include "game/characters/curves/polygon_curve.h"
#include "game/characters/curves/polyline_curve.h"
#include "game/characters/curves/simple_curve.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/fuel/fuel_tool.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/fuel/fuel_worker_controller.h"
#include "game/characters/fuel/tool_state.h"
#include "game/characters/gauges/gauge_ui.h"
#include "game/characters/gauges/interaction_ui.h"
#include "game/characters/gauges/pressed_interaction_ui.h"
#include "game/characters/gauges/samples/gauges_sample.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "game/characters/horse_animator.h"
#include "game/characters/hydraulic_press/hydro_press_bench.h"
#include "game/characters/hydraulic_press/hydro_press_state.h"
#include "game/characters/hydraulic_press/samples/hydro_press_sample.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/movers/character_mover.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/characters/painting/paint_gun_tool.h"
#include "game/characters/painting/paint_gun_tool_bench.h"
#include "game/characters/painting/painting_worker_controller.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/repair/repair_worker_controller.h"
#include "game/characters/samples/characters_sample.h"
#include "game/characters/samples/service_sample.h"
#include "game/characters/skin_character.h"
#include "game/characters/states/base_state.h"
#include "game/characters/states/gate_state.h"
#include "game/characters/states/hold_up_state.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/tire_change/tire_change_state.h"
#include "game/characters/tire_change/tire_change_worker_controller.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/tire_inflating/tire_inflating_tool.h"
#include "game/characters/tire_inflating/tire_inflating_tool_bench.h"
#include "game/characters/tire_inflating/tire_inflating_worker_controller.h"
#include "game/characters/tools/ropes/elastic.h"
#include "game/characters/tools/ropes/elastic_visual.h"
#include "game/characters/tools/ropes/rope.h"
#include "game/characters/tools/ropes/rope_collider.h"
#include "game/characters/tools/ropes/rope_shape.h"
#include "game/characters/tools/ropes/samples/rope_sample.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/sponge_tool.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/washing_worker_controller.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/characters/washing/water_jet_tool.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/characters/workers/gate_worker_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/ftue/car_spline_tutorial.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/ftue/gate_tuto_sequence.h"
#include "game/economy/ftue/painting_tuto_sequence.h"
#include "game/economy/ftue/repair_tuto_sequence.h"
#include "game/economy/ftue/tire_change_tuto_sequence.h"
#include "game/economy/ftue/tuto_arrow.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/ftue/washing_tuto_sequence.h"
#include "game/economy/levels/level.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/levels/level_sequence.h"
#include "game/economy/levels/scene_level.h"
#include "game/economy/levels/template_level.h"
#include "game/economy/stats/button_tint_children.h"
#include "game/economy/stats/incremental_stat.h"
#include "game/economy/stats/incremental_stat_button.h"
#include "game/economy/stats/samples/tierkit_demo.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/currency.h"
#include "game/economy/vault/samples/money_sample.h"
#include "game/economy/vault/stack_settings.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_displays.h"
#include "game/economy/vault/vault_stack.h"
#include "game/economy/zones/legacy/unlock_zone_old.h"
#include "game/economy/zones/legacy/visual_zone_old.h"
#include "game/economy/zones/legacy/zone_utils_old.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/samples/skins_sample.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/economy/zones/visual_zone.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/economy/zones/zone_utils.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/cars/wheel.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/lanes/main_lane.h"
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/lanes/skins/movable_wall.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/lanes/skins/trafic_light.h"
#include "game/flow/roads/car_spline_controller.h"
#include "game/flow/roads/road.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/stations/car_lift.h"
#include "game/flow/stations/fuel_station.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/stations/painting_station.h"
#include "game/flow/stations/pass_through_station.h"
#include "game/flow/stations/repairing_station.h"
#include "game/flow/stations/station.h"
#include "game/flow/stations/tire_change_station.h"
#include "game/flow/stations/tire_inflating_station.h"
#include "game/flow/stations/washing_station.h"
#include "game/flow/triggers/trigger_event.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "game/flow/zones/car_zone.h"
#include "game/flow/zones/stations_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/advertisement.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/ads/brisk_sdk.h"
#include "services/ads/loading_ads_background.h"
#include "services/ads/rewarded_buttons/button_yes_no_rewarded.h"
#include "services/ads/rewarded_buttons/rewarded_button.h"
#include "services/ads/samples/ad_screens_sample.h"
#include "services/ads/screens/auto_ads_menu.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"
#include "services/analytics/analytics.h"
#include "services/analytics/remote_config.h"
#include "services/bonuses/ads_controller_remote_values.h"
#include "services/bonuses/bonus_spot.h"
#include "services/bonuses/bonus_spot_container.h"
#include "services/bonuses/magnet_collecter.h"
#include "services/bonuses/magnet_rv_bonus.h"
#include "services/bonuses/money_rv_bonus.h"
#include "services/bonuses/rv_bonus.h"
#include "services/bonuses/speed_rv_bonus.h"
#include "services/bonuses/worker_rv_bonus.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"
#include "toolkit/toolkit_types.h"
#include "ui/animations/animation_service.h"
#include "ui/animations/animation_settings.h"
#include "ui/animations/players/animation_dispatcher.h"
#include "ui/animations/players/animation_player.h"
#include "ui/animations/players/auto_rotator.h"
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
#include "ui/screens/currency/currency_sample.h"
#include "ui/screens/currency/vault_currencies_menu.h"
#include "ui/screens/generic/menu_end.h"
#include "ui/screens/generic/menu_fps.h"
#include "ui/screens/generic/menu_level_progress.h"
#include "ui/screens/generic/menu_start.h"
#include "ui/screens/generic/test_menu.h"
#include "ui/screens/hints/next_step_menu.h"
#include "ui/screens/settings/setting_toggle.h"
#include "ui/screens/settings/settings_menu.h"
#include "ui/screens/skins/revenue_menu.h"
#include "ui/screens/skins/skin_button.h"
#include "ui/screens/skins/worker_menu.h"
#include "ui/screens/utils/input_down_over_graphic.h"
#include "ui/screens/utils/menu_button.h"
#include "ui/screens/utils/price_render.h"
#include "ui/screens/utils/rewarded_video_button.h"
#include "ui/screens/utils/safe_area.h"
#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/loading_menu.h"
#include "ui/screens/worlds/samples/world_screens_sample.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace Garage {

// Keeps no flag of its own, so a second call would run every registration and every hook again;
// the caller has to see that it runs once. The groups follow the game's features, and a service
// keeps its car spec, station, tools, states and worker together where it has them, so a new type
// is best added beside the others of its service.
void RegisterGameTypes() {
    // The toolkit comes first because game types are built on it: WorldSaveData derives from its
    // AssetSaveData, and WorldLevel holds references to its RenderSettingData and AudioData.
    BriskTools::RegisterToolkitTypes();
    using Engine::TypeRegistry;
    // Cars, roads and zones.
    TypeRegistry::Register<TriggerEvent>();
    // Road stands ahead of CarZone, which describes a field of this type, _insideRoad. A car
    // assigned to a zone is driven along that road by its CarSplineController.
    TypeRegistry::Register<Road>();
    TypeRegistry::Register<CarSplineController>();
    // The requests that StationsManager lists in _carDataRefs. It draws one for each car it makes,
    // leaving out those whose paint colour the model avoids.
    TypeRegistry::Register<CarData>();
    // The general spec, then those for washing and VIP cars. The specs for painting, fuel, repair,
    // tire inflating and tire change are registered further down with their services, so a search
    // for a missing spec has to look there too.
    TypeRegistry::Register<CarSpec>();
    // A nested type has its own line, separate from the class around it. Here, as for
    // SPaintingZone, PaintGunInfo, STire and RVBonusInfo below, the inner type goes first;
    // SceneLevelData::RoutineRunner is an example of the other order.
    TypeRegistry::Register<WashingCarSpec::SWashingZone>();
    TypeRegistry::Register<WashingCarSpec>();
    // StationsManager looks this spec up on a car to listen for Vanished, which is how a VIP car
    // can be removed without reaching the end zone.
    TypeRegistry::Register<VIPCarSpec>();
    TypeRegistry::Register<Car>();
    // Registered for its own sake and not just as a base: the start and the end of a world's road
    // are plain CarZone objects. Stations convert to CarZone as well, which lets
    // StationsManager::OnCarExit treat a station and the end zone alike.
    TypeRegistry::Register<CarZone>();
    // Comes after CarZone, CarData and Car, which its described fields refer to, but before
    // BaseStation, which its _stations field refers to. The list is therefore not ordered strictly
    // by what a type's fields need.
    TypeRegistry::Register<StationsManager>();
    // Lane skins.
    TypeRegistry::Register<MovableWall>();
    // The skin parts of a lane, kept apart from the lanes themselves, which follow in the next
    // group.
    TypeRegistry::Register<LaneExit>();
    TypeRegistry::Register<SkinLane>();
    TypeRegistry::Register<TraficLight>();
    // Lanes and stations.
    TypeRegistry::Register<BaseLane>();
    // BaseLane is the type that zones deal in: CarZone::GetLanes and GetNearestLane return it, and
    // StationsManager takes its road modes from BaseLane::ERoadUsed.
    TypeRegistry::Register<Lane>();
    TypeRegistry::Register<MainLane>();
    // A BaseStation is a CarZone, so its registration stays below that of CarZone. StationsManager
    // keeps its row of stations as BaseStation references, whatever service each one offers.
    TypeRegistry::Register<BaseStation>();
    TypeRegistry::Register<GateStation>();
    TypeRegistry::Register<Station>();
    // Of the service stations, washing is listed here; painting, fuel, repair, tire inflating and
    // tire change stations appear with the rest of their service.
    TypeRegistry::Register<PassThroughStation>();
    TypeRegistry::Register<WashingStation>();
    // No header in the include list bears this name; the declaration arrives through another one.
    // Type names and header names do not match one to one here, so search for the class and not
    // for a file when an include seems to be absent.
    TypeRegistry::Register<GateExit>();
    // Camera visits.
    TypeRegistry::Register<CameraFlowManager>();

    // Characters: the gauges of the player's mini-games.
    TypeRegistry::Register<CircleGaugeUI>();
    TypeRegistry::Register<InteractionUI>();
    // The interaction gauges share this group with GaugeUI. They are registered without a
    // namespace prefix, unlike the tools and states below, which are written with Tools:: and
    // CharacterStates::.
    TypeRegistry::Register<PressedInteractionUI>();
    TypeRegistry::Register<GaugeUI>();
    TypeRegistry::Register<TapTimingInteractionUI>();
    // Samples are registered together with the game's own types. No preprocessor condition
    // surrounds them, so a build that contains this function also links the sample classes.
    TypeRegistry::Register<Samples::GaugesSample>();

    // Characters: the game's characters, their movers, states and benches.
    TypeRegistry::Register<CharacterController>();
    // The nested SpeedBonusVisual goes ahead of PlayerController, in the same inner-first order as
    // the car specs.
    TypeRegistry::Register<PlayerController::SpeedBonusVisual>();
    TypeRegistry::Register<PlayerController>();
    // The general worker. The workers of the gate and of the services each have their own line in
    // the group of their work, so a new service adds its worker there and leaves this one alone.
    TypeRegistry::Register<WorkerController>();
    TypeRegistry::Register<SkinCharacter>();
    TypeRegistry::Register<HorseAnimator>();
    // Movers are types of their own, separate from the controllers, and have to be registered
    // separately even where a character uses both.
    TypeRegistry::Register<CharacterMover>();
    TypeRegistry::Register<AIMover>();
    // The general states. Those tied to a tool or a service, such as GateState and SpongeState,
    // are listed with that service.
    TypeRegistry::Register<CharacterStates::BaseState>();
    TypeRegistry::Register<CharacterStates::NoToolState>();
    TypeRegistry::Register<CharacterStates::NoToolWorkerState>();
    // The general benches, from the plain one to those a tool can be taken from. The benches of
    // particular tools follow with their services.
    TypeRegistry::Register<Tools::ToolBench>();
    TypeRegistry::Register<Tools::TakableToolBench>();
    TypeRegistry::Register<Tools::TakableRopeToolBench>();
    // The entry gate: its bench, state and worker.
    TypeRegistry::Register<Tools::GateToolBench>();
    // A state and a bench for the same work live in different namespaces, CharacterStates and
    // Tools, so the prefixes have to be kept when a line is copied for a new service.
    TypeRegistry::Register<CharacterStates::GateState>();
    TypeRegistry::Register<GateWorkerController>();
    // Washing: the sponge and the water jet.
    TypeRegistry::Register<Tools::SpongeTool>();
    // Washing has two tools, and each brings three types: the tool, the state and the bench. The
    // sponge's three are followed by the water jet's, and one WashingWorkerController serves the
    // group.
    TypeRegistry::Register<CharacterStates::SpongeState>();
    TypeRegistry::Register<Tools::SpongeToolBench>();
    TypeRegistry::Register<Tools::WaterJetTool>();
    TypeRegistry::Register<CharacterStates::WaterJetState>();
    TypeRegistry::Register<Tools::WaterJetToolBench>();
    TypeRegistry::Register<WashingWorkerController>();
    // The sample lanes of every service share one car loop.
    TypeRegistry::Register<Samples::ServiceSample>();
    // Painting: the car's paint zones, the station, the gun, the buckets, the worker and the tutorial.
    TypeRegistry::Register<PaintingCarSpec::SPaintingZone>();
    // Its paint colour to avoid matters beyond this service: StationsManager::ChooseRequest
    // compares it with the colour a request asks for, so that a model is never given the colour it
    // avoids.
    TypeRegistry::Register<PaintingCarSpec>();
    TypeRegistry::Register<PaintingStation>();
    // PaintGunInfo is nested in PaintGunTool and is listed just before it.
    TypeRegistry::Register<Tools::PaintGunTool::PaintGunInfo>();
    TypeRegistry::Register<Tools::PaintGunTool>();
    TypeRegistry::Register<CharacterStates::PaintGunState>();
    TypeRegistry::Register<Tools::PaintGunToolBench>();
    // Painting has two benches, one for the gun and one for the buckets, while the tool and state
    // lines cover the gun.
    TypeRegistry::Register<Tools::PaintBucketToolBench>();
    TypeRegistry::Register<PaintingWorkerController>();
    // This tutorial is registered before TutoSequence, which comes with the economy types. The
    // repair and tire change tutorials are placed in the same way, with their services; the gate
    // and washing ones follow TutoSequence.
    TypeRegistry::Register<PaintingTutoSequence>();
    // Fuel: the requirement, its station, the pumps, the gun and the worker.
    TypeRegistry::Register<FuelCarSpec>();
    // Fuel follows the pattern of the other services: spec, station, tool, state, bench, worker.
    TypeRegistry::Register<FuelStation>();
    TypeRegistry::Register<Tools::FuelTool>();
    TypeRegistry::Register<CharacterStates::FuelState>();
    // ToolState has a general name but its header lies in the fuel folder, which is why it is
    // found here and not beside BaseState.
    TypeRegistry::Register<CharacterStates::ToolState>();
    TypeRegistry::Register<Tools::FuelToolBench>();
    TypeRegistry::Register<FuelWorkerController>();
    // Repair: broken body parts off the car, new ones from the part benches.
    TypeRegistry::Register<RepairCarSpec>();
    TypeRegistry::Register<RepairingStation>();
    TypeRegistry::Register<Tools::CarPart>();
    // HoldUpState is shared with the hydraulic press below, whose state builds on it. Taking the
    // repair group out would therefore affect the press too.
    TypeRegistry::Register<CharacterStates::HoldUpState>();
    TypeRegistry::Register<CharacterStates::RepairState>();
    // Two benches serve the repair: one for car parts and one for the bin.
    TypeRegistry::Register<Tools::CarPartBench>();
    TypeRegistry::Register<Tools::BinBench>();
    TypeRegistry::Register<RepairWorkerController>();
    // The hydraulic press: a bench and the state of walking with it held up (a HoldUpState).
    TypeRegistry::Register<Tools::HydroPressBench>();
    TypeRegistry::Register<CharacterStates::HydroPressState>();
    TypeRegistry::Register<Samples::HydroPressSample>();
    // Belongs to the repair service above, although it stands after the press types.
    TypeRegistry::Register<RepairTutoSequence>();
    // Tire inflating: the wheels, the pump and the station.
    TypeRegistry::Register<Wheel>();
    // The wheels have a type of their own, apart from the car spec that follows.
    TypeRegistry::Register<TireInflatingCarSpec>();
    TypeRegistry::Register<TireInflatingStation>();
    TypeRegistry::Register<Tools::TireInflatingTool>();
    TypeRegistry::Register<CharacterStates::TireInflatingState>();
    TypeRegistry::Register<Tools::TireInflatingToolBench>();
    TypeRegistry::Register<TireInflatingWorkerController>();
    // A sample for characters in general that happens to close this group; it is not tied to tire
    // inflating by its header, which lies with the character samples.
    TypeRegistry::Register<Samples::CharactersSample>();
    // Tire change: the lift, the car's wheels, the drill at the wheel, the tire rack and its worker.
    TypeRegistry::Register<TireChangeCarSpec::STire>();
    // STire, nested in this spec, is registered just before it. The lift comes next because it is
    // a separate type from the station.
    TypeRegistry::Register<TireChangeCarSpec>();
    TypeRegistry::Register<CarLift>();
    TypeRegistry::Register<TireChangeStation>();
    TypeRegistry::Register<CharacterStates::TireChangeState>();
    TypeRegistry::Register<Tools::TirePartBench>();
    TypeRegistry::Register<TireChangeWorkerController>();
    // As with painting and repair, the tutorial closes its service's group and precedes
    // TutoSequence.
    TypeRegistry::Register<TireChangeTutoSequence>();

    // Economy: the vault, its currencies and the money items.
    TypeRegistry::Register<BriskTools::Vault::Currency>();
    // The save of the vault is a type of its own, as are the saves of the zones, the game manager
    // and the worlds; each is registered with its feature.
    TypeRegistry::Register<BriskTools::Vault::VaultSaveData>();
    // The class has the same name as its namespace, so the name is written in full:
    // BriskTools::Vault is the namespace and BriskTools::Vault::Vault the class. UnlockZone and
    // LevelManager are doubled in the same way.
    TypeRegistry::Register<BriskTools::Vault::Vault>();
    // Written without the BriskTools::Vault prefix, unlike CurrencyCollectible next to it: the two
    // classes come from different namespaces.
    TypeRegistry::Register<Collectible>();
    TypeRegistry::Register<BriskTools::Vault::CurrencyCollectible>();
    TypeRegistry::Register<BriskTools::Vault::VaultStack>();
    TypeRegistry::Register<BriskTools::Vault::VaultCollectibleStack>();
    TypeRegistry::Register<BriskTools::Vault::VaultVisualStack>();
    // The settings of a stack are separate types from the stacks: a general one, then the messy
    // and the packed kinds.
    TypeRegistry::Register<BriskTools::Vault::StackSettings>();
    TypeRegistry::Register<BriskTools::Vault::MessyStackSettings>();
    TypeRegistry::Register<BriskTools::Vault::PackedStackSettings>();
    TypeRegistry::Register<BriskTools::Vault::Samples::PileIncome>();
    TypeRegistry::Register<BriskTools::Vault::Samples::CashBox>();
    // Economy: unlock zones.
    TypeRegistry::Register<BriskTools::UnlockZone::CollecterZone>();
    // StationsManager reads the Level() of such a zone to learn whether the first station is
    // bought, and holds back its cars on the answer.
    TypeRegistry::Register<BriskTools::UnlockZone::UnlockZone>();
    // The game's own revenue and worker zones, written without a prefix, stand between toolkit
    // types that carry the BriskTools::UnlockZone one.
    TypeRegistry::Register<RevenueUnlockZone>();
    TypeRegistry::Register<WorkerUnlockZone>();
    TypeRegistry::Register<Samples::SkinsSample>();
    TypeRegistry::Register<BriskTools::UnlockZone::UnlockConditionsData>();
    // Unlock conditions are data types apart from the zones, with a general kind and one by price.
    TypeRegistry::Register<BriskTools::UnlockZone::UnlockConditionsByPriceData>();
    TypeRegistry::Register<AllZoneSaveData>();
    TypeRegistry::Register<ZoneHeightSetter>();
    TypeRegistry::Register<BriskTools::UnlockZone::VisualZone>();
    TypeRegistry::Register<UnlockZoneRVBonus>();
    // Economy: the earlier, single-unlock zones.
    TypeRegistry::Register<BriskTools::UnlockZone::UnlockZone_OLD>();
    // The _OLD suffix lets the earlier zones stay registered beside UnlockZone and VisualZone in
    // the same namespace. The two sets are different classes with different saves,
    // AllZoneSaveData_OLD here and AllZoneSaveData above.
    TypeRegistry::Register<BriskTools::UnlockZone::VisualZone_OLD>();
    TypeRegistry::Register<BriskTools::UnlockZone::AllZoneSaveData_OLD>();
    // Economy: stats.
    TypeRegistry::Register<BriskTools::Tierkit::IncrementalStat>();
    // The stat, its button and the tint helper are registered one by one; the demo closes the
    // group.
    TypeRegistry::Register<BriskTools::Tierkit::IncrementalStatButton>();
    TypeRegistry::Register<BriskTools::Tierkit::ButtonTintChildren>();
    TypeRegistry::Register<BriskTools::Tierkit::TierkitDemo>();
    // Economy: levels.
    namespace Levels = BriskTools::LevelManager::Levels;
    TypeRegistry::Register<Levels::Level>();
    // Two classes are called LevelData. This one is the toolkit's, reached through the Levels
    // alias; the one written without a prefix further down is Garage::LevelData, the description
    // of a world. Mixing them up would still compile but would leave one of them out.
    TypeRegistry::Register<Levels::LevelData>();
    // WorldLevel derives from SceneLevel and Garage::LevelData from SceneLevelData, so this pair
    // stands ahead of the world types.
    TypeRegistry::Register<Levels::Scenes::SceneLevel>();
    TypeRegistry::Register<Levels::Scenes::SceneLevelData>();
    // Nested in SceneLevelData, yet listed after it, unlike most inner types in this function.
    TypeRegistry::Register<Levels::Scenes::SceneLevelData::RoutineRunner>();
    TypeRegistry::Register<Levels::Templates::TemplateLevel>();
    TypeRegistry::Register<Levels::Templates::TemplateLevelData>();
    TypeRegistry::Register<Levels::LevelSequences::LevelSequence>();
    // The variants of the sequence follow the plain one, and each is a separate type: by loop, by
    // loop and hub, by loop and step.
    TypeRegistry::Register<Levels::LevelSequences::LevelSequenceByLoop>();
    TypeRegistry::Register<Levels::LevelSequences::LevelSequenceByLoopAndHub>();
    TypeRegistry::Register<Levels::LevelSequences::LevelSequenceByLoopAndStep>();
    // The full name is needed here because the namespace LevelManager contains a class of the same
    // name, and the Levels alias points to a namespace further in.
    TypeRegistry::Register<BriskTools::LevelManager::LevelManager>();
    // Economy: the first-time flow of a station.
    TypeRegistry::Register<FTUEManager>();
    // Economy: the guided first visit of a station.
    TypeRegistry::Register<TutoArrow>();
    // TutoSequence, then the gate and washing tutorials. The other stations' tutorials have
    // already been registered with their services.
    TypeRegistry::Register<TutoSequence>();
    TypeRegistry::Register<CarSplineTutorial>();
    TypeRegistry::Register<GateTutoSequence>();
    TypeRegistry::Register<WashingTutoSequence>();

    // Publisher services: the SDK facade, analytics and remote configuration.
    TypeRegistry::Register<Brisk::PylonSDK::AdvertisementManager>();
    // These types are registered before RegisterSetUp below, which is a call of another kind: it
    // hooks up the SDK and does not add a type through this registry line.
    TypeRegistry::Register<Brisk::PylonSDK::AnalyticsManager>();
    TypeRegistry::Register<Brisk::PylonSDK::BriskCustomConstants>();
    Brisk::PylonSDK::BriskSDK::RegisterSetUp();
    TypeRegistry::Register<BriskTools::PylonManager::Utils::AnalyticsTime>();
    // AnalyticsTime takes two steps. It is entered in the registry first, then its type object is
    // handed to SingletonAutoInitialize. It is the one type in this function given to that list,
    // so a registry line alone does not put a type there.
    BriskTools::Core::DesignPatterns::SingletonAutoInitialize<>::Register(
        Engine::TypeOf<BriskTools::PylonManager::Utils::AnalyticsTime>());
    TypeRegistry::Register<BriskTools::RemoteConfigs::RemoteConfigMaster>();
    // Remote values, in the order they apply: the ad manager's, then the bonus spawner's.
    BriskTools::PylonManager::AdvertisementRemoteValues::Register();
    // Swapping this call with the one before it would change the order in which the two sets of
    // remote values apply.
    AdsControllerRemoteValues::Register();
    // The ad manager and its screens.
    TypeRegistry::Register<BriskTools::PylonManager::Advertisement>();
    // RVBonusInfo is nested in AdsController and goes just before it.
    TypeRegistry::Register<AdsController::RVBonusInfo>();
    TypeRegistry::Register<AdsController>();
    // The rewarded-bonus pickups, the spots on the lanes and the player's magnet.
    TypeRegistry::Register<RVBonus>();
    // RVBonus is the general pickup. The speed bonus is followed by its several forms, from shoes
    // to plane, which are separate types, and then come the money, magnet and worker bonuses.
    TypeRegistry::Register<SpeedRVBonus>();
    TypeRegistry::Register<SpeedRVShoes>();
    TypeRegistry::Register<SpeedRVCar>();
    TypeRegistry::Register<SpeedRVHorse>();
    TypeRegistry::Register<SpeedRVJetpack>();
    TypeRegistry::Register<SpeedRVPlane>();
    TypeRegistry::Register<MoneyRVBonus>();
    TypeRegistry::Register<MagnetRVBonus>();
    TypeRegistry::Register<WorkerRVBonus>();
    // A spot and its container are two types, and MagnetCollecter is separate from the
    // MagnetRVBonus pickup.
    TypeRegistry::Register<BonusSpot>();
    TypeRegistry::Register<BonusSpotContainer>();
    TypeRegistry::Register<MagnetCollecter>();
    // Two callbacks for updated remote configuration, registered in the same order as the remote
    // values above: the ad manager's, then the ads controller's. They are functions and not types,
    // so they do not go through TypeRegistry.
    BriskTools::RemoteConfigs::RegisterOnRemoteConfigsUpdated(
        &BriskTools::PylonManager::Advertisement::OnRemoteConfigsUpdated);
    BriskTools::RemoteConfigs::RegisterOnRemoteConfigsUpdated(&AdsController::OnRemoteConfigsUpdated);
    TypeRegistry::Register<Menus::AutoAdsMenu>();
    // Three bonus timers, for speed, magnet and worker, each a screen of its own. Another timed
    // bonus would need another line here besides its pickup's line above.
    TypeRegistry::Register<Menus::SpeedBonusTimerMenu>();
    TypeRegistry::Register<Menus::MagnetBonusTimerMenu>();
    TypeRegistry::Register<Menus::WorkerBonusTimerMenu>();
    TypeRegistry::Register<Menus::VIPCarTimerMenu>();
    TypeRegistry::Register<Menus::RVBonusMenu>();
    TypeRegistry::Register<Menus::AdScreensSample>();
    // The ad toolkit's rewarded buttons, wired in data.
    {
        using namespace BriskTools::PylonManager::Advertisements;
        // The using directive is confined to this block, so its short names do not spread to the
        // rest of the function, where names such as RewardedVideoButton come from other
        // namespaces.
        TypeRegistry::Register<RewardedButtons::RewardedButton>();
        TypeRegistry::Register<RewardedButtons::RewardedButtonSwitchSprite>();
        TypeRegistry::Register<RewardedButtons::ButtonYesNoRewarded>();
        TypeRegistry::Register<LoadingAdsBackground>();
    }

    // Screens: the screen base, its registry and transitions.
    {
        using namespace BriskTools::Menus;
        TypeRegistry::Register<Body>();
        // Menu and MenuManager are names from BriskTools::Menus, visible without a prefix only
        // until this block closes.
        TypeRegistry::Register<Menu>();
        TypeRegistry::Register<MenuVisibility>();
        TypeRegistry::Register<MenuManager>();
        TypeRegistry::Register<ScreenSpaceCamera>();
        // Transitions are separate types that Transitioner, near the end of this list, stands
        // beside. The Transitions:: prefix stays because the directive opens BriskTools::Menus and
        // not the namespace inside it.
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
    // Outside the block, Menus:: no longer concerns the toolkit's screens: types of
    // BriskTools::Menus are written with their full name, as MenuButton is below.
    TypeRegistry::Register<Menus::SampleShopMenu>();
    TypeRegistry::Register<Menus::SampleNoticeMenu>();
    TypeRegistry::Register<Menus::SampleRewardMenu>();
    TypeRegistry::Register<Menus::ScreensSample>();
    // Ready-made screens: tap to start, victory, defeat, level progress, frame rate, test.
    TypeRegistry::Register<Menus::MenuStart>();
    // Victory and defeat are two classes, though no header in the include list carries either
    // name.
    TypeRegistry::Register<Menus::MenuVictory>();
    TypeRegistry::Register<Menus::MenuDefeat>();
    TypeRegistry::Register<Menus::MenuLevelProgress>();
    TypeRegistry::Register<Menus::MenuFps>();
    TypeRegistry::Register<Menus::TestMenu>();
    // The game manager, worlds and their screens.
    TypeRegistry::Register<BriskTools::Core::Save::GameManagerSaveData>();
    // The save goes before LevelData and WorldLevel, which both hold a reference to it.
    TypeRegistry::Register<BriskTools::Core::Save::WorldSaveData>();
    TypeRegistry::Register<LevelData>();
    // WorldLevel refers to its zone through _worldButton, so the zone is listed first.
    TypeRegistry::Register<WorldZone>();
    TypeRegistry::Register<WorldLevel>();
    // OnFinish is an event, derived from EventBusAction, so it is registered with the event bus
    // and not with TypeRegistry. A new event of this kind takes the same route.
    BriskTools::Core::DesignPatterns::EventBus::Register<WorldLevel::OnFinish>();
    // GameManager and Game are two types, and the manager's save is registered at the head of this
    // group.
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<Game>();
    // Not to be confused with WorldLevel::WorldButton(), which returns a WorldZone; this is a
    // class of its own.
    TypeRegistry::Register<WorldButton>();
    TypeRegistry::Register<Menus::InGameMenu>();
    TypeRegistry::Register<Menus::NextStepMenu>();
    TypeRegistry::Register<Menus::WorldsMenu>();
    TypeRegistry::Register<Menus::LoadingMenu>();
    TypeRegistry::Register<Menus::WorldScreensSample>();
    // Settings.
    TypeRegistry::Register<SettingToggle>();
    TypeRegistry::Register<SettingsMenu>();

    // UI tweens and their presets.
    {
        using namespace BriskTools::Menus::Animations;
        // This block opens the toolkit's animation namespace, so the settings below need no
        // prefix. Each preset is its own type, including the combined ones such as
        // SlideSpinScaleSettings, and a new combination needs its own line.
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
        // Written in full because UiPool lies in BriskTools::Menus::Utils, which the directive of
        // this block does not open.
        TypeRegistry::Register<BriskTools::Menus::Utils::UiPool>();
        TypeRegistry::Register<TweensSample>();
        TypeRegistry::Register<AnimationPlayer>();
        TypeRegistry::Register<AnimationSequencePlayer>();
        TypeRegistry::Register<AnimationDispatcher>();
        TypeRegistry::Register<AutoRotator>();
    }

    // Screen utilities.
    TypeRegistry::Register<BriskTools::Menus::Utils::MenuButton>();
    TypeRegistry::Register<BriskTools::Menus::Utils::SafeArea>();
    TypeRegistry::Register<BriskTools::Menus::Utils::RewardedVideoButton>();
    // Back to the game's own screens: the skin button and the revenue and worker menus take no
    // BriskTools prefix.
    TypeRegistry::Register<SkinButton>();
    TypeRegistry::Register<Menus::RevenueMenu>();
    TypeRegistry::Register<Menus::WorkerMenu>();

    // Money counters.
    TypeRegistry::Register<BriskTools::Vault::AccountCurrencyDrawer>();
    // Displays of money, kept apart from the vault and currency types registered with the economy;
    // both groups use the BriskTools::Vault namespace.
    TypeRegistry::Register<BriskTools::Vault::VaultCharacter>();
    TypeRegistry::Register<BriskTools::Vault::VaultDrawer>();
    TypeRegistry::Register<BriskTools::Vault::VaultCanvas>();
    TypeRegistry::Register<BriskTools::Vault::VaultDemo>();
    TypeRegistry::Register<Menus::VaultCurrenciesMenu>();
    TypeRegistry::Register<Menus::MenuCurrencyInfo>();
    TypeRegistry::Register<Menus::CurrencyObject>();
    TypeRegistry::Register<Menus::CurrencySample>();
    TypeRegistry::Register<PriceRender>();
    TypeRegistry::Register<InputDownOverGraphic>();

    // Tween components.
    TypeRegistry::Register<TweenAnimations::TweenAnchorPos>();
    // Tweens are registered one class per animated property. Local movement has a type for the
    // whole vector and one for each axis, and rotation has separate quaternion versions, so a
    // variant missing from this list is not covered by a similar one.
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
    // The sequence closes the list, after the single tweens.
    TypeRegistry::Register<TweenAnimations::TweenSequence>();

    // Curves, and the ropes of hose tools.
    TypeRegistry::Register<Curve::Gizmo>();
    // Curve types carry the Curve:: prefix, while the ropes after them do not. Handles and points
    // are listed before the curves, and the renderer after them.
    TypeRegistry::Register<Curve::CurveHandle>();
    TypeRegistry::Register<Curve::CurvePoint>();
    TypeRegistry::Register<Curve::RefreshedCurve>();
    TypeRegistry::Register<Curve::PolylineCurve>();
    TypeRegistry::Register<Curve::PolygonCurve>();
    TypeRegistry::Register<Curve::SimpleCurve>();
    TypeRegistry::Register<Curve::CurveRenderer>();
    TypeRegistry::Register<RopeCollider>();
    // The circle and square colliders are types beside RopeCollider, and Rope and BaseRope
    // likewise have a line each.
    TypeRegistry::Register<RopeCircleCollider>();
    TypeRegistry::Register<RopeSquareCollider>();
    TypeRegistry::Register<BaseRope>();
    TypeRegistry::Register<Rope>();
    TypeRegistry::Register<RopeShape>();
    TypeRegistry::Register<Elastic>();
    TypeRegistry::Register<ElasticVisual>();
    TypeRegistry::Register<RopeSample>();

    // The debug console: its log view and mailer, its aids and widgets, and
    // the development tools beside them.
    TypeRegistry::Register<BriskTools::Vesper::Logs::Filter>();
    // Filter is nested in Logs and precedes it. UAHand, SaveChildrenState and NiceToggle below
    // follow the same inner-first order.
    TypeRegistry::Register<BriskTools::Vesper::Logs>();
    TypeRegistry::Register<BriskTools::Vesper::Email>();
    TypeRegistry::Register<BriskTools::Vesper::Settings>();
    TypeRegistry::Register<BriskTools::Vesper::Agent>();
    // One agent type for each kind of control in the console: input field, slider, drop-down,
    // vector, counter, toggle, colour and method. The plain Agent comes before them.
    TypeRegistry::Register<BriskTools::Vesper::InputFieldAgent>();
    TypeRegistry::Register<BriskTools::Vesper::SliderAgent>();
    TypeRegistry::Register<BriskTools::Vesper::DropAgent>();
    TypeRegistry::Register<BriskTools::Vesper::VectorAgent>();
    TypeRegistry::Register<BriskTools::Vesper::CounterAgent>();
    TypeRegistry::Register<BriskTools::Vesper::ToggleAgent>();
    TypeRegistry::Register<BriskTools::Vesper::ColorAgent>();
    TypeRegistry::Register<BriskTools::Vesper::MethodAgent>();
    TypeRegistry::Register<BriskTools::Vesper::Minion>();
    TypeRegistry::Register<BriskTools::Vesper::InfoGroupUI>();
    TypeRegistry::Register<BriskTools::Vesper::Infos>();
    TypeRegistry::Register<BriskTools::Vesper::VesperGUI>();
    TypeRegistry::Register<BriskTools::Vesper::UAHand::Asset>();
    TypeRegistry::Register<BriskTools::Vesper::UAHand>();
    // The debug types are registered without a build condition, just like the samples, so they are
    // part of any build that has this function.
    TypeRegistry::Register<BriskTools::Vesper::Dummy>();
    TypeRegistry::Register<BriskTools::Vesper::Dummy2>();
    TypeRegistry::Register<BriskTools::Vesper::SaveChildrenState::ChildData>();
    TypeRegistry::Register<BriskTools::Vesper::SaveChildrenState>();
    TypeRegistry::Register<BriskTools::Vesper::NiceToggle::StateSettings>();
    TypeRegistry::Register<BriskTools::Vesper::NiceToggle>();
    TypeRegistry::Register<BriskTools::Vesper::PaletteButton>();
    TypeRegistry::Register<BriskTools::Vesper::ColorPicker>();
    TypeRegistry::Register<Pastoria::Detector>();
}

}  // namespace Garage
