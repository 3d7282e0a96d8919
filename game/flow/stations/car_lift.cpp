/*
 * Raises and lowers a parked car in step with its tire change. The lane's parked event starts the
 * rise, the end of that tween opens the wait for NewTirePlaced, and the new tire starts the
 * descent. The car is a child of the platform from parking until it is down again, and the spec
 * gets the same duration and curve as the platform for both moves.
 */
#include "game/flow/stations/car_lift.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_change_car_spec.h"

namespace Garage {

void CarLift::Describe(Engine::TypeBuilder<CarLift>& type) {
    type.Name("Garage.CarLift");
    type.Field("_lane", &CarLift::_lane)
        .Field("_movingPlatform", &CarLift::_movingPlatform)
        .Field("_platformMaxHeight", &CarLift::_platformMaxHeight)
        .Field("_liftDuration", &CarLift::_liftDuration)
        .Field("_liftCurve", &CarLift::_liftCurve);
}

void CarLift::OnCreated() {
    // The platform is lowered to this measured height. _platformMaxHeight is a height too, not an
    // offset: from 0.2 with a maximum of 1 the platform rises by 0.8.
    if (Engine::Transform* platform = _movingPlatform.Get()) _platformStartHeight = platform->LocalPosition().y;
}

void CarLift::OnEnabled() {
    if (BaseLane* lane = _lane.Get()) {
        // Removing first keeps a single registration when the lift is enabled again.
        lane->RemoveCarParkedListener(this, &CarLift::OnCarParked);
        lane->AddCarParkedListener(this, &CarLift::OnCarParked);
    }
}

void CarLift::OnDisabled() {
    if (BaseLane* lane = _lane.Get()) lane->RemoveCarParkedListener(this, &CarLift::OnCarParked);
}

void CarLift::OnCarParked(Car& car) {
    TireChangeCarSpec* spec = car.TryGetCarSpec<TireChangeCarSpec>();
    Engine::Transform* platform = _movingPlatform.Get();
    // A car with no wheel of its own to change is done on the ground: raised,
    // it would never come down and would drive off with the platform.
    if (!spec || !spec->MissingTire() || !platform) return;
    car.GetTransform().SetParent(platform);
    spec->OnStartLiftUp(_liftDuration, _liftCurve);
    Engine::Tween up = Engine::Tween::LocalMoveY(*platform, _platformMaxHeight, _liftDuration);
    // An empty curve is not applied, which leaves the tween its default ease.
    if (!_liftCurve.Keys().empty()) up.SetEase(_liftCurve);
    up.OnComplete(this, [this, target = Engine::Ref<TireChangeCarSpec>(spec)] { OnLiftedUp(target); });
}

void CarLift::OnLiftedUp(Engine::Ref<TireChangeCarSpec> spec) {
    if (!spec) return;
    spec->OnLiftStartComplete();
    spec->NewTirePlaced.Remove(this, &CarLift::OnTirePlaced);
    spec->NewTirePlaced.Add(this, &CarLift::OnTirePlaced);
    _liftedSpec = spec;
}

void CarLift::OnTirePlaced(TireChangeCarSpec& spec) {
    // Unsubscribing first means that one car starts one descent.
    spec.NewTirePlaced.Remove(this, &CarLift::OnTirePlaced);
    if (_liftedSpec.Get() == &spec) _liftedSpec = nullptr;
    Engine::Transform* platform = _movingPlatform.Get();
    spec.OnStartLiftDown(_liftDuration, _liftCurve);
    Engine::Ref<TireChangeCarSpec> target(&spec);
    // With no platform to move, the last stage runs at once so that the spec still completes.
    if (!platform) {
        OnLoweredDown(target);
        return;
    }
    Engine::Tween down = Engine::Tween::LocalMoveY(*platform, _platformStartHeight, _liftDuration);
    if (!_liftCurve.Keys().empty()) down.SetEase(_liftCurve);
    down.OnComplete(this, [this, target] { OnLoweredDown(target); });
}

void CarLift::OnLoweredDown(Engine::Ref<TireChangeCarSpec> spec) {
    if (!spec) return;
    // The car is detached before the spec is told, so whatever that sets off finds it already off
    // the platform.
    if (Car* car = spec->GetCar()) car->GetTransform().SetParent(nullptr);
    spec->OnLiftEndCompleted();
}

}  // namespace Garage
