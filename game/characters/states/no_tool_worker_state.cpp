/*
 * Runs the empty-handed walk first, then compares the worker's distance to its seat with the
 * seat's own radius to switch "Sitting". Seat data comes from the worker controller, without which
 * the seat step is skipped.
 */
#include "game/characters/states/no_tool_worker_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "game/characters/workers/worker_controller.h"
#include "toolkit/characters/character_animator.h"

namespace Garage::CharacterStates {

void NoToolWorkerState::Describe(Engine::TypeBuilder<NoToolWorkerState>& type) {
    type.Name("Garage.CharacterStates.NoToolWorkerState").Base<NoToolState>();
}

int NoToolWorkerState::SittingHash() {
    static const int h = Engine::Animator::StringToHash("Sitting");
    return h;
}

WorkerController* NoToolWorkerState::Worker() {
    // The cast is kept once it succeeds; a character that is not a worker gives null and is tried
    // again on each call.
    if (!_workerController) _workerController = dynamic_cast<WorkerController*>(_character.Get());
    return _workerController.Get();
}

Engine::Vector3 NoToolWorkerState::SeatPosition() {
    WorkerController* worker = Worker();
    return worker ? worker->IdleTargetPosition() : GetTransform().Position();
}

float NoToolWorkerState::SeatDistance() {
    WorkerController* worker = Worker();
    return worker ? worker->IdleTargetDistance() : 0;
}

void NoToolWorkerState::UpdateState(float dt) {
    NoToolState::UpdateState(dt);
    if (!Worker()) return;
    const bool sitting = glm::distance(GetTransform().Position(), SeatPosition()) <= SeatDistance();
    if (auto* animator = _characterAnimator.Get()) animator->SetBool(SittingHash(), sitting);
    // An identity local rotation lines the body up with its own parent, and it is written again on
    // each update while seated.
    if (sitting)
        if (Engine::Transform* body = GetTransform().Parent())
            body->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));  // faces the seat's own way
}

}  // namespace Garage::CharacterStates
