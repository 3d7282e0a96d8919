/*
 * Shows the time its caller passes to UpdateTimer and lets the button answer within one showing.
 * The show and hide steps work in pairs: the text colour is saved and put back, the pulse is
 * started and killed, and the click listener is added and removed. Each frame Update also matches
 * the container to the state of the bonus offer.
 */
#include "services/ads/screens/vip_car_timer_menu.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Menus {

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 1;  // s each way
const Engine::Color kRed{1, 0, 0, 1};
}  // namespace

void VIPCarTimerMenu::Describe(Engine::TypeBuilder<VIPCarTimerMenu>& type) {
    type.Name("Menus.VIPCarTimerMenu").Base<MenuOf<VIPCarTimerMenu>>();
    type.Field("_container", &VIPCarTimerMenu::_container)
        .Field("_timerText", &VIPCarTimerMenu::_timerText)
        .Field("_button", &VIPCarTimerMenu::_button)
        .Field("_timerTextStartColor", &VIPCarTimerMenu::_timerTextStartColor)
        .Field("ButtonClicked", &VIPCarTimerMenu::ButtonClicked);
}

void VIPCarTimerMenu::Update() {
    Engine::Transform* container = _container.Get();
    if (!container) return;
    const RVBonusMenu* offer = RVBonusMenu::Existing();
    const bool offerUp = offer && offer->IsShownOrAlmost();
    // True when the container is active under an offer or inactive without one; SetActive is
    // called only on such a change.
    if (container->GetObject().ActiveSelf() == offerUp) container->GetObject().SetActive(!offerUp);
}

void VIPCarTimerMenu::OnShowStart() {
    // Saved before the countdown turns the text red, so call UpdateTimer after Show: a red set
    // earlier would be saved as the normal colour.
    if (Engine::Text* text = _timerText.Get()) _timerTextStartColor = text->GetColor();
    if (Engine::Transform* container = _container.Get()) {
        // The last pulse may have been killed at any scale, so the new one starts again from 1.
        Engine::Tween::KillTweensOf(*container);
        container->SetLocalScale(Engine::Vector3(1));
        Engine::Tween::Scale(*container, kPulseScale, kPulseDuration)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void VIPCarTimerMenu::OnShowEnd() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
        // Added only once the show has ended, so a click during the transition raises nothing.
        button->onClick.AddOnce(this, &VIPCarTimerMenu::OnButtonClick);
    }
}

void VIPCarTimerMenu::OnButtonClick() {
    ButtonClicked.Invoke();
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &VIPCarTimerMenu::OnButtonClick);
}

void VIPCarTimerMenu::OnHideStart() {
    // Drops a listener that no click has used, so it does not last into the next showing.
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &VIPCarTimerMenu::OnButtonClick);
    if (Engine::Transform* container = _container.Get()) Engine::Tween::KillTweensOf(*container);
}

void VIPCarTimerMenu::OnHideEnd() {
    if (Engine::Text* text = _timerText.Get()) text->SetColor(_timerTextStartColor);
}

std::string VIPCarTimerMenu::FormatTime(float time) {
    // Part seconds are cut off: 65.9 gives "1:05". Zero and below give "0:00", and a huge time is
    // held within the int range.
    const int32_t total = time > 0 ? Engine::Maths::SaturateToInt(std::floor(time)) : 0;
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

void VIPCarTimerMenu::UpdateTimer(float time) {
    Engine::Text* text = _timerText.Get();
    // Both limits include their own value, 20 and 3. A later, longer time undoes neither: the
    // colour returns when the hide ends, and the button at the end of the next show.
    if (text && time <= RedBelow) text->SetColor(kRed);
    if (Engine::Button* button = _button.Get(); button && time <= ButtonOffBelow && button->Interactable())
        button->SetInteractable(false);
    if (text) text->SetText(FormatTime(time));
}

}  // namespace Menus
