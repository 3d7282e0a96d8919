/*
 * Takes each car through a station, from the choice of a lane to the hand-over to the next zone.
 * At an active station that comes first or follows the gate, a car uses a lane's front road;
 * otherwise it goes to the stand of the lane matching the one it left. Steps are joined by
 * completion callbacks and polling routines, so later steps find the lane again through
 * car.CurrentLane. The waiting, driving-in and finished lists record how far a car has got, and
 * each must be updated before the step that relies on it.
 */
#include "game/flow/stations/base_station.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/lanes/main_lane.h"
#include "game/flow/stations/gate_station.h"
#include "services/analytics/analytics.h"

namespace Garage {

namespace {
constexpr float kRetryDelay = 4;         // unscaled seconds before waiting cars try again
constexpr float kNextLanePollDelay = 2;  // game seconds between looks at a busy next lane
const Engine::Vector3 kParkedEuler{0, -90, 0};
}  // namespace

void BaseStation::Describe(Engine::TypeBuilder<BaseStation>& type) {
    type.Name("Garage.BaseStation").Base<CarZone>().Priority(-9);
    type.Field("_lanes", &BaseStation::_lanes)
        .Field("_enterStationEase", &BaseStation::_enterStationEase)
        .Field("_exitStationEase", &BaseStation::_exitStationEase)
        .Field("_deluxeRevenueBonus", &BaseStation::_deluxeRevenueBonus)
        .Field("CarExitDelay", &BaseStation::CarExitDelay)
        .Field("Id", &BaseStation::Id)
        .Field("StationName", &BaseStation::StationName);
}

// Lane Ids follow the position in _lanes, counted from 0, and a null entry still uses up its
// number: {A, null, C} gives the Ids 0 and 2.
void BaseStation::OnCreated() {
    for (size_t i = 0; i < _lanes.size(); ++i) {
        BaseLane* lane = _lanes[i].Get();
        if (!lane) continue;
        lane->Id = static_cast<int>(i);
        lane->SetRoadUsed(BaseLane::ERoadUsed::BackAndInside);
        lane->SetActive(true, false);
    }
    // A side lane that opens may have room for cars in _waitingToEnter, so both handlers raise the
    // event that leads to a retry.
    if (auto* main = dynamic_cast<MainLane*>(GetMainLane())) {
        main->UnlockBottomLaneEvent.Add(this, &BaseStation::OnUnlockBottomLane);
        main->UnlockTopLaneEvent.Add(this, &BaseStation::OnUnlockTopLane);
    }
}

// The first match is kept in _mainLane. While no lane qualifies, each call searches again and
// returns null, which callers must handle.
BaseLane* BaseStation::GetMainLane() {
    if (!_mainLane)
        for (auto& l : _lanes)
            if (l && l->IsMainLane()) {
                _mainLane = l;
                break;
            }
    return _mainLane.Get();
}

bool BaseStation::IsActive() {
    if (BaseLane* main = GetMainLane()) return main->IsActive;
    // A station without a main lane (the gate) is open while any lane is.
    return std::any_of(_lanes.begin(), _lanes.end(), [](const Engine::Ref<BaseLane>& l) { return l && l->IsActive; });
}

void BaseStation::SetAllLanesRoads(BaseLane::ERoadUsed roadUsed) {
    for (auto& l : _lanes)
        if (l) l->SetRoadUsed(roadUsed);
}

// Without a main lane, main is null and matches no entry, so every lane gets None.
void BaseStation::SetOnlyMainLane(BaseLane::ERoadUsed roadUsed) {
    BaseLane* main = GetMainLane();
    for (auto& l : _lanes)
        if (l) l->SetRoadUsed(l.Get() == main ? roadUsed : BaseLane::ERoadUsed::None);
}

int BaseStation::IndexOf(const std::vector<Engine::Ref<BaseLane>>& lanes, const BaseLane* lane) {
    for (size_t i = 0; i < lanes.size(); ++i)
        if (lanes[i].Get() == lane) return static_cast<int>(i);
    return -1;
}

// Lanes of neighbouring stations correspond by index, and laneFound is null whenever the result is
// false. Index 2 with a next station of two lanes fails the range test, since 2 >= 2. A next zone
// that is not a station fails the cast and gives false as well.
bool BaseStation::TryToGetNextLane(const BaseLane& lane, BaseLane*& laneFound) const {
    laneFound = nullptr;
    auto* next = dynamic_cast<BaseStation*>(NextCarZone());
    int i = IndexOf(_lanes, &lane);
    if (!next || i < 0 || i >= static_cast<int>(next->_lanes.size())) return false;
    laneFound = next->_lanes[static_cast<size_t>(i)].Get();
    return laneFound != nullptr;
}

// Looks backwards from the lane's own station, which is why it needs no instance. Lanes pair up by
// index, except that the lane of a single-lane station maps to lane 0 of the previous one.
bool BaseStation::TryToGetLastLane(const BaseLane& lane, BaseLane*& laneFound) {
    laneFound = nullptr;
    const BaseStation* station = lane.GetBaseStation();
    auto* previous = station ? dynamic_cast<BaseStation*>(station->PreviousCarZone()) : nullptr;
    if (!previous || previous->_lanes.empty()) return false;
    if (station->_lanes.size() == 1) {
        laneFound = previous->_lanes[0].Get();
        return laneFound != nullptr;
    }
    // Cutting the list to the shorter of the two sizes keeps the index valid in both stations.
    // With three lanes here and two before, only 0 and 1 are searched, and lane 2 gives false.
    std::vector<Engine::Ref<BaseLane>> firstLanes(
        station->_lanes.begin(),
        station->_lanes.begin() + static_cast<long>(std::min(station->_lanes.size(), previous->_lanes.size())));
    int i = IndexOf(firstLanes, &lane);
    if (i < 0) return false;
    laneFound = previous->_lanes[static_cast<size_t>(i)].Get();
    return laneFound != nullptr;
}

bool BaseStation::IsFull(Car&, float) {
    return false;  // a station never refuses a car by road length
}

// Inactive lanes count too, as long as they hold no car.
int BaseStation::NbAvailableLanes() {
    return static_cast<int>(std::count_if(_lanes.begin(), _lanes.end(),
                                          [](const Engine::Ref<BaseLane>& l) { return l && !l->IsThereACar(); }));
}

std::vector<BaseLane*> BaseStation::GetLanes(bool onlyActiveLanes) {
    std::vector<BaseLane*> out;
    for (auto& l : _lanes)
        if (l && (!onlyActiveLanes || l->IsActive)) out.push_back(l.Get());
    return out;
}

// One pass over the active lanes, in order. A lane replaces the choice so far when its ratio is
// strictly higher or when it holds no car, so the later of two neighbouring empty lanes wins,
// while equal ratios on occupied lanes keep the earlier one. Null means that no lane is active.
BaseLane* BaseStation::GetNearestLane(Car&) {
    std::vector<BaseLane*> lanes = GetLanes(true);
    if (lanes.empty()) return nullptr;
    BaseLane* best = lanes.front();
    for (BaseLane* lane : lanes)
        if (lane->WaitingQueueRatio() > best->WaitingQueueRatio() || !lane->IsThereACar()) best = lane;
    return best;
}

// The car is added with its exit callback before a lane is looked for, so this has been done even
// when the car then has to wait.
void BaseStation::AssignCar(Car& newCar, ExitCallback callback) {
    AddCar(newCar, std::move(callback));
    auto* previous = dynamic_cast<BaseStation*>(PreviousCarZone());
    if (IsActive() && (!previous || previous->IsGate()))
        AssignToFrontRoad(newCar);
    else
        AssignToStand(newCar);
}

// Admits the car or puts it on the waiting list. Until it is admitted it keeps its former
// CurrentCarZone, which RetryWaitingCars and the gate both read as a sign that it is still
// outside.
void BaseStation::AssignToFrontRoad(Car& car) {
    BaseLane* lane = GetNearestLane(car);
    if (lane && lane->NbCarSlotAvailables() > 0 && lane->FrontRoad()) {
        std::erase_if(_waitingToEnter, [&](const Engine::Ref<Car>& c) { return !c || c.Get() == &car; });
        // Free slots were checked above, so the result of the add is not looked at. Zone and lane
        // must be set before the move starts, because the end callback finds the lane through
        // CurrentLane.
        lane->TryToAddCar(car);
        car.CurrentCarZone = Engine::Ref<CarZone>(this);
        car.CurrentLane = Engine::Ref<BaseLane>(lane);
        // Erasing first keeps the car in the list only once and also drops entries whose car is
        // gone.
        std::erase_if(_drivingIn, [&](const Engine::Ref<Car>& c) { return !c || c.Get() == &car; });
        _drivingIn.emplace_back(&car);
        MoveWithSpline(car, *lane->FrontRoad(),
                       CarSplineController::EndCallback::Bind(this, &BaseStation::OnCarFinishMoveOnFrontSpline));
        return;
    }
    // It waits at the end of the previous zone until a lane has room. An
    // accepted VIP car from the gate goes first, and the gate holds its barrier.
    auto* gate = dynamic_cast<GateStation*>(car.CurrentCarZone.Get());
    const bool vipFromGate = gate && car.TryGetCarSpec<VIPCarSpec>();
    // A failed retry comes back here, and a car already listed keeps its place. With A and B
    // waiting, a VIP car from the gate makes the order VIP, A, B, while an ordinary car C makes it
    // A, B, C.
    if (std::none_of(_waitingToEnter.begin(), _waitingToEnter.end(),
                     [&](const Engine::Ref<Car>& c) { return c.Get() == &car; }))
        _waitingToEnter.emplace(vipFromGate ? _waitingToEnter.begin() : _waitingToEnter.end(), &car);
    if (vipFromGate) gate->OnVIPStuckInNextZoneWaitingList();
    // Needed after each failed attempt, because OnWaitingCarListUpdated takes itself off the event
    // when it runs.
    WaitingCarListUpdatedEvent.AddOnce(this, &BaseStation::OnWaitingCarListUpdated);
}

// One event leads to one delayed retry. A car that still finds no room registers the listener
// again through AssignToFrontRoad; if nobody is left waiting, it stays off until the next car has
// to wait.
void BaseStation::OnWaitingCarListUpdated() {
    WaitingCarListUpdatedEvent.Remove(this, &BaseStation::OnWaitingCarListUpdated);
    Engine::Tween::DelayedCall(this, kRetryDelay, &BaseStation::RetryWaitingCars);
}

void BaseStation::RetryWaitingCars() {
    // Every car still waiting tries again, oldest first.
    std::vector<Engine::Ref<Car>> waiting = _waitingToEnter;
    // The loop runs over a copy because AssignToFrontRoad changes _waitingToEnter. The zone test
    // skips a car that this station has already let in.
    for (auto& car : waiting)
        if (car && car->CurrentCarZone.Get() != this) AssignToFrontRoad(*car);
}

// Runs at the end of the front road. What follows depends on the lane's current car: this car
// itself, another one still in this station, or neither.
void BaseStation::OnCarFinishMoveOnFrontSpline(CarSplineController& driver) {
    Car* car = driver.GetCar();
    if (!car) return;
    BaseLane* lane = car->CurrentLane.Get();
    Car* current = lane ? lane->CurrentCar() : nullptr;
    Engine::Log::Info("{0}.OnCarFinishMoveOnFrontSpline({1}) IsThereACar = {2} {3}", StationName,
                      car->GetObject().Name(), lane && lane->IsThereACar() ? "True" : "False",
                      current ? current->GetObject().Name() : std::string("null"));
    driver.StopMove();
    // This must come before StartStandAndMove below, which starts no move for a car in _drivingIn:
    // the car would stay at the road's end.
    std::erase_if(_drivingIn, [&](const Engine::Ref<Car>& c) { return !c || c.Get() == car; });
    if (!lane) return;
    // StartStandAndMove has already handled this car but left out its move, so only the move is
    // started here and the data listener is not added again.
    if (current == car) {
        // The lane's last car left while this one drove in: it takes the stand now.
        MoveToStand(*car, Engine::Callback<Car&>::Bind(this, &BaseStation::OnMoveToStandCompleted));
        return;
    }
    // A current car whose zone has already changed does not hold the stand.
    if (current && current->CurrentCarZone.Get() == this) {
        Engine::Log::Info("this car {0} {1} {2} already have a car ({3}). {4}.", car->GetObject().Name(), StationName,
                          lane->GetObject().Name(), current->GetObject().Name(), GetObject().Name());
        return;  // moved on when the lane's car leaves
    }
    StartStandAndMove(*lane);
}

// Must run before the car's zone and lane are switched to this station, as it looks up the old
// lane's index in the old zone. A car from index 1 gets index 1 here; from index 2 into a station
// of two lanes it gets null. A single-lane station takes cars from any lane.
BaseLane* BaseStation::TryToGetLaneFromCurrentCarLane(Car& car) {
    if (_lanes.size() == 1) return _lanes[0].Get();
    CarZone* from = car.CurrentCarZone.Get();
    BaseLane* lane = car.CurrentLane.Get();
    if (!from || !lane) return nullptr;
    // Inactive lanes are included because leaving them out would shift the index of the lanes
    // behind them.
    std::vector<BaseLane*> lanes = from->GetLanes(false);
    auto it = std::find(lanes.begin(), lanes.end(), lane);
    if (it == lanes.end()) return nullptr;
    size_t i = static_cast<size_t>(it - lanes.begin());
    return i < _lanes.size() ? _lanes[i].Get() : nullptr;
}

// Queues the car on the matching lane and calls for the stand at once only if that is free or
// being vacated. Otherwise the car stays in the queue until OnMoveToExitCompleted starts the stand
// again.
void BaseStation::AssignToStand(Car& car) {
    Engine::Log::Info("{0} Assign to stand {1} {2} start waiting.", GetObject().Name(), StationName,
                      car.GetObject().Name());
    BaseLane* lane = TryToGetLaneFromCurrentCarLane(car);
    if (!lane) {
        CarZone* from = car.CurrentCarZone.Get();
        BaseLane* fromLane = car.CurrentLane.Get();
        Engine::Log::Info("{0}) {1} didn't find new Lane after exit {2} {3}", GetObject().Name(),
                          car.GetObject().Name(), from ? from->GetObject().Name() : std::string("null"),
                          fromLane ? fromLane->GetObject().Name() : std::string("null"));
        return;
    }
    // On failure the car's zone and lane stay as they were, so the retry finds the same old lane
    // and index again.
    if (!lane->TryToAddCar(car)) {
        // The lane's queue is full: the car waits where it is, as a served car does.
        StartRoutine(WaitForRoom(Engine::Ref<Car>(&car)));
        return;
    }
    car.CurrentCarZone = Engine::Ref<CarZone>(this);
    car.CurrentLane = Engine::Ref<BaseLane>(lane);
    // A car still on its way onto the stand keeps it: this one waits in the queue
    // and is moved on when that car leaves.
    if (!lane->IsThereACar() || lane->CurrentCarIsLeaving()) {
        StartStandAndMove(*lane);
    } else {
        Car* current = lane->CurrentCar();
        CarZone* zone = current ? current->CurrentCarZone.Get() : nullptr;
        Engine::Log::Info("{0} {1} start waiting, {2}.", StationName, car.GetObject().Name(),
                          zone ? zone->GetObject().Name() : std::string("null"));
    }
}

// Makes a single attempt after the delay; AssignToStand starts another routine if the lane is
// still full. The reference is tested after the wait because the car may be gone by then.
Engine::Routine BaseStation::WaitForRoom(Engine::Ref<Car> car) {
    co_await Engine::Seconds(kNextLanePollDelay);
    if (car) AssignToStand(*car);
}

// Has the lane update its current car and sends that car to the stand. No current car is a normal
// result and ends the step.
void BaseStation::StartStandAndMove(BaseLane& lane) {
    OnCarStartStand(lane);
    Car* next = lane.CurrentCar();
    if (!next) return;
    // A car still driving in along the front road would have two moves pull at
    // it, and could be left short of the stand: it takes the stand as it
    // reaches the road's end.
    if (std::any_of(_drivingIn.begin(), _drivingIn.end(), [&](const Engine::Ref<Car>& c) { return c.Get() == next; }))
        return;
    MoveToStand(*next, Engine::Callback<Car&>::Bind(this, &BaseStation::OnMoveToStandCompleted));
}

// The update comes first so that the listener goes on the car now being served, not on the one
// before it.
void BaseStation::OnCarStartStand(BaseLane& lane) {
    lane.UpdateCurrentCar();
    if (Car* car = lane.CurrentCar()) car->AddDataUpdatedListener(this, &BaseStation::OnCurrentCarDataUpdated);
}

// Turn and move share one duration, taken from the driver's speed: 6 units at speed 3 take 2
// seconds, and a speed of 0 gives 0. The callback runs on arrival, if the car still exists.
// Without a lane or a driver nothing moves and 0 is returned.
float BaseStation::MoveToStand(Car& car, Engine::Callback<Car&> callback) {
    BaseLane* lane = car.CurrentLane.Get();
    CarSplineController* driver = car.SplineController();
    if (!lane || !driver) return 0;
    float distance = Engine::Maths::Magnitude(lane->CarTarget() - car.GetTransform().Position());
    float duration = driver->Speed > 0 ? distance / driver->Speed : 0;
    car.SetIsMoving(true);
    Engine::Tween::LocalRotate(car.GetTransform(), kParkedEuler, duration).SetEase(Engine::Ease::OutExpo);
    Engine::Tween::Move(car.GetTransform(), lane->CarTarget(), duration)
        .SetEase(_enterStationEase)
        .OnComplete(this, [this, target = Engine::Ref<Car>(&car), callback] {
            if (target) callback(*target);
        });
    return duration;
}

// Ends the drive in. Waiting cars are signalled even when the lane is hidden, and their retry
// follows after kRetryDelay, not at once.
void BaseStation::OnMoveToStandCompleted(Car& car) {
    car.SetIsMoving(false);
    if (CarSplineController* driver = car.SplineController()) driver->LeaveRoad();
    WaitingCarListUpdatedEvent.Invoke();
    BaseLane* lane = car.CurrentLane.Get();
    if (!lane) return;
    if (lane->IsActive) {
        OnCarParked(car);
        return;
    }
    // A hidden lane: the car crosses a station that is still locked, unserved.
    lane->RemoveCarOnExit();
    // With the listener off, a later data update can no longer finish or pay a car that is only
    // crossing.
    car.RemoveDataUpdatedListener(this, &BaseStation::OnCurrentCarDataUpdated);
    MoveToExit(car, Engine::Callback<Car&>::Bind(this, &BaseStation::OnMoveToExitCompleted));
}

void BaseStation::OnCarParked(Car& car) {
    if (BaseLane* lane = car.CurrentLane.Get()) lane->OnCarIsParkedEvent();
}

bool BaseStation::IsFinished(const Car& car) const {
    return std::any_of(_finishedCars.begin(), _finishedCars.end(),
                       [&](const Engine::Ref<Car>& c) { return c.Get() == &car; });
}

// Each data update of a served car comes here. Until CheckCar passes, the lane is merely told of
// the change; the first pass starts the exit.
void BaseStation::OnCurrentCarDataUpdated(Car& car) {
    BaseLane* lane = car.CurrentLane.Get();
    if (!lane) return;
    if (!CheckCar(car)) {
        lane->OnCarUpdated();
        return;
    }
    if (IsFinished(car)) return;  // a car is finished, and paid, once
    std::erase_if(_finishedCars, [](const Engine::Ref<Car>& c) { return !c; });
    // Recorded before the reaction and the lane calls, so an update raised while they run stops at
    // the check above. OnMoveToExitCompleted takes the entry out again.
    _finishedCars.emplace_back(&car);
    DisplayReaction(car);
    lane->OnCarFinished();
    car.ExitStand(0, Engine::Callback<>::Bind(this, [this, target = Engine::Ref<Car>(&car)] {
                      if (!target) return;
                      OnCarFinishedStand(*target);
                      target->HideBubble();
                  }));
}

// Listening stops first, since the car may stand here for some time before the next lane is free.
// The event is named after the object with End added, and the wash time is rounded, so 12.4 is
// sent as 12.
void BaseStation::OnCarFinishedStand(Car& car) {
    car.RemoveDataUpdatedListener(this, &BaseStation::OnCurrentCarDataUpdated);
    BriskTools::PylonManager::Analytics::CustomEvent(GetObject().Name() + "End",
                                                     static_cast<float>(Engine::Maths::RoundToInt(car.WashDuration())));
    StartRoutine(TryToExitCar(Engine::Ref<Car>(&car)));
}

// Holds the car while the same lane of the next station has a parked car. A car there that has not
// parked yet does not hold it, nor does the lack of a matching lane. With a look every 2 seconds,
// a lane freed half a second after one is noticed 1.5 seconds later.
Engine::Routine BaseStation::TryToExitCar(Engine::Ref<Car> car) {
    bool shownWaiting = false;
    while (car) {
        // Both lanes are looked up afresh on each pass, since pointers kept across the wait could
        // be out of date.
        BaseLane* lane = car->CurrentLane.Get();
        BaseLane* next = nullptr;
        if (!lane || !TryToGetNextLane(*lane, next) || !next || !next->IsThereACar() || !next->CarIsParked) break;
        if (!shownWaiting) {
            car->DisplayBubbleReaction(Car::BubbleFeedback::Waiting);
            shownWaiting = true;
        }
        co_await Engine::Seconds(kNextLanePollDelay);
    }
    if (!car) co_return;
    // The money is dropped while CurrentLane is still this station's lane, which the hand-over may
    // change.
    if (BaseLane* lane = car->CurrentLane.Get()) lane->DropMoney(*car, -1);
    MoveToExit(*car, Engine::Callback<Car&>::Bind(this, &BaseStation::OnMoveToExitCompleted));
}

// The lane is told the duration before the move starts, and the callback comes at its end if the
// car still exists. With 4 units to the start of the inside road at speed 2, the whole move to the
// road's end takes 2 seconds.
float BaseStation::MoveToExit(Car& car, Engine::Callback<Car&> callback) {
    BaseLane* lane = car.CurrentLane.Get();
    CarSplineController* driver = car.SplineController();
    if (!lane || !driver) return 0;
    // Timed by the distance to the start of the inside road, while the move goes to its end.
    float distance = Engine::Maths::Magnitude(lane->StartPosition() - car.GetTransform().Position());
    float duration = driver->Speed > 0 ? distance / driver->Speed : 0;
    lane->OnCarIsExiting(duration);
    car.SetIsMoving(true);
    Engine::Tween::Move(car.GetTransform(), lane->EndPosition(), duration)
        .SetEase(_exitStationEase)
        .OnComplete(this, [this, target = Engine::Ref<Car>(&car), callback] {
            if (target) callback(*target);
        });
    return duration;
}

// Frees the stand first and hands the car on last. The lane is read at the start because the next
// zone may give the car a new CurrentLane.
void BaseStation::OnMoveToExitCompleted(Car& car) {
    BaseLane* lane = car.CurrentLane.Get();
    Engine::Log::Info("{0} move to exit completed {1} {2}", car.GetObject().Name(), GetObject().Name(),
                      lane ? lane->GetObject().Name() : std::string("null"));
    std::erase_if(_finishedCars, [&](const Engine::Ref<Car>& c) { return !c || c.Get() == &car; });
    if (lane && lane->NbWaitingCars() > 0) {
        Engine::Log::Info("{0} move to exit completed {1}", car.GetObject().Name(), lane->NbWaitingCars());
        StartStandAndMove(*lane);
    } else if (lane && lane->CurrentCar() == &car) {
        lane->RemoveCarOnExit();  // nobody queued: the stand is free for the next car on the front road
    }
    car.SetIsMoving(false);
    CarSplineController* driver = car.SplineController();
    if (!driver) return;
    CarZone* next = NextCarZone();
    // A following station takes the car over at once. Before any other zone the car first drives
    // the lane's back road, and OnDriverAtEnd takes over at its end; without a back road the
    // callback runs immediately.
    if (next && next->IsStation()) {
        InvokeExitCallback(*driver);
    } else if (lane && lane->BackRoad()) {
        MoveWithSpline(
            car, *lane->BackRoad(),
            CarSplineController::EndCallback::Bind(static_cast<CarZone*>(this), &BaseStation::OnDriverAtEnd));
        car.DisableCollider();
    } else {
        InvokeExitCallback(*driver);
    }
}

void BaseStation::OnUnlockBottomLane(bool) {
    WaitingCarListUpdatedEvent.Invoke();
}

void BaseStation::OnUnlockTopLane(bool) {
    WaitingCarListUpdatedEvent.Invoke();
}

}  // namespace Garage
