/*
 * Runs a character's states: requests are resolved by name and queued, and Update takes the first
 * usable one, switches, then feeds the current state. The table behind the names is built on first
 * use from the states on this object and below it. Input and targets wait in latches and are
 * delivered after any switch, so a state just entered can receive them in the same frame. Start
 * enters the initial state directly, without the queue.
 */
#include "toolkit/characters/character_state_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/core/attributes/execution_order.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void CharacterStateManager::Describe(Engine::TypeBuilder<CharacterStateManager>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager")
        .Base<Engine::Component>()
        .Priority(Core::Attributes::ScriptExecutionOrder::CharacterStateManager);
    type.Field("currentState", &CharacterStateManager::currentState)
        .Field("onStateChange", &CharacterStateManager::onStateChange);
}

CharacterAnimator* CharacterStateManager::GetCharacterAnimator() {
    if (!_characterAnimator) {
        // The wrapper may sit beside or above the machine, so the search starts at the parent; a
        // machine without a parent searches from its own object.
        Engine::Transform* parent = GetTransform().Parent();
        Engine::SceneObject& root = parent ? parent->GetObject() : GetObject();
        _characterAnimator = root.GetComponentInChildren<CharacterAnimator>();
    }
    return _characterAnimator.Get();
}

bool CharacterStateManager::BuildTable() {
    if (_tableBuilt) return true;
    std::vector<CharacterStateBase*> found;
    GetComponentsInChildren<CharacterStateBase>(found);
    if (found.empty()) return false;
    // Built only once: states added to the hierarchy afterwards cannot be requested by name.
    _tableBuilt = true;
    CharacterAnimator* animator = GetCharacterAnimator();
    for (CharacterStateBase* state : found) {
        state->SetCharacterAnimator(animator);
        // emplace keeps the first entry, so of two states of one type the one found first answers
        // requests, and the second stays out of _order too. The wrapper was handed over before
        // this check, so a refused state has it as well.
        auto [it, added] = _states.emplace(state->StateNameHash(), Engine::Ref<CharacterStateBase>(state));
        if (!added) {
            Engine::Log::Error("{}: a second state named {} is refused", GetObject().Name(), state->Type().name);
            continue;
        }
        _order.emplace_back(state);
    }
    // Without an initial state the first one found is queued, to be entered with an empty
    // fromState.
    if (!currentState) _transitionsQueue.emplace_back(found.front());
    return true;
}

const std::map<int32_t, Engine::Ref<CharacterStateBase>>& CharacterStateManager::States() {
    BuildTable();
    return _states;
}

std::vector<CharacterStateBase*> CharacterStateManager::AllStates() {
    BuildTable();
    std::vector<CharacterStateBase*> out;
    for (const auto& s : _order)
        if (CharacterStateBase* state = s.Get()) out.push_back(state);
    return out;
}

void CharacterStateManager::EnqueueTransition(std::string_view stateTypeName) {
    BuildTable();
    // Needs the short type name: a name with its namespace hashes to another key.
    auto it = _states.find(CharacterStateBase::HashOfName(stateTypeName));
    if (it == _states.end()) {
        Engine::Log::Error("{} has no state {}", GetObject().Name(), stateTypeName);
        return;
    }
    if (it->second) _transitionsQueue.push_back(it->second);
}

void CharacterStateManager::UpdateInput(Engine::Vector2 input) {
    // Tests the state current at the time of the call; Update tests again, because a switch may
    // come in between. A second call before Update replaces the first input.
    if (!dynamic_cast<IPlayerMovement*>(currentState.Get())) return;
    _input = input;
    _isInput = true;
}

void CharacterStateManager::UpdateTarget(Engine::Vector3 target) {
    if (!dynamic_cast<IAIMovement*>(currentState.Get())) return;
    _target = target;
    _isTarget = true;
}

bool CharacterStateManager::IsMoving() const {
    // Delivery does not reset _input: after (0.6, 0.8), of length 1, this stays true until an
    // input of (0, 0) is accepted.
    return glm::length(_input) > 0;
}

bool CharacterStateManager::CanCurrentStateOverrideAnimator() {
    CharacterAnimator* animator = GetCharacterAnimator();
    return animator && animator->IsAnimatable() && currentState && currentState->OverrideAnimator();
}

void CharacterStateManager::Start() {
    if (!currentState) return;
    // The table comes first because building it gives the states their animator wrapper, which
    // EnterState may use.
    if (!BuildTable()) return;
    // The initial state comes from itself, with no change event.
    currentState->EnterState(0, currentState.Get());
}

void CharacterStateManager::Update() {
    const float dt = Engine::Time::Delta();
    // A disabled current state halts the whole machine: no switch, no delivery and no update until
    // it is enabled again.
    if (currentState && !currentState->IsActiveAndEnabled()) return;  // the queue keeps its requests

    CharacterStateBase* current = currentState.Get();
    if (current) current->CheckExitTransition();
    CharacterStateBase* found = nullptr;
    // With a disabled A, then B and C in the queue, A is skipped, B is chosen and C falls to the
    // clear below.
    while (!_transitionsQueue.empty() && !found) {
        CharacterStateBase* next = _transitionsQueue.front().Get();
        _transitionsQueue.pop_front();
        // A state that could not run would hold the machine at step one for good.
        if (next && next->IsActiveAndEnabled()) found = next;
    }
    bool switched = false;
    if (found && found->CheckEnterTransition(current)) {
        // Listeners run before currentState changes, so CurrentState still gives them the old
        // state.
        onStateChange.Invoke(current, found);
        _previousState = current;
        currentState = found;
        switched = true;
    }
    // Clearing before the exit and enter calls matters: a request made inside ExitState or
    // EnterState survives and waits for the next Update.
    _transitionsQueue.clear();  // at most one switch a frame; requests that lost out are dropped

    if (switched) {
        CharacterStateBase* previous = _previousState.Get();
        if (previous) previous->ExitState(dt, found);
        // currentState is already the new state here. Its controller goes in before EnterState, so
        // the parameters set there reach that controller.
        if (CanCurrentStateOverrideAnimator())
            GetCharacterAnimator()->OverrideAnimatorController(found->StateAnimatorController());
        found->EnterState(dt, previous);
    }

    current = currentState.Get();
    if (_isInput) {
        // When the state just entered takes no input, the latch stays set until a state that does
        // is current.
        if (auto* mover = dynamic_cast<IPlayerMovement*>(current)) {
            mover->UpdateInput(_input);
            _isInput = false;
        }
    }
    if (_isTarget) {
        BuildTable();
        // States that are not current get the target too, so one entered later already has it. A
        // state that is gone gives null, which the cast passes through.
        for (const auto& s : _order)
            if (auto* ai = dynamic_cast<IAIMovement*>(s.Get())) ai->UpdateTarget(_target);
        _isTarget = false;
    }
    if (auto* updatable = dynamic_cast<IUpdatable*>(currentState.Get())) updatable->UpdateState(dt);
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
