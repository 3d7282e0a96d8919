/*
 * Moves a character with the pump between two modes, walking freely and standing linked at a
 * wheel. _isLinkedToACar picks the mode in each UpdateState; LinkToTire and UnlinkToTire switch it
 * together with the pump's look, the pumping animation and a worker's navigation agent. ExitState
 * unlinks as well, so leaving in the middle of pumping undoes the link. The grab, drop and pump
 * flags are set at once and cleared by delayed calls.
 */
#include "game/characters/tire_inflating/tire_inflating_state.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/lanes/lane.h"

namespace Garage::CharacterStates {

void TireInflatingState::Describe(Engine::TypeBuilder<TireInflatingState>& type) {
    type.Name("Garage.CharacterStates.TireInflatingState").Base<BaseState>();
    type.Field("_tool", &TireInflatingState::_tool)
        .Field("_nbSpamTouchPerTire", &TireInflatingState::_nbSpamTouchPerTire);
}

int TireInflatingState::HoldingHash() {
    // Hashed on the first call and kept in a static, since UpdateState needs it every frame while
    // the character walks.
    static const int h = Engine::Animator::StringToHash("Holding");
    return h;
}
int TireInflatingState::PumpingHash() {
    static const int h = Engine::Animator::StringToHash("Pumping");
    return h;
}
int TireInflatingState::PumpHash() {
    static const int h = Engine::Animator::StringToHash("Pump");
    return h;
}

void TireInflatingState::OnCreated() {
    BaseState::OnCreated();
    if (Tools::TireInflatingTool* tool = _tool.Get()) tool->SetActive(false);
    _isLinkedToACar = false;
}

Engine::Transform* TireInflatingState::ToolTransform() {
    Tools::TireInflatingTool* tool = _tool.Get();
    Engine::Transform* hand = tool ? tool->VisualTransform() : nullptr;
    return hand ? hand : BaseState::ToolTransform();
}

void TireInflatingState::EnterState(float dt, CharacterStateBase* fromState) {
    BaseState::EnterState(dt, fromState);
    // A car already known is kept; otherwise the lane's current one is taken. That may be none, in
    // which case UpdateState looks again while linked.
    if (!_car)
        if (CharacterController* c = Character(); c && c->CurrentLane()) _car = c->CurrentLane()->CurrentCar();
    AnimationSetBool(GrabHash(), true);
    Engine::Tween::DelayedCall(this, _grabDuration, [this] { AnimationSetBool(GrabHash(), false); }).SetUnscaled();
}

void TireInflatingState::ExitState(float dt, CharacterStateBase* toState) {
    BaseState::ExitState(dt, toState);
    _visualCharacterDirection = {0, 0, 0};
    // Gives a worker that was still linked its navigation agent back; without this it would leave
    // the state with the agent switched off.
    UnlinkToTire();
    if (Tools::TireInflatingTool* tool = _tool.Get()) tool->SetActive(false);
    AnimationSetBool(HoldingHash(), false);
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
    AnimationSetBool(DropHash(), true);
    Engine::Tween::DelayedCall(this, _dropDuration, [this] { AnimationSetBool(DropHash(), false); }).SetUnscaled();
}

void TireInflatingState::LinkToTire(Car& car, TriggerEvent& tireTrigger) {
    // A car without the tire requirement is refused before anything changes, so the character goes
    // on walking.
    if (!car.TryGetCarSpec<TireInflatingCarSpec>()) return;
    _car = &car;
    _tireTrigger = &tireTrigger;
    _isLinkedToACar = true;
    car.HideBubble();
    if (Tools::TireInflatingTool* tool = _tool.Get()) tool->SetActive(true);
    AnimationSetBool(PumpingHash(), true);
    // The worker's agent would walk it back to its last target: it stands still while pumping.
    if (IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
    StandAtTire();
    // Raised last, when the flag, the trigger and the position are all set, so a listener that
    // asks for TireTrigger gets this wheel.
    if (CharacterController* c = Character()) LinkToACarEvent.Invoke(*c, tireTrigger);
}

void TireInflatingState::UnlinkToTire() {
    // Read before the reset below clears it: the agent is switched back on only after a real link,
    // so an extra call leaves it alone.
    const bool wasLinked = _isLinkedToACar;
    _car = nullptr;
    _tireTrigger = nullptr;
    _isLinkedToACar = false;
    if (Tools::TireInflatingTool* tool = _tool.Get()) tool->SetActive(false);
    AnimationSetBool(PumpingHash(), false);
    if (wasLinked && IsSteeredByTarget())
        if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
}

void TireInflatingState::OnPump() {
    if (Tools::TireInflatingTool* tool = _tool.Get()) tool->OnPump();
    AnimationSetBool(PumpHash(), true);
    // At ratio 1 a worker pumps every 0.5 s, so this 0.1 s pulse is over before the next one and
    // the animator sees the flag rise again.
    Engine::Tween::DelayedCall(this, kPumpPulse, [this] { AnimationSetBool(PumpHash(), false); }).SetUnscaled(false);
}

void TireInflatingState::StandAtTire() {
    TriggerEvent* trigger = _tireTrigger.Get();
    if (!trigger || !_mover) return;
    Engine::Transform& root = _mover->GetTransform();
    const Engine::Vector3 at = trigger->GetTransform().Position();
    // The offset runs along the world's z axis and the character keeps its own height: a trigger
    // at x 2, z 5 puts it at x 2, z 5.8.
    root.SetPosition({at.x, root.Position().y, at.z + kStandBehind});
    root.SetEulerAngles({0, 180, 0});
}

void TireInflatingState::UpdateInput(Engine::Vector2 input) {
    SteerByInput(input);
}

void TireInflatingState::UpdateTarget(Engine::Vector3 target) {
    SteerToTarget(target);
    AnimationSetBool(HoldingHash(), false);
    _visualCharacterDirection = {0, 0, 0};
    _visualFollowSpeed = _initialVisualFollowSpeed;
    if (CharacterController* c = Character()) c->RestoreDefaultSpeed();
}

void TireInflatingState::UpdateState(float dt) {
    if (_isLinkedToACar) {
        if (!_car)
            if (CharacterController* c = Character(); c && c->CurrentLane()) _car = c->CurrentLane()->CurrentCar();
        if (!IsSteeredByTarget() && _mover) _mover->Move(Engine::Vector3(0));
        // Placed again every frame, so a push from outside or a moving trigger can't separate the
        // character from the wheel.
        StandAtTire();
        AnimationSetBool(RunHash(), false);
    } else {
        // When steered by target, _direction is a point to reach, so it is measured against the
        // position; under the stick the run flag follows the input's length instead. With a stop
        // distance of 0.35, a worker 0.3 away has arrived and is not moved, while one 0.4 away
        // walks on.
        const bool byTarget = IsSteeredByTarget();
        // Standing at its target a worker stops running, as an empty-handed one does.
        const bool arrived = byTarget && glm::distance(GetTransform().Position(), _direction) < kStopDistance;
        AnimationSetBool(RunHash(), byTarget ? !arrived : glm::length(_input) > 0);
        AnimationSetBool(HoldingHash(), false);
        if (_mover && !arrived) _mover->Move(_direction);
    }
    BaseState::UpdateState(dt);
}

}  // namespace Garage::CharacterStates
