/*
 * Switches a character between free walking and following a spline round a car with the scrubbing
 * sound on. LinkCar starts the second mode and UnlinkCar ends it; between them they keep the
 * linked flag, the spline follower and the navigation agent in step, so a change to one usually
 * needs its counterpart in the other. UpdateState reads the flag and hands linked updates to Wash,
 * which unlinks when the car is gone or StepRoundCar reports an exit. ExitState records how the
 * character left, for TryGetCarSideExit to pass on.
 */
#include "game/characters/washing/sponge_state.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage::CharacterStates {

void SpongeState::Describe(Engine::TypeBuilder<SpongeState>& type) {
    type.Name("Garage.CharacterStates.SpongeState").Base<BaseState>();
    type.Field("_sponge", &SpongeState::_sponge)
        .Field("_splineController", &SpongeState::_splineController)
        .Field("_splineFollowSpeed", &SpongeState::_splineFollowSpeed)
        .Field("_exitThreshold", &SpongeState::_exitThreshold)
        .Field("_hideSpongeDelay", &SpongeState::_hideSpongeDelay)
        .Field("_displaySpongeDelay", &SpongeState::_displaySpongeDelay);
}

int SpongeState::SoapHash() {
    static const int h = Engine::Animator::StringToHash("Washing");
    return h;
}
int SpongeState::LinkToACarHash() {
    static const int h = Engine::Animator::StringToHash("LinkToACar");
    return h;
}

void SpongeState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::SpongeTool* sponge = _sponge.Get()) sponge->SetActive(false);
    if (Engine::SplineFollower* f = _splineController.Get()) f->SetEnabled(false);
    _isLinkedToACar = false;
}

Engine::Transform* SpongeState::ToolTransform() {
    Tools::SpongeTool* sponge = _sponge.Get();
    return sponge ? &sponge->GetTransform() : BaseState::ToolTransform();
}

Engine::SplineDirection SpongeState::MovementDirection() const {
    const Engine::SplineFollower* f = _splineController.Get();
    return f ? f->Direction() : Engine::SplineDirection::Forward;
}

void SpongeState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    // Clears the record of the last exit, so TryGetCarSideExit answers false until a linked
    // character leaves again.
    _leftLinked = false;
    AnimationSetBool(GrabHash(), true);
    Engine::Tween::DelayedCall(this, _displaySpongeDelay, [this] {
        // Left again within the delay: the sponge stays away.
        CharacterController* c = Character();
        if (c && c->GetCurrentState() == this)
            if (Tools::SpongeTool* sponge = _sponge.Get()) sponge->SetActive(true);
    });
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); });
}

void SpongeState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    // Both values are read before UnlinkCar below, which resets the linked flag and parks the
    // follower.
    _leftLinked = _isLinkedToACar;
    _leftBackward = MovementDirection() == Engine::SplineDirection::Backward;
    Engine::Tween::DelayedCall(this, _hideSpongeDelay, [this] {
        if (Tools::SpongeTool* sponge = _sponge.Get()) sponge->SetActive(false);
    });
    UnlinkCar();
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); });
}

bool SpongeState::TryGetCarSideExit(Engine::Vector2& startInput, Engine::Vector3& startDirection) {
    if (!_leftLinked) return false;
    startInput = _input;
    Engine::Transform* model = Model();
    const Engine::Vector3 right = model ? model->Right() : GetTransform().Right();
    // The character faces the car while walking round it, so his way on is sideways: the model's
    // right, or its opposite when the follower ran backward.
    startDirection = _leftBackward ? -right : right;
    return true;
}

bool SpongeState::TryLinkCar(Car& car) {
    LinkCar(car);
    return true;
}

void SpongeState::LinkCar(Car& car) {
    const WashingCarSpec* spec = car.TryGetCarSpec<WashingCarSpec>();
    // A car without a washing spec or without dirt leaves the character unlinked and every field
    // as it was.
    if (!spec || !spec->ThereIsDirt()) return;
    _car = &car;
    if (Engine::SplineFollower* f = _splineController.Get()) {
        f->SetSpline(car.PlayerSpline());
        // Joining at the nearest parameter starts the walk beside the character instead of
        // wherever the follower last stood.
        if (Engine::Spline* s = car.PlayerSpline())
            f->SetRelativePosition(s->NearestParameter(GetTransform().Position()));
    }
    // The agent is off while the path leads the character; UnlinkCar turns it on again under the
    // same condition.
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
    _isLinkedToACar = true;
    // Gives StepRoundCar the stick position at the moment of linking as its first previous input.
    _lastIntput = _input;
}

// ExitState calls this whether or not a car is linked, so each step must also suit a character
// that never linked.
void SpongeState::UnlinkCar() {
    ParkCarPath(_splineController.Get());
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
    _visualCharacterDirection = {0, 0, 0};
    AnimationSetBool(SoapHash(), false);
    _isLinkedToACar = false;
    AnimationSetBool(LinkToACarHash(), false);
}

void SpongeState::SetSoapAnimation(bool value) {
    AnimationSetBool(SoapHash(), value);
}

void SpongeState::UpdateSpeedRatio(float ratio) {
    // The ratio scales the set speed: at 4 units a second, a ratio of 0.5 gives 2.
    if (Engine::SplineFollower* f = _splineController.Get()) f->SetSpeed(_splineFollowSpeed * ratio);
}

void SpongeState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void SpongeState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
}

void SpongeState::UpdateState(float dt) {
    // Kept for FollowSplineCar, which is reached through Wash without a time step of its own.
    _dt = dt;
    AnimationSetBool(LinkToACarHash(), _isLinkedToACar);
    if (_isLinkedToACar) {
        Wash();
    } else {
        AnimationSetBool(SoapHash(), false);
        if (Tools::SpongeTool* sponge = _sponge.Get()) sponge->SetBubble(false);
        if (_mover) _mover->Move(_direction);
    }
    UpdateRunAnimation();
    BaseState::UpdateState(dt);
}

void SpongeState::Wash() {
    if (Tools::SpongeTool* sponge = _sponge.Get()) sponge->SetBubble(true);
    Car* car = _car.Get();
    // The flag can outlast the car, so a missing car ends the link before anything below reads its
    // position.
    if (!car) {
        UnlinkCar();
        return;
    }
    // A character steered by target keeps circling without any stick input; one steered by input
    // moves only while the stick is off centre.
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

void SpongeState::FollowSplineCar() {
    // A true result means the character has let go, and the link ends within the same update.
    if (StepRoundCar(_splineController.Get(), _splineFollowSpeed, _exitThreshold, _lastIntput, _dt)) UnlinkCar();
}

}  // namespace Garage::CharacterStates
