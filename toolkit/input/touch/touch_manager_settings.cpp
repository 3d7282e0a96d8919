/*
 * Describes the touch settings asset and its rectangle to the engine's reflection, pairing each
 * text name with a member pointer. The member's initialiser in the header stays the one place for
 * its default, since no default is given here.
 */
#include "toolkit/input/touch/touch_manager_settings.h"

namespace BriskTools::TouchInput {

// RegisterToolkitTypes has no line for Rect; it is described because touchRectArea below is a
// field of this type.
void Rect::Describe(Engine::TypeBuilder<Rect>& type) {
    type.Name("BriskTools.TouchInput.Rect");
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void TouchManagerSettings::Describe(Engine::TypeBuilder<TouchManagerSettings>& type) {
    type.Name("BriskTools.TouchInput.TouchManagerSettings").Base<Engine::Asset>();
    // The strings repeat the members' spelling exactly, dragTreshold and the mixed capitals
    // included. Changing a string changes the name that data must use for the field, even when the
    // member stays as it is.
    type.Field("useRectZone", &TouchManagerSettings::useRectZone)
        .Field("touchZoneInverse", &TouchManagerSettings::touchZoneInverse)
        .Field("touchRectArea", &TouchManagerSettings::touchRectArea)
        .Field("MaxSimultaneousTouch", &TouchManagerSettings::MaxSimultaneousTouch)
        .Field("overrideDoubleTouchMode", &TouchManagerSettings::overrideDoubleTouchMode)
        .Field("useTwoFingerTouch", &TouchManagerSettings::useTwoFingerTouch)
        .Field("useMoveType", &TouchManagerSettings::useMoveType)
        .Field("moveTypeSensitivity", &TouchManagerSettings::moveTypeSensitivity)
        .Field("useDragRestriction", &TouchManagerSettings::useDragRestriction)
        .Field("dragTreshold", &TouchManagerSettings::dragTreshold)
        .Field("TapTreshold", &TouchManagerSettings::TapTreshold)
        .Field("swipeMaxDuration", &TouchManagerSettings::swipeMaxDuration)
        .Field("swipeMinLength", &TouchManagerSettings::swipeMinLength);
}

}  // namespace BriskTools::TouchInput
