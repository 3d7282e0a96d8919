#pragma once
// TireInflatingCarSpec: a car that comes in with a flat back tire, a flat
// front tire or both. Parked at a tire inflating station it offers each
// flat wheel; a character holding the pump who walks into a wheel's trigger
// starts pumping it (the player by rapid taps, a worker on a timer) and is
// planted beside it. Each pump swells the tire and rocks the body toward
// that wheel; the last pump fills the tire, and once both are full the car
// is done and sits up again.
//
// One character pumps a wheel at a time: a second one entering a wheel that
// is being pumped is ignored, and each wheel remembers its own pumper, so
// the right one is unlinked. A car with no flat tire is done as soon as it
// parks at the station.
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/cars/wheel.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class CharacterController;

class TireInflatingCarSpec final : public CarSpec {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingCarSpec>& type);

    static constexpr float kTiltDuration = 0.1f;  // s for the body to settle after a tire

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override;
    /// The back wheel's marker while the back is flat, else the front's while it is, else none.
    Engine::Transform* TargetPosition() const override;

    void OnCharacterEnter(Engine::Collider& collider, TriggerEvent& trigger);
    void OnFillTireUpdate(TriggerEvent* trigger, float ratio);
    void OnFillTireEnded(TriggerEvent* trigger);
    /// The other wheel's marker when that wheel is still flat, else none.
    Engine::Transform* TryGetOtherTire(const TriggerEvent* trigger) const;

    Engine::Transform* BackTireShape() const;
    Engine::Transform* FrontTireShape() const;
    Wheel* BackTire() const { return _backTire.Get(); }
    Wheel* FrontTire() const { return _frontTire.Get(); }
    bool IsBackTireInflated() const { return _isBackTireInflated; }
    void SetIsBackTireInflated(bool value) { _isBackTireInflated = value; }
    bool IsFrontTireInflated() const { return _isFrontTireInflated; }
    void SetIsFrontTireInflated(bool value) { _isFrontTireInflated = value; }
    bool HasFlatTire() const { return !_isBackTireInflated || !_isFrontTireInflated; }
    /// The character pumping the wheel of that trigger, while it still is.
    CharacterController* PumpingCharacter(const TriggerEvent* trigger) const;

    // Settings.
    Engine::Ref<Wheel> _backTire, _frontTire;
    float _tweenBumpSpeed = 0.099f;  // s, half a rock
    float _localZBumpMin = -5;       // degrees of roll while flat
    float _localZBumpMax = 2;
    float _localXBumpMax = 4;  // degrees of pitch toward the pumped wheel
    float _yHeigthBefore = -0.1f;
    float _yHeigthAfter = 0.1f;

private:
    bool IsBack(const TriggerEvent* trigger) const;
    bool IsFront(const TriggerEvent* trigger) const;
    Engine::Transform* Body() const;
    void StopBodyTween();
    Engine::Ref<CharacterController>& PumperOf(const TriggerEvent* trigger);

    bool _isBackTireInflated = true;
    bool _isFrontTireInflated = true;
    Engine::Ref<CharacterController> _backCharacter, _frontCharacter;
    Engine::Tween _carBodyTween;
};

}  // namespace Garage
