/*
 * Passes animator calls on to the Animator of the same object and turns them into no-ops when
 * there is none. Each call fetches the animator through GetAnimator, which keeps the reference
 * once found. At creation the clip and parameter names are copied into two lists that this class
 * does not read back.
 */
#include "toolkit/characters/character_animator.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void CharacterAnimator::Describe(Engine::TypeBuilder<CharacterAnimator>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.CharacterAnimator").Base<Engine::Component>();
}

void CharacterAnimator::OnCreated() {
    Engine::Animator* animator = GetAnimator();
    if (!animator) return;
    // An animator may have no controller; its parameters are still listed then.
    if (Engine::AnimatorController* controller = animator->Controller())
        for (const auto& clip : controller->clips) animations.push_back(clip.name);
    for (const auto& p : animator->Parameters()) parameters.push_back(p.name);
}

Engine::Animator* CharacterAnimator::GetAnimator() {
    // The search repeats for as long as the reference tests empty, so an Animator added after
    // creation is still found.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void CharacterAnimator::SetBool(int id, bool value) {
    Engine::Animator* a = GetAnimator();
    if (a && a->GetBool(id) != value) a->SetBool(id, value);
}
bool CharacterAnimator::GetBool(int id) {
    Engine::Animator* a = GetAnimator();
    return a ? a->GetBool(id) : false;
}
void CharacterAnimator::SetFloat(int id, float value) {
    if (Engine::Animator* a = GetAnimator()) a->SetFloat(id, value);
}
void CharacterAnimator::SetTrigger(int id) {
    if (Engine::Animator* a = GetAnimator()) a->SetTrigger(id);
}
// Leaves the two name lists as OnCreated filled them.
void CharacterAnimator::OverrideAnimatorController(Engine::AnimatorController* controller) {
    if (Engine::Animator* a = GetAnimator()) a->SetController(controller);
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
