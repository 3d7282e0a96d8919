/*
 * Start-up and a world switch share one path. Initialize or OnSwitchCovered settles _levelIndex,
 * LoadWorld hands it to the level manager, OnLoadFinished subscribes to the new world's account,
 * and the Opening routine reveals the world. _levelIsLoading is true from the request until the
 * load has finished, and SwitchStand ignores requests meanwhile. TotalMoneyCollected grows through
 * that account subscription, which a switch or a reset drops until the next load is done. World
 * saves are reached by sequence index through GetWorldSave, whose null answer the callers here
 * test for.
 */
#include "game/flow/world/game_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "debug/vesper.h"
#include "debug/vesper_gui.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/levels/level_sequence.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/zone_utils.h"
#include "game/flow/world/world_level.h"
#include "services/ads/advertisement.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/camera/managed_camera.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/worlds/loading_menu.h"

namespace BriskTools::Core::Save {

void GameManagerSaveData::Describe(Engine::TypeBuilder<GameManagerSaveData>& type) {
    type.Name("BriskTools.Core.Save.GameManagerSaveData").Base<AssetSaveData>();
    type.Field("CurrentWorldToLoad", &GameManagerSaveData::CurrentWorldToLoad)
        .Field("GlobalLevel", &GameManagerSaveData::GlobalLevel)
        .Field("TotalMoneyCollected", &GameManagerSaveData::TotalMoneyCollected)
        .Field("NbActionCompleted", &GameManagerSaveData::NbActionCompleted);
}

void GameManagerSaveData::ResetData() {
    // The base resets first, so the four fields end at zero whatever it does to them.
    AssetSaveData::ResetData();
    TotalMoneyCollected = 0;
    NbActionCompleted = 0;
    CurrentWorldToLoad = 0;
    GlobalLevel = 0;
}

}  // namespace BriskTools::Core::Save

namespace Garage {

using BriskTools::LevelManager::LevelManager;
using BriskTools::Menus::Transitions::Transitioner;
using BriskTools::PylonManager::Analytics;
using Menus::LoadingMenu;

namespace {
constexpr float kOpeningDelay = 0.25f;  // game seconds between the covered screen and the world's reveal
constexpr int kLastWorldIndex = 4;      // at most five worlds

int32_t RoundToInt(float value) {
    const double r = std::nearbyint(static_cast<double>(value));  // half to even
    // 2.5 rounds to 2 and 3.5 to 4. The negated test also catches NaN, which comes out as
    // INT32_MIN instead of reaching an undefined cast.
    if (!(r > -2147483648.0)) return INT32_MIN;
    if (!(r < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(r);
}
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Added in 64 bits, where two 32-bit values cannot overflow, then clamped: INT32_MAX plus 1
    // stays INT32_MAX.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

void GameManager::Describe(Engine::TypeBuilder<GameManager>& type) {
    type.Name("Garage.GameManager")
        .Base<Singleton<GameManager>>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::GameManager);
    type.Field("m_saveData", &GameManager::m_saveData);
    type.Method("ResetGame", &GameManager::ResetGame, {"Vesper.Command"})
        .Method("DebugGain10K", &GameManager::DebugGain10K, {"Vesper.Command"})
        .Method("DebugGain", &GameManager::DebugGain, {"Vesper.Command"}, {{"amount"}})
        .Method("DebugUnlockAllLevels", &GameManager::DebugUnlockAllLevels, {"Vesper.Command"})
        .Method("DebugSpeed", &GameManager::DebugSpeed, {"Vesper.Command"});
}

// Looked up on every call and not kept, so the answer follows a world switch.
WorldLevel* GameManager::CurrentWorld() const {
    LevelManager* levels = LevelManager::Existing();
    return levels ? levels->GetActiveLevel<WorldLevel>() : nullptr;
}

Engine::Transform* GameManager::MainCamera() {
    if (!_mainCamera) {
        std::vector<Engine::Camera*> cameras;
        Engine::Runtime::Current().Scenes().FindObjectsOfType<Engine::Camera>(cameras);
        // The names form the outer loop, so a camera called "CameraManager" wins over one with the
        // long name wherever the two stand in the found list. While neither is found nothing is
        // kept, and the next call searches again.
        for (const char* name : {"CameraManager", "BriskTools.CameraManager.CameraManager"}) {
            for (Engine::Camera* c : cameras)
                if (c->GetObject().Name() == name) {
                    _mainCamera = c;
                    break;
                }
            if (_mainCamera) break;
        }
    }
    if (!_mainCamera) {
        Engine::Log::Warning("{0}.Camera = null", GetObject().Name());
        return nullptr;
    }
    return &_mainCamera->GetTransform();
}

int32_t GameManager::CurrentPlayerAccountValue() const {
    WorldLevel* world = CurrentWorld();
    const BriskTools::Vault::AccountPtr account = world ? world->PlayerAccount() : nullptr;
    return account ? RoundToInt(account->Get(world->DefaultCurrency())) : 0;
}

namespace {

/// The world asked for at start-up, by its scene's name.
std::string& StartWorld() {
    // Built on first use, so OpenAtStart can store a name before any GameManager exists.
    // Initialize reads it without clearing it, so the request still applies when ResetGame runs
    // Initialize again.
    static std::string scene;
    return scene;
}

/// The sequence index of the world of that scene, or -1.
int IndexOfScene(BriskTools::LevelManager::Levels::LevelSequences::LevelSequence* sequence, const std::string& scene) {
    // An empty name matches no entry, which is how "nothing asked for" leaves the saved world in
    // force.
    if (!sequence || scene.empty()) return -1;
    const auto entries = sequence->GetSceneLevelsData();
    // Null entries are passed over but still counted, so the result is a true index into the
    // sequence.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->m_sceneReference.ScenePath() == scene) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool GameManager::IsWorldScene(const std::string& scene) {
    using BriskTools::LevelManager::Levels::LevelSequences::LevelSequence;
    // The sequence comes from content by its asset name, not from the level manager, so this works
    // before one exists.
    return IndexOfScene(Engine::ContentLibrary::Get().Load<LevelSequence>(kWorldsSequence), scene) >= 0;
}

void GameManager::OpenAtStart(std::string scene) {
    StartWorld() = std::move(scene);
}

void GameManager::Start() {
    // The frame rate is the host's (--fps); the engine has no target of its own to set.
    BriskTools::Vesper::Vesper::Subscribe(*this);
    // The level-based banner reads the level of the world being played.
    BriskTools::PylonManager::Advertisement::SetWorldLevelSource([] {
        // The callback captures nothing and finds the game at each call, so it does not depend on
        // the life of the instance that registered it.
        GameManager* game = Existing();
        WorldLevel* world = game ? game->CurrentWorld() : nullptr;
        return world ? static_cast<int>(world->CurrentLevel()) : 0;
    });
    Initialize();
}

void GameManager::Initialize() {
    auto* save = m_saveData.Get();
    // Leaving here keeps _isInitialized false, so SaveGame stays without effect.
    if (!save) {
        Engine::Log::Error("{0}: no game save set", GetObject().Name());
        return;
    }
    save->Load();
    // Every world's save is read once, so that the worlds screen shows the
    // worlds unlocked in earlier runs.
    const int count = SequenceLength();
    for (int i = 0; i < count; ++i)
        if (auto* world = GetWorldSave(i)) world->LoadAgain();
    // max(count, 1) keeps index 0 valid even for an empty sequence. With three worlds, 0 to 2
    // pass, and 3 or -1 falls back to 0.
    if (save->CurrentWorldToLoad < 0 || save->CurrentWorldToLoad >= std::max(count, 1)) {
        Engine::Log::Warning("{0}: no world {1} to load, world 0 instead", GetObject().Name(),
                             save->CurrentWorldToLoad);
        save->CurrentWorldToLoad = 0;
    }
    LevelManager* levels = LevelManager::Existing();
    // This comes after the range test because the index is found in the sequence itself. It
    // overwrites the saved choice, so the next save of the game keeps the requested world.
    if (const int asked = IndexOfScene(levels ? levels->GetLevelSequence() : nullptr, StartWorld()); asked >= 0)
        save->CurrentWorldToLoad = asked;
    _levelIndex = save->CurrentWorldToLoad;
    _isFirstLevelSession = true;
    _levelIsLoading = false;
    // World 0 is unlocked after the saves are read, since loading could otherwise leave it locked
    // on a first run.
    if (auto* first = GetWorldSave(0)) first->IsUnlocked = true;
    Analytics::SetLevel(save->GlobalLevel);
    Analytics::ProgressionStart();
    LoadWorld();
    _isInitialized = true;
}

void GameManager::LoadWorld() {
    // On a switch the cover arrives closed. It opens onto the loading screen, which stays up until
    // Opening hides it.
    if (Transitioner* cover = Transitioner::Instance()) cover->Open();
    if (LoadingMenu* loading = LoadingMenu::Instance()) loading->ShowImmediately();
    _levelIsLoading = true;
    LevelManager* levels = LevelManager::Instance();
    if (!levels) {
        Engine::Log::Error("{0}: no level manager to load world {1}", GetObject().Name(), _levelIndex);
        return;
    }
    levels->LoadLevel(_levelIndex, nullptr, nullptr, {this, [this] { OnLoadFinished(); }}, true, true);
}

void GameManager::OnLoadFinished() {
    // The account belongs to the active world, so it can be found only now that the load is done.
    ListenToAccount(true);
    _levelIsLoading = false;
    if (_isFirstLevelSession) {
        _isFirstLevelSession = false;
        if (auto* ads = BriskTools::PylonManager::Advertisement::Instance()) ads->Initialize();
    }
    StartRoutine(Opening());
}

Engine::Routine GameManager::Opening() {
    Transitioner* cover = Transitioner::Instance();
    if (cover) cover->Close();
    // The wait goes through a Ref and ends at once when there is no cover or it has gone, so the
    // opening cannot hang on it.
    Engine::Ref<Transitioner> watched(cover);
    co_await Engine::Until([watched] { return !watched || watched->IsClosed(); });
    co_await Engine::Seconds(kOpeningDelay);
    // The loading screen goes while the cover is shut, so the player sees the cover open straight
    // onto the world.
    if (LoadingMenu* loading = LoadingMenu::Instance()) loading->HideImmediately();
    if (Transitioner* c = Transitioner::Instance()) c->Open();
}

void GameManager::ListenToAccount(bool listen) {
    // The old subscription is removed through the kept pointer, because CurrentWorld may name
    // another world by now. Removing before adding also means that repeated calls with true leave
    // one subscription.
    if (_listenedAccount) _listenedAccount->Changed.Remove(this, &GameManager::OnPlayerAccountChanged);
    _listenedAccount.reset();
    if (!listen) return;
    WorldLevel* world = CurrentWorld();
    _listenedAccount = world ? world->PlayerAccount() : nullptr;
    if (_listenedAccount) _listenedAccount->Changed.Add(this, &GameManager::OnPlayerAccountChanged);
}

void GameManager::OnPlayerAccountChanged(BriskTools::Vault::Currency&, float change, Engine::Vector3) {
    // Spending arrives as a negative change and is left out, so the total never falls. The negated
    // test drops NaN as well.
    if (!(change > 0) || !m_saveData) return;
    m_saveData->TotalMoneyCollected = SaturatingAdd(m_saveData->TotalMoneyCollected, RoundToInt(change));
}

void GameManager::SwitchStand(int id) {
    if (_levelIsLoading) return;
    ListenToAccount(false);
    // The pick waits in a member because the cover's callback takes no argument. Its range is
    // tested in OnSwitchCovered.
    _pendingSwitch = id;
    _levelIsLoading = true;  // the close runs before the load: a second pick must wait too
    Transitioner* cover = Transitioner::Instance();
    if (!cover) {
        OnSwitchCovered();
        return;
    }
    cover->Close(BriskTools::Menus::Action::Bind(this, &GameManager::OnSwitchCovered));
}

void GameManager::OnSwitchCovered() {
    const int count = SequenceLength();
    if (_pendingSwitch < 0 || _pendingSwitch >= std::max(count, 1)) {
        Engine::Log::Warning("{0}: no world {1} to switch to, world 0 instead", GetObject().Name(), _pendingSwitch);
        _pendingSwitch = 0;
    }
    _levelIndex = _pendingSwitch;
    // The choice is stored before the load begins, so a run that ends in mid-load still starts in
    // the chosen world next time.
    if (m_saveData) {
        m_saveData->CurrentWorldToLoad = _pendingSwitch;
        m_saveData->Save();
    }
    // The balances of the world being left are written now, not a second later.
    BriskTools::Vault::Vault::Save();
    LoadWorld();
}

void GameManager::GlobalLevelUp() {
    if (!m_saveData) return;
    // The completion is reported before the level rises and the new start after SetLevel, so each
    // event goes with its own level.
    Analytics::ProgressionCompleted();
    m_saveData->GlobalLevel = SaturatingAdd(m_saveData->GlobalLevel, 1);
    m_saveData->Save();
    Analytics::SetLevel(m_saveData->GlobalLevel);
    Analytics::ProgressionStart();
}

void GameManager::SendActionCompleted(Analytics::ActionType actionType, const std::string& zone, int rvWatched,
                                      int level) {
    if (!m_saveData) return;
    const int32_t current = CurrentPlayerAccountValue();
    m_saveData->NbActionCompleted = SaturatingAdd(m_saveData->NbActionCompleted, 1);
    const int32_t total = m_saveData->TotalMoneyCollected;
    // What was collected and is no longer held counts as spent: a total of 500 with a balance of
    // 120 gives 380. The subtraction is done in 64 bits, as a negative balance could push it past
    // the 32-bit range.
    const auto spent =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(total) - current, INT32_MIN, INT32_MAX));
    Analytics::ActionCompletion(Analytics::ActionCompletionArg(m_saveData->NbActionCompleted, _levelIndex, zone,
                                                               actionType, level, total, spent, current, rvWatched));
}

bool GameManager::UnlockNextWorld() {
    // At index 4 there is no further world. False also comes back when the next entry has no world
    // save; an already unlocked world still gives true.
    if (_levelIndex >= kLastWorldIndex) return false;
    auto* next = GetWorldSave(_levelIndex + 1);
    if (!next) return false;
    next->IsUnlocked = true;
    next->Save();
    return true;
}

bool GameManager::IsNextWorldAlreadyUnlocked() {
    auto* next = GetWorldSave(_levelIndex + 1);
    if (!next) return false;
    next->Load();
    return next->IsUnlocked;
}

BriskTools::Core::Save::WorldSaveData* GameManager::GetWorldSave(int index) const {
    LevelManager* levels = LevelManager::Existing();
    auto* sequence = levels ? levels->GetLevelSequence() : nullptr;
    if (!sequence || index < 0) return nullptr;
    // The cast gives null for an empty entry and for level data of another kind, and both end as a
    // null save.
    auto* data = dynamic_cast<LevelData*>(sequence->GetLevel(index).Get());
    return data ? data->Save() : nullptr;
}

int GameManager::SequenceLength() const {
    LevelManager* levels = LevelManager::Existing();
    auto* sequence = levels ? levels->GetLevelSequence() : nullptr;
    return sequence ? static_cast<int>(sequence->GetSceneLevelsData().size()) : 0;
}

void GameManager::SaveGame() {
    // A pause or quit may arrive before Initialize has read the save. Writing then would put
    // unread defaults over the stored progress.
    if (_isInitialized && m_saveData) m_saveData->Save();
}

void GameManager::OnApplicationQuit() {
    Singleton::OnApplicationQuit();
    SaveGame();
}

void GameManager::ResetGame() {
    BriskTools::Core::Save::SaveFileUtils::DeleteAllSaveFiles();
    const int count = SequenceLength();
    for (int i = 0; i < count; ++i)
        if (auto* world = GetWorldSave(i)) world->IsUnlocked = i == 0;
    // The balances in memory would otherwise be written back over the deleted file.
    if (const auto* accounts = BriskTools::Vault::Vault::Accounts())
        for (const BriskTools::Vault::AccountPtr& account : *accounts)
            if (account) account->Empty();
    BriskTools::Vault::Vault::Save();
    ZoneUtils::RemoveAllZones();
    Engine::Preferences::Get().DeleteAll();
    // Initialize loads a world again, and OnLoadFinished subscribes to its account afresh.
    ListenToAccount(false);
    Initialize();
}

void GameManager::DebugGain(float amount) {
    WorldLevel* world = CurrentWorld();
    if (!world) return;
    // Placed where the player stands, so the counter's gain flies from him.
    PlayerController* player = world->Player();
    if (BriskTools::Vault::AccountPtr account = world->PlayerAccount())
        account->Gain(world->DefaultCurrency(), amount, player ? player->Position() : Engine::Vector3(0));
}

void GameManager::DebugUnlockAllLevels() {
    const int count = SequenceLength();
    // The last entry keeps its state: of five worlds, 0 to 3 are unlocked. The flags change in
    // memory and are not saved here.
    for (int i = 0; i + 1 < count; ++i)
        if (auto* world = GetWorldSave(i)) world->IsUnlocked = true;
}

void GameManager::DebugSpeed() {
    // The panel restores this time scale when it hides: double speed, or
    // back to normal.
    auto* panel = Engine::Runtime::Current().Scenes().FindObjectOfType<BriskTools::Vesper::VesperGUI>();
    if (!panel) return;
    // 1.5 lies between the two speeds, so no exact float comparison is needed: 1 becomes 2, and 2
    // becomes 1.
    panel->previousTimeScale = panel->previousTimeScale < 1.5f ? 2.0f : 1.0f;
}

void Game::Describe(Engine::TypeBuilder<Game>& type) {
    type.Name("Game").Base<Engine::Component>();
}

void Game::OnCreated() {
    ZoneUtils::LoadAllZoneData(false);
}

void Game::Start() {
    // The cast gives the null pointer a type, which selects the overload of Transition that takes
    // a transition asset.
    if (auto* cameras = BriskTools::CameraManager::CameraManager::Instance())
        if (auto* camera = cameras->GetManagedCamera("MainCamera"))
            cameras->Transition(camera, static_cast<BriskTools::CameraManager::TransitionAsset*>(nullptr));
}

}  // namespace Garage
