/*
 * Gives each tween kind its property: which engine getter and setter, or which transform call, the
 * base class drives. The same forward flag picks opposite fields in the two main overrides:
 * SetToStartValue(true) writes the start field and CreateTween(true) aims at the end field, so the
 * base's Play passes one flag to both. The kinds that need a UI component look it up on first use
 * and do nothing without it. MoveToStartValue aims at the start field whichever way the last play
 * went, and its tween is not stored in tweener.
 */
#include "ui/animations/tweens/tween_kinds.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace TweenAnimations {

using Engine::Tween;
using Engine::TypeBuilder;

// ---- UI parts ---------------------------------------------------------------

void TweenAnchorPos::Describe(TypeBuilder<TweenAnchorPos>& type) {
    type.Name("TweenAnimations.TweenAnchorPos").Base<TweenAnimation>();
    type.Field("startPosition", &TweenAnchorPos::startPosition).Field("endPosition", &TweenAnchorPos::endPosition);
}
// Looks the component up on first use and keeps the ref. While the ref is empty each call looks
// again, so a RectTransform added later is still found; callers must test for null.
Engine::RectTransform* TweenAnchorPos::RectTransform() {
    if (!rectTransform) rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    return rectTransform.Get();
}
// Tween::To gets a getter and a setter but no starting value, so the move covers the full distance
// only if SetToStartValue ran first. With start (0, 0) and end (100, 0), Play(false) first sets
// (100, 0) and then tweens to (0, 0).
Tween TweenAnchorPos::CreateTween(bool forward) {
    Engine::RectTransform* rt = RectTransform();
    // The empty tween is what makes SetupTweener stop before it sets ease and loops.
    if (!rt) return {};
    return Tween::To(rt, &Engine::RectTransform::AnchoredPosition, &Engine::RectTransform::SetAnchoredPosition,
                     forward ? endPosition : startPosition, duration);
}
void TweenAnchorPos::SetToStartValue(bool forward) {
    if (Engine::RectTransform* rt = RectTransform()) rt->SetAnchoredPosition(forward ? startPosition : endPosition);
}
// Runs for the given seconds; the component's own duration plays no part.
void TweenAnchorPos::MoveToStartValue(float seconds) {
    if (Engine::RectTransform* rt = RectTransform())
        Tween::To(rt, &Engine::RectTransform::AnchoredPosition, &Engine::RectTransform::SetAnchoredPosition,
                  startPosition, seconds);
}

void TweenFade::Describe(TypeBuilder<TweenFade>& type) {
    type.Name("TweenAnimations.TweenFade").Base<TweenAnimation>();
    // Both alphas default to 0, so until data sets at least one of them the fade goes from 0 to 0.
    type.Field("startAlpha", &TweenFade::startAlpha).Field("endAlpha", &TweenFade::endAlpha);
    type.Method("UpdateCanvasGroup", &TweenFade::UpdateCanvasGroup);
}
// May return null, like the rect lookup above; each user in this class tests the result before
// touching the group.
Engine::CanvasGroup* TweenFade::CanvasGroup() {
    if (!canvasGroup) canvasGroup = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    return canvasGroup.Get();
}
Tween TweenFade::CreateTween(bool forward) {
    Engine::CanvasGroup* g = CanvasGroup();
    if (!g) return {};
    return Tween::To(g, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, forward ? endAlpha : startAlpha,
                     duration);
}
// Writes the end opposite to the one CreateTween aims at for the same flag: with alphas 0 and 1,
// true sets 0 and false sets 1.
void TweenFade::SetToStartValue(bool forward) {
    if (Engine::CanvasGroup* g = CanvasGroup()) g->SetAlpha(forward ? startAlpha : endAlpha);
}
void TweenFade::MoveToStartValue(float seconds) {
    if (Engine::CanvasGroup* g = CanvasGroup())
        Tween::To(g, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, startAlpha, seconds);
}
// value serves as the forward flag. The fade begins at the present alpha with no jump: a group at
// 0.4 shown with endAlpha 1 goes from 0.4 to 1. The tween is not put in tweener, so stopping it is
// up to the caller that receives it.
Tween TweenFade::Display(bool value, bool withFade) {
    if (withFade) return CreateTween(value);
    // Negated because SetToStartValue writes the opposite end: Display(true, false) calls
    // SetToStartValue(false), which sets endAlpha.
    SetToStartValue(!value);
    return {};
}
// Kept apart from the fade, whose methods change only the alpha. Code that shows or hides the
// group has to call this as well if input should follow.
void TweenFade::UpdateCanvasGroup(bool value) {
    if (Engine::CanvasGroup* g = CanvasGroup()) {
        g->SetInteractable(value);
        g->SetBlocksRaycasts(value);
    }
}

void TweenFillAmount::Describe(TypeBuilder<TweenFillAmount>& type) {
    type.Name("TweenAnimations.TweenFillAmount").Base<TweenAnimation>();
    type.Field("startFillAmount", &TweenFillAmount::startFillAmount)
        .Field("endFillAmount", &TweenFillAmount::endFillAmount);
}
// Cached on first success, so the component search is not repeated for each play.
Engine::Image* TweenFillAmount::Image() {
    if (!image) image = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
    return image.Get();
}
// With start 0.2 and end 0.8, true tweens towards 0.8 and false towards 0.2, from whatever the
// fill is at the time.
Tween TweenFillAmount::CreateTween(bool forward) {
    Engine::Image* img = Image();
    if (!img) return {};
    return Tween::To(img, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount,
                     forward ? endFillAmount : startFillAmount, duration);
}
void TweenFillAmount::SetToStartValue(bool forward) {
    if (Engine::Image* img = Image()) img->SetFillAmount(forward ? startFillAmount : endFillAmount);
}
// The returned tween is dropped, so the caller gets no handle to wait on or kill.
void TweenFillAmount::MoveToStartValue(float seconds) {
    if (Engine::Image* img = Image())
        Tween::To(img, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount, startFillAmount, seconds);
}

// ---- local moves ------------------------------------------------------------

void TweenLocalMove::Describe(TypeBuilder<TweenLocalMove>& type) {
    type.Name("TweenAnimations.TweenLocalMove").Base<TweenAnimation>();
    type.Field("startPosition", &TweenLocalMove::startPosition).Field("endPosition", &TweenLocalMove::endPosition);
}
// GetTransform gives a reference, so the transform kinds have no missing-target case and need no
// null test.
Tween TweenLocalMove::CreateTween(bool forward) {
    return Tween::LocalMove(GetTransform(), forward ? endPosition : startPosition, duration);
}
// The position is relative to the parent, the same space LocalMove works in; both must use one
// space or the tween would start from the wrong place.
void TweenLocalMove::SetToStartValue(bool forward) {
    GetTransform().SetLocalPosition(forward ? startPosition : endPosition);
}
void TweenLocalMove::MoveToStartValue(float seconds) {
    Tween::LocalMove(GetTransform(), startPosition, seconds);
}

namespace {
// Reads the whole local position, replaces one component and writes it back, so the other two keep
// their current values. The axis is an index: 0 is x, 1 is y, 2 is z. For a position of (3, 4, 5),
// axis 1 and value 9 give (3, 9, 5).
void SetLocalAxis(Engine::Transform& t, int axis, float value) {
    Engine::Vector3 p = t.LocalPosition();
    p[axis] = value;
    t.SetLocalPosition(p);
}
}  // namespace

void TweenLocalMoveX::Describe(TypeBuilder<TweenLocalMoveX>& type) {
    type.Name("TweenAnimations.TweenLocalMoveX").Base<TweenAnimation>();
    type.Field("startX", &TweenLocalMoveX::startX).Field("endX", &TweenLocalMoveX::endX);
}
// Tweening one axis lets an X kind and a Y kind run on the same object at once without either
// undoing the other.
Tween TweenLocalMoveX::CreateTween(bool forward) {
    return Tween::LocalMoveX(GetTransform(), forward ? endX : startX, duration);
}
// Axis 0 has to match the LocalMoveX used in CreateTween, or the jump and the tween would act on
// different axes.
void TweenLocalMoveX::SetToStartValue(bool forward) {
    SetLocalAxis(GetTransform(), 0, forward ? startX : endX);
}
void TweenLocalMoveX::MoveToStartValue(float seconds) {
    Tween::LocalMoveX(GetTransform(), startX, seconds);
}

void TweenLocalMoveY::Describe(TypeBuilder<TweenLocalMoveY>& type) {
    type.Name("TweenAnimations.TweenLocalMoveY").Base<TweenAnimation>();
    type.Field("startY", &TweenLocalMoveY::startY).Field("endY", &TweenLocalMoveY::endY);
}
Tween TweenLocalMoveY::CreateTween(bool forward) {
    return Tween::LocalMoveY(GetTransform(), forward ? endY : startY, duration);
}
// With startY 10 and endY -10, a backward play puts y at -10 here and then tweens it up to 10.
void TweenLocalMoveY::SetToStartValue(bool forward) {
    SetLocalAxis(GetTransform(), 1, forward ? startY : endY);
}
void TweenLocalMoveY::MoveToStartValue(float seconds) {
    Tween::LocalMoveY(GetTransform(), startY, seconds);
}

void TweenLocalMoveZ::Describe(TypeBuilder<TweenLocalMoveZ>& type) {
    type.Name("TweenAnimations.TweenLocalMoveZ").Base<TweenAnimation>();
    type.Field("startZ", &TweenLocalMoveZ::startZ).Field("endZ", &TweenLocalMoveZ::endZ);
}
Tween TweenLocalMoveZ::CreateTween(bool forward) {
    return Tween::LocalMoveZ(GetTransform(), forward ? endZ : startZ, duration);
}
// Axis 2 pairs with LocalMoveZ above.
void TweenLocalMoveZ::SetToStartValue(bool forward) {
    SetLocalAxis(GetTransform(), 2, forward ? startZ : endZ);
}
void TweenLocalMoveZ::MoveToStartValue(float seconds) {
    Tween::LocalMoveZ(GetTransform(), startZ, seconds);
}

// ---- rotations --------------------------------------------------------------

void TweenLocalRotate::Describe(TypeBuilder<TweenLocalRotate>& type) {
    type.Name("TweenAnimations.TweenLocalRotate").Base<TweenAnimation>();
    type.Field("startRotation", &TweenLocalRotate::startRotation)
        .Field("endRotation", &TweenLocalRotate::endRotation)
        .Field("rotateMode", &TweenLocalRotate::rotateMode);
}
// The mode matters for large angles. From 0 to 270 degrees about one axis, the short way is 90
// degrees in the other direction, while following the angles as given turns the full 270.
Tween TweenLocalRotate::CreateTween(bool forward) {
    return Tween::LocalRotate(GetTransform(), forward ? endRotation : startRotation, duration, rotateMode);
}
// A jump has no path, so the rotate mode is not needed here.
void TweenLocalRotate::SetToStartValue(bool forward) {
    GetTransform().SetLocalEulerAngles(forward ? startRotation : endRotation);
}
void TweenLocalRotate::MoveToStartValue(float seconds) {
    Tween::LocalRotate(GetTransform(), startRotation, seconds);
}

void TweenLocalRotateQuaternion::Describe(TypeBuilder<TweenLocalRotateQuaternion>& type) {
    type.Name("TweenAnimations.TweenLocalRotateQuaternion").Base<TweenAnimation>();
    type.Field("startRotation", &TweenLocalRotateQuaternion::startRotation)
        .Field("endRotation", &TweenLocalRotateQuaternion::endRotation);
}
// The quaternion fields pick the LocalRotate overload without a mode. A quaternion holds an
// orientation and not a number of turns, so a full 360 degree spin cannot be set up with this
// kind.
Tween TweenLocalRotateQuaternion::CreateTween(bool forward) {
    return Tween::LocalRotate(GetTransform(), forward ? endRotation : startRotation, duration);
}
void TweenLocalRotateQuaternion::SetToStartValue(bool forward) {
    GetTransform().SetLocalRotation(forward ? startRotation : endRotation);
}
void TweenLocalRotateQuaternion::MoveToStartValue(float seconds) {
    Tween::LocalRotate(GetTransform(), startRotation, seconds);
}

// ---- world moves and rotations, and scale ----------------------------------

void TweenMove::Describe(TypeBuilder<TweenMove>& type) {
    type.Name("TweenAnimations.TweenMove").Base<TweenAnimation>();
    type.Field("startPosition", &TweenMove::startPosition).Field("endPosition", &TweenMove::endPosition);
}
// Works in world space. Under an unrotated, unscaled parent at (10, 0, 0), an endPosition of (10,
// 0, 0) brings the object to the parent's origin, where TweenLocalMove would take it to world (20,
// 0, 0).
Tween TweenMove::CreateTween(bool forward) {
    return Tween::Move(GetTransform(), forward ? endPosition : startPosition, duration);
}
void TweenMove::SetToStartValue(bool forward) {
    GetTransform().SetPosition(forward ? startPosition : endPosition);
}
void TweenMove::MoveToStartValue(float seconds) {
    Tween::Move(GetTransform(), startPosition, seconds);
}

void TweenRotate::Describe(TypeBuilder<TweenRotate>& type) {
    type.Name("TweenAnimations.TweenRotate").Base<TweenAnimation>();
    type.Field("startRotation", &TweenRotate::startRotation)
        .Field("endRotation", &TweenRotate::endRotation)
        .Field("rotateMode", &TweenRotate::rotateMode);
}
Tween TweenRotate::CreateTween(bool forward) {
    return Tween::Rotate(GetTransform(), forward ? endRotation : startRotation, duration, rotateMode);
}
// Sets world angles to match Tween::Rotate, so a rotated parent does not shift where the tween
// begins.
void TweenRotate::SetToStartValue(bool forward) {
    GetTransform().SetEulerAngles(forward ? startRotation : endRotation);
}
void TweenRotate::MoveToStartValue(float seconds) {
    Tween::Rotate(GetTransform(), startRotation, seconds);
}

void TweenRotateQuaternion::Describe(TypeBuilder<TweenRotateQuaternion>& type) {
    type.Name("TweenAnimations.TweenRotateQuaternion").Base<TweenAnimation>();
    type.Field("startRotation", &TweenRotateQuaternion::startRotation)
        .Field("endRotation", &TweenRotateQuaternion::endRotation);
}
// World counterpart of the local quaternion kind, again with no rotate mode to pass.
Tween TweenRotateQuaternion::CreateTween(bool forward) {
    return Tween::Rotate(GetTransform(), forward ? endRotation : startRotation, duration);
}
void TweenRotateQuaternion::SetToStartValue(bool forward) {
    GetTransform().SetRotation(forward ? startRotation : endRotation);
}
void TweenRotateQuaternion::MoveToStartValue(float seconds) {
    Tween::Rotate(GetTransform(), startRotation, seconds);
}

void TweenScale::Describe(TypeBuilder<TweenScale>& type) {
    type.Name("TweenAnimations.TweenScale").Base<TweenAnimation>();
    // Both scales default to zero, so set both in data; an unset end shrinks the object to nothing
    // on a forward play.
    type.Field("startScale", &TweenScale::startScale).Field("endScale", &TweenScale::endScale);
}
Tween TweenScale::CreateTween(bool forward) {
    return Tween::Scale(GetTransform(), forward ? endScale : startScale, duration);
}
// The scale is the local one, so the size seen on screen also depends on the parents' scales.
void TweenScale::SetToStartValue(bool forward) {
    GetTransform().SetLocalScale(forward ? startScale : endScale);
}
void TweenScale::MoveToStartValue(float seconds) {
    Tween::Scale(GetTransform(), startScale, seconds);
}

}  // namespace TweenAnimations
