#pragma once
// CarSplineController: a car's driver. It advances the car along one road at
// its speed, keeps a gap behind the car ahead, smooths the car's pose toward
// the road, and calls back once the end of the road is reached.
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/flow/roads/road.h"

namespace Garage {

class Car;

class CarSplineController final : public Engine::Component {
public:
    using EndCallback = Engine::Callback<CarSplineController&>;
    static void Describe(Engine::TypeBuilder<CarSplineController>& type);

    /// Starts at distance 0 on road and calls back at its end.
    void StartMove(Garage::Road& road, EndCallback onEndReached);
    /// Stops where it is, without the end call.
    void StopMove();
    /// Leaves the road's list of drivers (the car is off the road).
    void LeaveRoad();
    Car* GetCar();
    Garage::Road* GetRoad() const { return _road.Get(); }
    CarSplineController* NearestCar() const { return _nearestCar.Get(); }

    float Speed = 2;              // units a second; also the speed of station moves
    float Length = 4;             // for spacing on a road
    float SmoothDuration = 0.5f;  // smoothing time; also the end wait in stations
    float Distance = 0;
    bool IsMoving = false;
    float DistanceBetweenCars = 2;
    /// Raised with the driver just before the end call.
    Engine::Event<CarSplineController&> EndReachedEvent;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;
    CarSplineController* FindCarAhead() const;
    void Follow(float dt);
    Engine::Routine EndReached(float wait);

    Engine::Ref<Garage::Road> _road;
    Engine::Ref<Car> _car;
    EndCallback _onEndReachedCallback;
    Engine::Ref<CarSplineController> _nearestCar;
    float _endReachedTime = -1e9f;
    Engine::RoutineHandle _endReachedRoutine;
    Engine::Vector3 _positionToFollow{0};
    Engine::Vector3 _rotationToFollow{0, 0, 1};
    Engine::Vector3 _currentPositionVelocity{0};
    Engine::Vector3 _currentRotationVelocity{0};
};

}  // namespace Garage
