#pragma once
// StateMachineLite<TEnum>: a state machine over an enumeration whose states
// are described methods of a target component or asset. The state named
// Walk runs the target's methods "Walk_Start" when it is entered,
// "Walk_Update", "Walk_PhysicsStep" and "Walk_LateFrame" while it is
// current, and "Walk_End" when it is left; a state may leave any of them
// out. The enumeration's names come from its DescribeEnum.
//
//     enum class Mode { Idle, Walk };
//     _machine = std::make_unique<StateMachineLite<Mode>>(*this, Mode::Idle);
//     _machine->SetState(Mode::Walk);
//
// The initial state is entered when the machine is made. Unless told not
// to, the machine drives itself through the StateMachineUpdater, and skips
// those calls while its target component is not active and enabled; else
// its owner calls Update, PhysicsStep and LateFrame. The time in a state
// counts game time from each switch. Destroy() stops it for good: it
// unsubscribes and lets go of the target, and runs no end method, so an
// owner may call it, or let its destructor do so, while being removed.
// Make the machine once the target is made (in its OnCreated, say), as the
// target's own description is read then.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "toolkit/core/patterns/state_machine_updater.h"

namespace BriskTools::Core::DesignPatterns {

template <class TEnum>
class StateMachineLite final : public Engine::Entity {
public:
    struct StateMethodCache {
        std::function<void()> startState, updateState, physicsStepState, lateFrameState, endState;
    };

    template <class Target>
    StateMachineLite(Target& target, TEnum initialState, bool driveItself = true)
        : objectTarget(static_cast<Engine::Entity*>(&target)), _state(initialState), previousState(initialState) {
        if constexpr (requires { target.Type(); }) {
            targetType = &target.Type();
        } else {
            targetType = &Engine::TypeOf<Target>();
        }
        if constexpr (std::is_base_of_v<Engine::Component, Target>) targetComponent = &target;
        if (driveItself) Subscribe();
        ConfigureAndCacheState(_state);
        _stateMethods = _stateCache[_state];
        Run(_stateMethods.startState);
    }
    ~StateMachineLite() override { Destroy(); }

    TEnum State() const { return _state; }
    TEnum PreviousState() const { return previousState; }
    float ElapsedTimeInState() const { return elapsedTimeInState; }

    /// Leaves the current state and enters the new one; nothing when it is
    /// the current one, or once destroyed.
    void SetState(TEnum next) {
        if (destroyed || next == _state) return;
        Run(_stateMethods.endState);
        previousState = _state;
        _state = next;
        ConfigureAndCacheState(next);
        _stateMethods = _stateCache[next];
        elapsedTimeInState = 0;
        Run(_stateMethods.startState);
    }

    void Update() {
        if (destroyed) return;
        elapsedTimeInState += Engine::Time::Delta();
        Run(_stateMethods.updateState);
    }
    void PhysicsStep() {
        if (!destroyed) Run(_stateMethods.physicsStepState);
    }
    void LateFrame() {
        if (!destroyed) Run(_stateMethods.lateFrameState);
    }

    void Destroy() {
        if (destroyed) return;
        destroyed = true;
        if (auto* updater = Helpers::StateMachineUpdater::Instance()) {
            updater->OnUpdate.RemoveAll(this);
            updater->OnPhysicsStep.RemoveAll(this);
            updater->OnLateFrame.RemoveAll(this);
        }
        _stateCache.clear();
        _stateMethods = {};
        objectTarget.Reset();
    }

    /// Looks the state's five methods up once.
    void ConfigureAndCacheState(TEnum state) {
        if (destroyed || _stateCache.count(state)) return;
        StateMethodCache& cache = _stateCache[state];
        cache.startState = GetDelegateForMethod(MethodName(state, "Start"));
        cache.updateState = GetDelegateForMethod(MethodName(state, "Update"));
        cache.physicsStepState = GetDelegateForMethod(MethodName(state, "PhysicsStep"));
        cache.lateFrameState = GetDelegateForMethod(MethodName(state, "LateFrame"));
        cache.endState = GetDelegateForMethod(MethodName(state, "End"));
    }

    /// A call to the target's described method of that name that takes no
    /// argument; empty when there is none.
    std::function<void()> GetDelegateForMethod(std::string_view methodName) const {
        const Engine::MethodInfo* method = targetType ? targetType->FindMethod(methodName) : nullptr;
        if (!method || method->argCount != 0 || !method->invoke) return {};
        return [target = objectTarget, invoke = method->invoke] {
            if (Engine::Entity* e = target.Get()) invoke(static_cast<void*>(e), Engine::Json());
        };
    }

    /// "Walk_Update" for the state Walk and the step "Update".
    static std::string MethodName(TEnum state, std::string_view step) {
        const std::string* name = Engine::EnumOf<TEnum>().NameOf(static_cast<int>(state));
        std::string text = name ? *name : std::to_string(static_cast<int>(state));
        return text + "_" + std::string(step);
    }

private:
    // By value: a state method that switches states replaces the cached call it runs from.
    static void Run(std::function<void()> call) {
        if (call) call();
    }
    bool TargetAwake() const {
        Engine::Component* c = targetComponent.Get();
        return targetComponent.IsUnset() || (c && c->IsActiveAndEnabled());
    }
    void Subscribe() {
        auto* updater = Helpers::StateMachineUpdater::Instance();
        if (!updater) {
            Engine::Log::Warning(
                "StateMachineLite: no StateMachineUpdater runs, so the machine only moves when called");
            return;
        }
        updater->OnUpdate.Add(this, [this] {
            if (TargetAwake()) Update();
        });
        updater->OnPhysicsStep.Add(this, [this] {
            if (TargetAwake()) PhysicsStep();
        });
        updater->OnLateFrame.Add(this, [this] {
            if (TargetAwake()) LateFrame();
        });
    }

    Engine::Ref<Engine::Entity> objectTarget;
    Engine::Ref<Engine::Component> targetComponent;
    const Engine::TypeInfo* targetType = nullptr;
    TEnum _state;
    TEnum previousState;
    float elapsedTimeInState = 0;
    std::map<TEnum, StateMethodCache> _stateCache;
    StateMethodCache _stateMethods;
    bool destroyed = false;
};

}  // namespace BriskTools::Core::DesignPatterns
