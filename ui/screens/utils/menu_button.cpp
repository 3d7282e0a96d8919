/*
 * Connects the engine button on the same object to animations, haptics, particles and the Clicked
 * event. Creation subscribes OnClick, while each enable plays the appearance animation and chains
 * into the idle one. The effects are optional, and Clicked is raised even when none is set.
 */
#include "ui/screens/utils/menu_button.h"

#include "engine/scene/scene_object.h"
#include "toolkit/vibration/vibration_manager.h"
#include "ui/animations/animation_service.h"

namespace BriskTools::Menus::Utils {

using Animations::Action;
using Animations::AnimationService;

void MenuButton::Describe(Engine::TypeBuilder<MenuButton>& type) {
    type.Name("BriskTools.Menus.Utils.MenuButton").Base<Engine::Component>();
    type.Field("Clicked", &MenuButton::Clicked)
        .Field("_enableAnimation", &MenuButton::_enableAnimation)
        .Field("_activeAnimation", &MenuButton::_activeAnimation)
        .Field("_clickAnimation", &MenuButton::_clickAnimation)
        .Field("_clickHaptic", &MenuButton::_clickHaptic)
        .Field("_particleSystem", &MenuButton::_particleSystem);
}

Engine::Button* MenuButton::button() {
    // Kept once found; while there is no such component the reference stays empty and each call
    // searches again.
    if (!m_button) m_button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    return m_button.Get();
}

Engine::RectTransform* MenuButton::rectTransform() {
    if (!m_rectTransform) m_rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    return m_rectTransform.Get();
}

bool MenuButton::IsInteractable() {
    Engine::Button* b = button();
    // An object without an engine button counts as not interactable.
    return b && b->Interactable();
}

void MenuButton::SetInteractable(bool interactable) {
    if (Engine::Button* b = button()) b->SetInteractable(interactable);
}

void MenuButton::OnCreated() {
    if (Engine::Button* b = button()) b->onClick.Add(this, &MenuButton::OnClick);
}

void MenuButton::OnEnable() {
    // With both animations set, the idle one waits for the callback of the first, because starting
    // it at once would replace the appearance on the same rect.
    if (_activeAnimation) {
        if (_enableAnimation)
            AnimationService::Play(rectTransform(), _enableAnimation.Get(),
                                   Action::Bind(this, &MenuButton::PlayActiveAnimation));
        else
            PlayActiveAnimation();
    } else if (_enableAnimation) {
        AnimationService::Play(rectTransform(), _enableAnimation.Get());
    }
}

void MenuButton::PlayActiveAnimation() {
    AnimationService::Play(rectTransform(), _activeAnimation.Get());
}

void MenuButton::OnClick() {
    // Nothing here starts the idle animation again; that happens in OnEnable.
    if (_clickAnimation) AnimationService::Play(rectTransform(), _clickAnimation.Get());
    if (_clickHaptic != kNoHaptic)
        if (auto* haptics = VibrationManager::VibrationManager::Instance()) haptics->Vibrate(_clickHaptic);
    if (_particleSystem) _particleSystem->Play();
    // Raised last, so the effects have started before listeners run. RewardedVideoButton hangs its
    // Watch on this event.
    Clicked.Invoke();
}

}  // namespace BriskTools::Menus::Utils
