#pragma once
// ServiceSample: one service lane at work. Cars come one after another, each
// asking for the next request of the list in turn: each drives onto the
// lane, parks, and leaves once it is served. The lane's worker and the player
// serve them by the game's own rules; the sample only brings the cars and
// takes them away at the end of the road.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/flow/cars/car.h"
#include "game/flow/zones/car_zone.h"

namespace Garage::Samples {

class ServiceSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ServiceSample>& type);

    /// The car brought last.
    Car* CurrentCar() const { return _carInPlay.Get(); }
    /// Cars that have left the station.
    int CarsServed() const { return _carsServed; }

    Engine::Ref<Car> _carTemplate;
    std::vector<Engine::Ref<CarData>> _requests;  // taken in turn, from the first
    std::vector<Engine::Ref<CarZone>> _zones;     // in driving order: start, station, end
    float _nextCarDelay = 2;                      // s from a car leaving the station to the next one coming

protected:
    void Start() override;

private:
    void BringCar();
    void OnCarExit(Car& car, CarZone& left);
    Engine::Routine BringNextCar();

    Engine::Ref<Car> _carInPlay;
    int _carsServed = 0;
    size_t _nextRequest = 0;
};

}  // namespace Garage::Samples
