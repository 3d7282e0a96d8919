/*
 * Turns presses and drags into a position from 0 to 1 and lays out the fill and handle from it.
 * Pointer events pass through CanInteract to FollowPointer, which turns the screen point into a
 * fraction of the slide area and hands it to SetValue. Both setters end in Set, which clamps,
 * drops unchanged values, updates the visuals and then notifies. held_ ties press, drag and
 * release together.
 */
#include "engine/canvas/widgets/slider.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/maths/maths.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Name("Engine.Slider").Base<Component>();
    type.Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("value", &Slider::value_)
        .Field("interactable", &Slider::interactable_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("onPointerDown", &Slider::onPointerDown)
        .Field("onPointerUp", &Slider::onPointerUp);
    type.Method("SetValue", &Slider::SetValue).Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::OnEnabled() {
    // The described field writes value_ directly, past the clamp in Set.
    value_ = Maths::Clamp01(value_);
    UpdateVisuals();
}

void Slider::OnDisabled() {
    // The release will not reach a slider that is off: let go now.
    if (held_) {
        // Cleared before the event, so a handler sees IsHeld() false and a later OnPointerUp
        // raises nothing more.
        held_ = false;
        onPointerUp.Invoke();
    }
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

bool Slider::Set(float v, bool notify) {
    v = v != v ? 0 : Maths::Clamp01(v);  // not-a-number reads as the left end
    // Compared after clamping: at 1, a drag that yields 1.7 becomes 1 again and stays silent.
    if (v == value_) return false;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
    return true;
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {value_, fill->AnchorMax().y});
        fill->SetSizeDelta({0, fill->SizeDelta().y});
        fill->SetAnchoredPosition({0, fill->AnchoredPosition().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchors({value_, handle->AnchorMin().y}, {value_, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
}

RectTransform* Slider::SlideArea() const {
    // The handle's parent is preferred, then the fill's, then the slider's own rectangle.
    for (RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
        Transform* parent = part ? part->GetTransform().Parent() : nullptr;
        if (RectTransform* area = parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr) return area;
    }
    return GetObject().GetComponent<RectTransform>();
}

bool Slider::CanInteract() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetObject());
}

void Slider::FollowPointer(Vector2 screen) {
    RectTransform* area = SlideArea();
    Vector2 local;
    if (!area || !ScreenPointToLocal(*area, screen, local)) return;
    UIRect r = area->Rect();
    if (r.width <= 0) return;
    // With a left edge of -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75.
    SetValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!CanInteract()) return;
    held_ = true;
    onPointerDown.Invoke();
    FollowPointer(e.position);
}

void Slider::OnPointerUp(const PointerEventData&) {
    // Asks only held_, not CanInteract, so a slider made non-interactable during a press still
    // reports its release.
    if (!held_) return;
    held_ = false;
    onPointerUp.Invoke();
}

void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& e) {
    if (held_ && CanInteract()) FollowPointer(e.position);
}

}  // namespace Engine
