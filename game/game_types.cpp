#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/lanes/skins/movable_wall.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/lanes/skins/trafic_light.h"
#include "game/flow/roads/car_spline_controller.h"
#include "game/flow/roads/road.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/triggers/trigger_event.h"
#include "game/flow/zones/car_zone.h"
#include "toolkit/toolkit_types.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();
    using Engine::TypeRegistry;
    // Cars, roads and zones.
    TypeRegistry::Register<TriggerEvent>();
    TypeRegistry::Register<Road>();
    TypeRegistry::Register<CarSplineController>();
    TypeRegistry::Register<CarData>();
    TypeRegistry::Register<CarSpec>();
    TypeRegistry::Register<Car>();
    TypeRegistry::Register<CarZone>();
    // Lane skins.
    TypeRegistry::Register<MovableWall>();
    TypeRegistry::Register<LaneExit>();
    TypeRegistry::Register<SkinLane>();
    TypeRegistry::Register<TraficLight>();
    // Lanes and stations.
    TypeRegistry::Register<BaseLane>();
    TypeRegistry::Register<Lane>();
    TypeRegistry::Register<BaseStation>();
    TypeRegistry::Register<GateStation>();
    TypeRegistry::Register<GateExit>();
}

}  // namespace Garage
