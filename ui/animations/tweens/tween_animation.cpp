/*
 * Play kills the active tween, puts the property at its starting value, then calls SetupTweener at
 * once or after a random delay. SetupTweener stores what the kind's CreateTween gives in tweener,
 * which is also what the next Play and OnDestroyed kill if it is still active.
 */
#include "ui/animations/tweens/tween_animation.h"

#include "engine/runtime.h"

namespace TweenAnimations {

void TweenAnimation::Describe(Engine::TypeBuilder<TweenAnimation>& type) {
    type.Name("TweenAnimations.TweenAnimation").Base<Engine::Component>();
    type.Field("playOnCreate", &TweenAnimation::playOnCreate)
        .Field("playRandomDelay", &TweenAnimation::playRandomDelay)
        .Field("randomMinValue", &TweenAnimation::randomMinValue)
        .Field("randomMaxValue", &TweenAnimation::randomMaxValue)
        .Field("duration", &TweenAnimation::duration)
        .Field("ease", &TweenAnimation::ease)
        .Field("curve", &TweenAnimation::curve)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType);
    // Called through the base pointer, MoveToStartValue runs the override of the actual kind.
    type.Method("PlayForward", &TweenAnimation::PlayForward)
        .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
        .Method("MoveToStartValue", &TweenAnimation::MoveToStartValue);
}

void TweenAnimation::OnCreated() {
    if (playOnCreate) Play(true);
}

void TweenAnimation::OnDestroyed() {
    if (tweener.IsActive()) tweener.Kill();
}

Engine::Tween TweenAnimation::Play(bool forward) {
    if (tweener.IsActive()) tweener.Kill();
    // Done before any delay, so the property waits at its starting value and not where the last
    // tween left it.
    SetToStartValue(forward);
    if (playRandomDelay) {
        float delay = Engine::Runtime::Current().GetRandom().Range(randomMinValue, randomMaxValue);
        // Delayed calls run on unscaled time, so the wait goes on at a time scale of 0.
        Engine::Tween::DelayedCall(this, delay, [this, forward] { SetupTweener(forward); });
    } else {
        SetupTweener(forward);
    }
    return tweener;
}

void TweenAnimation::SetupTweener(bool forward) {
    tweener = CreateTween(forward);
    // A kind that finds no target returns an empty tween, and there is nothing to ease or loop.
    if (!tweener.IsActive()) return;
    if (ease != Engine::Ease::Unset)
        tweener.SetEase(ease);
    else
        tweener.SetEase(curve);
    tweener.SetLoops(loops, loopType);
}

}  // namespace TweenAnimations
