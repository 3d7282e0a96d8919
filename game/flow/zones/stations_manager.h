#pragma once
// StationsManager: one a world. It makes customer cars at the start of the
// road, paced by a spawn timer and held back while the start road is full or
// the first station is still unbought, gives each a model and a request, and
// hands every car on from zone to zone: the start zone, each station in
// order (the gate first), the end zone, then removal.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/zones/car_zone.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Garage {

class StationsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StationsManager>& type);

    const std::vector<Engine::Ref<BaseStation>>& GetStations() const { return _stations; }
    /// Makes a VIP car at position and hands it to zone; it is removed once it has driven off.
    void RequestVIPCar(CarZone& zone, const Engine::Vector3& position);
    /// Raised just before a car is removed.
    Engine::Event<Car&> CarDeleted;

private:
    void Start() override;
    Engine::Routine Spawn();
    Car* PickModel();
    Car& CreateCar(const Car& model, const Engine::Vector3& position);
    const CarData* ChooseRequest(const Car& model);
    void OnCarExit(Car& car, CarZone& left);
    void DeleteCar(Car& car);
    void OnVIPCarVanished(Car& car) { DeleteCar(car); }
    bool FirstStationBought() const;

    bool _useDebug = false;
    std::vector<Engine::Ref<Car>> _carRefsDebug;
    std::vector<Engine::Ref<Car>> _carRefs;
    std::vector<Engine::Ref<Car>> _vipCarRefs;
    std::vector<Engine::Ref<CarData>> _carDataRefs;
    Engine::Ref<CarZone> _startCarZone;
    std::vector<Engine::Ref<BaseStation>> _stations;
    Engine::Ref<CarZone> _endCarZone;
    float _spawnCarDelay = 4;
    float _distanceBetweenCars = 2;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _firstStationZone;
    int _numberOfCarsBeforeUnlockFirstZone = 2;
    std::vector<Engine::Ref<Car>> _carRefsAvailabled;  // this cycle's models not yet used
};

}  // namespace Garage
