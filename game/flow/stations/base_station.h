#pragma once
// BaseStation: every station, the entry gate and the service stations. A car
// zone with an ordered set of lanes: it picks the lane a car from the road
// joins, queues it, moves it onto the stand, follows its requirements until
// the station's own check passes, lets it leave once its delay is over and
// the same lane of the next station is free, has the lane drop its revenue,
// and hands the car on.
//
// One car at a service station: assigned -> waiting list -> front road (or
// straight to the stand) -> stand started -> moved onto the stand -> parked
// -> requirement updates -> finished (reaction, exit delay) -> waits for the
// next lane -> money drop -> moved off -> handed to the next zone.
#include <string>
#include <vector>

#include "engine/scheduling/routine.h"
#include "engine/tween/ease.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/zones/car_zone.h"

namespace Garage {

class BaseStation : public CarZone {
public:
    static void Describe(Engine::TypeBuilder<BaseStation>& type);

    /// The main lane's state.
    bool IsActive();
    int DeluxeRevenueBonus() const { return _deluxeRevenueBonus; }
    void SetAllLanesRoads(BaseLane::ERoadUsed roadUsed);
    void SetOnlyMainLane(BaseLane::ERoadUsed roadUsed);
    /// The same-index lane of the next station, when the next zone is one.
    bool TryToGetNextLane(const BaseLane& lane, BaseLane*& laneFound) const;
    /// The matching lane of the station before lane's station.
    static bool TryToGetLastLane(const BaseLane& lane, BaseLane*& laneFound);
    /// The first lane that is a main lane; the gate has none.
    BaseLane* GetMainLane();
    const std::vector<Engine::Ref<BaseLane>>& Lanes() const { return _lanes; }
    virtual bool IsGate() const { return false; }

    bool IsFull(Car& car, float distanceBetweenCars) override;
    bool IsStation() const override { return true; }
    int NbAvailableLanes() override;
    BaseLane* GetNearestLane(Car& car) override;
    std::vector<BaseLane*> GetLanes(bool onlyActiveLanes) override;
    void AssignCar(Car& newCar, ExitCallback callback) override;
    /// True once the car is finished here.
    virtual bool CheckCar(Car& car) = 0;

    float CarExitDelay = 1;  // seconds a finished car stays parked
    int Id = 0;              // index in the world's skin save, 0 to 3
    std::string StationName;
    /// Raised when a car reaches its stand and when a side lane opens; cars
    /// waiting to enter retry on it.
    Engine::Event<> WaitingCarListUpdatedEvent;

protected:
    void OnCreated() override;
    virtual void OnCurrentCarDataUpdated(Car& car);
    virtual void DisplayReaction(Car& car) = 0;
    virtual void OnCarFinishedStand(Car& car);
    virtual void OnCarParked(Car& car);
    virtual void OnUnlockBottomLane(bool withAnim);
    virtual void OnUnlockTopLane(bool withAnim);

    void AssignToFrontRoad(Car& car);
    void AssignToStand(Car& car);
    void OnCarStartStand(BaseLane& lane);
    float MoveToStand(Car& car, Engine::Callback<Car&> callback);
    float MoveToExit(Car& car, Engine::Callback<Car&> callback);
    void OnMoveToStandCompleted(Car& car);
    void OnMoveToExitCompleted(Car& car);
    Engine::Routine TryToExitCar(Engine::Ref<Car> car);
    BaseLane* TryToGetLaneFromCurrentCarLane(Car& car);
    void OnWaitingCarListUpdated();
    void OnCarFinishMoveOnFrontSpline(CarSplineController& driver);
    /// The lane index of lane among lanes, or -1.
    static int IndexOf(const std::vector<Engine::Ref<BaseLane>>& lanes, const BaseLane* lane);

    std::vector<Engine::Ref<BaseLane>> _lanes;
    Engine::Ease _enterStationEase = Engine::Ease::OutSine;
    Engine::Ease _exitStationEase = Engine::Ease::InSine;
    int _deluxeRevenueBonus = 0;
    Engine::Ref<BaseLane> _mainLane;

private:
    void RetryWaitingCars();
    void StartStandAndMove(BaseLane& lane);
    Engine::Routine WaitForRoom(Engine::Ref<Car> car);
    bool IsFinished(const Car& car) const;

    std::vector<Engine::Ref<Car>> _waitingToEnter;  // cars from the road with no lane yet, in order
    std::vector<Engine::Ref<Car>> _finishedCars;    // finished here and not yet moved off
    std::vector<Engine::Ref<Car>> _drivingIn;       // on a lane's front road, short of its end
};

inline BaseStation* BaseLane::GetBaseStation() const {
    return _station.Get();
}

}  // namespace Garage
