#pragma once
// SettingsMenu: the gear button and the column of three toggles that drops
// down from behind it. The gear turns while the panel is open; a touch on
// the world outside the interface folds the panel away. Creating it loads
// the settings, so the stored sound switches reach the audio channels.
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "toolkit/input/touch/finger_touch.h"
#include "ui/screens/settings/setting_toggle.h"

namespace Garage {

class SettingsMenu final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SettingsMenu>& type);

    void ToggleMenu();
    void Show();
    void Hide();
    /// Folds the panel away for a finger that went down off the interface.
    void HideOnTouchOutsideUI(const BriskTools::TouchInput::FingerTouch& finger);
    bool IsShowing() const { return _showing; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnMusicOn();
    void OnMusicOff();
    void OnSfxOn();
    void OnSfxOff();
    void OnHapticsOn();
    void OnHapticsOff();
    /// Tweens the column's height offset and the gear's turn.
    void Slide(float y, float gearAngle);

    Engine::Ref<Engine::RectTransform> buttonContainer;
    Engine::Ref<Engine::Image> settingsIcon;
    float animationDuration = 0.25f;
    Engine::Ref<SettingToggle> musicToggle, sfxToggle, hapticsToggle;
    Engine::Ref<Engine::Button> _button;
    bool _showing = false;
};

}  // namespace Garage
