/*
 * Keeps the cars on one stretch of road and reports when one reaches its end. AssignCar records
 * the car, places it at the road's start and begins its spline drive; the driver's end callback
 * returns through InvokeExitCallback, which runs the stored exit call. That call may hand the car
 * to another zone, so the entry stays until CurrentCarZone has changed or the car is gone.
 */
#include "game/flow/zones/car_zone.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"

namespace Garage {

void CarZone::Describe(Engine::TypeBuilder<CarZone>& type) {
    type.Name("Garage.CarZone").Base<Engine::Component>();
    type.Field("_previousCarZone", &CarZone::_previousCarZone)
        .Field("_nextCarZone", &CarZone::_nextCarZone)
        .Field("_isUnlocked", &CarZone::_isUnlocked)
        .Field("_insideRoad", &CarZone::_insideRoad);
}

bool CarZone::IsLaneAvailable() {
    for (BaseLane* lane : GetLanes(false))
        if (lane && !lane->IsThereACar()) return true;
    // A plain zone ends here, since its GetLanes gives an empty list.
    return false;
}

Engine::Vector3 CarZone::StartPosition() const {
    const Road* r = _insideRoad.Get();
    return r ? r->StartPosition() : GetTransform().Position();
}

Engine::Quaternion CarZone::StartRotation() const {
    const Road* r = _insideRoad.Get();
    return r ? r->StartRotation() : GetTransform().Rotation();
}

std::vector<Car*> CarZone::Cars() const {
    std::vector<Car*> out;
    for (const Entry& e : _cars)
        if (Car* c = e.car.Get()) out.push_back(c);
    return out;
}

bool CarZone::HasCar(const Car& car) const {
    return std::any_of(_cars.begin(), _cars.end(), [&](const Entry& e) { return e.car.Get() == &car; });
}

void CarZone::AddCar(Car& newCar, ExitCallback callback) {
    for (Entry& e : _cars)
        if (e.car.Get() == &newCar) {
            // A car recorded again keeps its place in the order and takes the new callback;
            // _carsList is not touched, so its driver is not listed twice.
            e.callback = std::move(callback);
            return;
        }
    _cars.push_back({Engine::Ref<Car>(&newCar), std::move(callback)});
    _carsList.emplace_back(newCar.SplineController());
}

void CarZone::MoveWithSpline(Car& car, Road& road, CarSplineController::EndCallback onEnd) {
    if (CarSplineController* driver = car.SplineController()) driver->StartMove(road, std::move(onEnd));
}

void CarZone::InvokeExitCallback(CarSplineController& driver) {
    Car* car = driver.GetCar();
    if (!car) return;
    auto it = std::find_if(_cars.begin(), _cars.end(), [&](const Entry& e) { return e.car.Get() == car; });
    if (it == _cars.end()) return;
    ExitCallback callback = it->callback;  // the call may assign the car elsewhere
    if (callback) callback(*car, *this);
    StartRoutine(RemoveWhenGone(Engine::Ref<Car>(car), Engine::Ref<CarSplineController>(&driver)));
}

// The car counts in IsFull until another zone has taken it. The sweep also drops entries whose car
// has been destroyed.
Engine::Routine CarZone::RemoveWhenGone(Engine::Ref<Car> car, Engine::Ref<CarSplineController> driver) {
    while (car && car->CurrentCarZone.Get() == this) co_await Engine::EndOfFrame();
    std::erase_if(_cars, [&](const Entry& e) { return !e.car || e.car == car; });
    std::erase_if(_carsList, [&](const Engine::Ref<CarSplineController>& d) { return !d || d == driver; });
}

// Example: a road of 20 with two cars of 4 and a gap of 2 has 20 - 6 - 6 = 8 left, so a car of 10
// fits (8 is not below 5) and one of 18 does not. Without an inside road 0 is left, which refuses
// a car of any positive length.
bool CarZone::IsFull(Car& car, float distanceBetweenCars) {
    float remaining = _insideRoad ? _insideRoad->Length() : 0.0f;
    for (const Entry& e : _cars) remaining -= (e.car ? e.car->Length() : 0.0f) + distanceBetweenCars;
    return remaining < car.Length() / 2;
}

BaseLane* CarZone::GetNearestLane(Car&) {
    return nullptr;
}

std::vector<BaseLane*> CarZone::GetLanes(bool) {
    return {};
}

void CarZone::AssignCar(Car& newCar, ExitCallback callback) {
    // Recorded before the drive starts, because InvokeExitCallback ignores a car that is not in
    // _cars.
    AddCar(newCar, std::move(callback));
    newCar.GetTransform().SetPositionAndRotation(StartPosition(), StartRotation());
    newCar.CurrentCarZone = Engine::Ref<CarZone>(this);
    if (!_nextCarZone) newCar.DisableCollider();  // the end zone: nothing reacts to it any more
    if (Road* road = _insideRoad.Get())
        MoveWithSpline(newCar, *road, CarSplineController::EndCallback::Bind(this, &CarZone::OnDriverAtEnd));
}

}  // namespace Garage
