/*
 * Grows and shrinks the drawn water stream, keeping the sound and the end splash in step with it.
 * TurnOn starts TurnRoutine, whose tween feeds DrawStream on each step, and hiding the tool goes
 * through PutOut, which cancels that tween. Two fields steer this: _isTurningOn is the last
 * accepted direction, and _currentTweener marks a change in progress.
 */
#include "game/characters/washing/water_jet_tool.h"

#include "engine/reflection/type_builder.h"

namespace Garage::Tools {

void WaterJetTool::Describe(Engine::TypeBuilder<WaterJetTool>& type) {
    type.Name("Garage.Tools.WaterJetTool").Base<Engine::Component>();
    type.Field("_gun", &WaterJetTool::_gun)
        .Field("_gunVisual", &WaterJetTool::_gunVisual)
        .Field("_gunFollow", &WaterJetTool::_gunFollow)
        .Field("_startFX", &WaterJetTool::_startFX)
        .Field("_endFX", &WaterJetTool::_endFX)
        .Field("_gunSight", &WaterJetTool::_gunSight)
        .Field("_curve", &WaterJetTool::_curve)
        .Field("_waterDisplayDuration", &WaterJetTool::_waterDisplayDuration)
        .Field("_waterDisplayEaseStart", &WaterJetTool::_waterDisplayEaseStart)
        .Field("_waterDisplayEaseEnd", &WaterJetTool::_waterDisplayEaseEnd)
        .Field("_audioObject", &WaterJetTool::_audioObject);
}

// Only the sight's first child is hidden. The sight object itself is left as it is, because Target
// reads its position.
void WaterJetTool::OnCreated() {
    if (Engine::SceneObject* sight = _gunSight.Get(); sight && sight->GetTransform().ChildCount() > 0)
        sight->GetTransform().GetChild(0)->GetObject().SetActive(false);
    if (Curve::PolylineCurve* curve = _curve.Get()) curve->DrawAmount = 0;
    _isTurningOn = false;
    if (_startFX) _startFX->GetObject().SetActive(false);
    if (_endFX) _endFX->GetObject().SetActive(false);
}

void WaterJetTool::Update() {
    Engine::SceneObject* gun = _gun.Get();
    Engine::Transform* follow = _gunFollow.Get();
    if (!gun || !follow) return;
    const Engine::Vector3 look = follow->Position() - gun->GetTransform().Position();
    // Two points that coincide give no direction to face, so the gun then keeps its last one.
    if (glm::length(look) > 1e-6f) gun->GetTransform().SetForward(look);
}

float WaterJetTool::DrawAmount() const {
    const Curve::PolylineCurve* curve = _curve.Get();
    return curve ? curve->DrawAmount : 0;
}

Engine::Vector3 WaterJetTool::Target() const {
    const Engine::SceneObject* sight = _gunSight.Get();
    return sight ? sight->GetTransform().Position() : GetTransform().Position();
}

void WaterJetTool::SetGunSightPosition(const Engine::Vector3& position) {
    if (Engine::SceneObject* sight = _gunSight.Get()) sight->GetTransform().SetPosition(position);
}

void WaterJetTool::SetActive(bool value) {
    // Hidden mid-change, the turn routine dies with the object and would
    // leave the change pending for good, refusing every later request.
    if (!value) PutOut();
    GetObject().SetActive(value);
}

// The tween is killed before the stream is drawn at 0, so no later step can draw it again.
// Clearing _isTurningOn lets the next TurnOn(true) start a new turn instead of counting as already
// done.
void WaterJetTool::PutOut() {
    _currentTweener.Kill(false);
    _currentTweener = {};
    _isTurningOn = false;
    DrawStream(0);
    if (Curve::PolylineCurve* curve = _curve.Get()) curve->GetObject().SetActive(false);
    if (auto* audio = _audioObject.Get(); audio && audio->IsPlaying()) audio->Stop();
}

// A hidden tool returns without running the callback. A request for the direction already set runs
// it at once, even if the stream is still growing or shrinking.
void WaterJetTool::TurnOn(bool value, Engine::Callback<> callback) {
    if (!GetObject().ActiveInHierarchy()) return;
    if (value != _isTurningOn)
        StartRoutine(TurnRoutine(value, std::move(callback)));
    else
        callback.Invoke();
}

void WaterJetTool::DrawStream(float amount) {
    if (Curve::PolylineCurve* curve = _curve.Get()) curve->DrawAmount = amount;
    // The comparison is strict: at 0.85 the splash is still hidden, at 0.9 it shows.
    if (_endFX) _endFX->GetObject().SetActive(amount > kEndSplashFrom);
}

Engine::Routine WaterJetTool::TurnRoutine(bool value, Engine::Callback<> callback) {
    if (_currentTweener.IsActive()) {
        callback.Invoke();
        co_return;
    }
    // Set only after the check above, so a dropped request leaves the direction of the running
    // turn in place.
    _isTurningOn = value;
    _currentTweener = Engine::Tween::Value(this, DrawAmount(), value ? 1.0f : 0.0f, _waterDisplayDuration,
                                           [this, value](const float& x) {
                                               if (auto* audio = _audioObject.Get()) {
                                                   // This runs on every tween step, so the IsPlaying
                                                   // checks keep the sound from being restarted each
                                                   // time. When turning off, it stops on the first
                                                   // step, while the stream is still shrinking.
                                                   if (value && !audio->IsPlaying())
                                                       audio->Play();
                                                   else if (!value && audio->IsPlaying())
                                                       audio->Stop();
                                               }
                                               // PutOut deactivates the curve's object, so a new
                                               // turn has to show it again.
                                               if (Curve::PolylineCurve* curve = _curve.Get())
                                                   curve->GetObject().SetActive(true);
                                               DrawStream(x);
                                           })
                          .SetEase(value ? _waterDisplayEaseStart : _waterDisplayEaseEnd);
    const Engine::TweenHandle mine = _currentTweener;
    co_await Engine::Seconds(_waterDisplayDuration);
    // A turn started as this one ended owns the handle now: clearing it
    // would orphan that tween, which no later hiding could stop.
    if (_currentTweener == mine) _currentTweener = {};
    callback.Invoke();
}

}  // namespace Garage::Tools
