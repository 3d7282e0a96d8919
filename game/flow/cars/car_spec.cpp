/*
 * Common base of the service requirements: Init clears the progress flags, remembers the car and
 * subscribes to its events, which reach the subclass through OnCarParked and OnCarExit.
 */
#include "game/flow/cars/car_spec.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"

namespace Garage {

void CarSpec::Describe(Engine::TypeBuilder<CarSpec>& type) {
    type.Name("Garage.CarSpec").Base<Engine::Component>();
    type.Field("_targetPosition", &CarSpec::_targetPosition);
}

void CarSpec::Init(Garage::Car& car) {
    _isUsed = false;
    _isDone = false;
    _car = Engine::Ref<Garage::Car>(&car);
    car.ParkedEvent.Add(this, &CarSpec::HandleParked);
    car.ExitEvent.Add(this, &CarSpec::HandleExit);
}

}  // namespace Garage
