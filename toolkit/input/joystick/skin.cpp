/*
 * Holds what the concrete skins share: the link back to the stick, the conversion of its radius
 * from centimetres to canvas units, and null-tolerant helpers for alpha, size and fades.
 * Initialize must run first, since the sizes and the visibility rule are read from the stick.
 */
#include "toolkit/input/joystick/skin.h"

#include "engine/scene/transform.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace BriskTools::VirtualJoysticks {

void Skin::Describe(Engine::TypeBuilder<Skin>& type) {
    type.Name("BriskTools.VirtualJoysticks.Skin").Base<Engine::Component>();
}

void Skin::Initialize(VirtualJoystick& joystick) {
    // Stored before OnInitialize so that a derived skin can already use the stick there.
    virtualJoystick = &joystick;
    OnInitialize();
}

Skin::Sizes Skin::SizesFor(const Engine::RectTransform* base, float stickFactorRadius) const {
    const VirtualJoystick* joystick = virtualJoystick.Get();
    if (!joystick) return {};
    float scale = base ? base->GetTransform().LossyScale().x : 1;
    if (scale == 0) scale = 1;  // a flattened canvas still gets a finite size
    // At 160 dpi a centimetre is about 62.99 pixels, so a 1 cm radius under a scale of 2 gives
    // 62.99, rounded to 63. A knob factor of 0.5 then gives 31.5, which goes to the even 32.
    const float diameter = 2 * joystick->MovementRadius() * VirtualJoystick::PxPerCm() / scale;
    Sizes s;
    s.base = Engine::Maths::RoundHalfEven(diameter);
    s.knob = Engine::Maths::RoundHalfEven(stickFactorRadius * s.base);
    return s;
}

bool Skin::ShowsOnlyWhileTouched() const {
    const VirtualJoystick* joystick = virtualJoystick.Get();
    if (!joystick) return false;
    return joystick->JoystickType() == VirtualJoystick::JoystickTypes::Default ||
           joystick->JoystickType() == VirtualJoystick::JoystickTypes::Follow;
}

void Skin::Fade(Engine::Sequence& sequence, Engine::CanvasGroup* group, float alpha, float duration) {
    // Comes before the null check, so the old fade stops even when there is no group to fade.
    sequence.Kill(false);
    if (!group) return;
    sequence = Engine::Sequence::Create();
    sequence.Append(
        Engine::Tween::To(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, duration));
}

void Skin::SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void Skin::SetSize(Engine::RectTransform* rect, float width, float height) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, height);
}

}  // namespace BriskTools::VirtualJoysticks
