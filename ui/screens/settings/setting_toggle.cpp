/*
 * Keeps an on/off flag and the sprite that matches it. A click reaches Toggle through the button,
 * listened to only while the component is enabled; Toggle changes the state first and raises the
 * events after. SetState takes the silent path, so an owner can show a loaded value without its
 * own listeners acting on it.
 */
#include "ui/screens/settings/setting_toggle.h"

#include "toolkit/vibration/vibration_manager.h"

namespace Garage {

void SettingToggle::Describe(Engine::TypeBuilder<SettingToggle>& type) {
    type.Name("Garage.SettingToggle").Base<Engine::Component>();
    type.Field("enabledSprite", &SettingToggle::enabledSprite)
        .Field("disabledSprite", &SettingToggle::disabledSprite)
        .Field("_button", &SettingToggle::_button)
        .Field("_image", &SettingToggle::_image)
        .Field("onSwitchedOn", &SettingToggle::onSwitchedOn)
        .Field("onSwitchedOff", &SettingToggle::onSwitchedOff)
        .Field("onToggle", &SettingToggle::onToggle);
    type.Method("Toggle", &SettingToggle::Toggle);
}

void SettingToggle::Setup() {
    if (!_button) _button = GetComponent<Engine::Button>();
    // SetEnabled and SetDisabled draw on this image; without one they change only the flag.
    _image = GetComponent<Engine::Image>();
}

void SettingToggle::OnEnabled() {
    // Looks the button up here as well, so clicks work even if Setup has not run yet.
    if (!_button) _button = GetComponent<Engine::Button>();
    if (Engine::Button* b = _button.Get()) b->onClick.Add(this, &SettingToggle::Toggle);
}

void SettingToggle::OnDisabled() {
    // Pairs with the Add in OnEnabled; a listener left behind could make one click flip the state
    // twice.
    if (Engine::Button* b = _button.Get()) b->onClick.Remove(this, &SettingToggle::Toggle);
}

void SettingToggle::Toggle() {
    using BriskTools::VibrationManager::VibrationManager;
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->Vibrate(Engine::HapticPattern::Selection);
    if (_enabled) {
        SetDisabled();
        onSwitchedOff.Invoke();
    } else {
        SetEnabled();
        onSwitchedOn.Invoke();
    }
    // Comes last and carries the new state.
    onToggle.Invoke(_enabled);
}

void SettingToggle::SetEnabled() {
    _enabled = true;
    if (Engine::Image* i = _image.Get()) i->SetSprite(enabledSprite.Get());
}

void SettingToggle::SetDisabled() {
    _enabled = false;
    if (Engine::Image* i = _image.Get()) i->SetSprite(disabledSprite.Get());
}

void SettingToggle::SetState(bool enabled) {
    if (enabled) {
        SetEnabled();
    } else {
        SetDisabled();
    }
}

}  // namespace Garage
