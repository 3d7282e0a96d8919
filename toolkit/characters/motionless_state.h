#pragma once
// MotionlessState: a state with no behaviour; the character stands still and
// ignores input and targets.
#include "toolkit/characters/character_state_base.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class MotionlessState final : public CharacterStateBase {
public:
    static void Describe(Engine::TypeBuilder<MotionlessState>& type);
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
