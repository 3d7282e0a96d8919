#include "game/flow/stations/pass_through_station.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void PassThroughStation::Describe(Engine::TypeBuilder<PassThroughStation>& type) {
    type.Name("Garage.PassThroughStation").Base<Station>();
}

bool PassThroughStation::CheckCar(Car& car) {
    for (CarSpec* spec : car.Specs())
        if (spec && spec->IsUsed()) return false;
    return true;
}

void PassThroughStation::OnCarParked(Car& car) {
    Station::OnCarParked(car);
    // Nobody reports on this stand, so the check runs once the car is parked.
    if (car.CurrentLane && car.CurrentLane->CurrentCar() == &car) OnCurrentCarDataUpdated(car);
}

void PassThroughStation::DisplayReaction(Car& car) {
    car.DisplayBubbleReaction(Car::BubbleFeedback::Happy);
}

}  // namespace Garage
