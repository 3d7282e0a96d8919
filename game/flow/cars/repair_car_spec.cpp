/*
 * Takes a car's damaged body parts from request to finished repair, driven by characters touching
 * trigger zones. Init chooses the zones from the car's request, and OnCarParked shows them and
 * subscribes to their triggers. Entering a zone starts a timed interaction that ends in
 * CompleteRemoval or CompleteFitting, and each fitting lowers _repairPartsCount until MarkDone
 * reports the car. A zone's Part reference decides which step comes next: it is set while a part
 * sits on the car and null between removal and fitting.
 */
#include "game/flow/cars/repair_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/repair/repair_worker_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/repairing_station.h"

namespace Garage {

namespace {
// An unset reference is skipped, so a zone may leave its grey, healthy or broken object empty.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool value) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(value);
}
void SetTriggerShown(const Engine::Ref<TriggerEvent>& trigger, bool value) {
    if (TriggerEvent* t = trigger.Get()) t->GetObject().SetActive(value);
}
bool IsPlayer(const CharacterController& c) {
    return dynamic_cast<const PlayerController*>(&c) != nullptr;
}
}  // namespace

// IsActive, Repaired, IsInteracting and Character are not registered here: they are run-time
// state, which Init sets for every zone.
void RepairCarSpec::SRepairZone::Describe(Engine::TypeBuilder<SRepairZone>& type) {
    type.Name("Garage.RepairCarSpec.SRepairZone");
    type.Field("RepairType", &SRepairZone::RepairType)
        .Field("Trigger", &SRepairZone::Trigger)
        .Field("Part", &SRepairZone::Part)
        .Field("GreyPart", &SRepairZone::GreyPart)
        .Field("HealthyPart", &SRepairZone::HealthyPart)
        .Field("BrokenPart", &SRepairZone::BrokenPart)
        .Field("BrokenPartPivot", &SRepairZone::BrokenPartPivot)
        .Field("MinAndMaxRotations", &SRepairZone::MinAndMaxRotations)
        .Field("PartMissingFX", &SRepairZone::PartMissingFX)
        .Field("TutoTarget", &SRepairZone::TutoTarget)
        .Field("TargetShape", &SRepairZone::TargetShape);
}

void RepairCarSpec::Describe(Engine::TypeBuilder<RepairCarSpec>& type) {
    type.Name("Garage.RepairCarSpec").Base<CarSpec>();
    type.Field("_repairZones", &RepairCarSpec::_repairZones)
        .Field("_detachPartAudio", &RepairCarSpec::_detachPartAudio)
        .Field("_fixPartAudio", &RepairCarSpec::_fixPartAudio);
}

// Starts the count and every zone afresh, so it has to run before OnCarParked, which relies on
// IsActive and _repairPartsCount.
void RepairCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    _repairPartsCount = 0;
    _activeZoneIndexes.clear();
    const CarData* data = car.Data();
    // Without car data the request is 0, which leaves only zones of type 0 active.
    const int requested = data ? data->RepairType() : 0;
    for (size_t i = 0; i < _repairZones.size(); ++i) {
        SRepairZone& zone = _repairZones[i];
        zone.Repaired = false;
        zone.IsInteracting = false;
        zone.Character = nullptr;
        SetActive(zone.GreyPart, false);
        SetTriggerShown(zone.Trigger, false);
        if (Engine::ParticleSystem* fx = zone.PartMissingFX.Get()) fx->GetObject().SetActive(false);
        Tools::CarPart* part = zone.Part.Get();
        if (part) part->Initialize(true, static_cast<int>(i), &car);
        const int type = static_cast<int>(zone.RepairType);
        // The request is a bit mask, so one car can ask for several parts. A request of 5
        // activates zones of type 1 and 4 (5 & 4 is 4) but not type 2 (5 & 2 is 0). A zone of type
        // 0 is active whatever the request.
        if (type == 0 || (requested & type) != 0) {
            zone.IsActive = true;
            SetActive(zone.BrokenPart, true);
            SetActive(zone.HealthyPart, false);
            if (part) {
                part->GetObject().SetActive(true);
                part->OnBrokenReturnToCar.AddOnce(this, &RepairCarSpec::OnBrokenPartReturn);
            }
            ++_repairPartsCount;
            _activeZoneIndexes.push_back(static_cast<int>(i));
        } else {
            zone.IsActive = false;
            SetActive(zone.BrokenPart, false);
            SetActive(zone.HealthyPart, true);
        }
    }
}

// The cast also gives null for a lane without a station. In both cases the zones stay hidden and
// the car is not reported.
void RepairCarSpec::OnCarParked(BaseLane& lane) {
    if (!dynamic_cast<RepairingStation*>(lane.GetBaseStation())) return;
    for (SRepairZone& zone : _repairZones)
        if (zone.IsActive && !zone.Repaired) DisplayRepairZone(zone);
    // Subscribing comes before the count is tested, so that MarkDone finds _listening set and
    // undoes it.
    ListenToZones(true);
    // Nothing broken: say so at once, or the car would wait on its stand for good.
    if (_repairPartsCount <= 0) MarkDone();
}

// A zone without a part still shows its trigger and effect, since either may be used on its own.
void RepairCarSpec::DisplayRepairZone(SRepairZone& zone) {
    SetTriggerShown(zone.Trigger, true);
    if (Tools::CarPart* part = zone.Part.Get()) part->SetRepairType(zone.RepairType);
    if (Engine::ParticleSystem* fx = zone.PartMissingFX.Get()) fx->GetObject().SetActive(true);
}

void RepairCarSpec::ListenToZones(bool listen) {
    // Makes repeated calls harmless: handlers are added or removed only when the listening state
    // changes.
    if (_listening == listen) return;
    _listening = listen;
    for (SRepairZone& zone : _repairZones) {
        TriggerEvent* t = zone.Trigger.Get();
        // IsActive changes only in Init, so removal reaches the same zones that were subscribed.
        if (!t || !zone.IsActive) continue;
        if (listen) {
            t->OnEnterEvent.AddOnce(this, &RepairCarSpec::OnRepairZoneTriggerEnter);
            t->OnStayEvent.AddOnce(this, &RepairCarSpec::OnRepairZoneTriggerStay);
            t->OnExitEvent.AddOnce(this, &RepairCarSpec::OnRepairZoneTriggerExit);
        } else {
            t->OnEnterEvent.Remove(this, &RepairCarSpec::OnRepairZoneTriggerEnter);
            t->OnStayEvent.Remove(this, &RepairCarSpec::OnRepairZoneTriggerStay);
            t->OnExitEvent.Remove(this, &RepairCarSpec::OnRepairZoneTriggerExit);
        }
    }
}

// The search runs to the end, so with triggers A, B, A it answers 2 for A. The 0 it gives for an
// empty list is no valid index, which is why callers test the list first.
int RepairCarSpec::ZoneIndexOf(const TriggerEvent& trigger) const {
    int found = 0;
    for (size_t i = 0; i < _repairZones.size(); ++i)
        if (_repairZones[i].Trigger.Get() == &trigger) found = static_cast<int>(i);
    return found;
}

// Also false for an index out of range and for a zone whose Part was cleared by CompleteRemoval.
bool RepairCarSpec::HasBrokenPartOnCar(int zoneIndex) const {
    if (zoneIndex < 0 || zoneIndex >= static_cast<int>(_repairZones.size())) return false;
    const Tools::CarPart* part = _repairZones[zoneIndex].Part.Get();
    return part && part->IsBroken && !part->IsInBin;
}

// Picks removal or fitting from the state of the zone's part, checks the character's hands and
// starts the timed interaction. The work itself is done by the callback when the time is up.
void RepairCarSpec::OnRepairZoneTriggerEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    CharacterController* c = collider.GetObject().GetComponent<CharacterController>();
    if (!c || _repairZones.empty()) return;
    CharacterStates::RepairState* state = c->RepairState();
    // Someone already carrying a broken part can neither remove nor fit one, so he is turned away
    // before the zone is looked up.
    if (state && state->HoldsBrokenPart() && c->IsInState("RepairState")) {
        c->StartAutoInteraction(false, {}, -1);
        return;
    }
    const int index = ZoneIndexOf(trigger);
    SRepairZone& zone = _repairZones[index];
    if (!zone.IsActive || zone.Repaired) return;
    Tools::CarPart* part = zone.Part.Get();
    if (part && part->IsFixed) return;
    auto* worker = dynamic_cast<RepairWorkerController*>(c);
    // A worker passing through a zone that isn't its current objective is ignored, without the
    // refusal call used for unsuitable hands.
    if (worker && worker->CurrentObjectiveType != zone.RepairType) return;

    Engine::Ref<CharacterController> character(c);
    float time = 0;
    Engine::Callback<> done;
    if (part && part->IsBroken) {
        // Taking a broken part off needs empty hands and a free zone.
        if (!dynamic_cast<CharacterStates::NoToolState*>(c->CurrentState()) || zone.IsInteracting) {
            c->StartAutoInteraction(false, {}, -1);
            return;
        }
        // Only the player raises this mark. Two workers can therefore both start a removal, and
        // the checks in CompleteRemoval let only the first one through.
        if (IsPlayer(*c)) {
            zone.IsInteracting = true;
            RepairZoneUpdated.Invoke();
        }
        time = kRemoveDuration;
        // The callback runs later, so it takes the index and a character reference by value and
        // looks the zone up again, rather than keeping the local reference.
        done = Engine::Callback<>::Bind(this, [this, index, character] { CompleteRemoval(index, character); });
    } else {
        const Tools::CarPart* held = state ? state->HeldPart() : nullptr;
        // A character without a repair state has no held part here and is refused. The new part
        // must also match the zone's type: a hood is not accepted at a door.
        if (!c->IsInState("RepairState") || !held || held->IsBroken || held->RepairType != zone.RepairType) {
            c->StartAutoInteraction(false, {}, -1);
            return;
        }
        time = kFitDuration;
        zone.Character = character;  // a fitting under way: staying on does not start another
        done = Engine::Callback<>::Bind(this, [this, index, character] { CompleteFitting(index, character); });
    }
    // A worker needs 0.275 s to remove a part instead of 0.55 s, and 0.225 s to fit one instead of
    // 0.45 s.
    if (worker) time *= kWorkerTimeRatio;
    c->StartAutoInteraction(true, std::move(done), time);
}

void RepairCarSpec::OnRepairZoneTriggerStay(Engine::Collider& collider, TriggerEvent& trigger) {
    // One who came into the zone with the new part while the broken one was
    // still on (another was taking it off) never enters it again: he starts
    // fitting here once it is off.
    CharacterController* c = collider.GetObject().GetComponent<CharacterController>();
    if (!c || _repairZones.empty()) return;
    const SRepairZone& zone = _repairZones[ZoneIndexOf(trigger)];
    // A set Part means the old one is still on. The Character test stops each further stay event
    // from restarting a fitting this character has already begun.
    if (!zone.IsActive || zone.Repaired || zone.Part || zone.Character.Get() == c) return;
    const CharacterStates::RepairState* state = c->RepairState();
    const Tools::CarPart* held = state ? state->HeldPart() : nullptr;
    // These are the tests of the fitting branch in the enter handler. Repeating them here keeps
    // unsuitable hands from being refused again on every stay event.
    if (!c->IsInState("RepairState") || !held || held->IsBroken || held->RepairType != zone.RepairType) return;
    OnRepairZoneTriggerEnter(collider, trigger);
}

// Hands the part to the character and flies it to his hand. The zone counts as emptied only when
// the flight ends.
void RepairCarSpec::CompleteRemoval(int zoneIndex, Engine::Ref<CharacterController> character) {
    if (zoneIndex < 0 || zoneIndex >= static_cast<int>(_repairZones.size())) return;
    SRepairZone& zone = _repairZones[zoneIndex];
    Engine::Ref<Tools::CarPart> part = zone.Part;
    // Gone, or already on its way to another character's hands.
    if (!part || !character || Engine::Tween::IsTweening(part->GetTransform())) return;
    CharacterStates::RepairState* state = character->RepairState();
    if (!state) return;
    character->SwitchCarPart(part.Get());
    state->SetCarPart(part.Get());
    Engine::Transform& t = part->GetTransform();
    Engine::Tween::KillTweensOf(t);
    Engine::Transform* hand = state->ToolTransform();
    if (!hand) return;
    Engine::Tween::Move(t, hand->Position(), kToHandDuration);
    // The move and the turn last equally long, so one completion serves both. The flight aims at
    // where the hand was at its start; parenting and zeroing the local position then put the part
    // exactly in a hand that has moved since.
    Engine::Tween::Rotate(t, hand->Rotation(), kToHandDuration).OnComplete(this, [this, zoneIndex, character, part] {
        SRepairZone& z = _repairZones[zoneIndex];
        if (!z.Part || !character || !part) {
            if (character) character->SwitchTool(nullptr);
            return;
        }
        if (auto* audio = _detachPartAudio.Get()) audio->Play();
        CharacterStates::RepairState* s = character->RepairState();
        if (Engine::Transform* h = s ? s->ToolTransform() : nullptr) {
            Engine::Transform& pt = part->GetTransform();
            pt.SetParent(h);
            pt.SetLocalPosition({0, 0, 0});
            pt.SetLocalRotation({1, 0, 0, 0});
        }
        if (Engine::ParticleSystem* fx = z.PartMissingFX.Get()) fx->Play();
        // Clearing Part switches the zone from removal to fitting. Doing so only on arrival keeps
        // a waiting character from fitting a new part during the 0.15 s flight.
        z.Part = nullptr;
        z.IsInteracting = false;
        PartRemoved.Invoke(z.RepairType);
    });
}

void RepairCarSpec::CompleteFitting(int zoneIndex, Engine::Ref<CharacterController> character) {
    if (zoneIndex < 0 || zoneIndex >= static_cast<int>(_repairZones.size()) || !character) return;
    SRepairZone& zone = _repairZones[zoneIndex];
    // Cleared before the checks below, so that an abandoned fitting doesn't block this character's
    // next try. Another character's mark is left alone.
    if (zone.Character.Get() == character.Get()) zone.Character = nullptr;
    CharacterStates::RepairState* state = character->RepairState();
    Tools::CarPart* held = state ? state->HeldPart() : nullptr;
    // The hands changed since the fitting started, or the zone was fitted meanwhile.
    if (!held || held->IsBroken || held->RepairType != zone.RepairType || zone.Repaired || zone.Part) return;
    // The held part must be taken over before SwitchTool(nullptr) empties the hands.
    zone.Part = held;
    state->FixPartOnCar();
    if (auto* audio = _fixPartAudio.Get()) audio->Play();
    character->SwitchTool(nullptr);
    OnCarPartRepaired(zoneIndex);
}

void RepairCarSpec::OnCarPartRepaired(int partIndex) {
    if (partIndex < 0 || partIndex >= static_cast<int>(_repairZones.size())) return;
    SRepairZone& zone = _repairZones[partIndex];
    // Set before PartFixed goes out, so its listeners already see the zone as repaired.
    zone.Repaired = true;
    PartFixed.Invoke(zone.RepairType);
    SetTriggerShown(zone.Trigger, false);
    if (Engine::SceneObject* grey = zone.GreyPart.Get()) {
        grey->SetActive(true);
        Engine::Transform& t = grey->GetTransform();
        Engine::Vector3 p = t.LocalPosition();
        // With a local z of 0 the grey part jumps to 0.5, then slides back to 0 over 0.25 s.
        t.SetLocalPosition({p.x, p.y, p.z + kGreyPartOffset});
        Engine::Tween::LocalMoveZ(t, 0, kGreyPartDuration).SetEase(Engine::Ease::InBack);
    }
    if (Engine::ParticleSystem* fx = zone.PartMissingFX.Get()) fx->GetObject().SetActive(false);
    --_repairPartsCount;
    // With two requested parts the count goes 2, 1, 0, and only the second fitting finishes the
    // car. The _isDone test keeps it from being reported twice.
    if (_repairPartsCount <= 0 && !_isDone) MarkDone();
}

void RepairCarSpec::MarkDone() {
    // Set before the car is notified, so whatever reacts to the update already finds the work
    // done.
    _isDone = true;
    ListenToZones(false);
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, true);
}

void RepairCarSpec::OnRepairZoneTriggerExit(Engine::Collider& collider, TriggerEvent& trigger) {
    CharacterController* c = collider.GetObject().GetComponent<CharacterController>();
    if (!c) return;
    c->StopAutoInteractionBench();
    // Only what the one leaving was doing here ends: the player alone marks a
    // removal, and a fitting under way is its own character's.
    const bool player = IsPlayer(*c);
    // Every zone sharing the trigger is visited, unlike ZoneIndexOf, which settles on one.
    for (SRepairZone& zone : _repairZones) {
        if (zone.Trigger.Get() != &trigger) continue;
        if (zone.Character.Get() == c) zone.Character = nullptr;
        if (player) zone.IsInteracting = false;
    }
    if (player) RepairZoneUpdated.Invoke();
}

void RepairCarSpec::OnBrokenPartReturn(int partIndex, Tools::CarPart& part) {
    if (partIndex < 0 || partIndex >= static_cast<int>(_repairZones.size())) return;
    // While the mark stands, the enter handler refuses to start a removal, so it must go once the
    // part is back.
    _repairZones[partIndex].IsInteracting = false;
    PartReturned.Invoke(part.RepairType);
}

}  // namespace Garage
