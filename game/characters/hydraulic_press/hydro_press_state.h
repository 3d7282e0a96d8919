#pragma once
// HydroPressState: walking with the hydraulic press held up over the head,
// by the stick or by a target. No tool type leads here: a scene that places
// a HydroPressBench requests this state itself.
#include "game/characters/states/hold_up_state.h"

namespace Garage::CharacterStates {

class HydroPressState final : public HoldUpState {
public:
    static void Describe(Engine::TypeBuilder<HydroPressState>& type);
};

}  // namespace Garage::CharacterStates
