/*
 * Draws the stick as two rectangles, sized once on activation and then placed every frame at the
 * stick's start and current positions. For the types that show only while touched, OnDown and OnUp
 * fade the shared canvas group; the other types stay at full alpha.
 */
#include "toolkit/input/joystick/skins/default_skin.h"

#include "engine/scene/transform.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace BriskTools::VirtualJoysticks::Skins {

void Default::Describe(Engine::TypeBuilder<Default>& type) {
    Engine::DescribeEnum<LimitTypes>(
        {{"Center", LimitTypes::Center}, {"EdgeOut", LimitTypes::EdgeOut}, {"EdgeIn", LimitTypes::EdgeIn}});
    type.Name("BriskTools.VirtualJoysticks.Skins.Default").Base<Skin>();
    type.Field("stickFactorRadius", &Default::stickFactorRadius)
        .Field("mainCanvasGroup", &Default::mainCanvasGroup)
        .Field("rootRectTransfrom", &Default::rootRectTransfrom)
        .Field("centerRectTransfrom", &Default::centerRectTransfrom)
        .Field("stickRectTransfrom", &Default::stickRectTransfrom)
        .Field("limitType", &Default::limitType)
        .Field("displayAnimationDuration", &Default::displayAnimationDuration);
}

void Default::OnInitialize() {
    SetAlpha(mainCanvasGroup.Get(), 0);
}

void Default::OnDeactivate() {
    SetAlpha(mainCanvasGroup.Get(), 0);
}

// The sizes depend on the screen density, which Activate stores just before this call. They are
// worked out only here, so a new limit type or canvas scale shows from the next activation.
void Default::OnActivate() {
    SetAlpha(mainCanvasGroup.Get(), 1);
    Sizes s = SizesFor(centerRectTransfrom.Get(), stickFactorRadius);
    if (limitType == LimitTypes::EdgeIn) s.base -= s.knob;
    if (limitType == LimitTypes::EdgeOut) s.base += s.knob;
    SetSize(centerRectTransfrom.Get(), s.base, s.base);
    SetSize(stickRectTransfrom.Get(), s.knob, s.knob);
    // Default and Follow sticks start transparent and wait for OnDown; Fixed and Reset keep the
    // alpha of 1 set above.
    if (ShowsOnlyWhileTouched()) SetAlpha(mainCanvasGroup.Get(), 0);
}

void Default::OnDown() {
    if (ShowsOnlyWhileTouched()) Fade(displaySequence, mainCanvasGroup.Get(), 1, displayAnimationDuration);
}

void Default::OnUp() {
    if (ShowsOnlyWhileTouched()) Fade(displaySequence, mainCanvasGroup.Get(), 0, displayAnimationDuration);
}

// Called at the end of the stick's Update, so the positions already include that frame's clamping
// or trailing. The root rectangle is not moved here, because the stick reads it as its home.
void Default::OnUpdate() {
    const VirtualJoystick* joystick = virtualJoystick.Get();
    if (!joystick) return;
    if (Engine::RectTransform* base = centerRectTransfrom.Get())
        base->GetTransform().SetPosition({joystick->StartPosition(), 0});
    if (Engine::RectTransform* knob = stickRectTransfrom.Get())
        knob->GetTransform().SetPosition({joystick->CurrentPosition(), 0});
}

}  // namespace BriskTools::VirtualJoysticks::Skins
