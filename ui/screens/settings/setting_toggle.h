#pragma once
// SettingToggle: an on/off picture button. A click plays the selection
// haptic, flips it and raises onSwitchedOn or onSwitchedOff, then onToggle.
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/scheduling/event.h"

namespace Garage {

class SettingToggle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SettingToggle>& type);

    /// The click handler.
    void Toggle();
    void SetEnabled();
    void SetDisabled();
    /// Shows the state without raising anything.
    void SetState(bool enabled);
    /// Takes the button (when none is set) and the image of its own object.
    void Setup();
    bool Enabled() const { return _enabled; }

    Engine::Event<> onSwitchedOn, onSwitchedOff;
    Engine::Event<bool> onToggle;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Ref<Engine::Sprite> enabledSprite, disabledSprite;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;
    bool _enabled = true;
};

}  // namespace Garage
