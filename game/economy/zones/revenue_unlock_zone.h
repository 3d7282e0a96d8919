#pragma once
// RevenueUnlockZone: the zone that raises one lane's revenue level. Each
// level-up opens the revenue skin screen with the lane skins of the new
// level, shows a closer camera on the lane and holds the player until a skin
// is validated. The lane follows the choice through SkinSelected (it shows
// the skin) and SkinValidated (it keeps it). The level-up's own interstitial
// is held back; the zone asks for one after the choice, unless skin 3 (the
// one paid with a video) was taken.
#include "engine/camera/virtual_camera.h"
#include "engine/scheduling/event.h"
#include "game/economy/zones/unlock_zone.h"

namespace Garage {

class Lane;
class PlayerController;

class RevenueUnlockZone final : public BriskTools::UnlockZone::UnlockZone {
public:
    static void Describe(Engine::TypeBuilder<RevenueUnlockZone>& type);

    bool WithLevelUp() const { return _withLevelUp; }
    void SetWithLevelUp(bool value) { _withLevelUp = value; }
    int CurrentSkinSelected() const { return _currentSkinSelected; }
    void SetCurrentSkinSelected(int id) { _currentSkinSelected = id; }
    Lane* GetLane() const;

    /// Opens the skin screen for the level just reached.
    void OnLevelUp(BriskTools::UnlockZone::UnlockZone& zone);
    /// For events bound in data: takes level 1, then opens the screen.
    void OnLevelUpBound();
    void OnSkinSelected(int id);
    void OnSkinValidated(int id);

    /// Both carry the zone; its CurrentSkinSelected is the skin.
    Engine::Event<BriskTools::UnlockZone::UnlockZone&> SkinSelected;
    Engine::Event<BriskTools::UnlockZone::UnlockZone&> SkinValidated;

    Engine::Ref<Engine::VirtualCamera> _skinCam;
    Engine::Ref<Lane> _lane;
    bool _withLevelUp = true;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<PlayerController> _playerController;
    int _currentSkinSelected = 0;
};

}  // namespace Garage
