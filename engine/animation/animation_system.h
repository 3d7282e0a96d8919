#pragma once
// AnimationSystem: advances every enabled Animator once a frame, before late
// updates, in the order they were enabled.

#include <vector>

#include "engine/runtime.h"

namespace Engine {

class Animator;

class AnimationSystem final : public System {
public:
    static AnimationSystem& Get() { return Runtime::Current().GetSystem<AnimationSystem>(); }
    static AnimationSystem* Find();

    void Attach(Runtime& runtime) { runtime.AddSystem(Phase::Animation, *this); }
    void RunPhase(Phase phase) override;

    void Add(Animator& a) { animators_.push_back(&a); }
    void Remove(Animator& a) { std::erase(animators_, &a); }

private:
    std::vector<Animator*> animators_;
};

}  // namespace Engine
