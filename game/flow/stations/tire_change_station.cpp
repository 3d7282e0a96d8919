/*
 * Passes a car when its tire-change requirement reports done; all other behaviour comes from
 * Station.
 */
#include "game/flow/stations/tire_change_station.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_change_car_spec.h"

namespace Garage {

void TireChangeStation::Describe(Engine::TypeBuilder<TireChangeStation>& type) {
    type.Name("Garage.TireChangeStation").Base<Station>();
}

// A car without that requirement gets false.
bool TireChangeStation::CheckCar(Car& car) {
    const TireChangeCarSpec* spec = car.TryGetCarSpec<TireChangeCarSpec>();
    return spec && spec->IsDone();
}

}  // namespace Garage
