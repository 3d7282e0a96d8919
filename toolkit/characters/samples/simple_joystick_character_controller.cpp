/*
 * Steers a character from an on-screen stick in three steps that run through separate components.
 * The controller's Update passes the stick's input to the state machine, the walking state turns
 * the input it has stored into a direction on the ground, and the mover turns the character and
 * drives its capsule. The capsule's enabled flag gates the last step, and the mover remembers its
 * facing between calls so that turns are gradual.
 */
#include "toolkit/characters/samples/simple_joystick_character_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "toolkit/core/extensions/geometry_x.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void SimpleJoystickCharacterController::Describe(Engine::TypeBuilder<SimpleJoystickCharacterController>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.SimpleJoystickCharacterController")
        .Base<CharacterControllerBase>();
    type.Field("joystick", &SimpleJoystickCharacterController::joystick)
        .Field("useJoystickSensibility", &SimpleJoystickCharacterController::useJoystickSensibility)
        .Field("Speed", &SimpleJoystickCharacterController::Speed)
        .Field("turnSpeed", &SimpleJoystickCharacterController::turnSpeed);
}

void SimpleJoystickCharacterController::Update() {
    CharacterStateManager* machine = GetCharacterStateManager();
    const VirtualJoysticks::VirtualJoystick* stick = joystick.Get();
    // A resting stick must still be passed on: its zero input is what makes the walking state
    // clear Run and send a zero move.
    if (machine && stick) machine->UpdateInput(stick->Input());
}

void SimpleMover::Describe(Engine::TypeBuilder<SimpleMover>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.SimpleMover").Base<MoverBase>();
    type.Method("Enable", &SimpleMover::Enable).Method("Disable", &SimpleMover::Disable);
}

void SimpleMover::OnCreated() {
    // Starts from the real facing; with the default of (0, 0, 1) the first turn would swing from
    // the world's forward axis.
    _currentDirection = GetTransform().Forward();
}

void SimpleMover::Resolve() {
    // Looked up at first use, so the order components were added in does not matter.
    if (!_characterController) _characterController = GetComponent<SimpleJoystickCharacterController>();
    // A reference that is still empty is looked up again on the next call, so a component added
    // later is picked up.
    if (!_capsuleController) _capsuleController = GetComponent<Engine::CharacterMover>();
}

void SimpleMover::Enable() {
    Resolve();
    if (_capsuleController) _capsuleController->SetEnabled(true);
}

void SimpleMover::Disable() {
    Resolve();
    if (_capsuleController) _capsuleController->SetEnabled(false);
}

void SimpleMover::Move(Engine::Vector3 direction) {
    Resolve();
    Engine::CharacterMover* capsule = _capsuleController.Get();
    const SimpleJoystickCharacterController* character = _characterController.Get();
    // A disabled capsule stops turning as well as walking, and _currentDirection keeps its value
    // for when it is enabled again.
    if (!capsule || !capsule->Enabled() || !character) return;
    const bool moving = glm::length(direction) > 0;
    // With sensitivity on, a direction of length 0.5 at Speed 4 walks at 2 units a second; with it
    // off, it walks at the full 4.
    const float magnitude = character->UseJoystickSensibility() ? glm::length(direction) : (moving ? 1.0f : 0.0f);
    _targetDirection = direction;
    // A zero direction keeps the last facing. At turnSpeed 8 and a 0.02 s frame, a call turns at
    // most 0.16 radians.
    if (moving)
        _currentDirection = Core::Extensions::VectorX::RotateTowards(_currentDirection, _targetDirection,
                                                                     character->TurnSpeed() * Engine::Time::Delta(), 1);
    const Engine::Vector3 facing(_currentDirection.x, 0, _currentDirection.z);
    if (glm::length(facing) > 1e-6f) GetTransform().SetForward(facing);
    // Reads Forward after the turn above, so the character walks in an arc while turning instead
    // of sliding sideways toward the target.
    capsule->SimpleMove(GetTransform().Forward() * character->Speed * magnitude);
}

void SimpleMovementState::Describe(Engine::TypeBuilder<SimpleMovementState>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.SimpleMovementState").Base<CharacterStateBase>();
}

int SimpleMovementState::RunHash() {
    static const int h = Engine::Animator::StringToHash("Run");
    return h;
}

void SimpleMovementState::OnCreated() {
    _mover = GetComponentInParent<SimpleMover>(true);
}

void SimpleMovementState::UpdateState(float) {
    SimpleMover* mover = _mover.Get();
    if (_input == Engine::Vector2(0)) {
        AnimationSetBool(RunHash(), false);
        if (mover) mover->Move(Engine::Vector3(0));
        return;
    }
    AnimationSetBool(RunHash(), true);
    // Looked up until a main camera exists, then kept; meanwhile the world axes stand in.
    if (!_mainCamera)
        if (Engine::Camera* camera = Engine::Camera::Main()) _mainCamera = &camera->GetTransform();
    const Engine::Transform* camera = _mainCamera.Get();
    const Engine::Vector3 right = camera ? camera->Right() : Engine::Maths::Right;
    const Engine::Vector3 forward = camera ? camera->Forward() : Engine::Maths::Forward;
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vector3 up = parent ? parent->Up() : Engine::Maths::Up;
    // Flattened on the ground the character stands on, not normalised: with the
    // stick's sensitivity on, a camera looking down walks it slower.
    const Engine::Vector3 along = right * _input.x + forward * _input.y;
    // Removes the part along up. A camera pitched 60 degrees down has forward (0, -0.87, 0.5), so
    // a full push gives length 0.5.
    if (mover) mover->Move(along - up * glm::dot(along, up));
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
