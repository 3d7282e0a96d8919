/*
 * Runs one world scene: it applies render settings, links the player to the world's account, shows
 * the screens and decides when the way to the next world opens. A created WorldLevel registers
 * itself in the runtime's storage and counts the finished first-time flows; the unfinished ones
 * report back by event, and a full count unlocks the zone and asks the GameManager for the next
 * world. Init runs from LevelData::OnLevelCreated, or from Start when there is no GameManager.
 * Level and skins live in WorldSaveData, which SaveData() loads on first use, so go through that
 * method rather than the _saveData field.
 */
#include "game/flow/world/world_level.h"
#include "ui/screens/currency/vault_currencies_menu.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/vault/vault.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/triggers/trigger_event.h"
#include "game/flow/world/game_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/advertisement.h"
#include "toolkit/audio/audio_manager.h"
#include "ui/screens/hints/next_step_menu.h"
#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace BriskTools::Core::Save {

void WorldSaveData::SkinsByStation::Describe(Engine::TypeBuilder<SkinsByStation>& type) {
    type.Name("BriskTools.Core.Save.WorldSaveData.SkinsByStation");
    type.Field("laneSkin", &SkinsByStation::laneSkin).Field("workerSkin", &SkinsByStation::workerSkin);
}

void WorldSaveData::Describe(Engine::TypeBuilder<WorldSaveData>& type) {
    type.Name("BriskTools.Core.Save.WorldSaveData").Base<AssetSaveData>();
    type.Field("IsUnlocked", &WorldSaveData::IsUnlocked)
        .Field("CurrentLevel", &WorldSaveData::CurrentLevel)
        .Field("CurrentSkinsByStations", &WorldSaveData::CurrentSkinsByStations);
}

// Repeats the remembered result once a load was tried. A failed read counts as tried too: later
// calls return the same false without touching the file, and only LoadAgain reads again.
bool WorldSaveData::LoadOnce() {
    return _isLoaded ? _lastLoadRead : LoadAgain();
}

bool WorldSaveData::LoadAgain() {
    _lastLoadRead = Load();
    _isLoaded = true;
    return _lastLoadRead;
}

// Null for an id outside the list, including the -1 that stands for a lane without a station. With
// 4 entries, ids 0 to 3 are answered. The pointer leads into the vector, so don't keep it across a
// resize, a reset or a load.
const WorldSaveData::SkinsByStation* WorldSaveData::SkinsOf(int stationId) const {
    if (stationId < 0 || stationId >= static_cast<int>(CurrentSkinsByStations.size())) return nullptr;
    return &CurrentSkinsByStations[static_cast<size_t>(stationId)];
}

namespace {
// The -1 is below every valid index, so SkinsOf answers null and both savers below take their
// warning path instead of writing.
int StationIdOf(const Garage::BaseLane& lane) {
    const Garage::BaseStation* station = lane.GetBaseStation();
    return station ? station->Id : -1;
}
}  // namespace

// Changes the list in memory only; the caller has to Save() afterwards, as
// WorldLevel::UpdateLaneSkin does.
void WorldSaveData::SaveLaneSkin(const Garage::BaseLane& lane) {
    const int id = StationIdOf(lane);
    const SkinsByStation* previous = SkinsOf(id);
    if (!previous) {
        Engine::Log::Warning("WorldSaveData.SaveLaneSkin({0}) no skins for station {1}", lane.GetObject().Name(), id);
        return;
    }
    const Garage::SkinLane* skin = lane.CurrentSkinLane();
    // A lane with no current skin lane is stored as 0, the same value GetLaneSkin gives when there
    // is no entry.
    const int32_t value = skin ? skin->Id() : 0;
    // The whole pair is replaced, so the worker skin has to be carried over. `previous` points at
    // this very slot, but the new pair is built before the assignment: {2, 5} with lane skin 3
    // becomes {3, 5}.
    CurrentSkinsByStations[static_cast<size_t>(id)] = SkinsByStation(value, previous->workerSkin);
    Engine::Log::Info("WorldSaveData.SaveLaneSkin({0}) currentSkinsByStations[{1}].laneSkin = {2}",
                      lane.GetObject().Name(), id, value);
}

// Counterpart of SaveLaneSkin: keeps the lane skin, replaces the worker skin, and likewise leaves
// the saving to the caller.
void WorldSaveData::SaveWorkerSkin(const Garage::BaseLane& lane, int32_t selectedSkin) {
    const int id = StationIdOf(lane);
    const SkinsByStation* previous = SkinsOf(id);
    if (!previous) {
        Engine::Log::Warning("WorldSaveData.SaveWorkerSkin({0}) no skins for station {1}", lane.GetObject().Name(), id);
        return;
    }
    CurrentSkinsByStations[static_cast<size_t>(id)] = SkinsByStation(previous->laneSkin, selectedSkin);
    Engine::Log::Info("WorldSaveData.SaveWorkerSkin({0}) currentSkinsByStations[{1}].workerSkin = {2}",
                      lane.GetObject().Name(), id, selectedSkin);
}

void WorldSaveData::ResetData() {
    AssetSaveData::ResetData();
    CurrentLevel = 0;
    // assign() replaces every entry, so old skins go and the list ends at exactly kStationCount,
    // even if a loaded file had made it longer.
    CurrentSkinsByStations.assign(static_cast<size_t>(kStationCount), SkinsByStation());
    Save();
    const std::string& file = saveConfig.fileName;
    Engine::Log::Info("{0} WorldSaveData.ResetData() CurrentSkinsByStations.Length = {1}", file,
                      CurrentSkinsByStations.size());
    for (size_t i = 0; i < CurrentSkinsByStations.size(); ++i)
        Engine::Log::Info("{0} WorldSaveData.ResetData() CurrentSkinsByStations[{1}].laneSkin = {2}", file, i,
                          CurrentSkinsByStations[i].laneSkin);
}

// Makes every id from 0 to kStationCount - 1 valid for SkinsOf. The list only grows: if
// kStationCount were 5, a file with 3 entries would keep them and gain 2 default ones, while a
// file with 7 would keep all 7.
void WorldSaveData::OnAfterLoad() {
    AssetSaveData::OnAfterLoad();
    // A file from elsewhere may hold fewer stations or a negative level.
    if (CurrentSkinsByStations.size() < static_cast<size_t>(kStationCount))
        CurrentSkinsByStations.resize(static_cast<size_t>(kStationCount));
    CurrentLevel = std::max(CurrentLevel, 0);
}

}  // namespace BriskTools::Core::Save

namespace Garage {

using BriskTools::LevelManager::LevelManager;

// ---- LevelData ---------------------------------------------------------------------

void LevelData::Describe(Engine::TypeBuilder<LevelData>& type) {
    type.Name("Garage.LevelData").Base<SceneLevelData>();
    type.Field("_save", &LevelData::_save)
        .Field("_worldName", &LevelData::_worldName)
        .Field("_stationsNames", &LevelData::_stationsNames)
        .Field("_overview", &LevelData::_overview)
        .Field("_color", &LevelData::_color);
}

// The base class goes first, then the world is initialised. The cast lets levels of other types
// pass without an Init.
void LevelData::OnLevelCreated(BriskTools::LevelManager::Levels::Level& level) {
    SceneLevelData::OnLevelCreated(level);
    if (auto* world = dynamic_cast<WorldLevel*>(&level)) world->Init();
}

// ---- WorldZone ---------------------------------------------------------------------

void WorldZone::Describe(Engine::TypeBuilder<WorldZone>& type) {
    type.Name("Garage.WorldZone").Base<Engine::Component>();
    type.Field("_trigger", &WorldZone::_trigger)
        .Field("_padLock", &WorldZone::_padLock)
        .Field("_icon", &WorldZone::_icon);
    type.Method("Lock", &WorldZone::Lock).Method("Unlock", &WorldZone::Unlock);
}

void WorldZone::OnCreated() {
    if (TriggerEvent* t = _trigger.Get()) {
        t->OnEnterEvent.Add(this, &WorldZone::OnEnter);
        t->OnExitEvent.Add(this, &WorldZone::OnExit);
    }
}

// The handlers are bound to this zone, so they come off before it goes. OnEnter may already be
// off, since it unsubscribes itself while the player is inside.
void WorldZone::OnDestroyed() {
    if (TriggerEvent* t = _trigger.Get()) {
        t->OnEnterEvent.Remove(this, &WorldZone::OnEnter);
        t->OnExitEvent.Remove(this, &WorldZone::OnExit);
    }
}

// Lock and Unlock set fixed states rather than toggling, so repeating either is harmless. The
// trigger's object is switched along with the pictures, and each of the three references may be
// unset.
void WorldZone::Lock() {
    if (Engine::Image* p = _padLock.Get()) p->GetObject().SetActive(true);
    if (Engine::Image* i = _icon.Get()) i->GetObject().SetActive(false);
    if (TriggerEvent* t = _trigger.Get()) t->GetObject().SetActive(false);
}

void WorldZone::Unlock() {
    if (Engine::Image* p = _padLock.Get()) p->GetObject().SetActive(false);
    if (Engine::Image* i = _icon.Get()) i->GetObject().SetActive(true);
    if (TriggerEvent* t = _trigger.Get()) t->GetObject().SetActive(true);
}

// Workers and cars share the player's layer: the zone answers the player alone.
void WorldZone::OnEnter(Engine::Collider& other, TriggerEvent& trigger) {
    if (!other.GetObject().GetComponent<PlayerController>()) return;
    if (Menus::WorldsMenu* menu = Menus::WorldsMenu::Instance()) {
        menu->Init(Menus::WorldsMenu::SequenceWorlds());
        menu->Show();
    }
    // One entry opens the menu once: the handler stays off until OnExit sees the player leave and
    // puts it back.
    trigger.OnEnterEvent.Remove(this, &WorldZone::OnEnter);
}

void WorldZone::OnExit(Engine::Collider& other, TriggerEvent& trigger) {
    // Without this test a worker or car driving out would rearm the zone while the player still
    // stands in it.
    if (!other.GetObject().GetComponent<PlayerController>()) return;
    trigger.OnEnterEvent.Remove(this, &WorldZone::OnEnter);  // never twice
    trigger.OnEnterEvent.Add(this, &WorldZone::OnEnter);
}

// ---- WorldLevel --------------------------------------------------------------------

namespace {
// Kept in the runtime's storage rather than in a static, so the instance belongs to the current
// runtime. The world created last takes the slot.
struct WorldSlot {
    Engine::Ref<WorldLevel> instance;
};
}  // namespace

void WorldLevel::Describe(Engine::TypeBuilder<WorldLevel>& type) {
    type.Name("Garage.WorldLevel")
        .Base<SceneLevel>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::WorldLevel);
    type.Field("_renderSettingsData", &WorldLevel::_renderSettingsData)
        .Field("_saveData", &WorldLevel::_saveData)
        .Field("_playerAccount", &WorldLevel::_playerAccount)
        .Field("_player", &WorldLevel::_player)
        .Field("_defaultCurrency", &WorldLevel::_defaultCurrency)
        .Field("_intro", &WorldLevel::_intro)
        .Field("_worldButton", &WorldLevel::_worldButton);
    type.Method("LevelUp", &WorldLevel::LevelUp);
}

WorldLevel* WorldLevel::Instance() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt ? rt->GetStorage().Get<WorldSlot>().instance.Get() : nullptr;
}

// The slot is filled before the count because CountFTUEs may go straight on to UnlockNextWorld,
// and code called from there can then already find this world through Instance().
void WorldLevel::OnCreated() {
    SceneLevel::OnCreated();
    Engine::Runtime::Current().GetStorage().Get<WorldSlot>().instance = this;
    CountFTUEs();
}

// Without a controller this gives 0, which a comparison with the done counter would take for "all
// finished". CountFTUEs therefore deals with a missing controller before it compares.
size_t WorldLevel::FTUECount() const {
    const AdsController* ads = AdsController::Existing();
    return ads ? ads->WorldFTUES().size() : 0;
}

void WorldLevel::CountFTUEs() {
    _nbFTUEsDone = 0;
    const AdsController* ads = AdsController::Existing();
    if (!ads) {
        // No list of flows: the world cannot be seen through, so its zone stays shut.
        Engine::Log::Warning("{0}: no AdsController lists the world's first-time flows", GetObject().Name());
        if (WorldZone* zone = _worldButton.Get()) zone->Lock();
        return;
    }
    // Each flow is counted one way only: here if it is already done, otherwise later by OnFTUEDone
    // through the subscription.
    for (const Engine::Ref<FTUEManager>& ref : ads->WorldFTUES()) {
        FTUEManager* flow = ref.Get();
        if (!flow) continue;
        if (flow->IsDone)
            ++_nbFTUEsDone;
        else
            flow->DoneEvent.AddOnce(this, &WorldLevel::OnFTUEDone);
    }
    // An empty list gives 0 < 0, which is false, so a world without flows unlocks at once.
    if (static_cast<size_t>(_nbFTUEsDone) < FTUECount()) {
        if (WorldZone* zone = _worldButton.Get()) zone->Lock();
    } else {
        UnlockNextWorld();
    }
}

// Continues the count begun in CountFTUEs. With 3 flows of which 1 was done at creation, the
// counter goes from 1 to 2 with the zone still shut, then to 3, where it equals the list's size
// and the next world is unlocked.
void WorldLevel::OnFTUEDone(FTUEManager& flow) {
    flow.DoneEvent.Remove(this, &WorldLevel::OnFTUEDone);
    ++_nbFTUEsDone;
    if (static_cast<size_t>(_nbFTUEsDone) == FTUECount()) UnlockNextWorld();
}

void WorldLevel::Start() {
    if (!GameManager::Existing()) Init();  // the world scene was started on its own
}

// Two flags guard the read. This level's own keeps the load and its log line to the first call;
// the one inside LoadOnce spares a save that was already loaded through another caller. The save
// is returned even when the read failed, and null means none is set, so callers test for it.
BriskTools::Core::Save::WorldSaveData* WorldLevel::SaveData() {
    auto* save = _saveData.Get();
    if (save && !_saveIsInitialized) {
        const bool read = save->LoadOnce();
        _saveIsInitialized = true;
        Engine::Log::Info("{0}.SaveData : loadResult = {1}", GetObject().Name(), read ? "True" : "False");
    }
    return save;
}

PlayerController* WorldLevel::Player() const {
    return _player.Get();
}

int32_t WorldLevel::CurrentLevel() {
    auto* save = SaveData();
    return save ? save->CurrentLevel : 0;
}

void WorldLevel::Init() {
    if (auto* settings = _renderSettingsData.Get()) settings->Apply();
    const std::string id = _playerAccount ? _playerAccount->Id : std::string();
    // A missing account and one with an empty id both end here. The world still goes on to its
    // screens, only without linking the player or the currency counter.
    if (id.empty()) {
        Engine::Log::Error("{0}: no player account id", GetObject().Name());
    } else if (BriskTools::Vault::AccountPtr live = BriskTools::Vault::Vault::Open(id)) {
        // From here on Gain and Spend work on the opened account, the same one the player and the
        // counter receive. If Open returns null, the field keeps its earlier account.
        _playerAccount = live;
        // The player collects into and pays from the world's account.
        if (PlayerController* player = _player.Get()) player->CurrentAccount = live;
        if (Menus::VaultCurrenciesMenu* counter = Menus::VaultCurrenciesMenu::Instance()) counter->Link(live);
    }
    Engine::Tween::DelayedCall(this, kScreensDelay, &WorldLevel::ShowScreens);
}

void WorldLevel::ShowScreens() {
    if (auto* intro = _intro.Get())
        if (auto* audio = BriskTools::AudioManager::AudioManager::Instance()) audio->Play(*intro, 999, 999);
    if (Menus::InGameMenu* menu = Menus::InGameMenu::Instance()) menu->Show();
    // Below its level the hint is hidden; a hint not made yet is, and needs no making.
    if (CurrentLevel() < kNextStepLevel) {
        if (Menus::NextStepMenu* hint = Menus::NextStepMenu::Existing()) hint->Hide();
    } else if (Menus::NextStepMenu* hint = Menus::NextStepMenu::Instance()) {
        hint->Show();
    }
}

// The global level goes up first, then this world's, which is saved at once. Without save data
// only the global level rises, and CurrentLevel() stays 0.
void WorldLevel::LevelUp() {
    if (GameManager* game = GameManager::Existing()) game->GlobalLevelUp();
    if (auto* save = SaveData()) {
        // Stops at the largest value, since overflowing a signed integer is undefined behaviour.
        if (save->CurrentLevel < INT32_MAX) ++save->CurrentLevel;
        save->Save();
    }
    // Reads the level after the increase, so reaching the threshold is enough: if kNextStepLevel
    // were 3, going from 2 to 3 would show the hint. A hint already on screen is left alone.
    if (CurrentLevel() >= kNextStepLevel)
        if (Menus::NextStepMenu* hint = Menus::NextStepMenu::Instance(); hint && hint->IsHiddenOrAlmost()) hint->Show();
    if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->OnLevelUpdate();
}

// Gives 0 when there is no save, the lane has no station, or the station's id is outside the list.
// A stored 0 looks the same to the caller; the logged id helps to tell them apart.
int32_t WorldLevel::GetLaneSkin(const BaseLane& lane) {
    auto* save = SaveData();
    const BaseStation* station = lane.GetBaseStation();
    const int id = station ? station->Id : -1;
    const auto* skins = save ? save->SkinsOf(id) : nullptr;
    const int32_t value = skins ? skins->laneSkin : 0;
    Engine::Log::Info("{0}.GetLaneSkin({1}) SaveData.CurrentSkinsByStations[{2}].laneSkin = {3}", GetObject().Name(),
                      lane.GetObject().Name(), id, value);
    return value;
}

int32_t WorldLevel::GetWorkerSkin(const BaseLane& lane) {
    auto* save = SaveData();
    const BaseStation* station = lane.GetBaseStation();
    const int id = station ? station->Id : -1;
    const auto* skins = save ? save->SkinsOf(id) : nullptr;
    const int32_t value = skins ? skins->workerSkin : 0;
    Engine::Log::Info("{0}.GetWorkerSkin({1}) SaveData.CurrentSkinsByStations[{2}].workerSkin = {3}",
                      GetObject().Name(), lane.GetObject().Name(), id, value);
    return value;
}

// Pairs the change in memory with the write to the file, so a chosen skin is saved straight away.
void WorldLevel::UpdateLaneSkin(const BaseLane& lane) {
    if (auto* save = SaveData()) {
        save->SaveLaneSkin(lane);
        save->Save();
    }
}

void WorldLevel::UpdateWorkerSkin(const BaseLane& lane, int32_t selectedSkin) {
    if (auto* save = SaveData()) {
        save->SaveWorkerSkin(lane, selectedSkin);
        save->Save();
    }
}

// Does nothing without an account, as does Spend.
void WorldLevel::Gain(BriskTools::Vault::Currency* currency, float amount) {
    if (_playerAccount) _playerAccount->Gain(currency, amount, Engine::Vector3(0));
}

void WorldLevel::Spend(BriskTools::Vault::Currency* currency, float amount) {
    if (_playerAccount) _playerAccount->Spend(currency, amount, Engine::Vector3(0));
}

// The zone opens on every call, but the rest runs only when this call is the one that unlocks the
// next world. A world entered again with all its flows done therefore opens its zone without the
// map marker or the camera visit.
void WorldLevel::UnlockNextWorld() {
    if (WorldZone* zone = _worldButton.Get()) zone->Unlock();
    GameManager* game = GameManager::Existing();
    if (!game || game->IsNextWorldAlreadyUnlocked() || !game->UnlockNextWorld()) return;
    if (Menus::WorldsMenu* worlds = Menus::WorldsMenu::Instance())
        worlds->SetJustUnlockIndex(game->GetNextWorldIndex());
    if (Menus::InGameMenu* menu = Menus::InGameMenu::Instance()) menu->DisplayMapMarker();
    // Show the player the zone that opens the worlds screen; he stays put until the camera is there.
    PlayerController* player = _player.Get();
    WorldZone* zone = _worldButton.Get();
    CameraFlowManager* cams = CameraFlowManager::Existing();
    // Checked before the lock, because without a camera visit nothing would call back to release
    // the player.
    if (!player || !zone || !cams) return;
    // Locking comes before AddTarget so that the callback's release, however early it comes, is
    // not followed by a fresh lock.
    player->SetLock(true);
    if (!cams->AddTarget(&zone->GetTransform(), kWorldZoneVisitDelay, kWorldZoneVisitDelay,
                         {this, &WorldLevel::OnWorldZoneShown}))
        player->SetLock(false);  // no visit will call back
}

// Releases the lock taken in UnlockNextWorld. The player is looked up again because the reference
// may have emptied during the visit.
void WorldLevel::OnWorldZoneShown(Engine::Transform&) {
    if (PlayerController* player = _player.Get()) player->SetLock(false);
}

}  // namespace Garage
