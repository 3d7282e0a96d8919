#pragma once
// CharacterStateBase: one state of a character's state machine, a component
// on the machine's object or below it. The machine enters and leaves states
// and hands each frame's joystick input, navigation target and update to the
// states that implement the matching interface below.
#include <cstdint>

#include "engine/animation/animator_controller.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class CharacterAnimator;

/// Fed the joystick input of the frame.
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;
    virtual void UpdateInput(Engine::Vector2 input) = 0;
};

/// Fed the point a computer-driven character walks to.
class IAIMovement {
public:
    virtual ~IAIMovement() = default;
    virtual void UpdateTarget(Engine::Vector3 target) = 0;
};

/// The state's per-frame work, while it is current.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateState(float dt) = 0;
};

class CharacterStateBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterStateBase>& type);

    /// Hash of the short type name, the key of the machine's table; cached.
    int32_t StateNameHash();
    /// The key of a state type by its short name ("NoToolState"); never 0.
    static int32_t HashOfName(std::string_view shortTypeName);

    bool OverrideAnimator() const { return overrideAnimator; }
    Engine::AnimatorController* StateAnimatorController() const { return stateAnimatorController.Get(); }
    CharacterAnimator* GetCharacterAnimator() const;
    void SetCharacterAnimator(CharacterAnimator* animator);

    /// Entered by the machine; fromState is the state left (empty at the very
    /// first switch, the state itself for an initial state).
    virtual void EnterState(float dt, CharacterStateBase* fromState);
    virtual void ExitState(float dt, CharacterStateBase* toState);
    /// Called on the current state before the queue is read: a state may
    /// enqueue its successor here.
    virtual void CheckExitTransition();
    /// A requested state may refuse to be entered.
    virtual bool CheckEnterTransition(CharacterStateBase* fromState);

    // Animator writes through the character's wrapper; nothing without one.
    void AnimationSetBool(int id, bool value);
    bool AnimationGetBool(int id) const;
    void AnimationSetFloat(int id, float value);
    void AnimationSetTrigger(int id);

    bool overrideAnimator = false;
    Engine::Ref<Engine::AnimatorController> stateAnimatorController;

protected:
    int32_t _stateNameHash = 0;  // 0: not computed yet
    Engine::Ref<CharacterAnimator> _characterAnimator;
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
