#pragma once
// RewardedVideoButton: a MenuButton that plays a rewarded video under its
// placement and tells its owners whether the reward was earned. While no
// video is ready it shows its fetching look and asks the ads again every
// CHECK_DELAY seconds of real time; in free mode it grants the reward with
// no video at all.

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "ui/screens/utils/menu_button.h"

namespace BriskTools::Menus::Utils {

class RewardedVideoButton final : public MenuButton {
public:
    static void Describe(Engine::TypeBuilder<RewardedVideoButton>& type);
    static constexpr float CHECK_DELAY = 0.75f;

    bool FreeRvMode() const { return _freeRvMode; }
    /// On: ready and clickable at once. Off: the look follows the next check.
    void SetFreeRvMode(bool free);
    const std::string& PlacementName() const { return _placementName; }
    void SetPlacementName(std::string placement) { _placementName = std::move(placement); }
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }
    /// A poll for a video is running.
    bool Polling() const;

    /// Raised once per click whose reward was earned, or once per click whose
    /// video failed or was closed early.
    Engine::Event<> OnRvSuccess;
    Engine::Event<> OnRvFail;

    bool _freeRvMode = false;
    std::string _placementName;
    Engine::Ref<Engine::SceneObject> _readyObject;
    Engine::Ref<Engine::SceneObject> _fetchingObject;
    bool _simulateNoInternet = false;
    bool _simulateFreeRvMode = false;

protected:
    void OnEnable() override;
    void OnDisabled() override;

private:
    void InitializeForCheck();
    void RvIsNowReady();
    void Watch();
    void RewardedWasWatched(bool success);
    void SetLook(bool ready);
    static Engine::Routine CheckingAds(Engine::Ref<RewardedVideoButton> self);
    static Engine::Routine CheckingSimulation(Engine::Ref<RewardedVideoButton> self);

    bool _isReady = false;
    bool _watching = false;  // a video asked for by a click has not answered yet
    Engine::RoutineHandle _checker;
};

}  // namespace BriskTools::Menus::Utils
