/*
 * Forwards a character's state requests and queries to its state machine, and gives the machine a
 * pointer back to the character at creation. Requests only join the machine's queue, so
 * GetCurrentState right after SetState still returns the old state. Without a machine, requests
 * are dropped and queries return null or an empty list.
 */
#include "toolkit/characters/character_controller_base.h"

#include "engine/reflection/type_builder.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void CharacterControllerBase::Describe(Engine::TypeBuilder<CharacterControllerBase>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.CharacterControllerBase").Base<Engine::Component>();
    type.Field("_characterStateManager", &CharacterControllerBase::_characterStateManager);
}

void CharacterControllerBase::OnCreated() {
    // Runs once at creation, so the link must be set by then: a machine linked later gets no back
    // pointer here.
    if (CharacterStateManager* machine = _characterStateManager.Get()) machine->CharacterController = this;
}

void CharacterControllerBase::SetState(std::string_view stateTypeName) {
    if (CharacterStateManager* machine = _characterStateManager.Get()) machine->EnqueueTransition(stateTypeName);
}

CharacterStateBase* CharacterControllerBase::GetCurrentState() const {
    CharacterStateManager* machine = _characterStateManager.Get();
    return machine ? machine->CurrentState() : nullptr;
}

CharacterStateBase* CharacterControllerBase::GetPreviousState() const {
    CharacterStateManager* machine = _characterStateManager.Get();
    return machine ? machine->PreviousState() : nullptr;
}

std::vector<CharacterStateBase*> CharacterControllerBase::GetAllStates() const {
    CharacterStateManager* machine = _characterStateManager.Get();
    return machine ? machine->AllStates() : std::vector<CharacterStateBase*>{};
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
