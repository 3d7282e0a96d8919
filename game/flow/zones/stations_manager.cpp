/*
 * Runs the flow of customer cars through a world. Start sets which roads the lanes of each station
 * use and launches Spawn, a loop that picks a model, waits for room on the start zone, builds the
 * car and assigns it there. From then on the zones drive the flow: each exit call lands in
 * OnCarExit, which picks the next zone and binds itself again, or deletes the car. VIP cars join
 * the same chain at the zone they are requested for.
 */
#include "game/flow/zones/stations_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/roads/car_spline_controller.h"
#include "toolkit/core/extensions/extensions.h"

namespace Garage {

namespace {
constexpr float kBlockedRetry = 1.5f;  // game seconds between attempts while the start is full
}  // namespace

void StationsManager::Describe(Engine::TypeBuilder<StationsManager>& type) {
    type.Name("Garage.StationsManager").Base<Engine::Component>().Priority(-10);
    type.Field("_useDebug", &StationsManager::_useDebug)
        .Field("_carRefsDebug", &StationsManager::_carRefsDebug)
        .Field("_carRefs", &StationsManager::_carRefs)
        .Field("_vipCarRefs", &StationsManager::_vipCarRefs)
        .Field("_carDataRefs", &StationsManager::_carDataRefs)
        .Field("_startCarZone", &StationsManager::_startCarZone)
        .Field("_stations", &StationsManager::_stations)
        .Field("_endCarZone", &StationsManager::_endCarZone)
        .Field("_spawnCarDelay", &StationsManager::_spawnCarDelay)
        .Field("_distanceBetweenCars", &StationsManager::_distanceBetweenCars)
        .Field("_firstStationZone", &StationsManager::_firstStationZone)
        .Field("_numberOfCarsBeforeUnlockFirstZone", &StationsManager::_numberOfCarsBeforeUnlockFirstZone);
}

void StationsManager::Start() {
    using Road = BaseLane::ERoadUsed;
    // The road mode follows the place in the row. With four stations, 0 and 1 get
    // FrontAndVisualInside, 2 gets OnlyInside and 3 gets BackAndVisualInside; with three, none
    // gets OnlyInside. An empty slot is skipped but still counts in n.
    size_t n = _stations.size();
    for (size_t i = 0; i < n; ++i) {
        BaseStation* s = _stations[i].Get();
        if (!s) continue;
        if (n == 1) {
            s->SetAllLanesRoads(Road::All);
        } else if (n == 2) {
            // Of two stations the last one takes Road::All, through SetOnlyMainLane while it is
            // not active.
            if (i == 0)
                s->SetAllLanesRoads(Road::FrontAndVisualInside);
            else if (s->IsActive())
                s->SetAllLanesRoads(Road::All);
            else
                s->SetOnlyMainLane(Road::All);
        } else if (i <= 1) {
            s->SetAllLanesRoads(Road::FrontAndVisualInside);
        } else if (i + 1 < n) {
            s->SetAllLanesRoads(Road::OnlyInside);
        } else {
            s->SetAllLanesRoads(Road::BackAndVisualInside);
        }
    }
    StartRoutine(Spawn());
}

bool StationsManager::FirstStationBought() const {
    const auto* zone = _firstStationZone.Get();
    // An unset zone reads as not bought, so _numberOfCarsBeforeUnlockFirstZone then limits how
    // many cars Spawn makes.
    return zone && zone->Level() != 0;
}

Car* StationsManager::PickModel() {
    std::erase_if(_carRefsAvailabled, [](const Engine::Ref<Car>& c) { return !c; });
    // Models are drawn without repeats until the list is used up, then it is filled again. The
    // erase after the draw removes every equal entry, so a model listed twice still comes once a
    // cycle.
    if (_carRefsAvailabled.empty()) _carRefsAvailabled = _useDebug ? _carRefsDebug : _carRefs;
    std::erase_if(_carRefsAvailabled, [](const Engine::Ref<Car>& c) { return !c; });
    if (_carRefsAvailabled.empty()) return nullptr;
    Engine::Ref<Car> model = Extensions::PickRandom(_carRefsAvailabled);
    std::erase(_carRefsAvailabled, model);
    return model.Get();
}

Engine::Routine StationsManager::Spawn() {
    while (true) {
        Car* model = PickModel();
        CarZone* start = _startCarZone.Get();
        if (!model || !start) {
            Engine::Log::Error("{0} has no car model or no start zone to spawn cars on", GetObject().Name());
            co_return;
        }
        // Held as a Ref across the waits and checked again after each, because the model or the
        // start zone may be gone by then. A blocked start keeps the same model, so retries use up
        // no others.
        Engine::Ref<Car> modelRef(model);
        while (true) {
            start = _startCarZone.Get();
            if (!modelRef || !start) co_return;
            bool bought = FirstStationBought();
            if (!start->IsFull(*modelRef, _distanceBetweenCars) &&
                (bought || _numberOfCarsBeforeUnlockFirstZone >= 1)) {
                Car& car = CreateCar(*modelRef, start->StartPosition());
                // With the default of 2, two cars come before the first station is bought; after
                // that the loop tries again every 1.5 s until its Level() is no longer 0. Cars
                // made after the purchase are not counted.
                if (!bought) --_numberOfCarsBeforeUnlockFirstZone;
                start->AssignCar(car, CarZone::ExitCallback::Bind(this, &StationsManager::OnCarExit));
                break;
            }
            co_await Engine::Seconds(kBlockedRetry);
        }
        co_await Engine::Seconds(_spawnCarDelay);
    }
}

Car& StationsManager::CreateCar(const Car& model, const Engine::Vector3& position) {
    const CarZone* start = _startCarZone.Get();
    Engine::Quaternion rotation = start ? start->StartRotation() : Engine::Quaternion{1, 0, 0, 0};
    Engine::SceneObject& copy = Engine::Instantiate(model.GetObject(), position, rotation, &GetTransform());
    Car& car = *copy.GetComponent<Car>();
    if (const CarData* request = ChooseRequest(model)) car.SetData(*request);
    // The driver gets the same gap that Spawn passes to IsFull.
    if (CarSplineController* driver = car.SplineController()) driver->DistanceBetweenCars = _distanceBetweenCars;
    return car;
}

const CarData* StationsManager::ChooseRequest(const Car& model) {
    // A uniform draw among the requests that suit the model: a model refuses
    // the paint colour it avoids. Empty slots never count.
    const auto* painting = const_cast<Car&>(model).TryGetCarSpec<PaintingCarSpec>();
    std::vector<const CarData*> suitable;
    for (auto& r : _carDataRefs)
        if (r && !(painting && r->PaintingRequested() == painting->ColorPaintToAvoid())) suitable.push_back(r.Get());
    if (suitable.empty()) {
        Engine::Log::Error("{0} has no car request to give", GetObject().Name());
        return nullptr;
    }
    Engine::Random& rng = Engine::Runtime::Current().GetRandom();
    return suitable[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(suitable.size())))];
}

void StationsManager::OnCarExit(Car& car, CarZone& left) {
    CarZone* next = nullptr;
    if (&left == _startCarZone.Get()) {
        next = _stations.empty() ? _endCarZone.Get() : _stations.front().Get();
    } else if (&left == _endCarZone.Get()) {
        next = nullptr;
    } else {
        // A zone that is not found in _stations sends its cars straight to the end zone.
        next = _endCarZone.Get();
        for (size_t i = 0; i < _stations.size(); ++i)
            if (_stations[i].Get() == &left) {
                next = i + 1 < _stations.size() ? _stations[i + 1].Get() : _endCarZone.Get();
                break;
            }
    }
    if (next)
        next->AssignCar(car, CarZone::ExitCallback::Bind(this, &StationsManager::OnCarExit));
    else
        DeleteCar(car);
}

void StationsManager::RequestVIPCar(CarZone& zone, const Engine::Vector3& position) {
    std::vector<Engine::Ref<Car>> models;
    for (auto& m : _vipCarRefs)
        if (m) models.push_back(m);
    if (models.empty()) {
        Engine::Log::Error("{0} has no VIP car model", GetObject().Name());
        return;
    }
    Car& car = CreateCar(*Extensions::PickRandom(models), position);
    // Subscribed before the car is assigned, so the hook is in place when it starts to drive.
    if (auto* vip = car.TryGetCarSpec<VIPCarSpec>()) vip->Vanished.AddOnce(this, &StationsManager::OnVIPCarVanished);
    zone.AssignCar(car, CarZone::ExitCallback::Bind(this, &StationsManager::OnCarExit));
}

void StationsManager::DeleteCar(Car& car) {
    // A VIP car can be removed by leaving the end zone or by Vanished. Unsubscribing first keeps a
    // later Vanished from deleting it a second time. CarDeleted then runs while the car still
    // exists.
    if (auto* vip = car.TryGetCarSpec<VIPCarSpec>()) vip->Vanished.Remove(this, &StationsManager::OnVIPCarVanished);
    CarDeleted.Invoke(car);
    car.GetObject().Destroy();
}

}  // namespace Garage
