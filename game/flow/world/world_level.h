#pragma once
// A world: its root component (WorldLevel), its save (WorldSaveData), its
// description in the level sequence (Garage.LevelData) and the zone that
// opens the worlds screen (WorldZone).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"
#include "game/economy/levels/scene_level.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/currency.h"
#include "toolkit/audio/audio_data.h"
#include "toolkit/core/patterns/event_bus.h"
#include "toolkit/core/save/save_data.h"
#include "toolkit/core/settings/render_setting_data.h"

namespace Garage {
class BaseLane;
class FTUEManager;
class TriggerEvent;
}  // namespace Garage

namespace BriskTools::Core::Save {

/// A world's save: unlocked, its level, and the chosen skins of its four stations.
class WorldSaveData final : public AssetSaveData {
public:
    static constexpr int kStationCount = 4;

    struct SkinsByStation {
        static void Describe(Engine::TypeBuilder<SkinsByStation>& type);
        SkinsByStation() = default;
        SkinsByStation(int32_t lane, int32_t worker) : laneSkin(lane), workerSkin(worker) {}
        int32_t laneSkin = 0;
        int32_t workerSkin = 0;
    };

    static void Describe(Engine::TypeBuilder<WorldSaveData>& type);

    /// Reads the file the first time in a run; later calls keep what is in memory
    /// and give again whether that last read found a readable file.
    bool LoadOnce();
    /// Reads the file now, whatever was read before.
    bool LoadAgain();
    bool IsLoaded() const { return _isLoaded; }

    void SaveLaneSkin(const Garage::BaseLane& lane);
    void SaveWorkerSkin(const Garage::BaseLane& lane, int32_t selectedSkin);
    /// The entry of a station id; null outside 0 to 3.
    const SkinsByStation* SkinsOf(int stationId) const;

    void ResetData() override;
    void OnAfterLoad() override;

    bool IsUnlocked = false;
    int32_t CurrentLevel = 0;
    std::vector<SkinsByStation> CurrentSkinsByStations =
        std::vector<SkinsByStation>(static_cast<size_t>(kStationCount));

private:
    bool _isLoaded = false;
    bool _lastLoadRead = false;
};

}  // namespace BriskTools::Core::Save

namespace Garage {

/// The description of a world that the level sequence lists.
class LevelData final : public BriskTools::LevelManager::Levels::Scenes::SceneLevelData {
public:
    static void Describe(Engine::TypeBuilder<LevelData>& type);
    void OnLevelCreated(BriskTools::LevelManager::Levels::Level& level) override;

    BriskTools::Core::Save::WorldSaveData* Save() const { return _save.Get(); }
    const std::string& WorldName() const { return _worldName; }
    const std::vector<std::string>& StationsNames() const { return _stationsNames; }
    Engine::Sprite* Overview() const { return _overview.Get(); }
    const Engine::Color& Color() const { return _color; }

    Engine::Ref<BriskTools::Core::Save::WorldSaveData> _save;
    std::string _worldName;
    std::vector<std::string> _stationsNames;
    Engine::Ref<Engine::Sprite> _overview;
    Engine::Color _color{1, 1, 1, 1};
};

/// The zone of a world that opens the worlds screen, once a visit.
class WorldZone final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WorldZone>& type);
    void Lock();
    void Unlock();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnEnter(Engine::Collider& other, TriggerEvent& trigger);
    void OnExit(Engine::Collider& other, TriggerEvent& trigger);

    Engine::Ref<TriggerEvent> _trigger;
    Engine::Ref<Engine::Image> _padLock;
    Engine::Ref<Engine::Image> _icon;
};

/// The root of a loaded world.
class PlayerController;

class WorldLevel final : public BriskTools::LevelManager::Levels::Scenes::SceneLevel {
public:
    /// The event bus's event of a finished world; nothing raises it yet.
    class OnFinish : public BriskTools::Core::DesignPatterns::EventBus::EventBusAction<> {
    public:
        static void Describe(Engine::TypeBuilder<OnFinish>& type) { type.Name("Garage.WorldLevel.OnFinish"); }
    };

    static constexpr int kNextStepLevel = 10;
    static constexpr float kScreensDelay = 0.5f;      // unscaled seconds from Init to the world's screens
    static constexpr float kWorldZoneVisitDelay = 1;  // s before and after the camera shows the world zone

    static void Describe(Engine::TypeBuilder<WorldLevel>& type);
    /// The world created last, or null once it is gone.
    static WorldLevel* Instance();

    BriskTools::Vault::AccountPtr PlayerAccount() const { return _playerAccount; }
    PlayerController* Player() const;
    BriskTools::Core::Save::WorldSaveData* SaveData();
    /// The save asset as authored, without reading its file.
    const BriskTools::Core::Save::WorldSaveData* SaveAsset() const { return _saveData.Get(); }
    int32_t CurrentLevel();
    BriskTools::Vault::Currency* DefaultCurrency() const { return _defaultCurrency.Get(); }
    WorldZone* WorldButton() const { return _worldButton.Get(); }

    void Init();
    void LevelUp();
    int32_t GetLaneSkin(const BaseLane& lane);
    int32_t GetWorkerSkin(const BaseLane& lane);
    void UpdateLaneSkin(const BaseLane& lane);
    void UpdateWorkerSkin(const BaseLane& lane, int32_t selectedSkin);
    void Gain(BriskTools::Vault::Currency* currency, float amount);
    void Spend(BriskTools::Vault::Currency* currency, float amount);
    /// Opens the world zone and, unless this is the last world or the next
    /// one is open already, unlocks the next world, marks it on the screens
    /// and shows the player the world zone.
    void UnlockNextWorld();
    /// First-time flows of this world counted as done.
    int32_t FTUEsDone() const { return _nbFTUEsDone; }

protected:
    void OnCreated() override;
    void Start() override;

private:
    void ShowScreens();
    /// Counts the world's done first-time flows and listens to the others.
    void CountFTUEs();
    void OnFTUEDone(FTUEManager& flow);
    void OnWorldZoneShown(Engine::Transform& zone);
    /// The world's first-time flows, as the ad controller lists them.
    size_t FTUECount() const;

    Engine::Ref<BriskTools::RenderSettings::RenderSettingData> _renderSettingsData;
    Engine::Ref<BriskTools::Core::Save::WorldSaveData> _saveData;
    BriskTools::Vault::AccountPtr _playerAccount;
    Engine::Ref<PlayerController> _player;
    Engine::Ref<BriskTools::Vault::Currency> _defaultCurrency;
    Engine::Ref<BriskTools::AudioManager::AudioData> _intro;
    Engine::Ref<WorldZone> _worldButton;
    bool _saveIsInitialized = false;
    int32_t _nbFTUEsDone = 0;
};

}  // namespace Garage
