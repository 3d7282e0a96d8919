#pragma once
// NoToolState: empty-handed walking, steered by the joystick for the player
// and by a target point for workers. Right after a sponge linked to a car is
// dropped, the character keeps walking along the car's side while the stick
// stays the way it was.
#include "game/characters/states/base_state.h"

namespace Garage::CharacterStates {

class NoToolState : public BaseState,
                    public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                    public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<NoToolState>& type);

    /// A target nearer than this counts as reached.
    static constexpr float kStopDistance = 0.35f;

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void UpdateState(float dt) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    bool IsFollowingStartDirection() const { return _isFollowingStartDirection; }

protected:
    Engine::Vector2 _startInput{0};
    Engine::Vector3 _startDirection{0};
    bool _isFollowingStartDirection = false;
};

}  // namespace Garage::CharacterStates
