/*
 * Runs a character with the paint gun in two modes, chosen by _isLinkedToACar: free walking
 * through the mover, or circling a car on its walking path while spraying. TryLinkCar leads into
 * the second mode; UnlinkCar leaves it when the state exits, the car is lost or StepRoundCar asks
 * to let go. UpdateState drives the animator flags, the spray and the step along the path, so it
 * has to keep running while the state is current.
 */
#include "game/characters/painting/paint_gun_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/painting_car_spec.h"

namespace Garage::CharacterStates {

void PaintGunState::Describe(Engine::TypeBuilder<PaintGunState>& type) {
    type.Name("Garage.CharacterStates.PaintGunState").Base<BaseState>();
    type.Field("_paintGun", &PaintGunState::_paintGun)
        .Field("_splineController", &PaintGunState::_splineController)
        .Field("_splineFollowSpeed", &PaintGunState::_splineFollowSpeed)
        .Field("_exitThreshold", &PaintGunState::_exitThreshold);
}

int PaintGunState::GunPainterHash() {
    // The spraying flag goes by the animator parameter Washing; its hash is worked out on the
    // first call and kept.
    static const int h = Engine::Animator::StringToHash("Washing");
    return h;
}
int PaintGunState::LinkToACarHash() {
    static const int h = Engine::Animator::StringToHash("LinkToACar");
    return h;
}

void PaintGunState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetActive(false);
    if (Engine::SplineFollower* f = _splineController.Get()) f->SetEnabled(false);
    _isLinkedToACar = false;
}

Engine::Transform* PaintGunState::ToolTransform() {
    Tools::PaintGunTool* gun = _paintGun.Get();
    return gun ? &gun->GetTransform() : BaseState::ToolTransform();
}

PaintGunState::EPaintType PaintGunState::Color() const {
    const Tools::PaintGunTool* gun = _paintGun.Get();
    return gun ? gun->Color() : EPaintType::None;
}

void PaintGunState::SetColor(EPaintType color) {
    if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetColor(color);
}

Engine::SplineDirection PaintGunState::MovementDirection() const {
    const Engine::SplineFollower* f = _splineController.Get();
    return f ? f->Direction() : Engine::SplineDirection::Forward;
}

void PaintGunState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    AnimationSetBool(GrabHash(), true);
    // The delays are unscaled, so the gun appears and the grab ends even while game time is slowed
    // or stopped.
    Engine::Tween::DelayedCall(this, _displayToolDelay, [this] {
        // Left again within the delay: the gun stays away.
        CharacterController* c = Character();
        if (c && c->GetCurrentState() == this)
            if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetActive(true);
    }).SetUnscaled();
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); }).SetUnscaled();
}

void PaintGunState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    // Coming back to this state within the hide delay makes it current again, and the check then
    // leaves the gun visible.
    Engine::Tween::DelayedCall(this, _hideToolDelay, [this] {
        CharacterController* c = Character();
        if (!c || c->GetCurrentState() != this)
            if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetActive(false);
    }).SetUnscaled();
    UnlinkCar(true);
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); }).SetUnscaled();
}

bool PaintGunState::TryLinkCar(Car& car) {
    if (Color() == EPaintType::None) return false;
    LinkCar(car);
    // True tells that the gun was loaded; LinkCar may still have declined a car that has no
    // painting spec or is fully painted.
    return true;
}

void PaintGunState::LinkCar(Car& car) {
    const PaintingCarSpec* spec = car.TryGetCarSpec<PaintingCarSpec>();
    if (!spec || spec->IsFullPainted()) return;
    _car = &car;
    // The follower starts at the path point nearest the character, so linking does not send it to
    // the path's beginning.
    if (Engine::SplineFollower* f = _splineController.Get()) {
        f->SetSpline(car.PlayerSpline());
        if (Engine::Spline* s = car.PlayerSpline())
            f->SetRelativePosition(s->NearestParameter(GetTransform().Position()));
    }
    // A worker's agent is switched off for the link so that it does not steer the body while the
    // path does; UnlinkCar switches it on again.
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
    _isLinkedToACar = true;
    _lastIntput = _input;
}

void PaintGunState::UnlinkCar(bool updateBool) {
    // Undoes the offset that FollowSplineCar gives the model.
    if (Engine::Transform* model = Model()) model->SetLocalPosition({0, 0, 0});
    ParkCarPath(_splineController.Get());
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
    _visualCharacterDirection = {0, 0, 0};
    AnimationSetBool(GunPainterHash(), false);
    // With updateBool false the link flag survives, and the next UpdateState sets the LinkToACar
    // parameter true again.
    if (updateBool) _isLinkedToACar = false;
    AnimationSetBool(LinkToACarHash(), false);
}

void PaintGunState::SetSoapAnimation(bool value) {
    // UpdateState writes the same flag in both modes, so a value set here lasts only until its
    // next run.
    AnimationSetBool(GunPainterHash(), value);
}

void PaintGunState::UpdateSpeedRatio(float ratio) {
    // At the default follow speed of 4, a ratio of 0.5 gives 2 units a second on the path; free
    // walking is not touched here.
    if (Engine::SplineFollower* f = _splineController.Get()) f->SetSpeed(_splineFollowSpeed * ratio);
}

void PaintGunState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void PaintGunState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
}

void PaintGunState::UpdateState(float dt) {
    _dt = dt;
    AnimationSetBool(LinkToACarHash(), _isLinkedToACar);
    if (_isLinkedToACar) {
        Paint();
    } else {
        AnimationSetBool(GunPainterHash(), false);
        // This also ends the spray after Paint unlinks: UnlinkCar leaves the effect running until
        // the next update comes through here.
        if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetActivePaintFX(false);
        if (_mover) _mover->Move(_direction);
    }
    UpdateRunAnimation();
    BaseState::UpdateState(dt);
}

void PaintGunState::Paint() {
    AnimationSetBool(GunPainterHash(), true);
    if (Tools::PaintGunTool* gun = _paintGun.Get()) gun->SetActivePaintFX(true);
    // An empty car reference is refilled from the character's lane, but only with a parked car;
    // failing that, the link ends.
    if (!_car) {
        Lane* lane = _character ? _character->CurrentLane() : nullptr;
        if (Car* parked = lane && lane->CarIsParked ? lane->CurrentCar() : nullptr) _car = parked;
    }
    Car* car = _car.Get();
    if (!car) {
        UnlinkCar(true);
        return;
    }
    if (IsSteeredByTarget() || glm::length(_input) > 0) {
        FollowSplineCar();
        return;
    }
    // Holding still: face the car and wait.
    _currentCarTangent = Engine::Maths::Normalized(car->GetTransform().Position() - GetTransform().Position());
    _visualCharacterDirection = _currentCarTangent;
    PauseCarPath(_splineController.Get());
    if (_mover) _mover->Move(Engine::Vector3(0));
}

// The model's offset in numbers: with the follower at x = 3 and a visual direction of (1, 0, 0),
// the model stands at x = 2.5.
void PaintGunState::FollowSplineCar() {
    Engine::SplineFollower* f = _splineController.Get();
    // True means let go. The early return matters: UnlinkCar has just centred the model, and the
    // offset below would push it out again.
    if (StepRoundCar(f, _splineFollowSpeed, _exitThreshold, _lastIntput, _dt)) {
        UnlinkCar(true);
        return;
    }
    // The body walks the path; the model stands half a unit further out so it keeps clear of the car.
    if (Engine::Transform* model = Model(); model && f && CarPath())
        model->SetPosition(f->GetTransform().Position() - kModelBackOffset * _visualCharacterDirection);
}

}  // namespace Garage::CharacterStates
