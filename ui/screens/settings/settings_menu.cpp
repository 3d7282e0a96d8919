/*
 * Drives a settings panel that slides out under a gear button, and links its three toggles to the
 * stored settings. On creation the settings are loaded and shown on the toggles without raising
 * events. While enabled, a click on the gear opens or closes the panel, a touch off the interface
 * closes it, and each toggle's on and off events go to the matching settings call. Show and Hide
 * both end in Slide, which animates panel and gear together.
 */
#include "ui/screens/settings/settings_menu.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "toolkit/input/touch/touch_input_handler.h"
#include "toolkit/vibration/vibration_manager.h"
#include "ui/screens/settings/settings_manager.h"

namespace Garage {

namespace {
/// The gear's turn while the panel is open, in degrees about the view axis.
constexpr float kOpenGearAngle = -90;
}  // namespace

void SettingsMenu::Describe(Engine::TypeBuilder<SettingsMenu>& type) {
    type.Name("Garage.SettingsMenu").Base<Engine::Component>();
    type.Field("buttonContainer", &SettingsMenu::buttonContainer)
        .Field("settingsIcon", &SettingsMenu::settingsIcon)
        .Field("animationDuration", &SettingsMenu::animationDuration)
        .Field("musicToggle", &SettingsMenu::musicToggle)
        .Field("sfxToggle", &SettingsMenu::sfxToggle)
        .Field("hapticsToggle", &SettingsMenu::hapticsToggle);
    type.Method("ToggleMenu", &SettingsMenu::ToggleMenu)
        .Method("Show", &SettingsMenu::Show)
        .Method("Hide", &SettingsMenu::Hide);
}

void SettingsMenu::OnCreated() {
    // OnEnabled and OnDisabled use this reference to reach the gear's clicks.
    _button = GetComponent<Engine::Button>();
    Hide();
    // Has to run before the flags are read into the array below.
    SettingsManager::LoadSettings();
    const bool states[] = {SettingsManager::MusicEnabled(), SettingsManager::SFXEnabled(),
                           SettingsManager::HapticsEnabled()};
    // Same order as the states above: the two arrays are matched by index.
    const Engine::Ref<SettingToggle>* toggles[] = {&musicToggle, &sfxToggle, &hapticsToggle};
    for (int i = 0; i < 3; ++i)
        if (SettingToggle* t = toggles[i]->Get()) {
            // Finds the toggle's image, which SetState needs to show the sprite.
            t->Setup();
            t->SetState(states[i]);
        }
}

// Each listener added here is taken off in OnDisabled, so turning the menu off and on does not
// double them.
void SettingsMenu::OnEnabled() {
    if (Engine::Button* b = _button.Get()) b->onClick.Add(this, &SettingsMenu::ToggleMenu);
    if (SettingToggle* t = musicToggle.Get()) {
        t->onSwitchedOn.Add(this, &SettingsMenu::OnMusicOn);
        t->onSwitchedOff.Add(this, &SettingsMenu::OnMusicOff);
    }
    if (SettingToggle* t = sfxToggle.Get()) {
        t->onSwitchedOn.Add(this, &SettingsMenu::OnSfxOn);
        t->onSwitchedOff.Add(this, &SettingsMenu::OnSfxOff);
    }
    if (SettingToggle* t = hapticsToggle.Get()) {
        t->onSwitchedOn.Add(this, &SettingsMenu::OnHapticsOn);
        t->onSwitchedOff.Add(this, &SettingsMenu::OnHapticsOff);
    }
    // Touches on the world, not on the interface, fold the panel away.
    BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.AddOnce(this,
                                                                                   &SettingsMenu::HideOnTouchOutsideUI);
}

void SettingsMenu::OnDisabled() {
    if (Engine::Button* b = _button.Get()) b->onClick.Remove(this, &SettingsMenu::ToggleMenu);
    for (SettingToggle* t : {musicToggle.Get(), sfxToggle.Get(), hapticsToggle.Get()})
        if (t) {
            // Drops both this menu's handlers without naming them, so one loop serves all three
            // toggles.
            t->onSwitchedOn.RemoveAll(this);
            t->onSwitchedOff.RemoveAll(this);
        }
    BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Remove(this,
                                                                                  &SettingsMenu::HideOnTouchOutsideUI);
}

void SettingsMenu::ToggleMenu() {
    using BriskTools::VibrationManager::VibrationManager;
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->Vibrate(Engine::HapticPattern::Selection);
    // The flag changes when a slide starts, not when it ends, so a click in the middle of a slide
    // turns the panel round.
    if (_showing) {
        Hide();
    } else {
        Show();
    }
}

void SettingsMenu::Show() {
    _showing = true;
    // Completes a slide still under way, so that it does not pull against the new one.
    if (Engine::RectTransform* c = buttonContainer.Get()) Engine::Tween::CompleteTweensOf(*c, false);
    if (Engine::Image* gear = settingsIcon.Get()) Engine::Tween::CompleteTweensOf(gear->GetTransform(), false);
    Engine::RectTransform* c = buttonContainer.Get();
    // The panel opens by its own height: one 300 units high slides to y = -300. With no panel, the
    // gear still turns.
    Slide(c ? -c->Height() : 0, kOpenGearAngle);
}

// Position 0 and angle 0 are the closed pose.
void SettingsMenu::Hide() {
    _showing = false;
    Slide(0, 0);
}

// Moves the panel to the given y and turns the gear to the given angle over the same duration and
// easing. Either part is skipped when its reference is empty.
void SettingsMenu::Slide(float y, float gearAngle) {
    if (Engine::RectTransform* c = buttonContainer.Get()) {
        // The lambdas outlive this call, so they hold a checked reference in place of the raw
        // pointer: if the panel is destroyed in mid-slide, they do nothing.
        Engine::Ref<Engine::RectTransform> rect(c);
        Engine::Tween::To<float>(
            c, [rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
            [rect](const float& v) {
                // Reads x afresh and writes it back, so only the height changes.
                if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
            },
            y, animationDuration)
            .SetEase(Engine::Ease::InQuad);
    }
    if (Engine::Image* gear = settingsIcon.Get())
        Engine::Tween::LocalRotate(gear->GetTransform(), {0, 0, gearAngle}, animationDuration)
            .SetEase(Engine::Ease::InQuad);
}

void SettingsMenu::HideOnTouchOutsideUI(const BriskTools::TouchInput::FingerTouch& finger) {
    // Touches over the interface are left out, or pressing a toggle would fold the panel, and
    // pressing the gear would close it just before the click opened it again.
    if (!finger.isOverUI && _showing) Hide();
}

// These six handlers only pass a toggle's event on; the toggle has already changed its own picture
// by then.
void SettingsMenu::OnMusicOn() {
    SettingsManager::EnableMusic();
}
void SettingsMenu::OnMusicOff() {
    SettingsManager::DisableMusic();
}
void SettingsMenu::OnSfxOn() {
    SettingsManager::EnableSFX();
}
void SettingsMenu::OnSfxOff() {
    SettingsManager::DisableSFX();
}
// The call below flips the stored flag. It matches the toggle because OnCreated set the toggle
// from that same flag.
void SettingsMenu::OnHapticsOn() {
    SettingsManager::EnableHaptics();
}
void SettingsMenu::OnHapticsOff() {
    SettingsManager::DisableHaptics();
}

}  // namespace Garage
