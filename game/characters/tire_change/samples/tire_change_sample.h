#pragma once
// TireChangeSample: one tire change lane at work. Cars on a broken tire come
// one after another, the requests taken in turn: each drives onto the lift,
// has its tire changed and leaves. The lane's worker and the player change
// the tires by the game's own rules; the sample only brings the cars and
// takes them away at the end of the road.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/flow/cars/car.h"
#include "game/flow/zones/car_zone.h"

namespace Garage::Samples {

class TireChangeSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TireChangeSample>& type);

    /// The car brought last.
    Car* CurrentCar() const { return _carInPlay.Get(); }
    /// Cars that have left the tire change station.
    int CarsServed() const { return _carsServed; }

    Engine::Ref<Car> _carTemplate;
    std::vector<Engine::Ref<CarData>> _requests;  // taken in turn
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
