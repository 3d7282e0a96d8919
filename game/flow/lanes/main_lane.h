#pragma once
// MainLane: the middle lane of a three-lane station. It watches the two
// side-lane zones that stand on it: when one is paid (or found paid in the
// save) it hides the zone, sinks the wall toward that side and tells the
// station, which shows the side lane. It keeps a side zone locked while the
// matching lane of the previous station is still closed.
#include "game/flow/lanes/lane.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Garage {

class MainLane final : public Lane {
public:
    static void Describe(Engine::TypeBuilder<MainLane>& type);

    bool IsMainLane() const override { return true; }
    void SetActive(bool value) override { Lane::SetActive(value); }
    void SetActive(bool value, bool withAnim) override;
    void SetActiveTopWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetActiveBottomWall(bool value, bool withAnim, Engine::Callback<> callback);
    void TryToUnlockTopLane(bool withAnim);
    void TryToUnlockBottomLane(bool withAnim);
    void TopLaneLevelUp() { TryToUnlockTopLane(true); }
    void BottomLaneLevelUp() { TryToUnlockBottomLane(true); }
    void OnUnlockTopLaneBySave() { TryToUnlockTopLane(false); }
    void OnUnlockBottomLaneBySave() { TryToUnlockBottomLane(false); }
    void UpdateUnlockZonesLocked();
    void UpdateLaneZoneLocked(BaseLane& lane);

    /// Raised once the wall toward that side lane is down.
    Engine::Event<bool> UnlockTopLaneEvent;
    Engine::Event<bool> UnlockBottomLaneEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void ApplySkinWalls(SkinLane& skin) override;
    bool LogsDefaultSkin() const override { return false; }

private:
    void OnTopZoneSuccess(BriskTools::UnlockZone::UnlockZone&) { TryToUnlockTopLane(true); }
    void OnBottomZoneSuccess(BriskTools::UnlockZone::UnlockZone&) { TryToUnlockBottomLane(true); }

    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _topLaneZone;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _bottomLaneZone;
};

}  // namespace Garage
