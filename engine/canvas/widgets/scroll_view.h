#pragma once
// ScrollView: a viewport that shows part of a taller content rectangle and
// lets the finger drag it up and down. The viewport carries a Mask, so what
// lies outside it is neither drawn nor touched; the content is a child of
// the viewport, anchored to its top. The content never leaves the ends: its
// top stays at or above the viewport's top and, when it is taller, its
// bottom at or below the viewport's bottom.
//
// With fitContent on, the content's height follows its active children
// each frame (down to the lowest one's bottom edge, plus a layout group's
// bottom padding), so a column that grows scrolls further; the children
// then hang from the content's top, as a column laid from the top does.
//
// A released drag glides on and slows down (not after the finger rested), and the mouse wheel scrolls by
// steps; both count unscaled time, so a view scrolls while the game's time
// stands still. Buttons in the content still click on a tap; a drag that
// starts on one scrolls instead.

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }

    /// How far the content is scrolled down from its top, in canvas units
    /// (0 at the top, MaxScroll at the bottom).
    float Scroll() const;
    void SetScroll(float units);
    float MaxScroll() const;
    /// 1 at the top, 0 at the bottom (1 when everything fits).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float p);
    /// Canvas units a second of the glide after a release.
    float Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    void SetFitContent(bool v) { fitContent_ = v; }
    /// Makes the content as tall as its children now (with fitContent on).
    void FitContentNow();

    /// Raised with the normalised position whenever the content moves.
    Event<float> onValueChanged;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void OnDisabled() override;
    void LateUpdate() override;

private:
    /// Pixels on the screen to canvas units of the content's parent.
    float UnitsPerPixel() const;

    Ref<RectTransform> viewport_;
    Ref<RectTransform> content_;
    float inertiaDecay_ = 0.135f;   // velocity kept after a second
    float scrollSensitivity_ = 60;  // units a wheel step
    bool inertia_ = true;
    bool fitContent_ = false;

    float velocity_ = 0;
    bool dragging_ = false;
    float dragVelocity_ = 0;  // smoothed over the drag's frames
    float lastMove_ = 0;      // unscaled time of the drag's last move
};

}  // namespace Engine
