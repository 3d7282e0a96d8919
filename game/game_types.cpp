#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/toolkit_types.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();
}

}  // namespace Garage
