/*
 * Passes presets and the component's own rect to the tween service, and stops them through it. The
 * rect is looked up when a play first needs it and cached in _rt, which the stop and disable paths
 * read without a lookup of their own. PlayWhenEnabled governs both ends: without it, neither
 * enabling nor disabling touches the rect. The player of one preset also routes the end of its
 * pass back into its own event.
 */
#include "ui/animations/players/animation_player.h"

#include "ui/animations/animation_service.h"

namespace BriskTools::Menus::Animations {

namespace Detail {

Engine::RectTransform* OwnRect(Engine::Component& c, Engine::Ref<Engine::RectTransform>& cached) {
    // A lookup that finds nothing leaves the cache empty, so the next call tries again.
    if (!cached) cached = Engine::Ref<Engine::RectTransform>(c.GetComponent<Engine::RectTransform>());
    return cached.Get();
}

void StopOn(Engine::RectTransform* rt, bool make) {
    if (make ? AnimationService::Instance() == nullptr : AnimationService::Existing() == nullptr) return;
    AnimationService::Stop(rt);
}

}  // namespace Detail

// ---- one preset -------------------------------------------------------------

void AnimationPlayer::Describe(Engine::TypeBuilder<AnimationPlayer>& type) {
    type.Name("BriskTools.Menus.Animations.AnimationPlayer").Base<Engine::Component>();
    type.Field("AnimationToPlay", &AnimationPlayer::AnimationToPlay)
        .Field("OverrideDelay", &AnimationPlayer::OverrideDelay)
        .Field("Delay", &AnimationPlayer::Delay)
        .Field("_endCallBack", &AnimationPlayer::_endCallBack)
        .Field("PlayWhenEnabled", &AnimationPlayer::PlayWhenEnabled);
    // The cast picks the overload without arguments; a bare &AnimationPlayer::Play would be
    // ambiguous.
    type.Method("Play", static_cast<void (AnimationPlayer::*)()>(&AnimationPlayer::Play))
        .Method("Stop", &AnimationPlayer::Stop)
        .Method("PlayEndCallback", &AnimationPlayer::PlayEndCallback);
}

void AnimationPlayer::OnEnabled() {
    if (PlayWhenEnabled) Play();
}

void AnimationPlayer::OnDisabled() {
    // With the flag off, an animation started by a call to Play() is left running.
    if (PlayWhenEnabled) Detail::StopOn(_rt.Get(), false);
}

void AnimationPlayer::Play() {
    AnimationSettings* preset = AnimationToPlay.Get();
    // Without a preset, an animation already under way on the rect goes on untouched.
    if (!preset) return;
    Engine::RectTransform* rt = Detail::OwnRect(*this, _rt);
    Action onEnd = Action::Bind(this, &AnimationPlayer::PlayEndCallback);
    if (OverrideDelay)
        AnimationService::Play(rt, preset, Delay, std::move(onEnd));
    else
        AnimationService::Play(rt, preset, std::move(onEnd));
}

void AnimationPlayer::Play(AnimationSettings* newAnimation) {
    // The new preset stays in place, so later enables and calls to Play() use it too.
    AnimationToPlay = Engine::Ref<AnimationSettings>(newAnimation);
    Play();
}

void AnimationPlayer::Stop() {
    Detail::StopOn(_rt.Get(), true);
}

void AnimationPlayer::PlayEndCallback() {
    _endCallBack.Invoke();
}

// ---- a list of presets ------------------------------------------------------

void AnimationSequencePlayer::Describe(Engine::TypeBuilder<AnimationSequencePlayer>& type) {
    type.Name("BriskTools.Menus.Animations.AnimationSequencePlayer").Base<Engine::Component>();
    type.Field("AnimationsToPlay", &AnimationSequencePlayer::AnimationsToPlay)
        .Field("PlayWhenEnabled", &AnimationSequencePlayer::PlayWhenEnabled);
    type.Method("Play", static_cast<void (AnimationSequencePlayer::*)()>(&AnimationSequencePlayer::Play))
        .Method("Stop", &AnimationSequencePlayer::Stop);
}

void AnimationSequencePlayer::OnEnabled() {
    if (PlayWhenEnabled) Play();
}

void AnimationSequencePlayer::OnDisabled() {
    if (PlayWhenEnabled) Detail::StopOn(_rt.Get(), false);
}

void AnimationSequencePlayer::Play() {
    // An empty list does not stop what already plays on the rect.
    if (AnimationsToPlay.empty()) return;
    // The service holds the sequence through its steps' callbacks.
    AnimationService::Play(Detail::OwnRect(*this, _rt), AnimationsToPlay);
}

void AnimationSequencePlayer::Play(std::vector<Engine::Ref<AnimationSettings>> newAnimations) {
    AnimationsToPlay = std::move(newAnimations);
    Play();
}

void AnimationSequencePlayer::Stop() {
    Detail::StopOn(_rt.Get(), true);
}

}  // namespace BriskTools::Menus::Animations
