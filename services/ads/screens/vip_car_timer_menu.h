#pragma once
// VIPCarTimerMenu: the countdown of a VIP car's offer. Its container pulses
// while it shows, the time turns red in the last 20 s, and its button answers
// one click per showing until 3 s are left. While a bonus offer is up the
// countdown stands still and its container steps out of sight, as the
// offer's panel would half cover it beside the offer's close button.

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scheduling/event.h"
#include "ui/framework/menu.h"

namespace Menus {

class VIPCarTimerMenu final : public BriskTools::Menus::MenuOf<VIPCarTimerMenu> {
public:
    static constexpr float RedBelow = 20;       // s
    static constexpr float ButtonOffBelow = 3;  // s

    static void Describe(Engine::TypeBuilder<VIPCarTimerMenu>& type);

    /// time: seconds left, shown as "m:ss".
    void UpdateTimer(float time);
    /// "m:ss" of whole minutes and two-digit whole seconds.
    static std::string FormatTime(float time);

    Engine::Event<> ButtonClicked;

protected:
    void Update() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void OnButtonClick();

    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _timerTextStartColor{1, 1, 1, 1};
};

}  // namespace Menus
