#pragma once
// RectTransform: a rectangle laid out inside its parent's rectangle, kept
// beside the object's Transform. Its pivot is the object's local position, so
// on an overlay canvas a rectangle's world position is its screen pixel.
//
// Layout is synchronous: every write lays the rectangle out at once and
// moves the children whose parent rectangle changed, so a rectangle is valid
// in the frame it is made or activated, before any callback reads it.
// Re-parenting is noticed on the next read or in the frame's layout phase.

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"

namespace Engine {

/// A rectangle in a local frame: the lower-left corner and the size.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The rectangle in the object's own frame, relative to the pivot.
    UIRect Rect() const;
    float Width() const { return Rect().width; }
    float Height() const { return Rect().height; }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    /// The pivot's offset from the point the anchors give it.
    Vector2 AnchoredPosition() const;
    /// The size beyond the anchors' span.
    Vector2 SizeDelta() const { return sizeDelta_; }
    /// The lower-left and upper-right corners' offsets from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    /// Keeps the anchored position, so the rectangle moves about the new pivot.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Makes the rectangle that wide or tall with its anchors as they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// World positions of the corners: lower left, upper left, upper right,
    /// lower right.
    void GetWorldCorners(Vector3 corners[4]) const;

    /// Raised when the rectangle's size really changes, after the children
    /// have been laid out again.
    Event<> SizeChanged;

    /// Lays the rectangle out from its parent's now. The frame's layout phase
    /// calls this on every canvas.
    void Refresh();
    /// For a canvas: makes this rectangle that size, centred on the pivot.
    void DriveSize(Vector2 size);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Sync() const;
    void Relayout(bool keepLocalPosition);
    UIRect ParentRect() const;
    void WriteLocal(Vector2 local);

    Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vector2 anchoredPosition_{0}, sizeDelta_{100, 100};
    // The layout last applied.
    Transform* parent_ = nullptr;
    UIRect parentRect_;
    Vector2 reference_{0};  // where the anchors put the pivot, in the parent's frame
    Vector2 size_{0};
    Vector2 written_{0};  // the local position last written
    bool laidOut_ = false;
};

}  // namespace Engine
