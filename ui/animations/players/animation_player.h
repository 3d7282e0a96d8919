#pragma once
// Players that put UI tween presets on their own rect without code, so that
// data-bound events (a button's click, an animator's event) can start and
// stop them. AnimationPlayer plays one preset, AnimationSequencePlayer a list
// of presets one after another. Both forward to the tween service, whose host
// runs the passes: deactivating the player's object does not halt them by
// itself, so a player that plays when enabled stops them when disabled.

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scheduling/event.h"
#include "ui/animations/animation_settings.h"

namespace BriskTools::Menus::Animations {

class AnimationPlayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationPlayer>& type);

    /// Nothing without a preset. With OverrideDelay, Delay replaces the
    /// preset's delay for the first pass (a Delay of 0 or below leaves it).
    void Play();
    void Play(AnimationSettings* newAnimation);
    /// Stops this rect's animation on its end pose; nothing before the
    /// first play, which looks the rect up.
    void Stop();
    /// Raises the end event; the service calls it once, after the first pass.
    void PlayEndCallback();

    /// Raised when the preset's first pass ends; bound in data as _endCallBack.
    Engine::Event<>& OnEndCallBack() { return _endCallBack; }

    Engine::Ref<AnimationSettings> AnimationToPlay;
    bool OverrideDelay = false;
    float Delay = 0;  // seconds
    bool PlayWhenEnabled = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Event<> _endCallBack;
    Engine::Ref<Engine::RectTransform> _rt;
};

class AnimationSequencePlayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationSequencePlayer>& type);

    /// Starts a new sequence of the presets on the rect; nothing without any.
    void Play();
    void Play(std::vector<Engine::Ref<AnimationSettings>> newAnimations);
    /// Stops the running step, and with it the sequence.
    void Stop();

    std::vector<Engine::Ref<AnimationSettings>> AnimationsToPlay;
    bool PlayWhenEnabled = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::RectTransform> _rt;
};

namespace Detail {
/// The rect of the component's own object, looked up once and kept.
Engine::RectTransform* OwnRect(Engine::Component& c, Engine::Ref<Engine::RectTransform>& cached);
/// Stops the rect's animation through the service; with make false, only
/// when the service's host is already there (nothing can be animated
/// without it, and a disable during teardown must make no object).
void StopOn(Engine::RectTransform* rt, bool make);
}  // namespace Detail

}  // namespace BriskTools::Menus::Animations
