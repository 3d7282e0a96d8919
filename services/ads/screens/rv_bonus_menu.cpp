/*
 * Fills in the offer's texts and icon and keeps its colours moving. SetColor starts an endless
 * tween whose steps go through OnPulse to UpdateColor, which derives each layer's shade from one
 * colour. The video button's success is passed on as the menu's own event, and the end of the hide
 * stops the pulse and puts the icon away.
 */
#include "services/ads/screens/rv_bonus_menu.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/extensions/color_x.h"

namespace Menus {

namespace {
using HSV = BriskTools::Core::Extensions::ColorX::HSVColor;
constexpr float kSecondsShownAsSeconds = 60;
constexpr float kPulseDuration = 1;  // s each way

Engine::Color Shade(const HSV& c, float h, float v, float a) {
    return HSV(c.H * h, c.S, c.V * v, c.A * a).ToRGB();
}
// A layer that is absent from the list or empty in data is skipped.
void Tint(const std::vector<Engine::Ref<Engine::Image>>& layers, size_t i, const Engine::Color& c) {
    if (i < layers.size())
        if (Engine::Image* image = layers[i].Get()) image->SetColor(c);
}
}  // namespace

void RVBonusMenu::Describe(Engine::TypeBuilder<RVBonusMenu>& type) {
    type.Name("Menus.RVBonusMenu").Base<MenuOf<RVBonusMenu>>();
    type.Field("_title", &RVBonusMenu::_title)
        .Field("_timer", &RVBonusMenu::_timer)
        .Field("_icon", &RVBonusMenu::_icon)
        .Field("_backgrounds", &RVBonusMenu::_backgrounds)
        .Field("_effects", &RVBonusMenu::_effects)
        .Field("_rvButtonBkg", &RVBonusMenu::_rvButtonBkg)
        .Field("_rewardedVideoButton", &RVBonusMenu::_rewardedVideoButton)
        .Field("_colorAnimRangeValue", &RVBonusMenu::_colorAnimRangeValue);
}

void RVBonusMenu::OnCreated() {
    MenuOf::OnCreated();
    if (auto* button = _rewardedVideoButton.Get()) button->OnRvSuccess.Add(this, &RVBonusMenu::OnRvSuccess);
}

void RVBonusMenu::OnDestroyed() {
    if (auto* button = _rewardedVideoButton.Get()) button->OnRvSuccess.Remove(this, &RVBonusMenu::OnRvSuccess);
    MenuOf::OnDestroyed();
}

void RVBonusMenu::SetPlacementName(std::string value) {
    if (auto* button = _rewardedVideoButton.Get()) button->SetPlacementName(std::move(value));
}

void RVBonusMenu::SetColor(const Engine::Color& color) {
    // The old pulse must stop first, or two tweens would tint the same layers.
    _tween.Kill();
    _baseColor = color;
    // The button's background is coloured once here and takes no part in the pulse.
    if (Engine::Image* bkg = _rvButtonBkg.Get()) {
        HSV hsv(color);
        bkg->SetColor(HSV(hsv.H, hsv.S * 1.6f, hsv.V * 2, hsv.A).ToRGB());
    }
    _tween = Engine::Tween::Value(this, 0.0f, 1.0f, kPulseDuration, &RVBonusMenu::OnPulse)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(-1, Engine::LoopType::Yoyo);
}

void RVBonusMenu::OnPulse(float x) {
    float range = _colorAnimRangeValue;
    auto channel = [&](float base) { return Engine::Maths::Lerp(base - range, base + range, x); };
    _currentColor = Engine::Color{channel(_baseColor.r), channel(_baseColor.g), channel(_baseColor.b), 1};
    UpdateColor(_currentColor);
}

// The factors multiply hue, value and alpha and leave saturation alone. With the pulse's alpha of
// 1, the third background gets 0.6 and the first effect 0.3.
void RVBonusMenu::UpdateColor(const Engine::Color& color) {
    HSV c(color);
    Tint(_backgrounds, 0, color);
    Tint(_backgrounds, 1, Shade(c, 1, 1.16f, 1));
    Tint(_backgrounds, 2, Shade(c, 1, 0.72f, 0.6f));
    Tint(_effects, 0, Shade(c, 0.945f, 2, 0.3f));
    Tint(_effects, 1, Shade(c, 1, 1.6f, 2));
}

void RVBonusMenu::SetTitle(const std::string& value) {
    if (Engine::Text* title = _title.Get()) title->SetText(value);
}

// 60 s still reads "60 SEC", while 61 s reads "1 MIN".
std::string RVBonusMenu::TimerText(float seconds) {
    // Halves round to the even neighbour: 90 s is 2 MIN, and so is 150 s.
    if (seconds <= kSecondsShownAsSeconds) return fmt::format("{} SEC", Engine::Maths::RoundToInt(seconds));
    return fmt::format("{} MIN", Engine::Maths::RoundToInt(seconds / 60));
}

void RVBonusMenu::SetTimer(float seconds) {
    Engine::Text* timer = _timer.Get();
    if (!timer) return;
    timer->SetText(TimerText(seconds));
    // The text's parent is switched, so whatever else sits under it goes and comes back with the
    // text.
    if (Engine::Transform* parent = timer->GetTransform().Parent()) parent->GetObject().SetActive(seconds > 0);
}

void RVBonusMenu::DisplayIcon(Engine::Sprite* sprite) {
    Engine::Image* icon = _icon.Get();
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->GetObject().SetActive(true);
}

// Done at the end of the hide, so the icon and the pulse last while the menu goes away. The next
// offer must call DisplayIcon and SetColor again to have them.
void RVBonusMenu::OnHideEnd() {
    if (Engine::Image* icon = _icon.Get()) icon->GetObject().SetActive(false);
    _tween.Kill();
}

}  // namespace Menus
