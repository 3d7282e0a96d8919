/*
 * Sends cars through the zones in list order: a car is copied from the template, given the next
 * request and assigned to the first zone, and each zone's exit callback passes it to the following
 * one. Leaving the second zone starts the wait for the next car, so a new car does not depend on
 * the last one reaching the end of the road.
 */
#include "game/characters/tire_change/samples/tire_change_sample.h"

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Samples {

namespace {
constexpr float kParkedYaw = -90;  // cars travel toward -X
}

void TireChangeSample::Describe(Engine::TypeBuilder<TireChangeSample>& type) {
    type.Name("Garage.Samples.TireChangeSample").Base<Engine::Component>();
    type.Field("_carTemplate", &TireChangeSample::_carTemplate)
        .Field("_requests", &TireChangeSample::_requests)
        .Field("_zones", &TireChangeSample::_zones)
        .Field("_nextCarDelay", &TireChangeSample::_nextCarDelay);
}

void TireChangeSample::Start() {
    BringCar();
}

void TireChangeSample::BringCar() {
    Car* model = _carTemplate.Get();
    CarZone* start = _zones.empty() ? nullptr : _zones.front().Get();
    if (!model || _requests.empty() || !start) return;
    // The counter keeps growing and the remainder wraps it: with three requests the fourth car,
    // counter 3, gets request 0 again.
    CarData* request = _requests[_nextRequest % _requests.size()].Get();
    ++_nextRequest;
    if (!request) return;
    const Engine::Vector3 at = start->InsideRoad() ? start->InsideRoad()->StartPosition() : GetTransform().Position();
    Engine::SceneObject& copy =
        Engine::Instantiate(model->GetObject(), at, Engine::Maths::FromEuler({0, kParkedYaw, 0}), nullptr);
    Car* car = copy.GetComponent<Car>();
    if (!car) return;
    _carInPlay = car;
    car->SetData(*request);
    start->AssignCar(*car, CarZone::ExitCallback::Bind(this, &TireChangeSample::OnCarExit));
}

void TireChangeSample::OnCarExit(Car& car, CarZone& left) {
    for (size_t i = 0; i < _zones.size(); ++i) {
        if (_zones[i].Get() != &left) continue;
        // Checked before the hand-over below, so index i + 1 there always names a zone in the
        // list.
        if (i + 1 == _zones.size()) {
            car.GetObject().Destroy();  // the end of the road
            return;
        }
        _zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &TireChangeSample::OnCarExit));
        // Index 1 is the station, so a car leaving the first zone neither counts nor calls for
        // another.
        if (i == 1) {
            ++_carsServed;
            StartRoutine(BringNextCar());
        }
        return;
    }
}

Engine::Routine TireChangeSample::BringNextCar() {
    co_await Engine::Seconds(_nextCarDelay);
    BringCar();
}

}  // namespace Garage::Samples
