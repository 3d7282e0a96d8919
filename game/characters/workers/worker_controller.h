#pragma once
// WorkerController: a hired worker, a character steered by a target point.
// Its speed ratio scales its walking speed, its animation speed and its
// work, and is kept from the moment it is set, also before the first frame.
#include "engine/scene/transform.h"
#include "game/characters/character_controller.h"
#include "game/characters/movers/ai_mover.h"

namespace Garage {

class WorkerController : public CharacterController {
public:
    static void Describe(Engine::TypeBuilder<WorkerController>& type);

    /// Read: stored default speed times the ratio; write: stores it and sets the agent's speed.
    float DefaultSpeed() const override { return _defaultSpeed * SpeedRatio(); }
    void SetDefaultSpeed(float value) override;
    void SetSpeed(float value) override;
    /// Passes the ratio to every state and sets the agent's speed from it.
    void SetSpeedRatio(float value) override;
    /// The empty-handed worker state.
    void NoTool(bool stopMovement) override;

    Engine::Vector3 IdleTargetPosition() const;
    float IdleTargetDistance() const { return _idleTargetDistance; }
    Garage::AIMover* GetAIMover();

    Engine::Ref<Engine::Transform> _idleTarget;  // the seat
    float _idleTargetDistance = 0.5f;

protected:
    void Start() override;

private:
    Engine::Ref<Garage::AIMover> _aiMover;
};

}  // namespace Garage
