/*
 * Scrolls a content rectangle vertically inside a viewport by drag, glide and wheel. The offset is
 * not stored: Scroll measures it from the two rectangles, and SetScroll clamps a target, shifts
 * the content by the difference and notifies. Drags build up dragVelocity_, which OnEndDrag hands
 * to velocity_ for LateUpdate to play out. LateUpdate first fits the content's height and brings
 * the offset back in range, so the glide starts from valid bounds.
 */
#include "engine/canvas/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {
constexpr float kStopSpeed = 1;  // units a second, below which a glide stops
constexpr float kRest = 0.05f;   // unscaled seconds a finger held still before its release, to glide no more
}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Name("Engine.ScrollView").Base<Component>();
    // decelerationRate is the share of speed kept after a second, so a larger value glides longer.
    type.Field("viewport", &ScrollView::viewport_)
        .Field("content", &ScrollView::content_)
        .Field("inertia", &ScrollView::inertia_)
        .Field("decelerationRate", &ScrollView::inertiaDecay_)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity_)
        .Field("fitContent", &ScrollView::fitContent_)
        .Field("onValueChanged", &ScrollView::onValueChanged);
    type.Method("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

float ScrollView::MaxScroll() const {
    RectTransform* view = viewport_.Get();
    RectTransform* content = content_.Get();
    if (!view || !content) return 0;
    // Content shorter than the viewport gives 0, which pins it to the top.
    return std::max(0.0f, content->Height() - view->Height());
}

// The content's top against the viewport's top, in the viewport's frame.
float ScrollView::Scroll() const {
    RectTransform* view = viewport_.Get();
    RectTransform* content = content_.Get();
    if (!view || !content) return 0;
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Corner 1 is the content's top left. If the viewport's top is at 100 and the content's at
    // 130, the content is scrolled by 30.
    float top = Vector3(view->GetTransform().WorldToLocal() * Vector4(corners[1], 1)).y;
    UIRect r = view->Rect();
    return top - (r.y + r.height);
}

void ScrollView::SetScroll(float units) {
    RectTransform* content = content_.Get();
    if (!content || !viewport_) return;
    float target = std::clamp(units, 0.0f, MaxScroll());
    float now = Scroll();
    if (target == now) return;
    // The content is the viewport's child, so its units are the viewport's.
    Vector2 p = content->AnchoredPosition();
    // Moving by the difference works whatever offset the anchors and pivot give: from 30 to 200
    // adds 170 to y.
    content->SetAnchoredPosition({p.x, p.y + (target - now)});
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollView::NormalizedPosition() const {
    float max = MaxScroll();
    // The first test also avoids dividing by zero. A scroll of 50 out of 200 gives 0.75.
    return max <= 0 ? 1 : 1 - std::clamp(Scroll() / max, 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(float p) {
    SetScroll((1 - Maths::Clamp01(p)) * MaxScroll());
}

float ScrollView::UnitsPerPixel() const {
    RectTransform* view = viewport_.Get();
    if (!view) return 1;
    // The zero w makes this a direction, so the viewport's position does not count. At a world
    // scale of 2 the result is 0.5; a collapsed scale that gives no usable length falls back to 1.
    float s = glm::length(Vector3(view->GetTransform().WorldToLocal() * Vector4(0, 1, 0, 0)));
    return s > 0 && std::isfinite(s) ? s : 1;
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    // Touching a gliding view stops it.
    velocity_ = dragVelocity_ = 0;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    // OnDisabled clears the flag, so a drag cut off that way stays dead until a new one begins.
    if (!dragging_) return;
    float before = Scroll();
    // A finger moving up pulls the content up: further down its length.
    SetScroll(before + e.delta.y * UnitsPerPixel());
    float dt = Time::UnscaledDelta();
    // Measured from the movement that really happened, so pulling against an end brings the speed
    // down. Averaging halves the jumps: at a steady 500 units a second the value goes 0, 250, 375.
    if (dt > 0) dragVelocity_ = Maths::Lerp(dragVelocity_, (Scroll() - before) / dt, 0.5f);
    lastMove_ = Time::Unscaled();
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    bool rested = Time::Unscaled() - lastMove_ > kRest;
    velocity_ = inertia_ && !rested ? dragVelocity_ : 0;
}

void ScrollView::OnScroll(const PointerEventData& e) {
    velocity_ = 0;
    // Positive steps move towards the top.
    SetScroll(Scroll() - e.scrollSteps * scrollSensitivity_);
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::FitContentNow() {
    RectTransform* content = content_.Get();
    if (!fitContent_ || !content) return;
    UIRect r = content->Rect();
    // low starts at the top, so content with no active children gets a height of 0 plus any
    // padding.
    float top = r.y + r.height, low = top;
    Matrix4 toContent = content->GetTransform().WorldToLocal();
    for (Transform* child : content->GetTransform().Children()) {
        auto* rect = child->GetObject().GetComponent<RectTransform>();
        if (!rect || !child->GetObject().ActiveSelf()) continue;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Testing all four corners also finds the lowest point of a rotated child. With the top at
        // 0, bottoms at -40 and -120 and a padding of 10, the height is 130.
        for (const Vector3& corner : corners) low = std::min(low, Vector3(toContent * Vector4(corner, 1)).y);
    }
    if (auto* group = content->GetComponent<LayoutGroup>()) low -= static_cast<float>(group->Padding().bottom);
    float height = top - low;
    // The tolerance keeps rounding noise from resizing the content each frame.
    if (std::abs(height - r.height) > 1e-3f) content->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}

void ScrollView::LateUpdate() {
    // Before the clamp, because MaxScroll reads the height this may change.
    FitContentNow();
    // The content may have grown or shrunk: back inside the ends.
    float now = Scroll();
    float clamped = std::clamp(now, 0.0f, MaxScroll());
    if (clamped != now) SetScroll(clamped);
    if (dragging_ || velocity_ == 0) return;
    float dt = Time::UnscaledDelta();
    float before = Scroll();
    SetScroll(before + velocity_ * dt);
    // Raising to the power dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 400 falls to 54 after a second, however many frames that took.
    velocity_ *= std::pow(inertiaDecay_, dt);
    if (Scroll() == before || std::abs(velocity_) < kStopSpeed) velocity_ = 0;  // an end stops the glide
}

}  // namespace Engine
