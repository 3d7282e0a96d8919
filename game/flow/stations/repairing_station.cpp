/*
 * Passes a car when its repair requirement reports done, and replaces the base parking step with
 * one of its own.
 */
#include "game/flow/stations/repairing_station.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

void RepairingStation::Describe(Engine::TypeBuilder<RepairingStation>& type) {
    type.Name("Garage.RepairingStation").Base<Station>();
}

bool RepairingStation::CheckCar(Car& car) {
    const RepairCarSpec* spec = car.TryGetCarSpec<RepairCarSpec>();
    return spec && spec->IsDone();
}

void RepairingStation::DisplayReaction(Car& car) {
    car.DisplayBubbleReaction(Car::BubbleFeedback::Happy);
}

// The base OnCarParked is not called, so the lane's parked event must be raised here; steps added
// to the base version will not reach this station.
void RepairingStation::OnCarParked(Car& car) {
    car.HideBubble();
    if (BaseLane* lane = car.CurrentLane.Get()) lane->OnCarIsParkedEvent();
}

}  // namespace Garage
