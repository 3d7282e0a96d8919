#pragma once
// GateStation: the entry gate between the start of the road and the first
// service station. Ordinary cars stop at the barrier on the normal lane
// (lanes[1]) until the gate bench lets them pass; they drop the gate lane's
// revenue and drive out under the raised barrier. The VIP lane (lanes[0])
// is where the rewarded VIP car waits.
//
// VIP car: idle -> waiting on the VIP lane -> accepted, driving in (the
// barrier stays shut for ordinary cars) -> maybe held behind a full first
// station -> inside the first station (the barrier works again) -> idle. A
// VIP car that is not accepted drives off and is removed; the gate is then
// idle again.
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/stations/base_station.h"

namespace Garage {

class StationsManager;
class VIPCarSpec;

class GateStation final : public BaseStation {
public:
    static void Describe(Engine::TypeBuilder<GateStation>& type);
    static constexpr const char* FIRST_TIME = "TutoFirstTime";

    bool IsGate() const override { return true; }
    BaseLane* GetNearestLane(Car& car) override;
    void AssignCar(Car& newCar, ExitCallback callback) override;
    /// Any update of the parked car (the bench's pass) finishes it.
    bool CheckCar(Car&) override { return true; }
    /// The first-visit flag of this gate, kept in the preference store.
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);

    /// The ad manager asks for a VIP car: one comes unless one is handled already.
    void OnVIPCarSpawnRequest();
    /// The accepted VIP car found the first station full: it waits, and the
    /// barrier stays shut for ordinary cars.
    void OnVIPStuckInNextZoneWaitingList();
    void OnNextStationHasFreeSpace();
    /// The VIP car the gate handles now, or none.
    VIPCarSpec* CurrentVipCar() const;

    bool VIPCarIsBlocking = false;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDisabled() override;
    void DisplayReaction(Car&) override {}
    void OnCarFinishedStand(Car& car) override;
    void OnUnlockBottomLane(bool) override {}
    void OnUnlockTopLane(bool) override {}

private:
    void AssignVIPToTopLane(VIPCarSpec& vip);
    void OnVipCarRVSuccess(VIPCarSpec& vip);
    void OnVipCarAtEndOfLane(CarSplineController& driver);
    /// Holds the barrier until the VIP car has left the gate's zone.
    Engine::Routine DelayAfterVIPCarIsGone();
    void RestartPoll();
    BaseStation* NextStation() const;

    Engine::Ref<StationsManager> _stationManager;
    Engine::Ref<VIPCarSpec> _currentVipCar;
    Engine::RoutineHandle _delayAfterVipRoutine;
    ExitCallback _vipCarExitCallBack;
};

/// GateExit: the gate's barrier. It turns a pole up and down instead of
/// playing a door animation, and every call turns it.
class GateExit final : public LaneExit {
public:
    static void Describe(Engine::TypeBuilder<GateExit>& type);

    void Open() override;
    void Close() override;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Transform> _barrier;
};

}  // namespace Garage
