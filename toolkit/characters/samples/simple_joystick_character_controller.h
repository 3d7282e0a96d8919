#pragma once
// The character toolkit's ready-made pieces: a character steered by the
// on-screen stick (SimpleJoystickCharacterController), its walking state
// (SimpleMovementState) and its capsule mover (SimpleMover). They show how a
// controller, a state machine and a mover fit, and a scene may use them as
// they are.
//
// The controller hands the stick's input to its state machine every frame,
// finger or not; the walking state turns it into a direction against the
// main camera; the mover turns toward that direction at turnSpeed and walks
// the way it faces at Speed, times the stick's tilt with
// useJoystickSensibility.
#include "engine/physics/character_mover.h"
#include "toolkit/characters/character_controller_base.h"
#include "toolkit/characters/mover_base.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class SimpleJoystickCharacterController final : public CharacterControllerBase {
public:
    static void Describe(Engine::TypeBuilder<SimpleJoystickCharacterController>& type);

    Engine::Vector3 Direction() const override { return _direction; }
    void SetDirection(const Engine::Vector3& value) override { _direction = value; }
    Engine::Vector3 Velocity() const override { return _velocity; }
    void SetVelocity(const Engine::Vector3& value) override { _velocity = value; }
    bool UseJoystickSensibility() const { return useJoystickSensibility; }
    float TurnSpeed() const { return turnSpeed; }

    Engine::Ref<VirtualJoysticks::VirtualJoystick> joystick;
    bool useJoystickSensibility = false;
    float Speed = 4;      // units a second
    float turnSpeed = 8;  // radians a second

protected:
    void Update() override;

private:
    Engine::Vector3 _direction{0}, _velocity{0};
};

class SimpleMover final : public MoverBase {
public:
    static void Describe(Engine::TypeBuilder<SimpleMover>& type);

    using MoverBase::Move;
    /// A walking direction; call once a frame.
    void Move(Engine::Vector3 direction) override;
    /// The capsule on or off; off, it neither moves nor touches anything.
    void Enable();
    void Disable();

protected:
    void OnCreated() override;

private:
    void Resolve();

    Engine::Ref<SimpleJoystickCharacterController> _characterController;
    Engine::Ref<Engine::CharacterMover> _capsuleController;
    Engine::Vector3 _targetDirection{0};
    Engine::Vector3 _currentDirection{0, 0, 1};
};

class SimpleMovementState final : public CharacterStateBase, public IPlayerMovement, public IUpdatable {
public:
    static void Describe(Engine::TypeBuilder<SimpleMovementState>& type);

    void UpdateInput(Engine::Vector2 input) override { _input = input; }
    void UpdateState(float dt) override;
    // Kept for states built on this one; the machine calls neither.
    void PreUpdateState(float) {}
    void PostUpdateState(float) {}

    static int RunHash();

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Transform> _mainCamera;
    Engine::Ref<SimpleMover> _mover;
    Engine::Vector2 _input{0};
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
