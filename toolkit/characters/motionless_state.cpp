/*
 * Registers a state that overrides no hook, so entering, leaving and updating it do nothing and
 * its entry check always passes.
 */
#include "toolkit/characters/motionless_state.h"

#include "engine/reflection/type_builder.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void MotionlessState::Describe(Engine::TypeBuilder<MotionlessState>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.MotionlessState").Base<CharacterStateBase>();
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
