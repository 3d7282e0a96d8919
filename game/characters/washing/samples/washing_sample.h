#pragma once
// WashingSample: one washing lane at work. Dirty cars come one after
// another: each drives onto the lane, parks, and leaves once it is clean.
// The lane's worker and the player wash them by the game's own rules; the
// sample only brings the cars and takes them away at the end of the road.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/flow/cars/car.h"
#include "game/flow/zones/car_zone.h"

namespace Garage::Samples {

class WashingSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WashingSample>& type);

    /// The car brought last.
    Car* CurrentCar() const { return _carInPlay.Get(); }
    /// Cars that have left the washing station.
    int CarsServed() const { return _carsServed; }

    Engine::Ref<Car> _carTemplate;
    Engine::Ref<CarData> _request;
    std::vector<Engine::Ref<CarZone>> _zones;  // in driving order: start, station, end
    float _nextCarDelay = 2;                   // s from a car leaving the station to the next one coming

protected:
    void Start() override;

private:
    void BringCar();
    void OnCarExit(Car& car, CarZone& left);
    Engine::Routine BringNextCar();

    Engine::Ref<Car> _carInPlay;
    int _carsServed = 0;
};

}  // namespace Garage::Samples
