/*
 * Finds the running system and steps the enabled animators with scaled or unscaled time.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

namespace Engine {

AnimationSystem* AnimationSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<AnimationSystem>() : nullptr;
}

void AnimationSystem::RunPhase(Phase) {
    float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    // Copied so that an Add or Remove during the pass cannot upset the loop; an animator gone by
    // its turn reads as null.
    std::vector<Ref<Animator>> list(animators_.begin(), animators_.end());
    for (auto& ref : list) {
        Animator* a = ref.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled, a->ShouldPose());
    }
}

}  // namespace Engine
