#include "game/flow/stations/gate_station.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "services/analytics/analytics.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace {
constexpr size_t kNormalLane = 1;
const Engine::Vector3 kBarrierUp{0, 0, 90};
}  // namespace

void GateStation::Describe(Engine::TypeBuilder<GateStation>& type) {
    type.Name("Garage.GateStation").Base<BaseStation>();
}

void GateStation::OnCreated() {
    BaseStation::OnCreated();
    for (size_t i = 0; i < _lanes.size(); ++i)  // the gate counts its lanes from 1
        if (BaseLane* lane = _lanes[i].Get()) lane->Id = static_cast<int>(i) + 1;
}

bool GateStation::IsFirstTime() const {
    return BriskTools::Core::Extensions::PrefsX::GetBool(std::string(FIRST_TIME) + "_" + GetObject().Name(), true);
}

void GateStation::SetIsFirstTime(bool value) {
    BriskTools::Core::Extensions::PrefsX::SetBool(std::string(FIRST_TIME) + "_" + GetObject().Name(), value);
}

BaseLane* GateStation::GetNearestLane(Car&) {
    return kNormalLane < _lanes.size() ? _lanes[kNormalLane].Get() : nullptr;
}

void GateStation::AssignCar(Car& newCar, ExitCallback callback) {
    AddCar(newCar, std::move(callback));
    auto* previous = dynamic_cast<BaseStation*>(PreviousCarZone());
    if (!previous || previous->IsGate())
        AssignToFrontRoad(newCar);
    else
        AssignToStand(newCar);
}

void GateStation::OnCarFinishedStand(Car& car) {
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
