#pragma once
// The character toolkit's riding example: a character walks onto a scooter
// and the scooter then drives with the stick, carrying him. The scooter is a
// character of its own (a SimpleJoystickCharacterController standing still
// until ridden) with a trigger volume (RideTrigger); the rider is a
// character tagged "Player" with a Rider and a RidingState, in which he
// stands on the scooter with his capsule off.
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "toolkit/characters/character_state_base.h"
#include "toolkit/characters/samples/simple_joystick_character_controller.h"

namespace BriskTools::CharacterController::Examples::Scripts {

using CharacterController::Scripts::Runtime::SimpleJoystickCharacterController;
using CharacterController::Scripts::Runtime::SimpleMover;

class Scooter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Scooter>& type);
    /// The scooter starts driving with the stick.
    void Ride();

protected:
    void OnCreated() override;

private:
    Engine::Ref<SimpleJoystickCharacterController> _scooterCharacterController;
};

/// The scooter's volume: a "Player" with a Rider who walks in rides it.
class RideTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RideTrigger>& type);
    static constexpr const char* RiderTag = "Player";

protected:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Scooter> _scooter;
};

class Rider final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Rider>& type);

    /// Gets on: the rider's character takes its riding state, and the scooter drives.
    void Ride(Scooter& scooter);
    /// Forgets the scooter; the rider stays where he stands, on it.
    void GetOff();
    Scooter* GetScooter() const { return _scooter.Get(); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<Scooter> _scooter;
    Engine::Ref<SimpleJoystickCharacterController> _riderCharacterController;
};

/// Standing on the scooter: the rider's capsule is off, his root rides under
/// the scooter and his figure stands still. Leaving the state changes nothing.
class RidingState final : public CharacterController::Scripts::Runtime::CharacterStateBase {
public:
    static void Describe(Engine::TypeBuilder<RidingState>& type);
    void EnterState(float dt, CharacterStateBase* fromState) override;

protected:
    void OnCreated() override;

private:
    Engine::Ref<SimpleMover> _mover;
    Engine::Ref<Rider> _rider;
};

}  // namespace BriskTools::CharacterController::Examples::Scripts
