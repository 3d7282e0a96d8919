/*
 * Opens a service station's lanes and keeps the exit walls between neighbouring stations in step.
 * The zone's success event and its save-loaded event both lead to OpenMainLane, which swaps the
 * pay zone for the main lane. Lane activity events then reach OnLaneShownOrHidden, which looks one
 * lane back and one lane ahead to lower walls. Side lanes start hidden and are switched on by the
 * unlock overrides.
 */
#include "game/flow/stations/station.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/lanes/main_lane.h"

namespace Garage {

using BriskTools::UnlockZone::UnlockZone;

void Station::Describe(Engine::TypeBuilder<Station>& type) {
    type.Name("Garage.Station").Base<BaseStation>();
    type.Field("_stationZone", &Station::_stationZone)
        .Field("_teasingPanel", &Station::_teasingPanel)
        .Field("_displayTopAndBotRoadsOnUnlockMain", &Station::_displayTopAndBotRoadsOnUnlockMain);
    type.Method("UpdateNextStationZoneLocked", &Station::UpdateNextStationZoneLocked);
}

// Null when the main lane is missing or is not a MainLane, so callers test the result.
Garage::MainLane* Station::GetMainLaneOf() {
    return dynamic_cast<Garage::MainLane*>(GetMainLane());
}

UnlockZone* Station::StationZone() const {
    return _stationZone.Get();
}

void Station::OnCreated() {
    BaseStation::OnCreated();
    BaseLane* main = GetMainLane();
    if (BaseLane* top = TopLane()) top->SetActive(false, false);
    if (main) main->SetActive(IsUnlocked(), false);
    if (BaseLane* bottom = BottomLane()) bottom->SetActive(false, false);
    if (UnlockZone* zone = _stationZone.Get()) {
        zone->Events().EventCurrentConditionSuccess.Add(this, &Station::OnStationZoneSuccess);
        zone->EventSaveLoaded.Add(this, &Station::OnStationZoneLoaded);
    }
    // The loaded event may come before or after this point; trying here as well covers both
    // orders, since OpenMainLane does nothing on a closed zone or an open lane.
    OpenMainLane(false);  // for a zone whose level is already known
    for (BaseLane* lane : {TopLane(), main, BottomLane()}) {
        if (!lane) continue;
        lane->SetRoadUsed(BaseLane::ERoadUsed::OnlyInside);
        // Subscribed after the initial SetActive calls, so this handler reacts only to later
        // changes.
        lane->ActiveLaneEvent.Add(this, &Station::OnLaneShownOrHidden);
    }
}

void Station::OnDestroyed() {
    if (UnlockZone* zone = _stationZone.Get()) zone->EventSaveLoaded.Remove(this, &Station::OnStationZoneLoaded);
}

// Paid during play, hence animated; the load path below opens the same lane without animation.
void Station::OnStationZoneSuccess(UnlockZone&) {
    OpenMainLane(true);
}

void Station::OnStationZoneLoaded() {
    OpenMainLane(false);
}

void Station::OpenMainLane(bool withAnim) {
    UnlockZone* zone = _stationZone.Get();
    Garage::MainLane* main = GetMainLaneOf();
    // Level 0 means unpaid. The IsActive test makes repeated calls harmless: whichever caller
    // comes first opens the lane and the others return here.
    if (!zone || zone->Level() <= 0 || !main || main->IsActive) return;
    if (_displayTopAndBotRoadsOnUnlockMain) {
        if (BaseLane* top = TopLane()) top->SetRoadUsed(BaseLane::ERoadUsed::FrontAndInside);
        if (BaseLane* bottom = BottomLane()) bottom->SetRoadUsed(BaseLane::ERoadUsed::FrontAndInside);
    }
    zone->SetActive(false, withAnim);
    main->SetActive(true, withAnim);
    if (Engine::SceneObject* panel = _teasingPanel.Get()) panel->SetActive(false);
    zone->GetObject().SetActive(false);
    main->UpdateUnlockZonesLocked();
}

void Station::OnUnlockTopLane(bool withAnim) {
    if (BaseLane* top = TopLane()) top->SetActive(true, withAnim);
    BaseStation::OnUnlockTopLane(withAnim);
}

void Station::OnUnlockBottomLane(bool withAnim) {
    if (BaseLane* bottom = BottomLane()) bottom->SetActive(true, withAnim);
    BaseStation::OnUnlockBottomLane(withAnim);
}

// The lane behind loses its wall unless it belongs to the gate, whose exit is a working barrier.
// Ahead, an open lane lowers this lane's own wall; a closed one keeps it, and a side lane then has
// the next station's main lane refresh its zone locks.
void Station::OnLaneShownOrHidden(BaseLane& lane, bool withAnim) {
    BaseLane* previous = nullptr;
    if (TryToGetLastLane(lane, previous) && previous && previous->GetBaseStation() &&
        !previous->GetBaseStation()->IsGate())
        previous->SetActiveExitWall(false, withAnim, {});
    BaseLane* next = nullptr;
    if (!TryToGetNextLane(lane, next) || !next) return;
    if (next->IsActive) {
        lane.SetActiveExitWall(false, withAnim, {});
    } else if (!lane.IsMainLane()) {
        if (auto* nextStation = dynamic_cast<Station*>(NextCarZone()))
            if (Garage::MainLane* nextMain = nextStation->GetMainLaneOf()) nextMain->UpdateUnlockZonesLocked();
    }
}

// The cast leaves a next stop that is not a Station, such as a gate, untouched.
void Station::UpdateNextStationZoneLocked() {
    BaseLane* main = GetMainLane();
    BaseLane* next = nullptr;
    if (!main || !TryToGetNextLane(*main, next) || !next) return;
    if (auto* nextStation = dynamic_cast<Station*>(next->GetBaseStation()))
        if (UnlockZone* zone = nextStation->StationZone()) zone->SetIsLocked(false);
}

// Expects one of this station's own lanes, not the newly opened one; any other lane is only
// logged.
void Station::OnNextStationLaneUnlocked(BaseLane& lane) {
    for (auto& l : _lanes)
        if (l.Get() == &lane) {
            lane.SetActiveExitWall(false, true, {});
            return;
        }
    Engine::Log::Info("{0}) failed to hide ExitWall.", GetObject().Name());
}

// Defined here because the cast needs the full Station type. A gate's lane yields null, as
// GateStation derives from BaseStation directly.
Station* BaseLane::GetStation() const {
    return dynamic_cast<Station*>(_station.Get());
}

}  // namespace Garage
