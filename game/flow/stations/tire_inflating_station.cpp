/*
 * Passes cars by the state of their tires and stores a first-visit flag for each station name. A
 * car with no tire requirement is checked from OnCarParked itself.
 */
#include "game/flow/stations/tire_inflating_station.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

void TireInflatingStation::Describe(Engine::TypeBuilder<TireInflatingStation>& type) {
    type.Name("Garage.TireInflatingStation").Base<Station>();
}

// A station object named "Pump" uses "TutoFirstTime_Pump". Stations sharing a name share the flag,
// and renaming one starts it afresh at true.
std::string TireInflatingStation::FirstTimeKey() const {
    return std::string(FIRST_TIME) + "_" + GetObject().Name();
}

bool TireInflatingStation::IsFirstTime() const {
    return PrefsX::GetBool(FirstTimeKey(), true);
}

void TireInflatingStation::SetIsFirstTime(bool value) {
    PrefsX::SetBool(FirstTimeKey(), value);
}

bool TireInflatingStation::CheckCar(Car& car) {
    const TireInflatingCarSpec* spec = car.TryGetCarSpec<TireInflatingCarSpec>();
    return !spec || !spec->HasFlatTire();
}

void TireInflatingStation::DisplayReaction(Car& car) {
    car.DisplayBubbleReaction(Car::BubbleFeedback::Happy);
}

// The base step runs first and may change the lane's state, so the lane must still hold this very
// car before it is checked.
void TireInflatingStation::OnCarParked(Car& car) {
    BaseStation::OnCarParked(car);
    // A car with no tire requirement hears from nobody: check it once it is parked.
    if (!car.TryGetCarSpec<TireInflatingCarSpec>() && car.CurrentLane && car.CurrentLane->CurrentCar() == &car)
        OnCurrentCarDataUpdated(car);
}

}  // namespace Garage
