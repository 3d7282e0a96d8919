/*
 * Registers the bench and answers its two usability questions, which differ: the one without a
 * character refuses outright, the other can accept.
 */
#include "game/characters/hydraulic_press/hydro_press_bench.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Tools {

void HydroPressBench::Describe(Engine::TypeBuilder<HydroPressBench>& type) {
    type.Name("Garage.Tools.HydroPressBench").Base<TakableToolBench>();
}

bool HydroPressBench::IsUsable() {
    Engine::Log::Error("{}: no car service uses the hydraulic press", GetObject().Name());
    return false;
}

// Calls ToolBench's rule by name, which bypasses any override in TakableToolBench.
bool HydroPressBench::IsUsable(CharacterController& character) {
    return ToolBench::IsUsable(character);
}

}  // namespace Garage::Tools
