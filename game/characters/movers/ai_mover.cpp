/*
 * Hands a world position to the navigation agent and starts a routine that polls the agent until
 * it arrives, then fires TargetReachedEvent. The agent and the character are looked up on first
 * use and kept. A new Move replaces the previous routine, so the event speaks for the latest
 * target.
 */
#include "game/characters/movers/ai_mover.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"

namespace Garage {

namespace {
constexpr float kReachDistance = 0.35f;  // agents stop within this of their destination
}

void AIMover::Describe(Engine::TypeBuilder<AIMover>& type) {
    type.Name("Garage.AIMover").Base<MoverBase>();
}

void AIMover::OnCreated() {
    _currentTarget = GetTransform().Position();
}

Engine::NavMeshAgent* AIMover::Agent() {
    if (!_pathAgent) _pathAgent = GetComponent<Engine::NavMeshAgent>();
    return _pathAgent.Get();
}

Garage::CharacterController* AIMover::GetCharacterController() {
    if (!_characterController) _characterController = GetComponent<Garage::CharacterController>();
    return _characterController.Get();
}

void AIMover::Enable() {
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(true);
}

void AIMover::Disable() {
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

void AIMover::Move(Engine::Vector3 target) {
    MoverBase::Move(std::min(glm::length(target), 1.0f));
    _currentTarget = target;
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetDestination(target);
    // Without this stop, the earlier check would run on beside the new one and one arrival could
    // fire the event twice.
    StopRoutine(_currentReachCheck);
    _currentReachCheck = StartRoutine(CheckReached());
}

Engine::Routine AIMover::CheckReached() {
    // Waits while the path is still being made or the agent is short of its end.
    while (true) {
        Engine::NavMeshAgent* agent = Agent();
        // With no agent the routine ends without firing the event.
        if (!agent) co_return;
        // While a path is pending, the remaining distance is not yet trusted. Once it is ready,
        // 0.35 left ends the wait and 0.36 waits another frame.
        if (!agent->PathPending() && agent->RemainingDistance() <= kReachDistance) break;
        co_await Engine::EndOfFrame();
    }
    TargetReachedEvent.Invoke();
}

}  // namespace Garage
