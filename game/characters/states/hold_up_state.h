#pragma once
// HoldUpState: walking with something held up in both hands at a hold
// point, steered by the stick or by a target like the empty-handed state.
// "HoldUp" is on while the state is current; "Run" is on while walking to a
// target, and while the stick is pushed.
#include "game/characters/states/base_state.h"

namespace Garage::CharacterStates {

class HoldUpState : public BaseState,
                    public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                    public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<HoldUpState>& type);

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    /// Hands the direction (or target) to the mover every frame, also once there.
    void UpdateState(float dt) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;
    /// The hold point; the state's own transform without one.
    Engine::Transform* ToolTransform() override;

    // Settings.
    Engine::Ref<Engine::Transform> _handHoldTransform;
};

}  // namespace Garage::CharacterStates
