/*
 * Ties a station's middle lane to the two zones that unlock the lanes beside it. A zone with a
 * level above 0 counts as unlocked: the zone is switched off, the wall on that side is lowered,
 * and the wall's callback raises the unlock event. Walls belong to the current skin, so
 * ApplySkinWalls lowers them again whenever another skin is chosen. The lock state of each zone
 * follows the matching lane of the previous station.
 */
#include "game/flow/lanes/main_lane.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/zone_utils.h"
#include "game/flow/stations/station.h"

namespace Garage {

using BriskTools::UnlockZone::UnlockZone;

void MainLane::Describe(Engine::TypeBuilder<MainLane>& type) {
    type.Name("Garage.MainLane").Base<Lane>();
    type.Field("_topLaneZone", &MainLane::_topLaneZone).Field("_bottomLaneZone", &MainLane::_bottomLaneZone);
    // Raised whenever a side lane opens, also from the save at every load, so
    // that data can open what comes after it.
    type.Field("_unlockTopLaneEvent", &MainLane::UnlockTopLaneEvent)
        .Field("_unlockBottomLaneEvent", &MainLane::UnlockBottomLaneEvent);
    type.Method("TopLaneLevelUp", &MainLane::TopLaneLevelUp).Method("BottomLaneLevelUp", &MainLane::BottomLaneLevelUp);
}

void MainLane::OnCreated() {
    Lane::OnCreated();
    if (UnlockZone* top = _topLaneZone.Get()) {
        top->Events().EventCurrentConditionSuccess.Add(this, &MainLane::OnTopZoneSuccess);
        top->EventSaveLoaded.Add(this, &MainLane::OnUnlockTopLaneBySave);
    }
    if (UnlockZone* bottom = _bottomLaneZone.Get()) {
        bottom->Events().EventCurrentConditionSuccess.Add(this, &MainLane::OnBottomZoneSuccess);
        bottom->EventSaveLoaded.Add(this, &MainLane::OnUnlockBottomLaneBySave);
    }
}

void MainLane::OnDestroyed() {
    Lane::OnDestroyed();
    if (UnlockZone* top = _topLaneZone.Get()) top->EventSaveLoaded.Remove(this, &MainLane::OnUnlockTopLaneBySave);
    if (UnlockZone* bottom = _bottomLaneZone.Get())
        bottom->EventSaveLoaded.Remove(this, &MainLane::OnUnlockBottomLaneBySave);
}

void MainLane::SetActive(bool value, bool withAnim) {
    Lane::SetActive(value, withAnim);
    // Logged after the change, under the account's id; a lane with no account logs an empty name.
    Engine::Log::Info("{0}.SetActive({1}, {2})", _account ? _account->Id : std::string(), value ? "True" : "False",
                      withAnim ? "True" : "False");
}

// Goes by the zones' levels instead of the lane's id, so a wall stands until the lane on its side
// is unlocked. No callback is passed, so a mere skin change raises no unlock event.
void MainLane::ApplySkinWalls(SkinLane& skin) {
    if (const UnlockZone* bottom = _bottomLaneZone.Get(); bottom && bottom->Level() > 0)
        skin.SetActiveBottomWall(false, false, {});
    if (const UnlockZone* top = _topLaneZone.Get(); top && top->Level() > 0) skin.SetActiveTopWall(false, false, {});
}

void MainLane::SetActiveTopWall(bool value, bool withAnim, Engine::Callback<> callback) {
    // Without a current skin the callback is not run, and an unlock event bound to it is not
    // raised.
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveTopWall(value, withAnim, std::move(callback));
}

void MainLane::SetActiveBottomWall(bool value, bool withAnim, Engine::Callback<> callback) {
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveBottomWall(value, withAnim, std::move(callback));
}

void MainLane::TryToUnlockTopLane(bool withAnim) {
    UnlockZone* zone = _topLaneZone.Get();
    // Level 0 means the side lane is not unlocked yet, so a call made too early changes nothing.
    if (!zone || zone->Level() <= 0) return;
    zone->SetActive(false, withAnim);
    Station* station = GetStation();
    // The top lane's bottom wall faces this lane. It goes as well, or the passage would stay
    // closed from the other side.
    if (BaseLane* top = station ? station->TopLane() : nullptr)
        if (SkinLane* skin = top->CurrentSkinLane()) skin->SetActiveBottomWall(false, false, {});
    SkinLane* mine = _currentSkinLane.Get();
    Engine::Log::Info("{0}.{1}) CurrentSkinLane = {2}", _station ? _station->GetObject().Name() : std::string(),
                      GetObject().Name(), mine ? mine->GetObject().Name() : std::string("null"));
    // The event is left to the wall's callback instead of being raised here. withAnim is captured
    // by value because the callback may run after this method has returned.
    SetActiveTopWall(false, withAnim,
                     Engine::Callback<>::Bind(this, [this, withAnim] { UnlockTopLaneEvent.Invoke(withAnim); }));
}

// The event carries the caller's withAnim, although the wall itself is told to animate in either
// case.
void MainLane::TryToUnlockBottomLane(bool withAnim) {
    UnlockZone* zone = _bottomLaneZone.Get();
    if (!zone || zone->Level() <= 0) return;
    zone->SetActive(false, withAnim);
    // The wall always sinks with its animation, also for an unlock found in the save.
    SetActiveBottomWall(false, true,
                        Engine::Callback<>::Bind(this, [this, withAnim] { UnlockBottomLaneEvent.Invoke(withAnim); }));
}

void MainLane::UpdateUnlockZonesLocked() {
    Station* station = GetStation();
    if (!station) return;
    if (BaseLane* top = station->TopLane()) UpdateLaneZoneLocked(*top);
    if (BaseLane* bottom = station->BottomLane()) UpdateLaneZoneLocked(*bottom);
}

void MainLane::UpdateLaneZoneLocked(BaseLane& lane) {
    Station* station = GetStation();
    if (!station) return;
    UnlockZone* zone = nullptr;
    // Lanes are compared by address. One that is neither the top nor the bottom lane finds no zone
    // and is left alone.
    if (&lane == station->TopLane())
        zone = _topLaneZone.Get();
    else if (&lane == station->BottomLane())
        zone = _bottomLaneZone.Get();
    if (!zone) return;
    BaseLane* previous = nullptr;
    // Locked only while a previous lane is found and is inactive; with none before it, the zone is
    // unlocked. The value is written both ways, so a later call frees the zone once the previous
    // lane has opened.
    zone->SetIsLocked(BaseStation::TryToGetLastLane(lane, previous) && previous && !previous->IsActive);
    ::ZoneUtils::UpdateZone(zone);
}

}  // namespace Garage
