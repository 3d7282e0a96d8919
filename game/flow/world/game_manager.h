#pragma once
// GameManager: the entry point of the game's own logic, in the boot scene
// beside the level manager, the screen registry and the cover. It loads the
// game save, loads the saved world behind the cover and the loading screen,
// switches worlds on request, keeps the global level that analytics reports,
// counts the money collected and the actions completed, and writes the game
// save on pause, resume and quit.
#include <cstdint>
#include <string>

#include "engine/camera/camera.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/account.h"
#include "services/analytics/analytics.h"
#include "toolkit/core/patterns/singleton.h"
#include "toolkit/core/save/save_data.h"

namespace BriskTools::Core::Save {

/// The game save: the world to load, the global level and the counters.
class GameManagerSaveData final : public AssetSaveData {
public:
    static void Describe(Engine::TypeBuilder<GameManagerSaveData>& type);
    void ResetData() override;

    int32_t CurrentWorldToLoad = 0;
    int32_t GlobalLevel = 0;
    int32_t TotalMoneyCollected = 0;
    int32_t NbActionCompleted = 0;
};

class WorldSaveData;

}  // namespace BriskTools::Core::Save

namespace Garage {

class WorldLevel;

class GameManager final : public BriskTools::Core::DesignPatterns::Singleton<GameManager> {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    /// The level sequence asset that the boot scene's level manager plays.
    static constexpr const char* kWorldsSequence = "Worlds";
    /// Whether `scene` is one of the worlds of that sequence.
    static bool IsWorldScene(const std::string& scene);
    /// Opens the world of that scene at the next start-up instead of the
    /// one the game save names, as if the player had switched to it; empty
    /// goes back to the saved one.
    static void OpenAtStart(std::string scene);

    WorldLevel* CurrentWorld() const;
    /// The transform of the real camera, or null (logged) when there is none.
    Engine::Transform* MainCamera();
    /// The current world's player balance in its money, rounded; 0 without a world.
    int32_t CurrentPlayerAccountValue() const;

    void GlobalLevelUp();
    void SendActionCompleted(BriskTools::PylonManager::Analytics::ActionType actionType, const std::string& zone,
                             int rvWatched, int level);
    /// Switches to the world at that sequence index behind the cover.
    void SwitchStand(int id);
    bool UnlockNextWorld();
    int GetNextWorldIndex() const { return _levelIndex + 1; }
    bool IsNextWorldAlreadyUnlocked();
    /// The world save of the sequence entry at index, or null.
    BriskTools::Core::Save::WorldSaveData* GetWorldSave(int index) const;

    bool IsLevelLoading() const { return _levelIsLoading; }
    int LevelIndex() const { return _levelIndex; }
    BriskTools::Core::Save::GameManagerSaveData* SaveData() const { return m_saveData.Get(); }

    // Console commands.
    void ResetGame();
    void DebugGain10K() { DebugGain(10000); }
    void DebugGain(float amount);
    void DebugUnlockAllLevels();
    /// Toggles the speed the console panel restores when it closes, 2 or 1;
    /// nothing while no panel exists.
    void DebugSpeed();

protected:
    void Start() override;
    void OnApplicationPause(bool) override { SaveGame(); }
    void OnApplicationQuit() override;

private:
    void Initialize();
    void LoadWorld();
    void OnLoadFinished();
    Engine::Routine Opening();
    void OnSwitchCovered();
    void OnPlayerAccountChanged(BriskTools::Vault::Currency& currency, float change, Engine::Vector3 position);
    void ListenToAccount(bool listen);
    void SaveGame();
    int SequenceLength() const;

    Engine::Ref<BriskTools::Core::Save::GameManagerSaveData> m_saveData;
    Engine::Ref<Engine::Camera> _mainCamera;
    bool _levelIsLoading = false;
    int32_t _levelIndex = 0;
    bool _isFirstLevelSession = true;
    bool _isInitialized = false;
    int32_t _pendingSwitch = 0;
    BriskTools::Vault::AccountPtr _listenedAccount;
};

/// A minimal start-up component a scene may carry in place of the game
/// manager: it reads the zone save when created, and on its first frame the
/// managed camera "MainCamera" goes live.
class Game final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Game>& type);

protected:
    void OnCreated() override;
    void Start() override;
};

}  // namespace Garage
