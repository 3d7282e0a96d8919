/*
 * Moves and scales the arrow with tweens and reports back through optional callbacks, so a caller
 * can chain one step after another. MoveTo, Show and Hide first stop the idle animations, and only
 * an animated MoveTo that completes starts them again. An arrow that has just been shown therefore
 * stays still until it is moved.
 */
#include "game/economy/ftue/tuto_arrow.h"

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
constexpr float kPopDuration = 0.25f;
constexpr float kHiddenHeight = 6;  // local height the arrow pops in from and out to
constexpr float kResetDuration = 1;

void Call(const Engine::TweenCallback& callback) {
    if (callback.IsSet()) callback.Invoke();
}
}  // namespace

void TutoArrow::Describe(Engine::TypeBuilder<TutoArrow>& type) {
    type.Name("TutoArrow").Base<Engine::Component>();
    type.Field("_tweenAnimations", &TutoArrow::_tweenAnimations)
        .Field("_moveSpeed", &TutoArrow::_moveSpeed)
        .Field("_moveEase", &TutoArrow::_moveEase);
}

void TutoArrow::UpdateTweenAnimations(bool play) {
    for (const auto& ref : _tweenAnimations) {
        TweenAnimations::TweenAnimation* animation = ref.Get();
        if (!animation) continue;
        // The idle bob stops while the arrow travels so the two do not fight.
        animation->tweener.Kill();
        if (play) animation->PlayForward();
    }
}

void TutoArrow::ResetTweenAnimations() {
    for (const auto& ref : _tweenAnimations)
        if (TweenAnimations::TweenAnimation* animation = ref.Get()) animation->MoveToStartValue(kResetDuration);
}

void TutoArrow::MoveTo(Engine::Transform& target, bool withAnim, Engine::TweenCallback callback) {
    // A glide still under way is dropped first, or two tweens would set the position at once.
    if (_currentTween.IsActive()) _currentTween.Kill();
    UpdateTweenAnimations(false);
    Engine::Transform& self = GetTransform();
    if (!withAnim) {
        self.SetPosition(target.Position());
        return;
    }
    ResetTweenAnimations();
    const float distance = Engine::Maths::Magnitude(target.Position() - self.Position());
    // Duration is distance over speed, so 6 units at the default speed of 2 take 3 seconds. A
    // speed of zero or less counts as 1, which avoids dividing by zero. The target's position is
    // read once, so a target that moves during the glide is not followed.
    const float speed = _moveSpeed > 0 ? _moveSpeed : 1;
    _currentTween = Engine::Tween::Move(self, target.Position(), distance / speed).SetEase(_moveEase);
    _currentTween.OnComplete(this, [this, callback] {
        UpdateTweenAnimations(true);
        Call(callback);
    });
}

void TutoArrow::Hide(Engine::TweenCallback callback) {
    UpdateTweenAnimations(false);
    Engine::Transform& self = GetTransform();
    Engine::Tween::LocalMoveY(self, kHiddenHeight, kPopDuration).SetEase(_moveEase);
    // Both tweens last equally long, so the callback on the scale tween also marks the end of the
    // rise.
    Engine::Tween::Scale(self, 0, kPopDuration).SetEase(_moveEase).OnComplete(this, [callback] { Call(callback); });
}

// Only the scale is animated. The arrow is still at height 6 when the callback runs, and a
// following MoveTo brings it down, as TutoSequence does.
void TutoArrow::Show(Engine::TweenCallback callback) {
    UpdateTweenAnimations(false);
    Engine::Transform& self = GetTransform();
    Engine::Vector3 local = self.LocalPosition();
    local.y = kHiddenHeight;
    self.SetLocalPosition(local);
    self.SetLocalScale(Engine::Vector3(0));
    Engine::Tween::Scale(self, 1, kPopDuration).SetEase(_moveEase).OnComplete(this, [callback] { Call(callback); });
}

void TutoArrow::SetActive(bool value) {
    GetObject().SetActive(value);
}
