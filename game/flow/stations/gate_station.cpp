/*
 * Runs two kinds of car through the gate. Ordinary cars take lane index 1 and follow the base
 * station's steps, while a VIP car takes index 0, is driven by its own events and has its exit
 * callback kept in a separate member. VIPCarIsBlocking is set once the VIP car is accepted and
 * cleared by a polling routine when the car's zone is no longer the gate. The barrier itself is
 * turned by GateExit.
 */
#include "game/flow/stations/gate_station.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/zones/stations_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace {
constexpr size_t kVipLane = 0;
constexpr size_t kNormalLane = 1;
constexpr float kVipPollDelay = 1;  // game seconds between looks at the accepted VIP car
const Engine::Vector3 kBarrierUp{0, 0, 90};
}  // namespace

void GateStation::Describe(Engine::TypeBuilder<GateStation>& type) {
    type.Name("Garage.GateStation").Base<BaseStation>();
    type.Field("_stationManager", &GateStation::_stationManager);
}

void GateStation::OnCreated() {
    BaseStation::OnCreated();
    // Has to follow the base call, which numbers the lanes from 0 and would overwrite these
    // values: indices 0 and 1 become Ids 1 and 2.
    for (size_t i = 0; i < _lanes.size(); ++i)  // the gate counts its lanes from 1
        if (BaseLane* lane = _lanes[i].Get()) lane->Id = static_cast<int>(i) + 1;
}

// Reads as true until another value is stored under this object's name.
bool GateStation::IsFirstTime() const {
    return BriskTools::Core::Extensions::PrefsX::GetBool(std::string(FIRST_TIME) + "_" + GetObject().Name(), true);
}

void GateStation::SetIsFirstTime(bool value) {
    BriskTools::Core::Extensions::PrefsX::SetBool(std::string(FIRST_TIME) + "_" + GetObject().Name(), value);
}

// Keeps ordinary cars on one lane whatever its load. With fewer than two lanes it returns null,
// and AssignToFrontRoad then puts the car on the waiting list.
BaseLane* GateStation::GetNearestLane(Car&) {
    return kNormalLane < _lanes.size() ? _lanes[kNormalLane].Get() : nullptr;
}

void GateStation::Start() {
    _currentVipCar = nullptr;
    if (AdsController* ads = AdsController::Instance())
        ads->VIPCarSpawnRequested.Add(this, &GateStation::OnVIPCarSpawnRequest);
}

void GateStation::OnDisabled() {
    if (AdsController* ads = AdsController::Existing())
        ads->VIPCarSpawnRequested.Remove(this, &GateStation::OnVIPCarSpawnRequest);
}

void GateStation::OnVIPCarSpawnRequest() {
    // One VIP car at a time: the reference is set when the car is assigned and cleared by the poll
    // once it has left the gate.
    if (_currentVipCar) return;  // a removed car counts as none
    StationsManager* manager = _stationManager.Get();
    BaseLane* lane = kVipLane < _lanes.size() ? _lanes[kVipLane].Get() : nullptr;
    if (!manager || !lane) {
        Engine::Log::Error("{0} has no car spawner or no VIP lane for a VIP car", GetObject().Name());
        return;
    }
    manager->RequestVIPCar(*this, lane->StartPosition());
}

// A VIP car skips AddCar, so its callback is stored for OnVipCarAtEndOfLane to call. Other cars
// are sorted as in the base class, but without its IsActive test.
void GateStation::AssignCar(Car& newCar, ExitCallback callback) {
    if (VIPCarSpec* vip = newCar.TryGetCarSpec<VIPCarSpec>()) {
        _vipCarExitCallBack = std::move(callback);
        AssignVIPToTopLane(*vip);
        return;
    }
    AddCar(newCar, std::move(callback));
    auto* previous = dynamic_cast<BaseStation*>(PreviousCarZone());
    if (!previous || previous->IsGate())
        AssignToFrontRoad(newCar);
    else
        AssignToStand(newCar);
}

void GateStation::AssignVIPToTopLane(VIPCarSpec& vip) {
    _currentVipCar = Engine::Ref<VIPCarSpec>(&vip);
    Car* car = vip.GetCar();
    if (!car) return;
    // The zone must be the gate from here on: the poll and the first station's AssignToFrontRoad
    // both recognise a VIP car that has not been let in by it.
    car->CurrentCarZone = Engine::Ref<CarZone>(this);
    car->CurrentLane = Engine::Ref<BaseLane>(kVipLane < _lanes.size() ? _lanes[kVipLane].Get() : nullptr);
    vip.RVSuccessEvent.Remove(this, &GateStation::OnVipCarRVSuccess);
    vip.RVSuccessEvent.Add(this, &GateStation::OnVipCarRVSuccess);
    vip.MoveToTriggerPoint();
}

void GateStation::OnVipCarRVSuccess(VIPCarSpec& vip) {
    vip.RVSuccessEvent.Remove(this, &GateStation::OnVipCarRVSuccess);
    // Set before the drive starts, so the block covers the whole way along the inside road.
    VIPCarIsBlocking = true;
    Car* car = vip.GetCar();
    BaseLane* lane = car ? car->CurrentLane.Get() : nullptr;
    if (!car || !lane || !lane->InsideRoad()) return;
    car->SetIsMoving(true);
    MoveWithSpline(*car, *lane->InsideRoad(),
                   CarSplineController::EndCallback::Bind(this, &GateStation::OnVipCarAtEndOfLane));
}

void GateStation::OnVipCarAtEndOfLane(CarSplineController& driver) {
    Car* car = driver.GetCar();
    if (!car) return;
    // The poll starts before the hand-over because a first station without room calls
    // OnVIPStuckInNextZoneWaitingList, which stops it. In the other order the poll would keep
    // running while the car waits.
    RestartPoll();
    // The router hands the car to the first station as it does any car leaving the gate.
    if (ExitCallback callback = _vipCarExitCallBack) callback(*car, *this);
}

// Stopping the old routine first means that two polls do not run side by side.
void GateStation::RestartPoll() {
    StopRoutine(_delayAfterVipRoutine);
    _delayAfterVipRoutine = StartRoutine(DelayAfterVIPCarIsGone());
}

// Ends when the VIP car is gone or its zone has changed, which AssignToFrontRoad does on letting
// it in. If that happens 0.3 seconds after a look, the barrier is freed about 0.7 seconds later.
Engine::Routine GateStation::DelayAfterVIPCarIsGone() {
    while (true) {
        VIPCarSpec* vip = _currentVipCar.Get();
        Car* car = vip ? vip->GetCar() : nullptr;
        if (!car || !dynamic_cast<GateStation*>(car->CurrentCarZone.Get())) break;
        co_await Engine::Seconds(kVipPollDelay);
    }
    VIPCarIsBlocking = false;
    _currentVipCar = nullptr;
}

VIPCarSpec* GateStation::CurrentVipCar() const {
    return _currentVipCar.Get();
}

BaseStation* GateStation::NextStation() const {
    return dynamic_cast<BaseStation*>(NextCarZone());
}

// The first station calls this each time the car gets no lane, so a failed retry comes through
// here again and renews the listener.
void GateStation::OnVIPStuckInNextZoneWaitingList() {
    StopRoutine(_delayAfterVipRoutine);
    VIPCarIsBlocking = true;
    if (VIPCarSpec* vip = _currentVipCar.Get()) vip->OnWaitAfterRVSuccess();
    if (BaseStation* next = NextStation())
        next->WaitingCarListUpdatedEvent.AddOnce(this, &GateStation::OnNextStationHasFreeSpace);
}

// The same event sets off the station's own retry, which comes kRetryDelay later. Until the car is
// let in, the poll still finds it in the gate and goes on.
void GateStation::OnNextStationHasFreeSpace() {
    if (BaseStation* next = NextStation())
        next->WaitingCarListUpdatedEvent.Remove(this, &GateStation::OnNextStationHasFreeSpace);
    // The car already waits at the end of its lane's road; the first station's
    // own retry takes it in, and the poll frees the barrier after.
    if (_currentVipCar) RestartPoll();
}

void GateStation::OnCarFinishedStand(Car& car) {
    // The cast gives the same object and method that OnCarStartStand registered. The method is
    // named through GateStation because C++ lets a derived class take the address of a protected
    // base member only in that way.
    car.RemoveDataUpdatedListener(static_cast<BaseStation*>(this), &GateStation::OnCurrentCarDataUpdated);
    BriskTools::PylonManager::Analytics::CustomEvent(GetObject().Name() + "End",
                                                     static_cast<float>(Engine::Maths::RoundToInt(car.WashDuration())));
    if (BaseLane* lane = car.CurrentLane.Get()) lane->DropMoney(car, -1);
    // The bench only lets a car pass when the first station has room, so the
    // gate does not wait for the next lane.
    MoveToExit(car, Engine::Callback<Car&>::Bind(static_cast<BaseStation*>(this), &GateStation::OnMoveToExitCompleted));
}

void GateExit::Describe(Engine::TypeBuilder<GateExit>& type) {
    type.Name("Garage.GateExit").Base<LaneExit>();
    type.Field("_barrier", &GateExit::_barrier);
}

void GateExit::OnCreated() {
    // The barrier never moves up or down, so it records no height and always
    // counts as standing: a car's exit always raises it.
    _isOpened = false;
    _autoCloseAfterCarExit = false;
    IsDefaultPos = true;
}

// Open and Close each name a target angle, not a step, so the barrier ends at 90 degrees about its
// local z axis or back at 0 from wherever it stands.
void GateExit::Open() {
    if (Engine::Transform* b = _barrier.Get())
        Engine::Tween::LocalRotate(*b, kBarrierUp, _duration, Engine::RotateMode::Shortest).SetEase(_hideEase);
}

void GateExit::Close() {
    if (Engine::Transform* b = _barrier.Get())
        Engine::Tween::LocalRotate(*b, Engine::Vector3{0, 0, 0}, _duration, Engine::RotateMode::Shortest)
            .SetEase(_hideEase);
}

}  // namespace Garage
