#pragma once
// CarZone: a stretch of road that cars drive through (its inside road), with
// the cars assigned to it and what to call when each leaves. The start and
// end of a world's road are plain zones; every station derives from it.
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/flow/roads/car_spline_controller.h"
#include "game/flow/roads/road.h"

namespace Garage {

class BaseLane;
class Car;

class CarZone : public Engine::Component {
public:
    using ExitCallback = Engine::Callback<Car&, CarZone&>;
    static void Describe(Engine::TypeBuilder<CarZone>& type);

    bool IsUnlocked() const { return _isUnlocked; }
    bool IsPreviousCarZone() const { return static_cast<bool>(_previousCarZone); }
    bool IsNextCarZone() const { return static_cast<bool>(_nextCarZone); }
    CarZone* PreviousCarZone() const { return _previousCarZone.Get(); }
    CarZone* NextCarZone() const { return _nextCarZone.Get(); }
    Road* InsideRoad() const { return _insideRoad.Get(); }
    /// Some lane, active or not, has no current car.
    bool IsLaneAvailable();
    Engine::Vector3 StartPosition() const;
    Engine::Quaternion StartRotation() const;
    /// The cars in the zone's table, in assignment order.
    std::vector<Car*> Cars() const;
    bool HasCar(const Car& car) const;

    /// Records the car and its exit call; a car recorded again keeps one entry.
    void AddCar(Car& newCar, ExitCallback callback);
    void MoveWithSpline(Car& car, Road& road, CarSplineController::EndCallback onEnd);
    /// The car has left: its exit call runs, and it is dropped once it is in
    /// another zone or gone.
    void InvokeExitCallback(CarSplineController& driver);

    virtual bool IsFull(Car& car, float distanceBetweenCars);
    virtual bool IsStation() const { return false; }
    virtual int NbAvailableLanes() { return 1; }
    virtual BaseLane* GetNearestLane(Car& car);
    virtual std::vector<BaseLane*> GetLanes(bool onlyActiveLanes);
    virtual void AssignCar(Car& newCar, ExitCallback callback);

protected:
    struct Entry {
        Engine::Ref<Car> car;
        ExitCallback callback;
    };
    Engine::Ref<CarZone> _previousCarZone, _nextCarZone;
    bool _isUnlocked = false;
    Engine::Ref<Road> _insideRoad;
    std::vector<Entry> _cars;
    std::vector<Engine::Ref<CarSplineController>> _carsList;

    void OnDriverAtEnd(CarSplineController& driver) { InvokeExitCallback(driver); }

private:
    Engine::Routine RemoveWhenGone(Engine::Ref<Car> car, Engine::Ref<CarSplineController> driver);
};

}  // namespace Garage
