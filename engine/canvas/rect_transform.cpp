/*
 * Turns anchors, pivot and size delta into a size and a local position, and stays in step with a
 * Transform that other code may move or re-parent. Sync compares the cached parent, parent
 * rectangle and last written position with the live ones; setters sync, change a field and then
 * apply it. Relayout writes the position through WriteLocal, which records it so that a later
 * mismatch means an outside move, and passes a new size down to the children.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Name("Engine.RectTransform").Base<Component>().Priority(-1000);
    type.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::OnCreated() {
    Relayout(false);
}

void RectTransform::OnEnabled() {
    Sync();
}

UIRect RectTransform::Rect() const {
    Sync();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Sync has to notice a re-parenting first: Relayout(false) alone would measure the local
    // position against the old parent's reference.
    Sync();
    anchorMin_ = v;
    Relayout(false);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Relayout(false);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout(false);
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    Relayout(false);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    WriteLocal(reference_ + anchoredPosition_);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    Relayout(false);
}

// Keeps the upper-right corner in place. With pivot 0.5, size delta 100 and position 0, moving the
// offset from -50 to -70 gives size delta 120 and position -10, so the far side stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1) - pivot_);
    Relayout(false);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Relayout(false);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Sync();
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    // The size the anchors already give: a parent 400 wide with anchors 0.25 and 0.75 gives 200,
    // so a size of 300 needs a delta of 100.
    float span = parentRect_.Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_[i] = size - span;
    Relayout(false);
}

void RectTransform::DriveSize(Vector2 size) {
    Sync();
    anchorMin_ = anchorMax_ = pivot_ = Vector2(0.5f);
    sizeDelta_ = size;
    Relayout(false);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // Read before the transform is used, since Rect may sync and move it.
    UIRect r = Rect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::Refresh() {
    Sync();
}

// Rect syncs the parent in turn, so ancestors are brought up to date first. With no parent
// rectangle the result is empty, and the size is then just the size delta.
UIRect RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    if (!p) return {};
    RectTransform* pr = p->GetObject().GetComponent<RectTransform>();
    return pr ? pr->Rect() : UIRect{};
}

void RectTransform::Sync() const {
    auto* self = const_cast<RectTransform*>(this);
    if (!laidOut_) return self->Relayout(false);
    const Transform& t = GetTransform();
    if (t.Parent() != parent_) return self->Relayout(true);
    if (ParentRect() != parentRect_) return self->Relayout(false);
    Vector2 local(t.LocalPosition());
    if (local != written_) {
        // Someone moved the transform itself: that is a new anchored position.
        self->anchoredPosition_ = local - reference_;
        self->written_ = local;
    }
}

void RectTransform::Relayout(bool keepLocalPosition) {
    Transform& t = GetTransform();
    Vector2 local(t.LocalPosition());
    // An outside move is absorbed while reference_ still belongs to the layout that wrote
    // written_.
    if (laidOut_ && !keepLocalPosition && local != written_) anchoredPosition_ = local - reference_;
    UIRect oldRect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
    Vector2 oldSize = size_;
    bool wasLaidOut = laidOut_;

    UIRect pr = ParentRect();
    // For a parent from -200 to 200, anchors 0.25 and 0.75 land at -100 and 100; size delta 20
    // makes the size 220, and pivot 0.5 puts the reference at 0.
    Vector2 aMin = pr.Min() + anchorMin_ * pr.Size();
    Vector2 aMax = pr.Min() + anchorMax_ * pr.Size();
    size_ = aMax - aMin + sizeDelta_;
    reference_ = aMin + (aMax - aMin) * pivot_;
    if (keepLocalPosition && laidOut_) anchoredPosition_ = local - reference_;
    // Stored before the children are visited: their ParentRect calls back into this Rect, whose
    // Sync would otherwise find stale values and lay out again without end.
    parent_ = t.Parent();
    parentRect_ = pr;
    laidOut_ = true;
    WriteLocal(reference_ + anchoredPosition_);

    UIRect newRect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
    if (newRect != oldRect) {
        for (Transform* child : t.Children())
            if (RectTransform* c = child->GetObject().GetComponent<RectTransform>(); c && c->laidOut_)
                c->Relayout(false);
    }
    // The first layout raises no event, because there was no earlier size to change from.
    if (wasLaidOut && size_ != oldSize) SizeChanged.Invoke();
}

void RectTransform::WriteLocal(Vector2 local) {
    Transform& t = GetTransform();
    Vector3 p = t.LocalPosition();
    if (p.x != local.x || p.y != local.y) t.SetLocalPosition({local.x, local.y, p.z});
    written_ = local;
}

}  // namespace Engine
