/*
 * Watches a button's interactable state and passes the matching colour on to the graphics below
 * it. Update compares the state with the one remembered from the last tinting and calls
 * UpdateChildren when they differ. Graphics added later, or changes to alphaOnly or ignored, do
 * not trigger this, so UpdateChildren must then be called directly.
 */
#include "game/economy/stats/button_tint_children.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::Tierkit {

void ButtonTintChildren::Describe(Engine::TypeBuilder<ButtonTintChildren>& type) {
    type.Name("BriskTools.Tierkit.ButtonTintChildren").Base<Engine::Component>();
    type.Field("alphaOnly", &ButtonTintChildren::alphaOnly).Field("ignored", &ButtonTintChildren::ignored);
    type.Method("UpdateChildren", &ButtonTintChildren::UpdateChildren);
}

Engine::Button* ButtonTintChildren::GetButton() {
    if (!_button) _button = GetComponent<Engine::Button>();
    return _button.Get();
}

bool ButtonTintChildren::IsIgnored(const Engine::Graphic* graphic) const {
    for (const auto& g : ignored)
        if (g.Get() == graphic) return true;
    return false;
}

void ButtonTintChildren::Update() {
    const Engine::Button* button = GetButton();
    if (!button) return;
    // The remembered state starts empty, so the first update that finds a button always tints.
    if (!wasButtonInteractable || *wasButtonInteractable != button->IsInteractable()) UpdateChildren();
}

void ButtonTintChildren::UpdateChildren() {
    const Engine::Button* button = GetButton();
    if (!button) return;
    const bool interactable = button->IsInteractable();
    // Remembered here rather than in Update, so a direct call also counts and the next Update does
    // not repeat it.
    wasButtonInteractable = interactable;
    const Engine::Color& tint = interactable ? button->NormalColor() : button->DisabledColor();
    std::vector<Engine::Graphic*> graphics;
    // Inactive children are included, so one that is switched on later already has the right tint.
    GetComponentsInChildren<Engine::Graphic>(graphics, true);
    for (Engine::Graphic* graphic : graphics) {
        if (&graphic->GetObject() == &GetObject() || IsIgnored(graphic)) continue;
        if (alphaOnly) {
            graphic->SetAlpha(tint.a);
        } else {
            graphic->SetColor(tint);
        }
    }
}

}  // namespace BriskTools::Tierkit
