/*
 * Passes a pointer press on to the owner's callback, and ignores it while none is set.
 */
#include "ui/screens/utils/input_down_over_graphic.h"

void InputDownOverGraphic::Describe(Engine::TypeBuilder<InputDownOverGraphic>& type) {
    type.Name("InputDownOverGraphic").Base<Engine::Component>();
}

void InputDownOverGraphic::OnPointerDown(const Engine::PointerEventData&) {
    if (OnDown.IsSet()) OnDown.Invoke();
}
