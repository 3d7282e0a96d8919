#pragma once
// GateState: a character at the barrier. It ignores the joystick and its
// target and stays where it stands; it pulls the lever when a car passes.
#include "game/characters/states/base_state.h"

namespace Garage::CharacterStates {

class GateState final : public BaseState,
                        public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                        public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<GateState>& type);

    void UpdateInput(Engine::Vector2) override {}
    void UpdateTarget(Engine::Vector3) override {}
    void PlayLeverAnimation();
    static int GateHash();
};

}  // namespace Garage::CharacterStates
