#pragma once
// BaseLane: one parking stand of a station. It holds the car on the stand
// and the cars queued for it, the three roads into, across and out of the
// stand, and the tool benches that serve it; it raises the car events and
// drops the lane's revenue as money.
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/cars/car.h"
#include "game/flow/roads/road.h"

namespace Garage {

class BaseStation;

class BaseLane : public Engine::Component {
public:
    /// Which of the three roads the lane drives and shows.
    enum class ERoadUsed {
        OnlyInside = 1,
        FrontAndInside = 2,
        BackAndInside = 3,
        All = 4,
        FrontAndVisualInside = 5,
        OnlyVisualInside = 6,
        BackAndVisualInside = 7,
        None = 8
    };

    /// The station that owns the lane (defined with BaseStation).
    Garage::BaseStation* GetBaseStation() const;
    Car* CurrentCar() const { return _currentCar.Get(); }
    bool IsThereACar() const { return static_cast<bool>(_currentCar); }
    Road* FrontRoad() const { return _frontRoad.Get(); }
    Road* InsideRoad() const { return _insideRoad.Get(); }
    Road* BackRoad() const { return _backRoad.Get(); }

    int Id = 0;
    bool IsActive = false;
    bool CarIsParked = false;

protected:
    Engine::Ref<Garage::BaseStation> _station;
    Engine::Ref<Road> _frontRoad, _insideRoad, _backRoad;
    Engine::Ref<Car> _currentCar;
    std::vector<Engine::Ref<Car>> _waitingCars;
    int _maxWaitingCars = 1;
};

}  // namespace Garage
