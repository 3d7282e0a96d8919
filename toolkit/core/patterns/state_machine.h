#pragma once
// StateMachineComponent<T> and State<T>: a machine component that owns the
// State<T> components on its own object, keeps one of them current and
// hands it the frame, physics-step and late-frame calls. T is the concrete
// machine class. The machine starts with no current state: something calls
// SwitchToState or a state's EnableState().
//
//     class Door final : public StateMachineComponent<Door> { ... };
//     class DoorOpen final : public State<Door> { void StartState() override; ... };
//
// A switch runs synchronously: the old state's EndState, then the new one's
// StartState. Switching to the current state does nothing.

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"

namespace BriskTools::Core::DesignPatterns {

template <class T>
class State;

template <class T>
class StateMachineComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StateMachineComponent>& type) {
        type.Name("BriskTools.Core.DesignPatterns.StateMachineComponent").template Base<Engine::Component>();
    }

    const std::vector<Engine::Ref<State<T>>>& States() const { return states; }
    /// The current state, or null.
    State<T>* CurrentState() const { return state.Get(); }

    void AddState(State<T>* added) {
        if (!added) return;
        states.push_back(added);
        added->InitializeState(static_cast<T*>(this));
    }
    /// Leaves the current state as it is, even when it is the one removed.
    void RemoveState(State<T>* removed) {
        auto it = std::find(states.begin(), states.end(), Engine::Ref<State<T>>(removed));
        if (it != states.end()) states.erase(it);
    }
    /// The first added state of exactly that class; a derived class does not match.
    State<T>* GetState(const Engine::TypeInfo& type) const {
        for (const auto& s : states)
            if (State<T>* found = s.Get(); found && &found->Type() == &type) return found;
        return nullptr;
    }
    template <class S>
    S* GetState() const {
        return static_cast<S*>(GetState(Engine::TypeOf<S>()));
    }
    /// Nothing when no added state has that class.
    void SwitchToState(const Engine::TypeInfo& type) {
        if (State<T>* found = GetState(type)) SwitchToState(found);
    }
    template <class S>
    void SwitchToState() {
        SwitchToState(Engine::TypeOf<S>());
    }
    /// Null leaves the machine with no current state.
    void SwitchToState(State<T>* next) {
        State<T>* current = state.Get();
        if (current == next) return;
        if (current) current->EndState();
        state = next;
        if (next) next->StartState();
    }

protected:
    /// Adds every State<T> on this object, in the order the object lists them.
    void OnCreated() override {
        std::vector<State<T>*> found;
        GetObject().template GetComponents<State<T>>(found);
        for (State<T>* s : found) AddState(s);
    }
    void Update() override {
        if (State<T>* s = state.Get()) s->UpdateState();
    }
    void FixedUpdate() override {
        if (State<T>* s = state.Get()) s->PhysicsStepState();
    }
    void LateUpdate() override {
        if (State<T>* s = state.Get()) s->LateFrameState();
    }

private:
    std::vector<Engine::Ref<State<T>>> states;
    Engine::Ref<State<T>> state;
};

template <class T>
class State : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<State>& type) {
        type.Name("BriskTools.Core.DesignPatterns.State").template Base<Engine::Component>();
    }

    /// The machine this state belongs to; null before it is added.
    T* Context() const { return context.Get(); }
    /// This is the machine's current state.
    bool Activate() const { return activate; }

    void EnableState() {
        if (T* machine = context.Get()) machine->SwitchToState(this);
    }
    void DisableState() {
        if (T* machine = context.Get()) machine->SwitchToState(static_cast<State*>(nullptr));
    }

    virtual void InitializeState(T* stateMachine) { context = stateMachine; }
    virtual void StartState() { activate = true; }
    virtual void UpdateState() {}
    virtual void PhysicsStepState() {}
    virtual void LateFrameState() {}
    virtual void EndState() { activate = false; }

private:
    Engine::Ref<T> context;
    bool activate = false;
};

}  // namespace BriskTools::Core::DesignPatterns
