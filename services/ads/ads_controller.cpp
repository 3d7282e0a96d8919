/*
 * Switches the visuals shown behind the offer screens and asks for a VIP car on a repeating timer.
 * Start begins the bonuses and the timer, and OnDisabled stops both and hides any bonus gauges
 * still on screen. The menu methods share one camera, one rotator and the visuals in
 * _instantiated, and turn the others off before turning one on. The timer is a single delayed call
 * that RequestVIPCar sets again each time it runs, with listeners told through
 * VIPCarSpawnRequested.
 */
#include "services/ads/ads_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/bonuses/rv_bonus.h"
#include "toolkit/core/extensions/prefs_x.h"
#include "ui/animations/tweens/tween_kinds.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

namespace {
// The key under which the flag is stored. With a different text, a flag saved earlier is no longer
// found and reads as false.
constexpr const char* kFirstBonusShown = "FirstBonusShown";

// With no manager or no current world the level counts as 0, so the VIP timer can run before a
// world is loaded and treats that as below any positive required level.
int32_t LoadedWorldLevel() {
    GameManager* manager = GameManager::Existing();
    WorldLevel* world = manager ? manager->CurrentWorld() : nullptr;
    return world ? world->CurrentLevel() : 0;
}
}  // namespace

// Registers the fields and methods under text names. These are separate from the C++ identifiers,
// so renaming a member does not change the name it is registered under.
void AdsController::Describe(Engine::TypeBuilder<AdsController>& type) {
    type.Name("Garage.AdsController")
        .Base<Singleton<AdsController>>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::AdsController);
    type.Field("_rvBonusInfos", &AdsController::_rvBonusInfos);
    type.Field("_useDebug", &AdsController::_useDebug);
    type.Field("_rvBonusDebugInfos", &AdsController::_rvBonusDebugInfos);
    type.Field("_player", &AdsController::_player);
    type.Field("_worldFTUEManagers", &AdsController::_worldFTUEManagers);
    type.Field("_moneyGainPercents", &AdsController::_moneyGainPercents);
    type.Field("_workerBonusDuration", &AdsController::_workerBonusDuration);
    type.Field("_workerBonusSpeed", &AdsController::_workerBonusSpeed);
    type.Field("_uiCamera", &AdsController::_uiCamera);
    type.Field("_vipVisualForMenu", &AdsController::_vipVisualForMenu);
    type.Field("_visualsRotator", &AdsController::_visualsRotator);
    type.Field("_bigChestCooldown", &AdsController::_bigChestCooldown);
    type.Field("_vipCarStartDelay", &AdsController::_vipCarStartDelay);
    type.Field("_vipCarIntervalDelay", &AdsController::_vipCarIntervalDelay);
    type.Field("_requiredLevelForVip", &AdsController::_requiredLevelForVip);
    type.Method("OnVipCarMenuShown", &AdsController::OnVipCarMenuShown)
        .Method("OnVipCarMenuHidden", &AdsController::OnVipCarMenuHidden)
        .Method("OnRVBonusHide", &AdsController::OnRVBonusHide)
        .Method("RequestVIPCar", &AdsController::RequestVIPCar);
}

void AdsController::RVBonusInfo::Describe(Engine::TypeBuilder<RVBonusInfo>& type) {
    type.Name("Garage.AdsController.RVBonusInfo");
    type.Field("RvBonus", &RVBonusInfo::RvBonus)
        .Field("VisualForMenu", &RVBonusInfo::VisualForMenu)
        .Field("FlowIndex", &RVBonusInfo::FlowIndex)
        .Field("FTUECheck", &RVBonusInfo::FTUECheck);
}

// Reads as false until a value has been stored.
bool AdsController::FirstBonusShown() {
    return PrefsX::GetBool(kFirstBonusShown, false);
}

void AdsController::SetFirstBonusShown(bool value) {
    PrefsX::SetBool(kFirstBonusShown, value);
}

// Behind the offer screens: one visual at a time turns in front of the menu camera.

void AdsController::OnVipCarMenuShown() {
    if (_visualsRotator) _visualsRotator->PlayForward();
    // Every bonus visual goes off first, since the one from the last offer may still be active:
    // OnRVBonusHide turns off just the camera.
    for (auto& entry : _instantiated)
        if (entry.VisualForMenu) entry.VisualForMenu->SetActive(false);
    if (_vipVisualForMenu) _vipVisualForMenu->SetActive(true);
    if (_uiCamera) _uiCamera->GetObject().SetActive(true);
}

// Unlike OnRVBonusHide, this turns off the visual as well as the camera. The rotator is left as it
// is.
void AdsController::OnVipCarMenuHidden() {
    if (_vipVisualForMenu) _vipVisualForMenu->SetActive(false);
    if (_uiCamera) _uiCamera->GetObject().SetActive(false);
}

// Clears the VIP visual and every bonus visual, then turns on the one belonging to rvBonus. With a
// null rvBonus nothing is turned on, though the camera still is. The skin index plays no part.
void AdsController::DisplayVisualForMenu(RVBonus* rvBonus, int /*skinIndex*/) {
    if (_uiCamera) _uiCamera->GetObject().SetActive(true);
    if (_vipVisualForMenu && _vipVisualForMenu->ActiveSelf()) _vipVisualForMenu->SetActive(false);
    if (_visualsRotator) _visualsRotator->PlayForward();
    for (auto& entry : _instantiated)
        if (entry.VisualForMenu) entry.VisualForMenu->SetActive(false);
    // A pickup that is not one of ours (the unlock-zone offer) shows none.
    for (auto& entry : _instantiated)
        if (rvBonus && entry.Bonus == Engine::Ref<RVBonus>(rvBonus)) {
            if (entry.VisualForMenu) entry.VisualForMenu->SetActive(true);
            // The first matching entry wins, so at most one visual is turned on even if a bonus is
            // listed twice.
            break;
        }
}

// The bonus visual stays active, unseen by this camera, until the next offer turns it off.
void AdsController::OnRVBonusHide() {
    if (_uiCamera) _uiCamera->GetObject().SetActive(false);
}

// An index outside the list is ignored. The test for negatives must come before the cast to
// size_t, which would turn -1 into a huge index. It changes one visual and leaves the camera and
// the other visuals alone.
void AdsController::SetActiveBonusSkin(bool value, int rvBonusIndex, int /*skinIndex*/) {
    if (rvBonusIndex < 0 || rvBonusIndex >= static_cast<int>(_instantiated.size())) return;
    if (auto& visual = _instantiated[static_cast<size_t>(rvBonusIndex)].VisualForMenu) visual->SetActive(value);
}

void AdsController::Start() {
    StartBonuses();
    StartVIPTimer();
}

void AdsController::OnDisabled() {
    // The bonuses and the timer are stopped even when the game is quitting, so no delayed call is
    // left pending. The gauges are touched only if the run goes on.
    StopBonuses();
    _vipTimer.Kill();
    if (Engine::Runtime::Current().IsQuitting()) return;
    // The world goes: the bonuses running in it end with it, gauges and all.
    auto hide = [](BriskTools::Menus::Menu* gauge) {
        // Skips a gauge that does not exist and one that is already hidden or nearly so, so Hide
        // is not called on it again.
        if (gauge && !gauge->IsHiddenOrAlmost()) gauge->Hide();
    };
    hide(Menus::SpeedBonusTimerMenu::Existing());
    hide(Menus::MagnetBonusTimerMenu::Existing());
    hide(Menus::WorkerBonusTimerMenu::Existing());
}

// The VIP timer: below the required level the check repeats at the start
// delay; from it on a request comes every interval.

void AdsController::StartVIPTimer() {
    // With a required level of 3, a world at level 2 gets the start delay and one at level 3 the
    // interval. In the second case the first request comes after a full interval, not at once.
    _currentVipDelay = LoadedWorldLevel() < _requiredLevelForVip ? _vipCarStartDelay : _vipCarIntervalDelay;
    _vipTimer.Kill();
    _vipTimer = Engine::Tween::DelayedCall(this, _currentVipDelay, &AdsController::RequestVIPCar).SetUnscaled(false);
}

// Checks the level, perhaps raises a request, and then sets the next call. Take a start delay of
// 60, an interval of 180 and the level reached at 70 seconds: the check at 60 does nothing, the
// one at 120 sends a request, and the next request follows at 300.
void AdsController::RequestVIPCar() {
    if (LoadedWorldLevel() >= _requiredLevelForVip) {
        // Changed before the timer is set again below, so the wait after this request is already
        // the longer or shorter interval rather than the start delay.
        _currentVipDelay = _vipCarIntervalDelay;
        VIPCarSpawnRequested.Invoke();
    }
    // This method can also be called while a delayed call is pending. Killing that one first keeps
    // a single timer running instead of two that each renew themselves.
    _vipTimer.Kill();
    _vipTimer = Engine::Tween::DelayedCall(this, _currentVipDelay, &AdsController::RequestVIPCar).SetUnscaled(false);
}

}  // namespace Garage
