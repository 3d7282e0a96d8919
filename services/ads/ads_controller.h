#pragma once
// AdsController: the world's scene singleton for rewarded bonuses. It starts
// before the game's components (priority -999), lives and dies with its
// world, and a second one replaces the first.
//
// It owns one copy of every bonus pickup and now and then places one on a
// free spot of the lane where the player stands; it prices the money chests
// from the dearest unlock within reach; it answers watched worker bonuses;
// it shows the 3D visual behind the offer screens through its own menu
// camera; and it runs the timer by which the entry gate asks for VIP cars.
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/economy/ftue/ftue_manager.h"
#include "services/bonuses/rv_bonus.h"
#include "toolkit/core/patterns/singleton.h"

namespace TweenAnimations {
class TweenLocalRotate;
}

namespace Garage {

class MoneyRVBonus;
class PlayerController;

class AdsController final : public BriskTools::Core::DesignPatterns::Singleton<AdsController> {
public:
    static constexpr BriskTools::Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
        BriskTools::Core::DesignPatterns::DontDestroyOnLoadMode::Disable,
        BriskTools::Core::DesignPatterns::MultipleInstanceMode::Replace,
        BriskTools::Core::DesignPatterns::AutoCreateMode::Enable,
        BriskTools::Core::DesignPatterns::DestroyMode::SceneObject};

    /// One bonus the spawner may place, as the scene sets it up.
    struct RVBonusInfo {
        static void Describe(Engine::TypeBuilder<RVBonusInfo>& type);
        Engine::Ref<RVBonus> RvBonus;                    // the pickup's template
        Engine::Ref<Engine::SceneObject> VisualForMenu;  // shown behind the offer screen
        int32_t FlowIndex = 0;                           // first-time step from which it may show
        Engine::Ref<FTUEManager> FTUECheck;              // may be empty: no condition
    };

    static void Describe(Engine::TypeBuilder<AdsController>& type);

    const std::vector<Engine::Ref<FTUEManager>>& WorldFTUES() const { return _worldFTUEManagers; }

    // Behind the offer screens.
    void OnVipCarMenuShown();
    void OnVipCarMenuHidden();
    void DisplayVisualForMenu(RVBonus* rvBonus, int skinIndex);
    void OnRVBonusHide();
    void SetActiveBonusSkin(bool value, int rvBonusIndex, int skinIndex);

    /// Run by the remote configuration each time its values apply.
    static void OnRemoteConfigsUpdated();
    /// The timed VIP step: asks for a VIP car from the required world level
    /// on, and runs itself again after the current delay.
    void RequestVIPCar();

    /// A bonus pickup has been displayed at least once on this device.
    static bool FirstBonusShown();
    static void SetFirstBonusShown(bool value);
    float WorkerBonusDuration() const { return _workerBonusDuration; }
    void SetWorkerBonusDuration(float value) { _workerBonusDuration = value; }

    /// The speed ratio the workers take while the worker bonus runs.
    Engine::Event<float> WorkerBonusTriggered;
    Engine::Event<> WorkerBonusOver;
    /// Heard by the entry gate: a VIP car is wanted.
    Engine::Event<> VIPCarSpawnRequested;

    // Scene data.
    std::vector<RVBonusInfo> _rvBonusInfos;
    bool _useDebug = false;
    RVBonusInfo _rvBonusDebugInfos;
    Engine::Ref<PlayerController> _player;
    std::vector<Engine::Ref<FTUEManager>> _worldFTUEManagers;  // one a station
    std::vector<float> _moneyGainPercents;                     // by chest level
    float _workerBonusDuration = 0;
    float _workerBonusSpeed = 1;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::SceneObject> _vipVisualForMenu;
    Engine::Ref<TweenAnimations::TweenLocalRotate> _visualsRotator;
    float _bigChestCooldown = 0;
    float _vipCarStartDelay = 120;
    float _vipCarIntervalDelay = 240;
    int32_t _requiredLevelForVip = 3;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void StartVIPTimer();

    /// A created pickup and the visual of its entry, in the entries' order.
    struct InstantiatedBonus {
        Engine::Ref<RVBonus> Bonus;
        Engine::Ref<Engine::SceneObject> VisualForMenu;
    };

    // The bonuses.
    void CreateBonuses();
    void StartBonuses();
    void StopBonuses();
    Engine::Routine FirstBonusRoutine();
    Engine::Routine SpawnRoutine(bool initialWait);
    void TrySpawn();
    /// The pickup to place now, its amount set when it is a chest; or none.
    RVBonus* BonusToSpawn();
    /// A free spot of the player's lane, given the pickup; false when there is none.
    bool FoundRandomPosition(RVBonus& bonus, Engine::Vector3& position);
    bool PassesFTUECheck(size_t entry) const;
    /// The chest's amount from the dearest unlock in reach and its level's gain.
    int32_t MoneyChestAmount(const MoneyRVBonus& chest);
    void CopyUnlockRVTimer();
    void OnBonusTriggered(RVBonus::BonusType type);
    void OnWorkerBonusTimerHidden();
    void SetMenuCameraActive(bool value);

    float _currentVipDelay = 0;
    Engine::Tween _vipTimer;  // the next RequestVIPCar, in game time
    std::vector<InstantiatedBonus> _instantiated;
    Engine::RoutineHandle _firstBonusRoutine, _spawnRoutine;
    Engine::Ref<MoneyRVBonus> _nextMoneyBonus;  // the chest chosen last
    bool _bigChestAvailable = true;             // off during the big chest's cooldown
    Engine::Tween _bigChestCooldownCall;
};

}  // namespace Garage
