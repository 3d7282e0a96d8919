#pragma once
// WorkerController: a hired worker, a character steered by a target point.
// Its speed ratio scales its walking speed, its animation speed and its
// work, and is kept from the moment it is set, also before the first frame.
//
// It follows its default lane: when a car parks or changes it picks the
// first bench it may use, walks to it, then to the car once it holds the
// tool, and back to its seat when nothing is left to do.
#include <vector>

#include "engine/scene/transform.h"
#include "game/characters/character_controller.h"
#include "game/characters/movers/ai_mover.h"

namespace Garage {
namespace Tools {
class ToolBench;
}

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

    /// Someone completed an interaction on the bench the worker walks to.
    void OnToolTaken(CharacterController& character);
    void OnCarUpdated(Car& car);
    Engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }

    virtual void OnCharacterTriggeredEnterTool(CharacterController&, Tools::ToolBench&) {}
    virtual void OnCharacterTriggeredExitTool(CharacterController&, Tools::ToolBench&) {}
    virtual void OnToolReturnedToBench(Tools::ToolBench&) { UpdateCurrentTarget(); }
    /// The first bench usable by this worker with a parked car on its lane.
    virtual bool FindToolBench();
    virtual void UpdateCurrentTarget();
    virtual void OnCarParked(Car& car);
    virtual void OnCarFinished(Car&) { _currentTarget = _idleTarget; }

    Engine::Ref<Engine::Transform> _idleTarget;  // the seat
    float _idleTargetDistance = 0.5f;
    std::vector<Engine::Ref<Tools::ToolBench>> _toolBenches;  // in priority order

protected:
    void Start() override;
    void Update() override;
    void OnDisabled() override;
    /// Stops listening to the bench the worker waited on, wherever it was added.
    void StopWaitingForTool();

    Engine::Ref<Engine::Transform> _currentTarget, _lastTarget, _carSplineTarget;
    int _currentTargetIndex = 0;

private:
    Engine::Ref<Garage::AIMover> _aiMover;
    Engine::Ref<Tools::ToolBench> _waitedBench;  // holds this worker's OnToolTaken
};

}  // namespace Garage
