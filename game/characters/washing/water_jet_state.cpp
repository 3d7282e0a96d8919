/*
 * Runs a character with a water gun, choosing on each update between plain walking and aiming at
 * the lane's car. TakeLaneCar first settles the car and washing spec that the rest of the update
 * reads. A character steered by input aims only within _carDistanceMax, while one steered by
 * target is also carried round the car by FollowSplineCar. Leaving ends in PutGunAway, either at
 * once or as the gun's turn-off callback, so that cleanup can run after ExitState has returned.
 */
#include "game/characters/washing/water_jet_state.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage::CharacterStates {

void WaterJetState::Describe(Engine::TypeBuilder<WaterJetState>& type) {
    type.Name("Garage.CharacterStates.WaterJetState").Base<BaseState>();
    type.Field("_gun", &WaterJetState::_gun)
        .Field("_visualFollowSpeedWithWaterGunOn", &WaterJetState::_visualFollowSpeedWithWaterGunOn)
        .Field("_carDistanceMax", &WaterJetState::_carDistanceMax)
        .Field("_waterJetTargetSpeed", &WaterJetState::_waterJetTargetSpeed)
        .Field("_speed", &WaterJetState::_speed)
        .Field("_hideWaterJetDelay", &WaterJetState::_hideWaterJetDelay)
        .Field("_displayWaterJetDelay", &WaterJetState::_displayWaterJetDelay)
        .Field("_splineController", &WaterJetState::_splineController)
        .Field("_splineFollowSpeed", &WaterJetState::_splineFollowSpeed);
}

int WaterJetState::WaterGunHash() {
    static const int h = Engine::Animator::StringToHash("Holding");
    return h;
}

void WaterJetState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::WaterJetTool* gun = _gun.Get()) gun->SetActive(false);
    ResetSplineController();
}

Engine::Transform* WaterJetState::ToolTransform() {
    Tools::WaterJetTool* gun = _gun.Get();
    Engine::Transform* visual = gun ? gun->VisualTransform() : nullptr;
    return visual ? visual : BaseState::ToolTransform();
}

float WaterJetState::HideWaterJetDelay() const {
    const Tools::WaterJetTool* gun = _gun.Get();
    // The wait covers the time the water takes to go as well as the set delay; without a gun only
    // the delay remains.
    return (gun ? gun->WaterDisplayDuration() : 0) + _hideWaterJetDelay;
}

WashingCarSpec* WaterJetState::GetWashingCarSpec() const {
    return _washingCarSpec.Get();
}

void WaterJetState::UpdateSpeedRatio(float ratio) {
    if (Engine::SplineFollower* f = _splineController.Get()) f->SetSpeed(_splineFollowSpeed * ratio);
}

void WaterJetState::ResetSplineController() {
    ParkCarPath(_splineController.Get(), true);
}

void WaterJetState::TakeLaneCar() {
    // A car already held is kept, and the lane is asked only when there is none; ExitState clears
    // _car so that the next entry asks afresh.
    if (!_car) {
        CharacterController* c = Character();
        Lane* lane = c ? c->CurrentLane() : nullptr;
        if (lane) _car = lane->CurrentCar();
    }
    // The lane's next car brings its own requirement.
    Car* car = _car.Get();
    WashingCarSpec* spec = _washingCarSpec.Get();
    // The spec is looked up again only when it is missing or belongs to another car, so the two
    // never describe different cars.
    if (car && (!spec || spec->GetCar() != car)) _washingCarSpec = car->TryGetCarSpec<WashingCarSpec>();
    if (!car) _washingCarSpec = nullptr;
}

void WaterJetState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    TakeLaneCar();
    AnimationSetBool(GrabHash(), true);
    Engine::Tween::DelayedCall(this, _displayWaterJetDelay, [this] {
        CharacterController* c = Character();
        if (c && c->GetCurrentState() == this)
            if (Tools::WaterJetTool* gun = _gun.Get()) gun->SetActive(true);
    });
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); });
    ResetSplineController();
}

// Undoes what the aiming branch of UpdateState sets: gun, animation, facing, turning speed and
// walking speed. It runs on every update spent out of reach, so it must bear being repeated.
void WaterJetState::StopAiming() {
    if (Tools::WaterJetTool* gun = _gun.Get()) gun->TurnOn(false, {});
    AnimationSetBool(WaterGunHash(), false);
    _visualCharacterDirection = {0, 0, 0};
    _visualFollowSpeed = _initialVisualFollowSpeed;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

void WaterJetState::UpdateState(float dt) {
    TakeLaneCar();
    const bool byTarget = IsSteeredByTarget();
    UpdateRunAnimation();
    Car* car = _car.Get();
    WashingCarSpec* spec = _washingCarSpec.Get();
    const Engine::Vector3 here = GetTransform().Position();
    // The null test on car comes first because the distance test reads its position. A car without
    // a washing spec counts as out of reach at any distance.
    const bool outOfReach = !car || glm::distance(here, car->GetTransform().Position()) > _carDistanceMax || !spec;
    // Distance sends only a character steered by input this way; one steered by target goes on to
    // the next branch and is brought closer there.
    if (!byTarget && outOfReach) {
        // Out of reach (or at a car with nothing to rinse): he walks as usual.
        StopAiming();
        if (_mover) _mover->Move(_direction);
        if (!spec) ResetSplineController();
    } else if (car && spec) {
        Tools::WaterJetTool* gun = _gun.Get();
        if (Engine::Spline* path = spec->WaterJetSpline(); path && gun) {
            const Engine::Vector3 p = path->NearestPoint(here);
            const Engine::Vector3 from = gun->Target();
            // Closes a share of the remaining gap: a speed of 5 and a step of 0.02 move the sight
            // a tenth of the way. The clamp stops a long frame from carrying it past the point.
            gun->SetGunSightPosition(from + (p - from) * std::clamp(_waterJetTargetSpeed * dt, 0.0f, 1.0f));
        }
        AnimationSetBool(WaterGunHash(), true);
        if (CharacterController* c = Character()) c->SetSpeed(_speed);
        Engine::Vector3 walkDirection = _direction;
        if (byTarget) {
            // Beyond reach the agent does the walking; within reach it is turned off, so that it
            // doesn't pull against the position FollowSplineCar sets.
            if (Engine::NavMeshAgent* agent = _navigationAgent.Get())
                agent->SetEnabled(glm::distance(here, car->GetTransform().Position()) > _carDistanceMax);
            FollowSplineCar(dt);
            // Steered by target, _direction is read as a point in the world, so the way to walk is
            // that point less the current position.
            walkDirection = _direction - here;
        } else if (_mover) {
            _mover->Move(_direction);
        }
        _currentCarTangent = Engine::Maths::Normalized(car->GetTransform().Position() - here);
        _visualCharacterDirection = _currentCarTangent;
        _visualFollowSpeed = _visualFollowSpeedWithWaterGunOn;
        Engine::Transform* model = Model();
        const Engine::Vector3 right = model ? model->Right() : GetTransform().Right();
        // The blend starts from the middle value 0.5 each time and leans to the side walked: with
        // a follow speed of 10 and a step of 0.02 it gives 0.6 to the right and 0.4 to the left.
        const float s = glm::dot(right, Engine::Maths::Normalized(walkDirection)) > 0 ? 1.0f : 0.0f;
        AnimationSetFloat(SideWalkDirectionHash(), Engine::Maths::Lerp(0.5f, s, _visualFollowSpeed * dt));
    } else {
        ResetSplineController();
    }
    BaseState::UpdateState(dt);
}

// Reads the car's position without a null test, so it may be called only with a car set, as
// UpdateState does.
void WaterJetState::FollowSplineCar(float dt) {
    Engine::SplineFollower* f = _splineController.Get();
    const Car* car = _car.Get();
    const Engine::Spline* path = CarPath();
    if (!f || !path) return;
    StartCarPath(f, _splineFollowSpeed);
    const Engine::Vector3 on = f->GetTransform().Position();
    // Pushes the path point outward along the line from the car: with the car at 0 and the point
    // at 3 on one axis, the goal lies at 3 plus kFollowOffset.
    const Engine::Vector3 beyond = on + Engine::Maths::Normalized(on - car->GetTransform().Position()) * kFollowOffset;
    const Engine::Transform& frame = PlaceFollowFrame(*f, *path, beyond);
    if (_mover) {
        const Engine::Vector3 at = _mover->Position();
        // Moves by a share of the gap, capped at the whole of it, so the character eases towards
        // the frame and cannot overshoot.
        _mover->SetPosition(at + (frame.Position() - at) * std::clamp(_speed * dt, 0.0f, 1.0f));
    }
}

void WaterJetState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void WaterJetState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
    // A new target drops the aim; UpdateState takes it up again on its next pass if there is a car
    // with a spec.
    StopAiming();
}

void WaterJetState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    _visualCharacterDirection = {0, 0, 0};
    // The aiming branch may have left the agent off within reach of the car, and the next state
    // would then start with a worker that cannot navigate.
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get(); agent && !agent->Enabled()) agent->SetEnabled(true);
    _car = nullptr;
    ResetSplineController();
    // A gun that never showed (the state left within its display delay)
    // ignores the turn-off and would never call back: put it away at once.
    Tools::WaterJetTool* gun = _gun.Get();
    // The gun stays active until its callback, since hiding it now would cut off the water's
    // closing.
    if (gun && gun->GetObject().ActiveInHierarchy())
        gun->TurnOn(false, Engine::Callback<>::Bind(this, [this] { PutGunAway(); }));
    else
        PutGunAway();
}

void WaterJetState::PutGunAway() {
    if (Tools::WaterJetTool* gun = _gun.Get()) gun->SetActive(false);
    AnimationSetBool(WaterGunHash(), false);
    // StopAiming may not have run before the exit, so the walking speed is restored here as well.
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); });
}

}  // namespace Garage::CharacterStates
