#pragma once
// AnimationDispatcher: plays presets on several chosen rects at once, each
// with its own preset and optional delay. It plays when enabled but does not
// stop when disabled: its targets go on animating on the service's host.

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "ui/animations/animation_settings.h"

namespace BriskTools::Menus::Animations {

class AnimationDispatcher final : public Engine::Component {
public:
    /// One target and what to play on it.
    struct DispatchMember {
        static void Describe(Engine::TypeBuilder<DispatchMember>& type);
        DispatchMember() = default;
        DispatchMember(Engine::RectTransform* target, AnimationSettings* setting, bool overrideDelay, float delay)
            : Target(target), Setting(setting), OverrideDelay(overrideDelay), Delay(delay) {}

        /// Nothing, and no warning, unless both the target and the preset are there.
        void Play() const;
        void Stop() const;

        Engine::Ref<Engine::RectTransform> Target;
        Engine::Ref<AnimationSettings> Setting;
        bool OverrideDelay = false;
        float Delay = 0;  // seconds; 0 or below leaves the preset's own
    };

    static void Describe(Engine::TypeBuilder<AnimationDispatcher>& type);

    /// Every member, in order.
    void Play();
    void Stop();

    std::vector<DispatchMember> Dispatch;
    bool PlayWhenEnabled = true;

private:
    void OnEnabled() override;
};

}  // namespace BriskTools::Menus::Animations
