/*
 * Runs five looping routines side by side, one for each gauge and one for the camera visits, so
 * that each keeps its own pace. Each loop tests its reference at the top and ends once that is
 * empty. The ring takes three parts working together: PlayRing shows it and waits, Update does the
 * tapping, and OnRingSucceeded sets the _ringDone flag that lets PlayRing go on.
 */
#include "game/characters/gauges/samples/gauges_sample.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/flow/camera/camera_flow_manager.h"

namespace Garage::Samples {

void GaugesSample::Describe(Engine::TypeBuilder<GaugesSample>& type) {
    type.Name("Garage.Samples.GaugesSample").Base<Engine::Component>();
    type.Field("_interaction", &GaugesSample::_interaction)
        .Field("_pressed", &GaugesSample::_pressed)
        .Field("_taps", &GaugesSample::_taps)
        .Field("_ring", &GaugesSample::_ring)
        .Field("_visitTarget", &GaugesSample::_visitTarget)
        .Field("_firstVisitAt", &GaugesSample::_firstVisitAt)
        .Field("_visitEvery", &GaugesSample::_visitEvery);
}

void GaugesSample::Start() {
    if (_ring) _ring->Succeeded.Add(this, &GaugesSample::OnRingSucceeded);
    StartRoutine(PlayInteraction());
    StartRoutine(PlayPressed());
    StartRoutine(PlayTaps());
    StartRoutine(PlayRing());
    StartRoutine(PlayVisits());
}

// Taps the ring whenever the cursor is over a target still to hit.
void GaugesSample::Update() {
    TapTimingInteractionUI* ring = _ring.Get();
    if (!ring || !ring->IsDisplayed() || !ring->CanMove()) return;
    // kTapWindow is narrower than the ring's default _rangeValidation of 10 degrees, so a tap made
    // here lands as a hit there. At the default 2 radians a second the cursor crosses the 8
    // degrees around a target in about 0.07 seconds; a target passed over in one long frame gets
    // its chance on the next lap.
    for (const auto& target : ring->Targets())
        if (!target.Triggered && std::abs(target.Degrees - ring->CursorDegrees()) < kTapWindow) return ring->OnTap();
}

// The usable look filling up, then the cross of a bench that cannot be used.
Engine::Routine GaugesSample::PlayInteraction() {
    co_await Engine::NextFrame();
    while (_interaction) {
        _interaction->SetActive(true, true);
        co_await _interaction->StartFill(1.5f, {}).Wait();
        co_await Engine::Seconds(0.3f);
        _interaction->SetActive(false, true);
        co_await Engine::Seconds(kPause);
        _interaction->SetActive(true, false);
        co_await Engine::Seconds(1.5f);
        _interaction->SetActive(false, false);
        co_await Engine::Seconds(kPause);
    }
}

// A hold released on the perfect point.
Engine::Routine GaugesSample::PlayPressed() {
    co_await Engine::NextFrame();
    while (_pressed) {
        _pressed->SetActive(true, true, kPerfectRatio);
        _pressed->UpdateValue(0);
        float held = 0;
        // The hold ends after 0.6 * 5 = 3 seconds. The last frame usually overshoots that, so the
        // value passed on is capped at kPerfectRatio and the fill stops exactly on the mark.
        while (_pressed && held / kHoldSeconds < kPerfectRatio) {
            co_await Engine::NextFrame();
            held += Engine::Time::Delta();
            _pressed->UpdateValue(std::min(held / kHoldSeconds, kPerfectRatio));
        }
        if (!_pressed) co_return;
        _pressed->PlayPerfectFX();
        co_await Engine::Seconds(1.2f);
        _pressed->SetActive(false);
        co_await Engine::Seconds(kPause);
    }
}

// Ten taps springing the bar up.
Engine::Routine GaugesSample::PlayTaps() {
    co_await Engine::NextFrame();
    while (_taps) {
        _taps->SetActive(true);
        // Longer than the bar's default _scaleDuration of 0.5 seconds, so the frame is fully open
        // before the first tap.
        co_await Engine::Seconds(0.6f);
        for (int tap = 1; tap <= kTaps && _taps; ++tap) {
            // The cast avoids integer division, which would give 0 for every tap but the last. Tap
            // 3 gives 0.3, a height of 0.6 with the bar's default range.
            _taps->UpdateValue(static_cast<float>(tap) / kTaps, true);
            co_await Engine::Seconds(kTapEvery);
        }
        co_await Engine::Seconds(0.4f);
        if (_taps) _taps->SetActive(false);
        co_await Engine::Seconds(kPause);
    }
}

// The ring, every other round with the tire's way of taking a hit.
Engine::Routine GaugesSample::PlayRing() {
    // The ring counts as displayed until its own Start hides it, and a show before that would be
    // refused; the wait gives that Start time to run.
    co_await Engine::NextFrame();
    bool tireOn = true;
    while (_ring) {
        // Cleared before each show, or the last round's success would end the new round at once.
        _ringDone = false;
        _ring->SetActive(true, tireOn);
        co_await Engine::Until([this] { return _ringDone || !_ring; });
        if (!_ring) co_return;
        _ring->SetActive(false, false);
        tireOn = !tireOn;
        co_await Engine::Seconds(kPause);
    }
}

Engine::Routine GaugesSample::PlayVisits() {
    co_await Engine::Seconds(_firstVisitAt);
    while (_visitTarget) {
        // The manager is looked up for each visit, so while there is none a visit is skipped and
        // the schedule carries on.
        if (CameraFlowManager* flow = CameraFlowManager::Instance())
            flow->AddTarget(_visitTarget.Get(), 0, 1.5f, {this, &GaugesSample::OnVisit});
        co_await Engine::Seconds(_visitEvery);
    }
}

void GaugesSample::OnVisit(Engine::Transform& target) {
    Engine::Tween::PunchScale(target, Engine::Vector3(0.15f), 0.6f);
}

}  // namespace Garage::Samples
