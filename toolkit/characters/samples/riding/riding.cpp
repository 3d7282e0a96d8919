/*
 * Puts a character on a scooter. The trigger looks for a Rider on the object that entered; the
 * Rider stores the scooter and requests RidingState, and the scooter requests its own movement
 * state. Both requests wait in a state machine's queue, so RidingState reads the scooter back from
 * the Rider only when it is entered, and then hangs the rider's root under it.
 */
#include "toolkit/characters/samples/riding/riding.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Runtime = BriskTools::CharacterController::Scripts::Runtime;

namespace BriskTools::CharacterController::Examples::Scripts {

void Scooter::Describe(Engine::TypeBuilder<Scooter>& type) {
    type.Name("BriskTools.CharacterController.Examples.Scripts.Scooter").Base<Engine::Component>();
    type.Method("Ride", &Scooter::Ride);
}

void Scooter::OnCreated() {
    _scooterCharacterController = GetComponent<SimpleJoystickCharacterController>();
}

void Scooter::Ride() {
    if (SimpleJoystickCharacterController* c = _scooterCharacterController.Get())
        c->SetState<CharacterController::Scripts::Runtime::SimpleMovementState>();
}

void RideTrigger::Describe(Engine::TypeBuilder<RideTrigger>& type) {
    type.Name("BriskTools.CharacterController.Examples.Scripts.RideTrigger").Base<Engine::Component>();
}

void RideTrigger::OnCreated() {
    _scooter = GetComponent<Scooter>();
}

void RideTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& o = other.GetObject();
    if (!o.CompareTag(RiderTag) || !_scooter) return;
    // The Rider must be on the same object as the collider and the tag; its parents are not
    // searched.
    if (Rider* rider = o.GetComponent<Rider>()) rider->Ride(*_scooter);
}

void Rider::Describe(Engine::TypeBuilder<Rider>& type) {
    type.Name("BriskTools.CharacterController.Examples.Scripts.Rider").Base<Engine::Component>();
    type.Method("GetOff", &Rider::GetOff);
}

void Rider::OnCreated() {
    _riderCharacterController = GetComponent<SimpleJoystickCharacterController>();
}

void Rider::Ride(Scooter& scooter) {
    // Must be set by the time RidingState is entered, since EnterState fetches the scooter from
    // here and attaches nothing without one.
    _scooter = &scooter;
    if (SimpleJoystickCharacterController* c = _riderCharacterController.Get()) c->SetState<RidingState>();
    scooter.Ride();
}

void Rider::GetOff() {
    _scooter = nullptr;
}

void RidingState::Describe(Engine::TypeBuilder<RidingState>& type) {
    type.Name("BriskTools.CharacterController.Examples.Scripts.RidingState").Base<CharacterStateBase>();
}

void RidingState::OnCreated() {
    // States sit on the machine's object or below it, so the mover and the rider are looked for up
    // the hierarchy.
    _mover = GetComponentInParent<SimpleMover>(true);
    _rider = GetComponentInParent<Rider>(true);
}

void RidingState::EnterState(float, CharacterStateBase*) {
    // Switching off the mover and clearing the run flag do not depend on a scooter; only the
    // attaching below does.
    if (SimpleMover* mover = _mover.Get()) mover->Disable();
    // He stands on the deck: the run he stepped on with ends here.
    AnimationSetBool(Runtime::SimpleMovementState::RunHash(), false);
    Rider* rider = _rider.Get();
    Scooter* scooter = rider ? rider->GetScooter() : nullptr;
    // GetOff may have cleared the scooter between the request and this entry.
    if (!scooter) return;
    Engine::Transform& root = rider->GetTransform();
    // The parent is set first because the local values are relative to it: position 0 and the
    // identity rotation place the rider at the scooter's origin, turned the way it is.
    root.SetParent(&scooter->GetTransform());
    root.SetLocalPosition(Engine::Vector3(0));
    root.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

}  // namespace BriskTools::CharacterController::Examples::Scripts
