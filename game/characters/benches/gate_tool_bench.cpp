/*
 * Lets parked cars through the barrier with a polling loop that trigger entry starts and trigger
 * exit stops. Entering claims the bench for one character and starts a routine that looks at the
 * lane about every 0.15 s. Once the car may go, the routine starts a gauge on that character, and
 * the gauge's end callback sends the car off and clears the state, so the loop then waits for
 * OnCarAssigned to supply another car. The worker zone's unlock event takes the bench away from
 * the player.
 */
#include "game/characters/benches/gate_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/gate_worker_controller.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage::Tools {

namespace {
constexpr float kPassGaugeDuration = 0.5f;  // s
constexpr float kRepeatDelay = 0.15f;       // s between two looks at the lane

bool IsPlayer(const CharacterController* c) {
    return dynamic_cast<const PlayerController*>(c) != nullptr;
}
void VibrateLight() {
    if (auto* vibration = BriskTools::VibrationManager::VibrationManager::Existing())
        vibration->Vibrate(Engine::HapticPattern::LightImpact);
}
}  // namespace

void GateToolBench::Describe(Engine::TypeBuilder<GateToolBench>& type) {
    type.Name("Garage.GateToolBench").Base<ToolBench>();
    type.Field("_workerZone", &GateToolBench::_workerZone);
}

void GateToolBench::OnCreated() {
    ToolBench::OnCreated();
    _timeToInteract = kPassGaugeDuration;
}

void GateToolBench::Start() {
    // No base start to call: reaching the engine's empty one would stop every gate bench's start.
    _playerCanInteract = true;
    // With no worker zone set, the bench stays open to the player. A zone already above level 0
    // closes it to the player without adding a listener, so OnDestroyed has none to remove.
    BriskTools::UnlockZone::UnlockZone* zone = _workerZone.Get();
    if (!zone) return;
    if (zone->Level() > 0) {
        _playerCanInteract = false;  // the worker is already hired
        return;
    }
    zone->Events().EventZoneUnlocked.Add(this, &GateToolBench::OnWorkerUnlocked);
    _listensToWorkerZone = true;
}

void GateToolBench::OnDestroyed() {
    if (_listensToWorkerZone)
        if (auto* zone = _workerZone.Get())
            zone->Events().EventZoneUnlocked.Remove(this, &GateToolBench::OnWorkerUnlocked);
    ToolBench::OnDestroyed();
}

void GateToolBench::OnWorkerUnlocked(bool) {
    if (_listensToWorkerZone)
        if (auto* zone = _workerZone.Get())
            zone->Events().EventZoneUnlocked.Remove(this, &GateToolBench::OnWorkerUnlocked);
    _listensToWorkerZone = false;
    _playerCanInteract = false;
    // An empty reference does not count as a player, so the stay is cut short just when the player
    // is the holder. The gauge is stopped through _character before RemoveCharacter gives that
    // character up.
    if (IsPlayer(_character.Get())) {
        _character->StopAutoInteractionBench();
        RemoveCharacter();
        _interactionOngoing = false;
        StopRepeat();
    }
}

void GateToolBench::OnCarAssigned(Car& car) {
    ToolBench::OnCarAssigned(car);
    _currentCar = &car;
}

void GateToolBench::OnTriggerEnter(Engine::Collider& other) {
    CharacterController* c = other.GetObject().GetComponent<CharacterController>();
    // First come holds the bench: while _character is set, another entry changes nothing.
    if (!c || _character) return;
    if (IsPlayer(c)) {
        if (!_playerCanInteract) return;
        VibrateLight();
    }
    _character = c;
    _repeatInteractionRoutine = StartRoutine(RepeatInteraction());
}

void GateToolBench::OnTriggerExit(Engine::Collider& other) {
    CharacterController* c = other.GetObject().GetComponent<CharacterController>();
    // Worked out before the base exit runs, so whatever that does to _character cannot change the
    // answer.
    const bool wasHeld = c && c == _character.Get();
    ToolBench::OnTriggerExit(other);
    if (!wasHeld) return;
    _character = nullptr;  // no tool is ever taken here, so the claim ends with the stay
    StopRepeat();
    _interactionOngoing = false;
}

void GateToolBench::StopRepeat() {
    if (_repeatInteractionRoutine.id) StopRoutine(_repeatInteractionRoutine);
}

Engine::Routine GateToolBench::RepeatInteraction() {
    while (true) {
        CharacterController* c = _character.Get();
        if (!c) {
            _interactionOngoing = false;
            co_return;
        }
        BaseLane* lane = Lane();
        Car* car = _currentCar.Get();
        // A gauge lasts 0.5 s and looks come about 0.15 s apart, so roughly three looks fall
        // inside one gauge; the flag keeps them from starting another.
        if (!_interactionOngoing && car && lane && lane->CurrentCar() == car && lane->CarIsParked &&
            CarCanGetPastTheBarrier()) {
            _interactionOngoing = true;
            c->StartAutoInteraction(true, Engine::Callback<>::Bind(this, &GateToolBench::OnPassGaugeEnded),
                                    kPassGaugeDuration);
        }
        co_await Engine::Seconds(kRepeatDelay);
    }
}

void GateToolBench::OnPassGaugeEnded() {
    BaseLane* lane = Lane();
    // The car is read from the lane again when the gauge ends; LetCarPass accepts null.
    LetCarPass(lane ? lane->CurrentCar() : nullptr);
}

bool GateToolBench::CarCanGetPastTheBarrier() {
    BaseLane* lane = Lane();
    auto* gate = lane ? dynamic_cast<GateStation*>(lane->GetBaseStation()) : nullptr;
    auto* next = gate ? dynamic_cast<BaseStation*>(gate->NextCarZone()) : nullptr;
    // With no further station, or an inactive one, the car may go whatever the offer or VIP state.
    if (!next || !next->IsActive()) return true;
    Car* car = _currentCar.Get();
    BaseLane* nextLane = car ? next->GetNearestLane(*car) : nullptr;
    // An offer on screen holds the car; a world that never made the offer shows none.
    const Menus::RVBonusMenu* offer = Menus::RVBonusMenu::Existing();
    // With no assigned car nextLane is null, so the answer is no. gate cannot be null here, since
    // next was reached through it.
    return nextLane && nextLane->NbCarSlotAvailables() >= 1 && !(offer && offer->IsShownOrAlmost()) &&
           !gate->VIPCarIsBlocking;
}

void GateToolBench::LetCarPass(Car* car) {
    if (CharacterController* c = _character.Get()) {
        if (IsPlayer(c)) VibrateLight();
        if (auto* worker = dynamic_cast<GateWorkerController*>(c)) worker->PlayGateAnimation();
    }
    // The gate station finishes a car at any update, so the car leaves.
    if (car) car->DataUpdatedByCarSpec(true, false);
    // Raised even when car is null, and before the two fields below are cleared, so listeners
    // still see the state of the pass that is ending.
    CarPassed.Invoke();
    _currentCar = nullptr;
    _interactionOngoing = false;
}

}  // namespace Garage::Tools
