#pragma once
// CharacterStateManager: a character's state machine. States are requested
// by type and queued; at most one switch happens a frame, inside the
// machine's own update, so a caller still sees the old state. Each frame the
// current state gets the latched joystick input, every target-driven state
// the latched target, and the current state its update.
//
// The machine sits on a child of the character, on the object of its states
// or above them; the animator wrapper is found on the character's object or
// below it. Priority 10: after the states (1), before the controllers (20),
// so what a controller hands in reaches the states in the next frame.
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "toolkit/characters/character_state_base.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class CharacterAnimator;
class CharacterControllerBase;

class CharacterStateManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterStateManager>& type);

    /// Queues the state of that type. A type the character has no state of is
    /// logged and queues nothing; a state that is gone is not queued.
    void EnqueueTransition(std::string_view stateTypeName);
    void EnqueueTransition(const Engine::TypeInfo& stateType) { EnqueueTransition(stateType.name); }
    template <class T>
    void EnqueueTransition() {
        EnqueueTransition(Engine::TypeOf<T>());
    }

    /// Latched only while the current state takes input (IPlayerMovement).
    void UpdateInput(Engine::Vector2 input);
    /// Latched only while the current state takes targets (IAIMovement).
    void UpdateTarget(Engine::Vector3 target);

    /// The length of the last accepted input is above 0.
    bool IsMoving() const;
    bool CanCurrentStateOverrideAnimator();

    CharacterStateBase* CurrentState() const { return currentState.Get(); }
    CharacterStateBase* PreviousState() const { return _previousState.Get(); }
    /// The table from state key to state, built on first use.
    const std::map<int32_t, Engine::Ref<CharacterStateBase>>& States();
    /// The table's states in the order they were found.
    std::vector<CharacterStateBase*> AllStates();
    const std::deque<Engine::Ref<CharacterStateBase>>& TransitionsQueue() const { return _transitionsQueue; }
    CharacterAnimator* GetCharacterAnimator();
    Engine::Event<CharacterStateBase*, CharacterStateBase*>& OnStateChange() { return onStateChange; }

    /// Back reference to the owning character; set by it.
    CharacterControllerBase* CharacterController = nullptr;

    /// The initial state from data (may be empty), then the current one.
    Engine::Ref<CharacterStateBase> currentState;
    /// Raised with the state left and the state entered at every switch.
    Engine::Event<CharacterStateBase*, CharacterStateBase*> onStateChange;

protected:
    void Start() override;
    void Update() override;

private:
    /// False while no state is found; the next use tries again.
    bool BuildTable();

    Engine::Ref<CharacterAnimator> _characterAnimator;
    std::deque<Engine::Ref<CharacterStateBase>> _transitionsQueue;
    bool _tableBuilt = false;
    std::map<int32_t, Engine::Ref<CharacterStateBase>> _states;
    std::vector<Engine::Ref<CharacterStateBase>> _order;  // hierarchy order, for AllStates
    Engine::Ref<CharacterStateBase> _previousState;
    Engine::Vector2 _input{0};
    bool _isInput = false;
    Engine::Vector3 _target{0};
    bool _isTarget = false;
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
