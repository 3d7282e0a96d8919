/*
 * Runs cars through a row of zones, driven by their exits. Start brings the first car, the exit
 * callback hands a car on to the next zone, and leaving the second zone also starts the delayed
 * routine that brings another car. Leaving the last zone destroys the car.
 */
#include "game/characters/samples/service_sample.h"

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Samples {

namespace {
constexpr float kParkedYaw = -90;  // cars travel toward -X
}

void ServiceSample::Describe(Engine::TypeBuilder<ServiceSample>& type) {
    type.Name("Garage.Samples.ServiceSample").Base<Engine::Component>();
    type.Field("_carTemplate", &ServiceSample::_carTemplate)
        .Field("_requests", &ServiceSample::_requests)
        .Field("_zones", &ServiceSample::_zones)
        .Field("_nextCarDelay", &ServiceSample::_nextCarDelay);
}

void ServiceSample::Start() {
    BringCar();
}

void ServiceSample::BringCar() {
    Car* model = _carTemplate.Get();
    CarZone* start = _zones.empty() ? nullptr : _zones.front().Get();
    if (!model || _requests.empty() || !start) return;
    // Wraps round the list: with 3 requests, a counter of 3 takes request 0 again.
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
    start->AssignCar(*car, CarZone::ExitCallback::Bind(this, &ServiceSample::OnCarExit));
}

void ServiceSample::OnCarExit(Car& car, CarZone& left) {
    for (size_t i = 0; i < _zones.size(); ++i) {
        if (_zones[i].Get() != &left) continue;
        if (i + 1 == _zones.size()) {
            car.GetObject().Destroy();  // the end of the road
            return;
        }
        _zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &ServiceSample::OnCarExit));
        // Index 1 is the station. Counting the car and bringing the next one need a further zone
        // after it, since the branch for the last zone has already returned.
        if (i == 1) {
            ++_carsServed;
            StartRoutine(BringNextCar());
        }
        return;
    }
}

Engine::Routine ServiceSample::BringNextCar() {
    co_await Engine::Seconds(_nextCarDelay);
    BringCar();
}

}  // namespace Garage::Samples
