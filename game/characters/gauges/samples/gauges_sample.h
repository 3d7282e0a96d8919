#pragma once
// GaugesSample: plays every gauge over and over above stand-in figures, and
// sends the camera to a second place and back now and then. It stands in for
// the player too, so that the camera visits have someone to lock.
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/characters/gauges/gauge_ui.h"
#include "game/characters/gauges/interaction_ui.h"
#include "game/characters/gauges/pressed_interaction_ui.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "game/characters/lockable.h"

namespace Garage::Samples {

class GaugesSample final : public Engine::Component, public ILockable {
public:
    static constexpr int kTaps = 10;          // of the bar
    static constexpr float kTapEvery = 0.3f;  // seconds
    static constexpr float kPerfectRatio = 0.6f;
    static constexpr float kHoldSeconds = 5;  // for a full fill
    static constexpr float kPause = 0.8f;     // seconds between two plays
    static constexpr float kTapWindow = 4;    // degrees either side of a target

    static void Describe(Engine::TypeBuilder<GaugesSample>& type);

    void SetLock(bool value) override { _locked = value; }
    bool IsLocked() const { return _locked; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine PlayInteraction();
    Engine::Routine PlayPressed();
    Engine::Routine PlayTaps();
    Engine::Routine PlayRing();
    Engine::Routine PlayVisits();
    void OnRingSucceeded() { _ringDone = true; }
    void OnVisit(Engine::Transform& target);

    Engine::Ref<InteractionUI> _interaction;
    Engine::Ref<PressedInteractionUI> _pressed;
    Engine::Ref<GaugeUI> _taps;
    Engine::Ref<TapTimingInteractionUI> _ring;
    Engine::Ref<Engine::Transform> _visitTarget;
    float _firstVisitAt = 4.5f;  // seconds
    float _visitEvery = 9;       // seconds
    bool _locked = false;
    bool _ringDone = false;
};

}  // namespace Garage::Samples
