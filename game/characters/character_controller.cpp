/*
 * Ties together a character's lane, held tool and state. SwitchTool records the bench, requests
 * the matching state and tells the previous bench through OnStopTool; the Link methods act on the
 * current state, so they work only once the requested switch has taken effect. The interaction
 * methods stand in for play with timers scaled by SpeedRatio. Trigger contacts link the lane's car
 * to the held tool and keep a list of entered lanes, from which a new current lane is taken once
 * the old one is left.
 */
#include "game/characters/character_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/states/base_state.h"
#include "game/characters/states/gate_state.h"
#include "game/characters/states/no_tool_state.h"
#include "game/characters/tire_change/tire_change_state.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

namespace {
constexpr float kPressedDuration = 5;    // s of a computer-driven fuel fill at ratio 1
constexpr float kSpamDuration = 4;       // s of computer-driven tire pumping
constexpr float kTapTimingDuration = 2;  // s of a computer-driven tire change
}  // namespace

void CharacterController::Describe(Engine::TypeBuilder<CharacterController>& type) {
    Engine::DescribeEnum<EToolType>({{"NoTool", EToolType::NoTool},
                                     {"Sponge", EToolType::Sponge},
                                     {"WaterJet", EToolType::WaterJet},
                                     {"Fuel", EToolType::Fuel},
                                     {"PaintGunWithColor", EToolType::PaintGunWithColor},
                                     {"PaintGunWithoutColor", EToolType::PaintGunWithoutColor},
                                     {"CarPart", EToolType::CarPart},
                                     {"TireInflating", EToolType::TireInflating}});
    type.Name("Garage.CharacterController")
        .Base<BriskTools::CharacterController::Scripts::Runtime::CharacterControllerBase>();
    type.Field("_speed", &CharacterController::_speed)
        .Field("_turnSpeed", &CharacterController::_turnSpeed)
        .Field("_defaultLane", &CharacterController::_defaultLane)
        .Field("_canChangeLane", &CharacterController::_canChangeLane)
        .Field("_painter", &CharacterController::_painter);
}

std::string_view CharacterController::StateNameOf(EToolType type) {
    switch (type) {
        case EToolType::Sponge: return "SpongeState";
        case EToolType::WaterJet: return "WaterJetState";
        case EToolType::Fuel: return "FuelState";
        case EToolType::PaintGunWithColor:
        case EToolType::PaintGunWithoutColor: return "PaintGunState";
        case EToolType::CarPart: return "RepairState";
        case EToolType::TireInflating: return "TireInflatingState";
        // NoTool and values outside the enum both reach the empty result. SwitchTool handles
        // NoTool itself and requests no state for an empty name.
        case EToolType::NoTool: break;
    }
    return {};
}

void CharacterController::OnCreated() {
    CharacterControllerBase::OnCreated();
    if (_painter) _painter->GetObject().SetActive(false);
    // No enter event is raised here. Start raises it, so listeners added between the two still
    // hear of the first lane.
    if (_defaultLane) SetCurrentLane(_defaultLane.Get());
    // Read before the first frame (a saved level applied early), the speed is
    // already the editor's, so it never reads 0.
    _defaultSpeed = _currentSpeed = _speed;
}

void CharacterController::Start() {
    // The lane may be null here, so listeners must accept that. They also run before the lookups
    // below: inside this event SpongeState() and most other state getters still give null.
    _onLaneEnterEvent.Invoke(CurrentLane());
    _noToolState = GetState<CharacterStates::NoToolState>();
    _spongeState = GetState<CharacterStates::SpongeState>();
    _waterJetState = GetState<CharacterStates::WaterJetState>();
    _paintGunState = GetState<CharacterStates::PaintGunState>();
    _fuelState = GetState<CharacterStates::FuelState>();
    _repairState = GetState<CharacterStates::RepairState>();
    _tireInflatingState = GetState<CharacterStates::TireInflatingState>();
    _gateState = GetState<CharacterStates::GateState>();
    _tireChangeState = GetState<CharacterStates::TireChangeState>();
    // A speed set before the first frame is replaced here by the configured one.
    _defaultSpeed = _currentSpeed = _speed;
    // The ratio stays as it was set, so a level applied before this frame keeps its speed.
}

CharacterStates::NoToolState* CharacterController::NoToolState() const {
    return _noToolState.Get();
}
CharacterStates::SpongeState* CharacterController::SpongeState() const {
    return _spongeState.Get();
}
CharacterStates::WaterJetState* CharacterController::WaterJetState() const {
    return _waterJetState.Get();
}
CharacterStates::PaintGunState* CharacterController::PaintGunState() const {
    // Benches may ask before the first frame has looked the states up.
    return _paintGunState ? _paintGunState.Get() : GetState<CharacterStates::PaintGunState>();
}
CharacterStates::FuelState* CharacterController::FuelState() const {
    return _fuelState.Get();
}
CharacterStates::RepairState* CharacterController::RepairState() const {
    // NoTool asks for this state on every call, possibly before Start has filled the field, hence
    // the direct lookup as a fallback.
    return _repairState ? _repairState.Get() : GetState<CharacterStates::RepairState>();
}
CharacterStates::TireInflatingState* CharacterController::TireInflatingState() const {
    return _tireInflatingState.Get();
}
CharacterStates::GateState* CharacterController::GateState() const {
    return _gateState.Get();
}
CharacterStates::TireChangeState* CharacterController::TireChangeState() const {
    return _tireChangeState.Get();
}
Lane* CharacterController::DefaultLane() const {
    return _defaultLane.Get();
}
Tools::ToolBench* CharacterController::CurrentToolBench() const {
    return _currentToolBench.Get();
}
Tools::ToolBench* CharacterController::PreviousToolBench() const {
    return _previousToolBench.Get();
}

Lane* CharacterController::CurrentLane() {
    // Reading has a side effect: a character with a default lane is put back in it by the first
    // call after leaving another lane, and no enter event is raised. Code that must see the lane
    // as it is reads _currentLane instead.
    if (!_currentLane) _currentLane = _defaultLane;
    return _currentLane.Get();
}

void CharacterController::SetCurrentLane(Lane* lane) {
    _currentLane = lane;
}

CharacterStates::BaseState* CharacterController::CurrentState() const {
    return dynamic_cast<CharacterStates::BaseState*>(GetCurrentState());
}

CharacterStates::BaseState* CharacterController::PreviousState() const {
    return dynamic_cast<CharacterStates::BaseState*>(GetPreviousState());
}

const std::vector<CharacterStates::BaseState*>& CharacterController::AllStates() {
    if (!_allStatesBuilt) {
        auto states = GetAllStates();
        // An empty answer is not remembered, so a call made before the machine has its states does
        // not freeze an empty list.
        if (!states.empty()) {
            _allStatesBuilt = true;
            for (StateBase* s : states) _allStates.push_back(dynamic_cast<CharacterStates::BaseState*>(s));
        }
    }
    return _allStates;
}

bool CharacterController::IsInState(std::string_view stateTypeName) const {
    StateBase* state = GetCurrentState();
    if (!state) return false;
    // Types are named with their namespaces; states go by the short name.
    std::string_view name = state->Type().name;
    // "Garage.Tools.ToolBench" becomes "ToolBench"; a name without a dot is compared whole. The
    // match is on the exact type, so a type derived from the named state does not count.
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return name == stateTypeName;
}

void CharacterController::SwitchTool(Tools::ToolBench* toolBench) {
    // Taking the bench already held must not raise OnStopTool, which would end the use in
    // progress. A null bench goes on to the next check.
    if (toolBench && toolBench == _currentToolBench.Get()) return;
    // Empty-handed with no switch pending: asking for no tool again changes
    // nothing, but the machine makes one switch a frame, the first asked for,
    // so the request would beat a tool taken later in the same frame and
    // leave the bench lent to a character who never got its tool.
    if (!toolBench && !_currentToolBench && dynamic_cast<CharacterStates::NoToolState*>(CurrentState()))
        if (auto* machine = GetCharacterStateManager(); machine && machine->TransitionsQueue().empty()) return;
    // The previous bench has to be saved before the current one is overwritten, since the event
    // below passes it on.
    _previousToolBench = _currentToolBench;
    _currentToolBench = toolBench;
    if (!toolBench || toolBench->ToolType == EToolType::NoTool) {
        NoTool(false);
    } else if (std::string_view state = StateNameOf(toolBench->ToolType); !state.empty()) {
        SetState(state);
    }
    // Raised last, so listeners already read the new bench from CurrentToolBench(), while
    // CurrentState() may still be the old state until the machine updates. The argument is null
    // when the hands were empty.
    OnStopTool.Invoke(_previousToolBench.Get());
}

void CharacterController::SetFuelType(CarData::EFuelType fuelType) {
    // This goes through the state found in Start, not the current one, so the fuel can be set
    // while the switch to the fuel state is still pending.
    if (CharacterStates::FuelState* state = FuelState()) state->SetFuelType(fuelType);
}

void CharacterController::LinkFuelTank(Car& car) {
    if (auto* state = dynamic_cast<CharacterStates::FuelState*>(CurrentState())) state->LinkToFuelTank(car);
}

void CharacterController::SwitchCarPart(Tools::CarPart*) {
    if (IsInState("RepairState")) return;
    _previousToolBench = _currentToolBench;
    SetState("RepairState");
    // Cleared before the event, so listeners find no bench in hand. Unlike SwitchTool, nothing is
    // raised when no bench was held.
    _currentToolBench = nullptr;
    if (_previousToolBench) OnStopTool.Invoke(_previousToolBench.Get());
}

void CharacterController::LinkToTire(Car& car, TriggerEvent& tireTrigger) {
    if (auto* state = dynamic_cast<CharacterStates::TireInflatingState*>(CurrentState()))
        state->LinkToTire(car, tireTrigger);
}

void CharacterController::UnlinkToTire() {
    if (auto* state = dynamic_cast<CharacterStates::TireInflatingState*>(CurrentState())) state->UnlinkToTire();
}

void CharacterController::NoTool(bool) {
    // A broken part dropped on the way flies back to its car.
    if (CharacterStates::RepairState* repair = RepairState()) {
        // Only a broken part that has not reached the bin is sent back; any other part is simply
        // released. The held part must be read before SetCarPart(nullptr) empties the hand.
        Tools::CarPart* part = repair->HeldPart();
        if (part && part->IsBroken && !part->IsInBin) part->ReturnToInitialPosition(false);
        repair->SetCarPart(nullptr);
    }
    SetState("NoToolState");
}

void CharacterController::LinkToTireChange(Car& car, TriggerEvent& trigger) {
    if (auto* state = dynamic_cast<CharacterStates::TireChangeState*>(CurrentState())) state->LinkToTire(car, trigger);
}

void CharacterController::StartAutoInteraction(bool isInteractible, Engine::Callback<> callback, float delay) {
    if (!isInteractible) return;
    auto finish = [this, callback]() mutable {
        // Stopping comes before the callback, so an interaction the callback starts is not stopped
        // by the one just finished.
        StopAutoInteractionBench();
        callback.Invoke();
    };
    // With 0 or less the callback has already run when this returns, so callers must have their
    // own state ready before the call. A delayed one can complete after the character has walked
    // off, and its receiver has to check for that.
    if (delay > 0)
        Engine::Tween::DelayedCall(this, delay, finish);
    else
        finish();
}

void CharacterController::StartPressedInteraction(bool, Engine::Callback<bool, bool> callback) {
    if (!IsInState("FuelState")) return;
    // The ratio is read once, at the start: at ratio 2 the fill takes 5 / 2 = 2.5 s, and a later
    // change does not alter a running fill. The ratio must be above 0.
    Engine::Tween::DelayedCall(this, kPressedDuration / SpeedRatio(),
                               [callback]() mutable { callback.Invoke(false, false); });
}

void CharacterController::StartSpamTouchInteraction(TriggerEvent* triggerEvent,
                                                    Engine::Callback<TriggerEvent*, float> onUpdate,
                                                    Engine::Callback<TriggerEvent*> onEnded) {
    if (!IsInState("TireInflatingState")) return;
    const float duration = kSpamDuration / SpeedRatio();
    // Held as a Ref because the trigger can be destroyed while the pumping runs; both callbacks
    // may then receive null. At ratio 2 the pumping lasts 2 s, and the value is 0.5 after 1 s.
    Engine::Ref<TriggerEvent> trigger(triggerEvent);
    Engine::Tween::Value(this, 0.0f, 1.0f, duration, [onUpdate, trigger](const float& value) {
        onUpdate(trigger.Get(), value);
    }).SetEase(Engine::Ease::Linear);
    Engine::Tween::DelayedCall(this, duration, [onEnded, trigger]() mutable { onEnded.Invoke(trigger.Get()); });
}

void CharacterController::StartTapTimingInteraction(Engine::Callback<> callBack, bool) {
    // Unlike the fuel and pump timers, this one starts in whatever state the character is.
    Engine::Tween::DelayedCall(this, kTapTimingDuration / SpeedRatio(), [callBack]() mutable { callBack.Invoke(); });
}

void CharacterController::OnTriggerEnter(Engine::Collider& other) {
    Lane* current = CurrentLane();
    // Cars other than the current one of the character's lane are ignored, so a neighbouring
    // lane's car is never linked.
    if (Car* car = other.GetObject().GetComponent<Car>(); car && current && current->CurrentCar() == car) {
        if (CharacterStates::BaseState* state = CurrentState(); state && state->TryLinkCar(*car)) {
            _carInReach = nullptr;
            return;
        }
        // Not linked, because the state refused or there is none. OnTriggerStay tries again for as
        // long as the contact lasts.
        _carInReach = Engine::Ref<Car>(car);
    }
    if (!_canChangeLane) return;
    if (Lane* lane = other.GetObject().GetComponent<Lane>()) {
        if (lane == _currentLane.Get()) _laneRecheckSteps = 0;
        // CurrentLane() has already fallen back to the default lane, so this branch is for a
        // character who has neither. One with a lane keeps it, and the new lane waits in the list
        // until the current one is left.
        if (!current) {
            SetCurrentLane(lane);
            _onLaneEnterEvent.Invoke(lane);
        } else {
            _triggeredLanes.emplace_back(lane);
        }
    }
}

void CharacterController::OnTriggerStay(Engine::Collider& other) {
    // Contact with the current lane proves he is still in it and calls off the recheck. The field
    // is read directly so that no default lane is filled in.
    if (_laneRecheckSteps > 0 && _currentLane && other.GetObject().GetComponent<Lane>() == _currentLane.Get())
        _laneRecheckSteps = 0;
    // Linking is otherwise tried only on entering the car: a painter who
    // loads the gun at a bucket the car reaches over would never paint it.
    if (Car* car = _carInReach.Get(); car && other.GetObject().GetComponent<Car>() == car) {
        Lane* current = CurrentLane();
        CharacterStates::BaseState* state = CurrentState();
        if (!current || current->CurrentCar() != car)
            _carInReach = nullptr;
        else if (state && state->TryLinkCar(*car))
            _carInReach = nullptr;
    }
    if (_triggeredLanes.empty()) return;
    // Destroyed lanes are dropped first, and the list is checked again because front() below needs
    // an entry.
    std::erase_if(_triggeredLanes, [](const Engine::Ref<Lane>& l) { return !l; });
    if (_triggeredLanes.empty()) return;
    // Lanes take over in order of entry. Someone in A who entered B and then C has B and C listed;
    // after leaving A he gets B here and C stays listed.
    if (!CurrentLane()) {
        Lane* lane = _triggeredLanes.front().Get();
        SetCurrentLane(lane);
        _onLaneEnterEvent.Invoke(lane);
    }
    // The current lane must not wait in the list, or it would take over again after being left. It
    // gets there by the takeover above or by being entered a second time.
    Engine::Ref<Lane> current(CurrentLane());
    std::erase(_triggeredLanes, current);
}

void CharacterController::OnTriggerExit(Engine::Collider& other) {
    // Done before the lane check, so characters who cannot change lanes forget the car too.
    if (_carInReach && other.GetObject().GetComponent<Car>() == _carInReach.Get()) _carInReach = nullptr;
    if (!_canChangeLane) return;
    Lane* lane = other.GetObject().GetComponent<Lane>();
    if (!lane) return;
    if (lane == _currentLane.Get()) {
        LeaveCurrentLane();
    } else {
        std::erase(_triggeredLanes, Engine::Ref<Lane>(lane));
    }
}

void CharacterController::LeaveCurrentLane() {
    _laneRecheckSteps = 0;
    Lane* lane = _currentLane.Get();
    if (!lane) return;
    // The event comes before the lane is cleared, so listeners still find the old lane as the
    // current one.
    if (RaisesLaneExit()) _onLaneExitEvent.Invoke(lane);
    SetCurrentLane(nullptr);
}

void CharacterController::RecheckLane() {
    // The first step after this one tests him afresh and its events come
    // before the second step's fixed updates.
    if (_canChangeLane && _currentLane) _laneRecheckSteps = 2;
}

void CharacterController::FixedUpdate() {
    // From 2, the first fixed update counts down to 1, that step's contacts may reset it to 0, and
    // otherwise the second update reaches 0 and takes him out. Starting at 1 would take him out
    // before a contact could be heard. The first test keeps an idle counter at 0.
    if (_laneRecheckSteps > 0 && --_laneRecheckSteps == 0) {
        // Of the lanes he was heard entering meanwhile, the next takes over
        // as on an exit.
        LeaveCurrentLane();
    }
}

}  // namespace Garage
