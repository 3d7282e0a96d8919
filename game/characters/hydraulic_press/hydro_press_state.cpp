/*
 * Registers the press state under its type name; its behaviour comes from HoldUpState.
 */
#include "game/characters/hydraulic_press/hydro_press_state.h"

#include "engine/reflection/type_builder.h"

namespace Garage::CharacterStates {

void HydroPressState::Describe(Engine::TypeBuilder<HydroPressState>& type) {
    type.Name("Garage.CharacterStates.HydroPressState").Base<HoldUpState>();
}

}  // namespace Garage::CharacterStates
