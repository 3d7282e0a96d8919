/*
 * Feeds copies of a template car through a list of zones, one zone at a time. Start brings the
 * first car; each zone then reports the car's exit to OnCarExit, which assigns it to the next zone
 * or destroys it after the last. Leaving the second zone also starts the delayed routine that
 * brings the following car.
 */
#include "game/characters/washing/samples/washing_sample.h"

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Samples {

namespace {
constexpr float kParkedYaw = -90;  // cars travel toward -X
}

void WashingSample::Describe(Engine::TypeBuilder<WashingSample>& type) {
    type.Name("Garage.Samples.WashingSample").Base<Engine::Component>();
    type.Field("_carTemplate", &WashingSample::_carTemplate)
        .Field("_request", &WashingSample::_request)
        .Field("_zones", &WashingSample::_zones)
        .Field("_nextCarDelay", &WashingSample::_nextCarDelay);
}

void WashingSample::Start() {
    BringCar();
}

void WashingSample::BringCar() {
    Car* model = _carTemplate.Get();
    CarZone* start = _zones.empty() ? nullptr : _zones.front().Get();
    // Without a template, request or first zone nothing is brought, and since no exit can follow,
    // the chain stops here.
    if (!model || !_request || !start) return;
    const Engine::Vector3 at = start->InsideRoad() ? start->InsideRoad()->StartPosition() : GetTransform().Position();
    Engine::SceneObject& copy =
        Engine::Instantiate(model->GetObject(), at, Engine::Maths::FromEuler({0, kParkedYaw, 0}), nullptr);
    Car* car = copy.GetComponent<Car>();
    if (!car) return;
    _carInPlay = car;
    car->SetData(*_request);
    start->AssignCar(*car, CarZone::ExitCallback::Bind(this, &WashingSample::OnCarExit));
}

void WashingSample::OnCarExit(Car& car, CarZone& left) {
    for (size_t i = 0; i < _zones.size(); ++i) {
        if (_zones[i].Get() != &left) continue;
        if (i + 1 == _zones.size()) {
            car.GetObject().Destroy();  // the end of the road
            return;
        }
        // The callback is bound again for each zone, as every assignment takes its own.
        _zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &WashingSample::OnCarExit));
        // The last-zone case returns earlier, so counting and the next car need at least three
        // zones.
        if (i == 1) {
            ++_carsServed;
            StartRoutine(BringNextCar());
        }
        return;
    }
}

Engine::Routine WashingSample::BringNextCar() {
    co_await Engine::Seconds(_nextCarDelay);
    BringCar();
}

}  // namespace Garage::Samples
