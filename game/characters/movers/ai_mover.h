#pragma once
// AIMover: walks a worker with the navigation agent of its object toward a
// point, and tells when it is there.
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "toolkit/characters/mover_base.h"

namespace Garage {

class CharacterController;

class AIMover final : public BriskTools::CharacterController::Scripts::Runtime::MoverBase {
public:
    static void Describe(Engine::TypeBuilder<AIMover>& type);

    using MoverBase::Move;
    /// A point in the world to walk to; restarts the reach check.
    void Move(Engine::Vector3 target) override;
    void Enable();
    void Disable();

    Engine::NavMeshAgent* Agent();
    Garage::CharacterController* GetCharacterController();
    Engine::Vector3 CurrentTarget() const { return _currentTarget; }

    /// Once the agent stands at the last target.
    Engine::Event<> TargetReachedEvent;

protected:
    void OnCreated() override;

private:
    Engine::Routine CheckReached();

    Engine::Ref<Engine::NavMeshAgent> _pathAgent;
    Engine::Ref<Garage::CharacterController> _characterController;
    Engine::Vector3 _currentTarget{0};
    Engine::RoutineHandle _currentReachCheck;
};

}  // namespace Garage
