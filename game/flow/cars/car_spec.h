#pragma once
// CarSpec: one service a car may ask for (washing, painting, repair, tires,
// fuel, VIP). Every requirement follows one protocol with its car:
//  1. SetData gives it Init(car); it reads the car's request and sets itself up.
//  2. When the car parks, OnCarParked(lane) decides whether that station is its own.
//  3. Working on it sets IsUsed; progress calls Car::DataUpdatedByCarSpec(false, ...)
//     and fulfilment clears IsUsed, sets IsDone and calls it with true.
//  4. When the car leaves its stand, OnCarExit runs; the car waits while any
//     requirement is still in use.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Garage {

class BaseLane;
class Car;

class CarSpec : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarSpec>& type);

    /// Where characters go to or aim at for this requirement.
    virtual Engine::Transform* TargetPosition() const { return _targetPosition.Get(); }
    /// Resets the requirement and follows the car's parking and leaving.
    /// Overrides call the base first.
    virtual void Init(Car& car);
    virtual void OnCarParked(BaseLane& lane) = 0;
    virtual void OnCarExit() = 0;

    Garage::Car* GetCar() const { return _car.Get(); }
    bool IsUsed() const { return _isUsed; }
    bool IsDone() const { return _isDone; }

protected:
    bool _isUsed = false;
    bool _isDone = false;
    Engine::Ref<Engine::Transform> _targetPosition;
    Engine::Ref<Garage::Car> _car;

private:
    void HandleParked(BaseLane& lane) { OnCarParked(lane); }
    void HandleExit() { OnCarExit(); }
};

}  // namespace Garage
