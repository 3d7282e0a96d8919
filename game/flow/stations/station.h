#pragma once
// Station: the base of the six service stations. Three lanes, top, main and
// bottom (lanes[0..2]). The main lane opens when the station's zone is paid,
// during play or from the saved level at load; the side lanes open later
// through the main lane's own zones. Exit walls stay only where a lane leads
// into a lane that is not open yet.
#include "engine/scene/scene_object.h"
#include "game/flow/stations/base_station.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Garage {

class MainLane;

class Station : public BaseStation {
public:
    static void Describe(Engine::TypeBuilder<Station>& type);

    BaseLane* TopLane() const { return _lanes.size() > 0 ? _lanes[0].Get() : nullptr; }
    BaseLane* BottomLane() const { return _lanes.size() > 2 ? _lanes[2].Get() : nullptr; }
    Garage::MainLane* GetMainLaneOf();
    BriskTools::UnlockZone::UnlockZone* StationZone() const;
    /// Frees the next station's zone when this station's main lane leads on.
    void UpdateNextStationZoneLocked();
    /// Lowers this station's exit wall toward a lane that has just opened.
    void OnNextStationLaneUnlocked(BaseLane& lane);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUnlockTopLane(bool withAnim) override;
    void OnUnlockBottomLane(bool withAnim) override;

private:
    void OpenMainLane(bool withAnim);
    void OnStationZoneSuccess(BriskTools::UnlockZone::UnlockZone& zone);
    void OnStationZoneLoaded();
    void OnLaneShownOrHidden(BaseLane& lane, bool withAnim);

    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _stationZone;
    Engine::Ref<Engine::SceneObject> _teasingPanel;
    bool _displayTopAndBotRoadsOnUnlockMain = false;
};

}  // namespace Garage
