#pragma once
// ToolBench: a bench beside a lane that lends its tool to one character at a
// time. A character that walks into the bench's volume claims it and runs
// its auto interaction (the player's gauge, at once for a worker); when that
// completes the bench starts its tool for the character, or stops it when
// the character already holds it. The claim lasts until the tool is back, so
// a character carrying the tool anywhere keeps the bench. One who walks in
// while another holds the claim waits in the volume, and is answered as if
// he walked in once the claim ends.
//
// The bench also follows the car of its lane: it says whether it is usable
// for that car, and stops a held tool the car no longer needs.
#include <string>
#include <vector>

#include "engine/input/haptics.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "game/characters/character_controller.h"
#include "toolkit/audio/audio_object.h"

namespace Garage {
class Car;
class BaseLane;
}  // namespace Garage

namespace Garage::Tools {

class ToolBench : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToolBench>& type);

    /// The bench object's name without "ToolBench" ("SpongeToolBench" gives "Sponge").
    std::string ToolName() const;

    /// Where tutorials and workers point for the car: the lane here.
    virtual Engine::Transform* CarTarget();
    virtual Engine::Shape* CarTargetShape() { return nullptr; }
    virtual bool CheckIfIsInteractible(CharacterController& character);
    /// The parked car still needs this bench's tool.
    virtual bool IsUsable() = 0;
    /// A car is assigned and the bench is free or already the character's.
    virtual bool IsUsable(CharacterController& character);
    virtual void OnCarAssigned(Car& car);
    /// Where a worker stands to work on the car.
    virtual Engine::Vector3 GetCarPosition();
    /// The claiming character's auto interaction completed.
    virtual void OnCharacterTriggerEnter();
    /// Completing the interaction starts the tool rather than stopping it.
    virtual bool IsCharacterToolStateDifferent(CharacterController& character);
    virtual void OnCharacterStartTool();
    virtual void OnCharacterStopTool(ToolBench* lastToolBench);

    /// The lane's car changed (false) or is finished (true).
    void OnCarUpdated(bool isFinished);
    /// Ends the claim; the end of a tool's return.
    void RemoveCharacter();

    CharacterController* Character() const { return _character.Get(); }
    Engine::Transform* InteractionTarget() const { return _interactionTarget.Get(); }
    Engine::Shape* InteractionShape() const { return _interactionShape.Get(); }
    Garage::Car* GetCar() const { return _car.Get(); }
    void SetCar(Garage::Car* car) { _car = car; }
    BaseLane* Lane() const { return _lane.Get(); }
    void SetLane(BaseLane* lane) { _lane = lane; }
    bool IsTriggering() const { return _isTriggering; }
    void SetIsTriggering(bool value) { _isTriggering = value; }

    CharacterController::EToolType ToolType = CharacterController::EToolType::NoTool;
    bool IsInteractible = true;

    /// Raised with the claiming character when an interaction completes.
    Engine::Event<CharacterController&> InteractEvent;
    Engine::Event<CharacterController&, ToolBench&> EnterTriggerEvent;
    /// Raised whenever a character leaves the volume.
    Engine::Event<CharacterController&, ToolBench&> ExitTriggerEvent;

    // Settings.
    Engine::Ref<Engine::Collider> _trigger;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;
    Engine::HapticPattern _vibrationType = Engine::HapticPattern::MediumImpact;
    Engine::Ref<Engine::Transform> _interactionTarget;
    Engine::Ref<Engine::Shape> _interactionShape;
    float _timeToInteract = -1;  // s; below 0 the character's own duration

protected:
    void OnCreated() override;
    // Benches that start call this one; reaching the engine's default would
    // stop every later bench of their type from starting.
    void Start() override {}
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void SendToolEvent(const char* suffix) const;

    Engine::Vector3 _visualToolInitialLocalPosition{0};
    Engine::Quaternion _visualToolInitialRotation{1, 0, 0, 0};
    Engine::Ref<CharacterController> _character;
    Engine::Ref<Garage::Car> _car;
    Engine::Ref<BaseLane> _lane;
    bool _isTriggering = false;

private:
    /// Lets the character claim the bench, or tells him it has nothing for him.
    void Claim(CharacterController& character);
    /// Once the claim has ended, answers the first character still waiting.
    void AnswerWaiting();

    // In the volume since before the claim ended, first come first.
    std::vector<Engine::Ref<CharacterController>> _waiting;
};

}  // namespace Garage::Tools
