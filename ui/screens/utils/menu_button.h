#pragma once
// MenuButton: the button of every screen. It sits beside an engine button
// and gives it a pop when it appears, an idle animation after that, and on
// every click a click animation, a haptic through the player's haptics
// switch, a particle burst and the Clicked event, in that order. The tween
// service keeps one animation per rect, so a click replaces the idle one.

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/haptics.h"
#include "engine/render/particles.h"
#include "engine/scheduling/event.h"
#include "ui/animations/animation_settings.h"

namespace BriskTools::Menus::Utils {

class MenuButton : public Engine::Component {
public:
    /// A click that vibrates not at all.
    static constexpr Engine::HapticPattern kNoHaptic = static_cast<Engine::HapticPattern>(-1);

    static void Describe(Engine::TypeBuilder<MenuButton>& type);

    /// The engine button and the rect of this object, found on first use.
    Engine::Button* button();
    Engine::RectTransform* rectTransform();
    bool IsInteractable();
    void SetInteractable(bool interactable);

    /// Raised at the end of every click.
    Engine::Event<> Clicked;

protected:
    void OnCreated() override;
    void OnEnabled() override { OnEnable(); }
    /// Plays the enable animation, then the active one.
    virtual void OnEnable();

private:
    void OnClick();
    void PlayActiveAnimation();

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Ref<Animations::AnimationSettings> _enableAnimation;
    Engine::Ref<Animations::AnimationSettings> _activeAnimation;
    Engine::Ref<Animations::AnimationSettings> _clickAnimation;
    Engine::HapticPattern _clickHaptic = Engine::HapticPattern::LightImpact;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace BriskTools::Menus::Utils
