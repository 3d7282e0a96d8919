#pragma once
// CharacterController: what the player and the workers share. A character
// knows the lane it stands on (through the lanes' trigger volumes), the bench
// whose tool it holds and the state that tool implies, walks at a speed
// times a ratio, and offers the four interaction entry points that benches
// and car requirements call. The bodies here are the timings of
// computer-driven characters; the player replaces them with mini-games.
//
// States are looked up on the state machine's object; a tool switch takes
// effect at the machine's next update.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/painting.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/event.h"
#include "game/economy/vault/account.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/lanes/lane.h"
#include "toolkit/characters/character_controller_base.h"

namespace Garage {

class Car;
class TriggerEvent;
namespace Tools {
class ToolBench;
class CarPart;
}  // namespace Tools
namespace CharacterStates {
class BaseState;
class NoToolState;
class SpongeState;
class WaterJetState;
class PaintGunState;
class FuelState;
class RepairState;
class TireInflatingState;
class GateState;
class TireChangeState;
}  // namespace CharacterStates

class CharacterController : public BriskTools::CharacterController::Scripts::Runtime::CharacterControllerBase {
public:
    using StateBase = BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase;

    /// The tool a bench lends, and so the state a character takes with it.
    enum class EToolType : int32_t {
        NoTool = 0,
        Sponge = 1,
        WaterJet = 2,
        Fuel = 3,
        PaintGunWithColor = 4,
        PaintGunWithoutColor = 5,
        CarPart = 6,
        TireInflating = 7,
    };
    /// The short type name of the state a tool type selects; empty for NoTool
    /// and for values outside the table.
    static std::string_view StateNameOf(EToolType type);

    static void Describe(Engine::TypeBuilder<CharacterController>& type);

    Engine::Vector3 Direction() const override { return _direction; }
    void SetDirection(const Engine::Vector3& value) override { _direction = value; }
    Engine::Vector3 Velocity() const override { return _velocity; }
    void SetVelocity(const Engine::Vector3& value) override { _velocity = value; }

    // Lane, speeds and interaction entry points, overridden by the player and the workers.
    /// The current lane; with none, the default lane becomes current.
    virtual Lane* CurrentLane();
    virtual void SetCurrentLane(Lane* lane);
    virtual float DefaultSpeed() const { return _defaultSpeed; }
    virtual void SetDefaultSpeed(float value) { _defaultSpeed = value; }
    /// The speed in force times SpeedRatio; the setter stores the speed in force.
    virtual float Speed() const { return _currentSpeed * SpeedRatio(); }
    virtual void SetSpeed(float value) { _currentSpeed = value; }
    /// A tool put down: the speed in force is the default one again, the ratio still on top.
    virtual void RestoreDefaultSpeed() { SetSpeed(_defaultSpeed); }
    virtual float SpeedRatio() const { return _currentSpeedRatio; }
    virtual void SetSpeedRatio(float value) { _currentSpeedRatio = value; }
    /// Interactible: after delay seconds (at once for 0 or less), stop and call back.
    virtual void StartAutoInteraction(bool isInteractible, Engine::Callback<> callback, float delay);
    /// In the fuel state only: callback(perfect, first time) after 5 / SpeedRatio s.
    virtual void StartPressedInteraction(bool withPerfectZone, Engine::Callback<bool, bool> callback);
    /// In the tire inflating state only: onUpdate over 4 / SpeedRatio s, then onEnded.
    virtual void StartSpamTouchInteraction(TriggerEvent* triggerEvent, Engine::Callback<TriggerEvent*, float> onUpdate,
                                           Engine::Callback<TriggerEvent*> onEnded);
    /// callBack after 2 / SpeedRatio s.
    virtual void StartTapTimingInteraction(Engine::Callback<> callBack, bool tireOn);
    virtual void StopAutoInteractionBench() {}
    virtual void StopPerfectZoneInteraction() {}
    /// Requests the empty-handed state.
    virtual void NoTool(bool stopMovement);
    /// Links the tire change state to the wheel being worked on, once that state is current.
    void LinkToTireChange(Car& car, TriggerEvent& trigger);

    /// Takes the bench's tool; an empty bench puts the held tool down.
    void SwitchTool(Tools::ToolBench* toolBench);
    /// The fuel of the gun taken; needs the fuel state.
    void SetFuelType(CarData::EFuelType fuelType);
    /// In the fuel state, holds the character at that car's tank; otherwise nothing.
    void LinkFuelTank(Car& car);
    /// Enters the repair state to carry a car part, giving up the bench tool.
    void SwitchCarPart(Tools::CarPart* part);
    /// In the tire pump state only: stands at the wheel of tireTrigger and pumps it.
    void LinkToTire(Car& car, TriggerEvent& tireTrigger);
    /// In the tire pump state only: lets go of the wheel.
    void UnlinkToTire();

    CharacterStates::BaseState* CurrentState() const;
    CharacterStates::BaseState* PreviousState() const;
    /// The machine's states as game states (an entry is null for any other), built once.
    const std::vector<CharacterStates::BaseState*>& AllStates();
    /// The state of type T on the state machine's object, or null.
    template <class T>
    T* GetState() const {
        auto* machine = GetCharacterStateManager();
        return machine ? machine->GetObject().GetComponent<T>() : nullptr;
    }
    // The character's tool states, found on its first frame; null for one it lacks.
    CharacterStates::NoToolState* NoToolState() const;
    CharacterStates::SpongeState* SpongeState() const;
    CharacterStates::WaterJetState* WaterJetState() const;
    CharacterStates::PaintGunState* PaintGunState() const;
    CharacterStates::FuelState* FuelState() const;
    CharacterStates::RepairState* RepairState() const;
    CharacterStates::TireInflatingState* TireInflatingState() const;
    CharacterStates::GateState* GateState() const;
    CharacterStates::TireChangeState* TireChangeState() const;
    /// The current state is of that short type name.
    bool IsInState(std::string_view stateTypeName) const;

    Lane* DefaultLane() const;
    /// His collisions are back on: the lane he was in must be heard again
    /// within a physics step or two, or he is taken out of it. Contacts
    /// dropped while his collisions were off end without an exit, so one who
    /// stood at a lane's edge then would stay in it for good.
    void RecheckLane();
    /// The lane's current car, when the character stands within its reach unlinked.
    Car* CarInReach() const { return _carInReach.Get(); }
    float TurnSpeed() const { return _turnSpeed; }
    Engine::Painter* Painter() const { return _painter.Get(); }
    Tools::ToolBench* CurrentToolBench() const;
    Tools::ToolBench* PreviousToolBench() const;

    template <class C>
    void AddOnEnterLaneListener(C* owner, void (C::*method)(Lane*)) {
        _onLaneEnterEvent.Add(owner, method);
    }
    template <class C>
    void AddOnExitLaneListener(C* owner, void (C::*method)(Lane*)) {
        _onLaneExitEvent.Add(owner, method);
    }
    template <class C>
    void RemoveOnLaneEnterListener(C* owner, void (C::*method)(Lane*)) {
        _onLaneEnterEvent.Remove(owner, method);
    }
    template <class C>
    void RemoveOnLaneExitListener(C* owner, void (C::*method)(Lane*)) {
        _onLaneExitEvent.Remove(owner, method);
    }

    /// Where money is collected into and spent from; the world sets the player's.
    BriskTools::Vault::AccountPtr CurrentAccount;
    /// Raised with the previous bench whenever the held tool changes.
    Engine::Event<Tools::ToolBench*> OnStopTool;

    // Settings.
    float _speed = 5;       // units a second
    float _turnSpeed = 10;  // radians a second
    Engine::Ref<Lane> _defaultLane;
    bool _canChangeLane = false;
    Engine::Ref<Engine::Painter> _painter;

protected:
    void OnCreated() override;
    void Start() override;
    // Characters that update call this one; reaching the engine's default
    // would stop every later frame's update of their type.
    void Update() override {}
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void FixedUpdate() override;
    /// Workers raise no lane-exit event.
    virtual bool RaisesLaneExit() const { return false; }
    /// Out of the current lane, with its exit event where he raises one.
    void LeaveCurrentLane();

    Engine::Ref<Lane> _currentLane;
    std::vector<Engine::Ref<Lane>> _triggeredLanes;
    // Physics steps left for the current lane to be heard after a recheck;
    // 0 when there is none.
    int _laneRecheckSteps = 0;
    // The lane's current car, entered while the held tool could not work on
    // it (an empty gun, no tool): a tool made ready within its reach links.
    Engine::Ref<Car> _carInReach;
    float _defaultSpeed = 0, _currentSpeed = 0;
    float _currentSpeedRatio = 1;
    Engine::Ref<CharacterStates::NoToolState> _noToolState;
    Engine::Ref<CharacterStates::SpongeState> _spongeState;
    Engine::Ref<CharacterStates::WaterJetState> _waterJetState;
    Engine::Ref<CharacterStates::PaintGunState> _paintGunState;
    Engine::Ref<CharacterStates::FuelState> _fuelState;
    Engine::Ref<CharacterStates::RepairState> _repairState;
    Engine::Ref<CharacterStates::TireInflatingState> _tireInflatingState;
    Engine::Ref<CharacterStates::GateState> _gateState;
    Engine::Ref<CharacterStates::TireChangeState> _tireChangeState;
    std::vector<CharacterStates::BaseState*> _allStates;
    bool _allStatesBuilt = false;
    Engine::Ref<Tools::ToolBench> _previousToolBench, _currentToolBench;
    Engine::Event<Lane*> _onLaneEnterEvent, _onLaneExitEvent;
    Engine::Vector3 _direction{0}, _velocity{0};
};

}  // namespace Garage
