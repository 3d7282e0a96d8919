/*
 * Fires the "Gate" animator trigger once per call; the parameter's hash is worked out on the first
 * call and reused by all later ones.
 */
#include "game/characters/states/gate_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"

namespace Garage::CharacterStates {

void GateState::Describe(Engine::TypeBuilder<GateState>& type) {
    type.Name("Garage.CharacterStates.GateState").Base<BaseState>();
}

int GateState::GateHash() {
    static const int h = Engine::Animator::StringToHash("Gate");
    return h;
}

void GateState::PlayLeverAnimation() {
    AnimationSetTrigger(GateHash());
}

}  // namespace Garage::CharacterStates
