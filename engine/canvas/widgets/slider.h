#pragma once
// Slider: a horizontal bar with a position from 0 (left) to 1 (right). A
// press jumps the handle to the finger and a drag follows it, with no drag
// threshold. The fill's right anchor and the handle's anchors follow the
// position, inside their parents' rectangles (the slide area).
//
// SetValue raises onValueChanged when the position really changes, as a
// drag does; SetValueWithoutNotify raises nothing. A press and its release
// raise onPointerDown and onPointerUp, and reach every pointer handler on the
// slider's own object.

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

class Slider final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Between 0 and 1.
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// A finger pressed on the slider is still down.
    bool IsHeld() const { return held_; }

    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);

    Event<float> onValueChanged;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vector2 screen);
    bool CanInteract() const;
    /// The rectangle the handle slides along.
    RectTransform* SlideArea() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    float value_ = 0;
    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace Engine
