/*
 * Decides when a car at the pumps is done and which bubbles it shows. Both the request on parking
 * and the reaction at the end depend on a first-time flag kept in the preferences, which the first
 * reaction to a real fill clears.
 */
#include "game/flow/stations/fuel_station.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

void FuelStation::Describe(Engine::TypeBuilder<FuelStation>& type) {
    type.Name("Garage.FuelStation").Base<Station>();
    type.Field("_firstTimeFuelToolBench", &FuelStation::_firstTimeFuelToolBench);
}

// The object's name keeps stations apart: an object named A uses TutoFirstTime_A. A renamed object
// starts a new first time, because a missing key reads as true.
std::string FuelStation::FirstTimeKey() const {
    return std::string(FIRST_TIME) + "_" + GetObject().Name();
}

bool FuelStation::IsFirstTime() const {
    return PrefsX::GetBool(FirstTimeKey(), true);
}

void FuelStation::SetIsFirstTime(bool value) {
    PrefsX::SetBool(FirstTimeKey(), value);
}

// A car without a fuel spec has nothing to wait for and passes.
bool FuelStation::CheckCar(Car& car) {
    const FuelCarSpec* spec = car.TryGetCarSpec<FuelCarSpec>();
    return !spec || !spec->IsFuelEmpty();
}

void FuelStation::DisplayReaction(Car& car) {
    const FuelCarSpec* spec = car.TryGetCarSpec<FuelCarSpec>();
    // A car that came with a full tank was not filled: the station's first time waits for one that is.
    if (!spec || !spec->AsksForFuel()) {
        car.DisplayBubbleReaction(Car::BubbleFeedback::Happy);
        return;
    }
    // The flag must be read before it is cleared below; otherwise wrong fuel would show Angry on
    // the very first fill.
    if (spec->IsWrongFuel() && !IsFirstTime())
        car.DisplayBubbleReaction(Car::BubbleFeedback::Angry);
    else
        car.DisplayBubbleReaction(spec->IsPerfectFillingUp() ? Car::BubbleFeedback::Happy : Car::BubbleFeedback::Ok);
    SetIsFirstTime(false);
}

void FuelStation::OnCarParked(Car& car) {
    const Tools::FuelToolBench* firstTime = _firstTimeFuelToolBench.Get();
    if (IsFirstTime() && firstTime)
        car.DisplayBubbleRequest(firstTime->FuelType());
    else
        car.DisplayBubbleRequest(static_cast<BaseStation*>(this));
    // An override has to keep this call, which tells the lane that the car is parked.
    BaseStation::OnCarParked(car);
}

}  // namespace Garage
