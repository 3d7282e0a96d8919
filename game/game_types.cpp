#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "game/economy/stats/incremental_stat.h"
#include "toolkit/toolkit_types.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();
    using Engine::TypeRegistry;
    // Economy: stats.
    TypeRegistry::Register<BriskTools::Tierkit::IncrementalStat>();
}

}  // namespace Garage
