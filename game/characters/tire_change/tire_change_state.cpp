/*
 * Holds the character at a wheel for as long as the state is current. Entering looks up the lane
 * car's spec and its missing tire, shows the drill and switches the navigation agent off; each
 * update puts the body back at the wheel spot; exit hides the drill, restores the agent and drops
 * the car and trigger. Steering calls still store their input, but nothing here passes it to the
 * mover.
 */
#include "game/characters/tire_change/tire_change_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/cars/tire_change_car_spec.h"

namespace Garage::CharacterStates {

void TireChangeState::Describe(Engine::TypeBuilder<TireChangeState>& type) {
    type.Name("Garage.CharacterStates.TireChangeState").Base<BaseState>();
    type.Field("_drill", &TireChangeState::_drill);
}

int TireChangeState::DrillHash() {
    static const int h = Engine::Animator::StringToHash("Holding");
    return h;
}

void TireChangeState::OnCreated() {
    BaseState::OnCreated();
    if (Engine::SceneObject* drill = _drill.Get()) drill->SetActive(false);
}

void TireChangeState::TakeLaneCar() {
    // A car already held, by linking for instance, is kept; the lane is asked only while there is
    // none.
    if (_car) return;
    CharacterController* c = Character();
    if (Lane* lane = c ? c->CurrentLane() : nullptr) _car = lane->CurrentCar();
}

void TireChangeState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    TakeLaneCar();
    Car* car = _car.Get();
    _spec = car ? car->TryGetCarSpec<TireChangeCarSpec>() : nullptr;
    const TireChangeCarSpec::STire* tire = _spec ? _spec->MissingTire() : nullptr;
    _tireTrigger = tire ? tire->Trigger.Get() : nullptr;
    AnimationSetBool(RunHash(), false);
    AnimationSetBool(DrillHash(), true);
    if (Engine::SceneObject* drill = _drill.Get()) drill->SetActive(true);
    // A worker's agent would walk it back to its last destination.
    Engine::NavMeshAgent* agent = _navigationAgent.Get();
    // Remembered so that exit switches on only an agent that was on before, and leaves alone one
    // that was already off.
    _agentWasEnabled = agent && agent->Enabled();
    if (_agentWasEnabled) agent->SetEnabled(false);
}

void TireChangeState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    AnimationSetBool(DrillHash(), false);
    if (Engine::SceneObject* drill = _drill.Get()) drill->SetActive(false);
    _visualCharacterDirection = {0, 0, 0};
    _car = nullptr;
    _tireTrigger = nullptr;
    if (_agentWasEnabled)
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
    _agentWasEnabled = false;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

void TireChangeState::UpdateState(float dt) {
    TakeLaneCar();
    Engine::Transform* wheel = _tireTrigger ? &_tireTrigger->GetTransform() : nullptr;
    // With no linked or missing tire trigger, the spec picks the wheel; if that gives none either,
    // the body stays where it is.
    if (!wheel && _spec) wheel = _spec->GetTargetTireTrigger();
    if (wheel && _mover) {
        // Placed, not walked: no footsteps while held at the wheel.
        Engine::Transform& body = _mover->GetTransform();
        const Engine::Vector3 at = wheel->Position();
        // Height stays the body's own. A wheel at x 2, z 5 puts the body at x 2, z 5.8, turned 180
        // degrees to look back at it.
        body.SetPosition({at.x, body.Position().y, at.z + kWheelSpotOffset});
        body.SetEulerAngles({0, kWheelSpotYaw, 0});
    }
    AnimationSetBool(RunHash(), false);
    BaseState::UpdateState(dt);
}

void TireChangeState::LinkToTire(Car& car, TriggerEvent& tireTrigger) {
    if (!_spec) return;
    _car = &car;
    _tireTrigger = &tireTrigger;
    car.HideBubble();
}

// _spec is kept, so later updates can still find a wheel through it, and they take up the lane's
// current car again.
void TireChangeState::UnlinkToTire() {
    _car = nullptr;
    _tireTrigger = nullptr;
}

void TireChangeState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void TireChangeState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
    _visualCharacterDirection = {0, 0, 0};
    _visualFollowSpeed = _initialVisualFollowSpeed;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

}  // namespace Garage::CharacterStates
