/*
 * Hands each entry of a list made in data to the tween service, which does the animating; the
 * component keeps no handle to what it started. Playing passes over entries that lack a target or
 * preset. Stopping walks the list again and passes the service only the rect, so an entry removed
 * in between is not stopped by it.
 */
#include "ui/animations/players/animation_dispatcher.h"

#include "ui/animations/animation_service.h"

namespace BriskTools::Menus::Animations {

void AnimationDispatcher::DispatchMember::Describe(Engine::TypeBuilder<DispatchMember>& type) {
    type.Name("BriskTools.Menus.Animations.AnimationDispatcher.DispatchMember");
    type.Field("Target", &DispatchMember::Target)
        .Field("Setting", &DispatchMember::Setting)
        .Field("OverrideDelay", &DispatchMember::OverrideDelay)
        .Field("Delay", &DispatchMember::Delay);
}

void AnimationDispatcher::DispatchMember::Play() const {
    if (!Target || !Setting) return;
    // A Delay set while the flag is false is ignored. The empty Action only fills the callback
    // slot: a member reports no end.
    if (OverrideDelay)
        AnimationService::Play(Target.Get(), Setting.Get(), Delay, Action{});
    else
        AnimationService::Play(Target.Get(), Setting.Get());
}

void AnimationDispatcher::DispatchMember::Stop() const {
    AnimationService::Stop(Target.Get());
}

void AnimationDispatcher::Describe(Engine::TypeBuilder<AnimationDispatcher>& type) {
    type.Name("BriskTools.Menus.Animations.AnimationDispatcher").Base<Engine::Component>();
    type.Field("Dispatch", &AnimationDispatcher::Dispatch)
        .Field("PlayWhenEnabled", &AnimationDispatcher::PlayWhenEnabled);
    type.Method("Play", &AnimationDispatcher::Play).Method("Stop", &AnimationDispatcher::Stop);
}

void AnimationDispatcher::OnEnabled() {
    if (PlayWhenEnabled) Play();
}

void AnimationDispatcher::Play() {
    for (const DispatchMember& m : Dispatch) m.Play();
}

void AnimationDispatcher::Stop() {
    for (const DispatchMember& m : Dispatch) m.Stop();
}

}  // namespace BriskTools::Menus::Animations
