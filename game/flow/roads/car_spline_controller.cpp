/*
 * Moves a car by a distance along a road and eases its transform toward the spline point for that
 * distance. StartMove enters the road's driver list, Update advances Distance behind the car
 * ahead, and at the end a routine raises the event and then the callback, which may start the next
 * move. Entry order in the list decides who yields, and a car that has reached its end stays
 * listed until LeaveRoad runs.
 */
#include "game/flow/roads/car_spline_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car.h"
#include "game/flow/zones/car_zone.h"
#include "toolkit/core/extensions/number_x.h"

namespace Garage {

namespace {
constexpr float kEndTolerance = 0.01f;  // what is left of a road that counts as its end
}

void CarSplineController::Describe(Engine::TypeBuilder<CarSplineController>& type) {
    type.Name("Garage.CarSplineController").Base<Engine::Component>();
    type.Field("Speed", &CarSplineController::Speed)
        .Field("Length", &CarSplineController::Length)
        .Field("SmoothDuration", &CarSplineController::SmoothDuration)
        .Field("DistanceBetweenCars", &CarSplineController::DistanceBetweenCars);
}

void CarSplineController::OnCreated() {
    _positionToFollow = GetTransform().Position();
    _rotationToFollow = GetTransform().Forward();
}

Car* CarSplineController::GetCar() {
    if (!_car) _car = Engine::Ref<Car>(GetComponent<Car>());
    return _car.Get();
}

void CarSplineController::StartMove(Garage::Road& road, EndCallback onEndReached) {
    // Must come before _road changes, because LeaveRoad looks for this driver in the list of the
    // road still stored there.
    LeaveRoad();
    _onEndReachedCallback = std::move(onEndReached);
    _road = Engine::Ref<Garage::Road>(&road);
    road.Cars().push_back(Engine::Ref<CarSplineController>(this));
    Distance = 0;
    IsMoving = true;
    if (Car* car = GetCar()) car->SetIsMoving(true);
}

void CarSplineController::StopMove() {
    IsMoving = false;
    if (Car* car = GetCar()) car->SetIsMoving(false);
}

void CarSplineController::LeaveRoad() {
    if (Garage::Road* r = _road.Get()) {
        auto& list = r->Cars();
        std::erase_if(list, [this](const Engine::Ref<CarSplineController>& d) { return !d || d.Get() == this; });
    }
}

void CarSplineController::OnDisabled() {
    // Disabling during the end wait drops the end call; IsMoving is already false by then, so
    // Update does not start it again.
    StopRoutine(_endReachedRoutine);
}

void CarSplineController::OnDestroyed() {
    LeaveRoad();
}

CarSplineController* CarSplineController::FindCarAhead() const {
    const Garage::Road* road = _road.Get();
    if (!road) return nullptr;
    CarSplineController* best = nullptr;
    // One more than the road's length, so a car a whole road away still counts: on a road of 20, a
    // gap of 20 is below 21.
    float bestGap = road->Length() + 1;
    for (const auto& entry : const_cast<Garage::Road*>(road)->Cars()) {
        CarSplineController* d = entry.Get();
        if (d == this) break;  // only the drivers that entered before this one
        if (!d || d->_road.Get() != road) continue;
        float gap = std::fabs(Distance - d->Distance);
        if (gap < bestGap) {
            bestGap = gap;
            best = d;
        }
    }
    return best;
}

void CarSplineController::Update() {
    float dt = Engine::Time::Delta();
    Garage::Road* road = _road.Get();
    if (IsMoving && road) {
        float length = road->Length();
        float limit = length;
        CarSplineController* ahead = FindCarAhead();
        _nearestCar = Engine::Ref<CarSplineController>(ahead);
        // Room is kept for the back half of the car ahead and for the gap: one at 10 with Length 4
        // and a gap of 2 gives a limit of 10 - 2 - 2 = 6.
        if (ahead) limit = ahead->Distance - 0.5f * ahead->Length - DistanceBetweenCars;
        Distance = std::min(Distance + dt * Speed, limit);
        if (length - Distance <= kEndTolerance) {
            // Cleared here so that the end routine starts once per move, not on every frame spent
            // at the end.
            IsMoving = false;
            if (Car* car = GetCar()) car->SetIsMoving(false);
            _endReachedTime = Engine::Time::Now();
            const CarZone* zone = GetCar() ? GetCar()->CurrentCarZone.Get() : nullptr;
            float wait = zone && zone->IsStation() ? SmoothDuration : 0.0f;
            _endReachedRoutine = StartRoutine(EndReached(wait));
        }
    }
    // Distance stops at the end while the transform still lags behind it, so the pose keeps easing
    // for SmoothDuration more.
    bool smoothing = Distance > 0 && !BriskTools::Core::Extensions::TimeX::IsTimeUp(_endReachedTime, SmoothDuration);
    if (road && (IsMoving || smoothing)) Follow(dt);
}

void CarSplineController::Follow(float dt) {
    Garage::Road& road = *_road.Get();
    float s = _nearestCar ? Distance - 0.5f * Length : Distance;
    Engine::Transform& t = GetTransform();
    _rotationToFollow = road.GetTangent(s);
    Engine::Vector3 forward =
        Engine::Maths::SmoothDamp(t.Forward(), _rotationToFollow, _currentRotationVelocity, SmoothDuration, dt);
    // A direction eased through a near reversal can shrink to almost zero and then gives no
    // heading; the old rotation is kept in that case.
    if (Engine::Maths::Magnitude(forward) > 1e-4f) t.SetRotation(Engine::Maths::LookRotation(forward));
    _positionToFollow = road.GetPosition(s);
    t.SetPosition(
        Engine::Maths::SmoothDamp(t.Position(), _positionToFollow, _currentPositionVelocity, SmoothDuration, dt));
}

Engine::Routine CarSplineController::EndReached(float wait) {
    if (wait > 0)
        co_await Engine::Seconds(wait);
    else
        co_await Engine::NextFrame();
    EndReachedEvent.Invoke(*this);
    EndCallback callback = _onEndReachedCallback;  // the call may start a new move
    callback(*this);
}

}  // namespace Garage
