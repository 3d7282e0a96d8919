#pragma once
// CharacterAnimator: the states' way to the character's animator. It sits
// beside the Animator and writes a bool only when it changes, so states may
// set their flags every frame.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class CharacterAnimator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterAnimator>& type);

    /// The animator of this object, looked up once.
    Engine::Animator* GetAnimator();
    bool IsAnimatable() { return GetAnimator() != nullptr; }

    void SetBool(int id, bool value);
    bool GetBool(int id);
    void SetFloat(int id, float value);
    void SetTrigger(int id);
    void OverrideAnimatorController(Engine::AnimatorController* controller);

    /// Names of the controller's clips and parameters, for inspection only.
    std::vector<std::string> animations;
    std::vector<std::string> parameters;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
