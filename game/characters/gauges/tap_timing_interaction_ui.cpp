/*
 * Runs the tap-timing ring from placing the targets to raising Succeeded. Start lays out the
 * targets and hides the ring; each show resets them and starts MoveCursor, which writes
 * _posOnCircle every frame it may move. OnTap turns that position into degrees, compares it with
 * each target and lowers _targetsRemaining, and MoveCursor sees the count reach zero and ends the
 * round. _canMove ties the two together: a miss clears it, which stops the cursor and makes
 * further taps do nothing until AllowMoving sets it again.
 */
#include "game/characters/gauges/tap_timing_interaction_ui.h"

#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/gauges/circle_gauge_ui.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage {
namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

/// atan2(x, y) in degrees: clockwise from the top, in (-180, 180]. Snapped
/// to a thousandth so that a target at the bottom reads 180, not -179.99999.
float DegreesFromTop(double x, double y) {
    // Passing x before y is what measures the angle from the top and clockwise. For the lower of
    // two targets, x comes out a hair below 0 and y is -1, so atan2 gives about -180, which the
    // next line folds to 180.
    double d = std::round(std::atan2(x, y) * kRadToDeg * 1000.0) / 1000.0;
    return static_cast<float>(d <= -180.0 ? d + 360.0 : d);
}

void SetAlpha(Engine::Shape* shape, float alpha) {
    if (!shape) return;
    Engine::Color c = shape->GetColor();
    c.a = alpha;
    shape->SetColor(c);
}

void SetAlpha(Engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    Engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
}

void LightHaptic() {
    if (auto* haptics = BriskTools::VibrationManager::VibrationManager::Instance())
        haptics->Vibrate(Engine::HapticPattern::LightImpact);
}

}  // namespace

void TapTimingInteractionUI::TapTarget::Describe(Engine::TypeBuilder<TapTarget>& type) {
    type.Name("Garage.TapTimingInteractionUI.TapTarget");
    type.Field("Target", &TapTarget::Target)
        .Field("TargetSprite", &TapTarget::TargetSprite)
        .Field("TargetBG", &TapTarget::TargetBG)
        .Field("Degrees", &TapTarget::Degrees)
        .Field("Triggered", &TapTarget::Triggered);
}

void TapTimingInteractionUI::Describe(Engine::TypeBuilder<TapTimingInteractionUI>& type) {
    type.Name("Garage.TapTimingInteractionUI").Base<Engine::Component>();
    type.Field("_targetStartColor", &TapTimingInteractionUI::_targetStartColor)
        .Field("_targetEndColor", &TapTimingInteractionUI::_targetEndColor)
        .Field("_radius", &TapTimingInteractionUI::_radius)
        .Field("_movementSpeed", &TapTimingInteractionUI::_movementSpeed)
        .Field("_rangeValidation", &TapTimingInteractionUI::_rangeValidation)
        .Field("_tapTargets", &TapTimingInteractionUI::_tapTargets)
        .Field("_cursor", &TapTimingInteractionUI::_cursor)
        .Field("_cursorDisc", &TapTimingInteractionUI::_cursorDisc)
        .Field("_jante", &TapTimingInteractionUI::_jante)
        .Field("_bgDisc", &TapTimingInteractionUI::_bgDisc)
        .Field("_innerDisc", &TapTimingInteractionUI::_innerDisc)
        .Field("_handTuto", &TapTimingInteractionUI::_handTuto);
}

void TapTimingInteractionUI::Start() {
    if (Engine::Camera* main = Engine::Camera::Main()) _cam = &main->GetTransform();
    const size_t n = _tapTargets.size();
    for (size_t j = 0; j < n; ++j) {
        TapTarget& target = _tapTargets[j];
        // The quarter turn added puts target 0 at the top, and the rest follow counter-clockwise.
        // With four targets, number 1 has an angle of pi, so it sits at the left and its Degrees
        // is -90. An empty list never reaches this division.
        double a = 2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(n) + std::numbers::pi / 2;
        double x = std::cos(a), y = std::sin(a);
        if (Engine::Transform* t = target.Target.Get()) {
            // Only x and y come from the ring; the depth set on the target is kept.
            float z = t->LocalPosition().z;
            t->SetLocalPosition({static_cast<float>(x) * _radius, static_cast<float>(y) * _radius, z});
        }
        target.Degrees = DegreesFromTop(x, y);
    }
    // This hide takes effect because _isDisplayed starts out true; were it false, SetActive would
    // return early and leave the ring on screen.
    SetActive(false, false);
}

void TapTimingInteractionUI::LateUpdate() {
    FaceCamera(GetTransform(), _cam.Get());
}

bool TapTimingInteractionUI::SetActive(bool value, bool tireOn) {
    if (value == _isDisplayed) return false;
    if (_handTuto) _handTuto->SetActive(value);
    _tireOn = tireOn;

    SetAlpha(_bgDisc.Get(), value ? kBackgroundAlpha : 0.0f);
    if (_bgDisc) _bgDisc->SetEnabled(value);
    if (_innerDisc) _innerDisc->SetEnabled(value);
    for (TapTarget& target : _tapTargets) {
        if (target.TargetSprite) target.TargetSprite->SetEnabled(value);
        if (target.TargetBG) target.TargetBG->SetEnabled(value);
    }
    if (Engine::SpriteRenderer* rim = _jante.Get()) {
        // On hiding, the rim stays enabled until its fade ends, while the other pieces are
        // switched off at once. The callback holds a Ref and tests it, as the rim may be gone by
        // then.
        Engine::Tween::Fade(rim, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor,
                            value ? 1.0f : 0.0f, kRimFade)
            .OnComplete(rim, [rim = Engine::Ref<Engine::SpriteRenderer>(rim), value] {
                if (rim) rim->SetEnabled(value);
            });
    }
    SetAlpha(_cursorDisc.Get(), value ? 1.0f : 0.0f);
    if (_cursorDisc) _cursorDisc->SetEnabled(value);

    _isDisplayed = value;
    if (value) ResetTargets();
    return true;
}

void TapTimingInteractionUI::ResetTargets() {
    for (TapTarget& target : _tapTargets) {
        if (Engine::Transform* t = target.Target.Get()) {
            // Tweens started by Hit may still be running from the last round. They are killed
            // before the values are restored, or their next step would overwrite the reset.
            Engine::Tween::KillTweensOf(*t);
            t->SetLocalScale(Engine::Vector3(1));
            t->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        }
        for (Engine::SpriteRenderer* sprite : {target.TargetSprite.Get(), target.TargetBG.Get()}) {
            if (!sprite) continue;
            Engine::Tween::KillTweensOf(*sprite);
            SetAlpha(sprite, 1);
        }
        if (target.TargetSprite) {
            Engine::Color c = _targetStartColor;
            // Full alpha is forced whatever alpha _targetStartColor has.
            c.a = 1;
            target.TargetSprite->SetColor(c);
        }
        target.Triggered = false;
    }
    // Must be set before MoveCursor starts, since a count of zero there means the round is won. A
    // ring without targets therefore succeeds kSuccessDelay after being shown.
    _targetsRemaining = static_cast<int>(_tapTargets.size());
    // One cursor a ring: a routine left from an earlier showing would turn
    // the cursor twice as fast and raise Succeeded a second time.
    StopRoutine(_cursorRoutine);
    _cursorRoutine = StartRoutine(MoveCursor());
}

Engine::Routine TapTimingInteractionUI::MoveCursor() {
    // Lifts a freeze left over from a miss in an earlier showing.
    _canMove = true;
    // The cursor starts on the +X axis, 90 degrees in the targets' measure, and turns
    // counter-clockwise. At the default speed it reaches the top after about 0.79 seconds and goes
    // round in about 3.14.
    float t = 0;
    while (true) {
        if (_targetsRemaining <= 0) {
            co_await Engine::Seconds(kSuccessDelay);
            Succeeded.Invoke();
            co_return;
        }
        // t does not advance during a freeze, so the cursor carries on from where it stopped
        // rather than jumping ahead.
        if (_canMove) {
            t += Engine::Time::Delta() * _movementSpeed;
            _posOnCircle = {std::cos(t) * _radius, std::sin(t) * _radius};
            if (Engine::Transform* cursor = _cursor.Get())
                cursor->SetLocalPosition({_posOnCircle.x, _posOnCircle.y, cursor->LocalPosition().z});
        }
        co_await Engine::NextFrame();
    }
}

float TapTimingInteractionUI::CursorDegrees() const {
    // The radius cancels out in atan2, so any positive _radius gives the same angle. Before the
    // first move the position is (0, 0), which reads as 0, the top.
    return static_cast<float>(std::atan2(_posOnCircle.x, _posOnCircle.y) * kRadToDeg);
}

void TapTimingInteractionUI::OnTap() {
    if (!_canMove) return;
    float angle = CursorDegrees();
    Engine::Transform* cursor = _cursor.Get();
    if (cursor) {
        // A pulse still running from the last tap would fight the new one, so it is killed and the
        // scale put back to 1 first.
        Engine::Tween::KillTweensOf(*cursor);
        cursor->SetLocalScale(Engine::Vector3(1));
    }
    bool hit = false;
    for (TapTarget& target : _tapTargets) {
        // A difference of exactly _rangeValidation still hits. The loop does not stop at the first
        // hit: at the default 10 degrees, two targets 20 degrees apart or less can both fall to
        // one tap, each lowering the count.
        if (target.Triggered || std::abs(target.Degrees - angle) > _rangeValidation) continue;
        Hit(target);
        --_targetsRemaining;
        hit = true;
    }
    // A hit shrinks the cursor to half size and back in 0.2 seconds. A miss swells it to 1.75 and
    // back in 0.25, the same length as kMissPause, so at normal time scale the cursor moves off as
    // the pulse ends.
    float pulse = hit ? kHitPulse : kMissPulse, time = hit ? kHitPulseTime : kMissPulseTime;
    if (cursor)
        Engine::Sequence::Create()
            .Append(Engine::Tween::Scale(*cursor, pulse, time))
            .Append(Engine::Tween::Scale(*cursor, 1.0f, time));
    if (!hit) {
        _canMove = false;
        Engine::Tween::DelayedCall(this, kMissPause, &TapTimingInteractionUI::AllowMoving);
    }
}

void TapTimingInteractionUI::Hit(TapTarget& target) {
    // Marked before the animations, so later taps skip this target even while it is still moving.
    // The caller lowers _targetsRemaining.
    target.Triggered = true;
    LightHaptic();
    Engine::Transform* t = target.Target.Get();
    Engine::SpriteRenderer* sprite = target.TargetSprite.Get();
    Engine::SpriteRenderer* bg = target.TargetBG.Get();
    // With _tireOn the target makes a half turn while shrinking to half size and does not fade;
    // otherwise it turns the other way, grows to 2.5 times its size and fades out.
    if (t && _tireOn) {
        Engine::Tween::LocalRotate(*t, {0, 0, 180}, 0.15f, Engine::RotateMode::FullTurns).SetEase(Engine::Ease::Linear);
        Engine::Tween::Scale(*t, 0.5f, 0.15f).SetEase(Engine::Ease::InBack);
    } else if (t) {
        Engine::Tween::LocalRotate(*t, {0, 0, -180}, 0.2f, Engine::RotateMode::FullTurns).SetEase(Engine::Ease::Linear);
        Engine::Tween::Scale(*t, 2.5f, 0.2f).SetEase(Engine::Ease::Linear);
        for (Engine::SpriteRenderer* s : {sprite, bg})
            if (s)
                Engine::Tween::Fade(s, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor, 0.0f, 0.2f)
                    .SetEase(Engine::Ease::InQuart);
    }
    if (sprite)
        Engine::Tween::To(sprite, &Engine::SpriteRenderer::GetColor, &Engine::SpriteRenderer::SetColor, _targetEndColor,
                          0.15f);
}

}  // namespace Garage
