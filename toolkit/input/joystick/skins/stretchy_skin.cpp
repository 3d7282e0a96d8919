/*
 * Draws the push as one knob that stays at the stick's start position, turned toward the push and
 * lengthened along its own y axis. OnActivate fixes the rest size and the stretch factor, and
 * OnUpdate turns the stick's magnitude and direction into scale and rotation. Fading follows the
 * same touch rule as the Default skin.
 */
#include "toolkit/input/joystick/skins/stretchy_skin.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace BriskTools::VirtualJoysticks::Skins {

// scaleFactor is left out because OnActivate derives it from stickFactorRadius each time.
void Stretchy::Describe(Engine::TypeBuilder<Stretchy>& type) {
    type.Name("BriskTools.VirtualJoysticks.Skins.Stretchy").Base<Skin>();
    type.Field("stickFactorRadius", &Stretchy::stickFactorRadius)
        .Field("mainCanvasGroup", &Stretchy::mainCanvasGroup)
        .Field("rootRectTransfrom", &Stretchy::rootRectTransfrom)
        .Field("centerRectTransfrom", &Stretchy::centerRectTransfrom)
        .Field("stickRectTransfrom", &Stretchy::stickRectTransfrom)
        .Field("displayAnimationDuration", &Stretchy::displayAnimationDuration);
}

void Stretchy::OnInitialize() {
    SetAlpha(mainCanvasGroup.Get(), 0);
}

void Stretchy::OnDeactivate() {
    SetAlpha(mainCanvasGroup.Get(), 0);
}

void Stretchy::OnActivate() {
    SetAlpha(mainCanvasGroup.Get(), 1);
    scaleFactor = 1 / stickFactorRadius;
    Sizes s = SizesFor(centerRectTransfrom.Get(), stickFactorRadius);
    // The base takes the knob's size rather than the full diameter, so the two coincide at rest
    // and only the stretch shows the push.
    SetSize(centerRectTransfrom.Get(), s.knob, s.knob);
    SetSize(stickRectTransfrom.Get(), s.knob, s.knob);
    if (ShowsOnlyWhileTouched()) SetAlpha(mainCanvasGroup.Get(), 0);
}

void Stretchy::OnDown() {
    if (ShowsOnlyWhileTouched()) Fade(displaySequence, mainCanvasGroup.Get(), 1, displayAnimationDuration);
}

void Stretchy::OnUp() {
    if (ShowsOnlyWhileTouched()) Fade(displaySequence, mainCanvasGroup.Get(), 0, displayAnimationDuration);
}

void Stretchy::OnUpdate() {
    const VirtualJoystick* joystick = virtualJoystick.Get();
    if (!joystick) return;
    const Engine::Vector3 start{joystick->StartPosition(), 0};
    if (Engine::RectTransform* base = centerRectTransfrom.Get()) base->GetTransform().SetPosition(start);
    if (Engine::RectTransform* knob = stickRectTransfrom.Get()) {
        Engine::Transform& t = knob->GetTransform();
        t.SetPosition(start);
        // At rest it is not stretched, whatever the factor (0 x infinity is no scale).
        const float m = joystick->InputMagnitude();
        // With a factor radius of 0.5, scaleFactor is 2: half push gives a y scale of 2, full push
        // 3. For a diameter of 126 the knob rests at 63 and reaches 189, so it grows by the
        // diameter times the magnitude.
        t.SetLocalScale({1, (m > 0 ? scaleFactor * m : 0) + 1, 1});
        // Up turned onto the push, in the screen's plane.
        const Engine::Vector2 n = joystick->InputNormalized();
        // A positive angle turns counterclockwise, hence the minus on x: a push to the right, (1,
        // 0), gives -90 degrees, and a push up gives 0. The zero direction at rest also gives 0.
        t.SetRotation(Engine::Maths::AngleAxis(std::atan2(-n.x, n.y) * Engine::Maths::Rad2Deg, {0, 0, 1}));
    }
}

}  // namespace BriskTools::VirtualJoysticks::Skins
