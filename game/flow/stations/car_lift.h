#pragma once
// CarLift: the platform of a tire change lane. When a car that may need a
// tire parks, the car is put on the platform and both rise; once up, the
// car's wheel opens for work. When the new tire is on they come down, the
// car is let off the platform and its requirement is done. The lift waits
// for the new tire only while it is up, so one car lowers it once.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/animation_curve.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

class TireChangeCarSpec;

class CarLift final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarLift>& type);

    void OnCarParked(Car& car);
    void OnTirePlaced(TireChangeCarSpec& spec);

    float PlatformStartHeight() const { return _platformStartHeight; }

    // Settings.
    Engine::Ref<BaseLane> _lane;
    Engine::Ref<Engine::Transform> _movingPlatform;
    float _platformMaxHeight = 1;  // local height of the raised platform
    float _liftDuration = 1;       // s
    Engine::AnimationCurve _liftCurve;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLiftedUp(Engine::Ref<TireChangeCarSpec> spec);
    void OnLoweredDown(Engine::Ref<TireChangeCarSpec> spec);

    float _platformStartHeight = 0;
    Engine::Ref<TireChangeCarSpec> _liftedSpec;  // the car up on the lift, waiting for its tire
};

}  // namespace Garage
