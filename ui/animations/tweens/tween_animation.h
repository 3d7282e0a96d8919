#pragma once
// TweenAnimation: one property of its own object tweened between a start and
// an end value, set up in data. Each kind (tween_kinds.h) is one property;
// this base holds the timing and the play logic. Play(true) jumps the
// property to its start value and tweens it to the end; Play(false) the
// other way. The tweens run on the tween system's default (game) clock;
// only the random start delay ignores the time scale.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace TweenAnimations {

class TweenAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TweenAnimation>& type);

    /// Kills the last tween where it stands, jumps to the start value and
    /// tweens from it. With a random delay the new tween is made later, and
    /// the last one (killed, or none) is returned.
    Engine::Tween Play(bool forward);
    Engine::Tween PlayForward() { return Play(true); }
    Engine::Tween PlayBackwards() { return Play(false); }
    /// Makes the tween now and sets its ease and loops.
    void SetupTweener(bool forward);

    /// The kind's tween from the current value to the end value (forward) or
    /// the start value (backward), over duration; none without a target.
    virtual Engine::Tween CreateTween(bool forward) = 0;
    /// Puts the target at the value the tween starts from.
    virtual void SetToStartValue(bool forward) = 0;
    /// Tweens the target back to its start value, default ease, no loops.
    virtual void MoveToStartValue(float duration) = 0;

    bool playOnCreate = false;
    bool playRandomDelay = false;
    float randomMinValue = 0, randomMaxValue = 1;  // seconds, both inclusive
    float duration = 1;
    Engine::Ease ease = Engine::Ease::Linear;  // Unset: ease by curve
    Engine::AnimationCurve curve;
    int loops = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    /// The tween last made; users test and kill it.
    Engine::Tween tweener;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace TweenAnimations
