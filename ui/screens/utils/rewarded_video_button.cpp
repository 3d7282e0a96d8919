/*
 * Makes a button clickable once a rewarded video or free mode is available, and turns an accepted
 * click into a success or failure event. Enabling subscribes Watch to Clicked and runs
 * InitializeForCheck, which either marks the button ready or starts a polling routine held in
 * _checker. Watch sets _watching and asks for the video; RewardedWasWatched clears the flag,
 * raises the event and checks availability again.
 */
#include "ui/screens/utils/rewarded_video_button.h"

#include "engine/runtime.h"
#include "engine/scheduling/routine_scheduler.h"
#include "services/ads/brisk_sdk.h"

namespace BriskTools::Menus::Utils {

using Brisk::PylonSDK::BriskSDK;

void RewardedVideoButton::Describe(Engine::TypeBuilder<RewardedVideoButton>& type) {
    type.Name("BriskTools.Menus.Utils.RewardedVideoButton").Base<MenuButton>();
    type.Field("_freeRvMode", &RewardedVideoButton::_freeRvMode)
        .Field("_placementName", &RewardedVideoButton::_placementName)
        .Field("_readyObject", &RewardedVideoButton::_readyObject)
        .Field("_fetchingObject", &RewardedVideoButton::_fetchingObject)
        .Field("_simulateNoInternet", &RewardedVideoButton::_simulateNoInternet)
        .Field("_simulateFreeRvMode", &RewardedVideoButton::_simulateFreeRvMode)
        .Field("OnRvSuccess", &RewardedVideoButton::OnRvSuccess)
        .Field("OnRvFail", &RewardedVideoButton::OnRvFail);
}

void RewardedVideoButton::SetFreeRvMode(bool free) {
    _freeRvMode = free;
    // Turning the mode on leaves a running poll alone; when that poll ends it merely marks the
    // button ready once more.
    if (free) {
        SetLook(true);
        SetInteractable(true);
    }
}

bool RewardedVideoButton::Polling() const {
    return Engine::Runtime::Current().Routines().IsRunning(_checker);
}

void RewardedVideoButton::SetLook(bool ready) {
    if (_readyObject) _readyObject->SetActive(ready);
    if (_fetchingObject) _fetchingObject->SetActive(!ready);
}

void RewardedVideoButton::OnEnable() {
    MenuButton::OnEnable();
    // Paired with the removal in OnDisabled, so enabling again does not stack a second Watch on
    // one click.
    Clicked.Add(this, &RewardedVideoButton::Watch);
    if (_simulateFreeRvMode) SetFreeRvMode(true);
    InitializeForCheck();
}

void RewardedVideoButton::OnDisabled() {
    Clicked.Remove(this, &RewardedVideoButton::Watch);
    StopRoutine(_checker);
}

void RewardedVideoButton::InitializeForCheck() {
    // The old poll goes first, so repeated calls do not leave several running.
    StopRoutine(_checker);
    SetLook(_freeRvMode);
    SetInteractable(_freeRvMode);
    if (_freeRvMode) {
        RvIsNowReady();
        return;
    }
    // Tested after free mode, which therefore wins over the simulated outage.
    if (_simulateNoInternet) {
        _isReady = false;
        _checker = StartRoutine(CheckingSimulation(Engine::Ref<RewardedVideoButton>(this)));
        return;
    }
    auto* ads = BriskSDK::Advertisement();
    _isReady = ads && ads->IsRewardedVideoAvailable();
    if (_isReady)
        RvIsNowReady();
    else
        _checker = StartRoutine(CheckingAds(Engine::Ref<RewardedVideoButton>(this)));
}

Engine::Routine RewardedVideoButton::CheckingAds(Engine::Ref<RewardedVideoButton> self) {
    for (;;) {
        // Fetched anew each round, so an ads service that appears later is picked up.
        auto* ads = BriskSDK::Advertisement();
        if (ads && ads->IsRewardedVideoAvailable()) break;
        co_await Engine::SecondsUnscaled(CHECK_DELAY);
        // The button may have been destroyed during the wait, so the reference is tested before it
        // is used again.
        if (!self) co_return;
    }
    self->RvIsNowReady();
}

Engine::Routine RewardedVideoButton::CheckingSimulation(Engine::Ref<RewardedVideoButton> self) {
    while (self && self->_simulateNoInternet) co_await Engine::SecondsUnscaled(CHECK_DELAY);
    // Clearing _simulateNoInternet ends the loop, and the button then counts as ready without
    // asking the ads.
    if (self) self->RvIsNowReady();
}

void RewardedVideoButton::RvIsNowReady() {
    _isReady = true;
    SetLook(true);
    SetInteractable(true);
}

void RewardedVideoButton::Watch() {
    if (_watching) return;  // one answer per request: a second click waits for the first
    SetInteractable(false);
    // Has to be set before the request: in free mode or without ads RewardedWasWatched runs inside
    // this call, and it would return early on a clear flag.
    _watching = true;
    if (_freeRvMode) {
        RewardedWasWatched(true);
        return;
    }
    auto* ads = BriskSDK::Advertisement();
    if (!ads) {
        RewardedWasWatched(false);
        return;
    }
    ads->ShowRewardedVideo(_placementName, Engine::Callback<bool>(this, &RewardedVideoButton::RewardedWasWatched));
}

void RewardedVideoButton::RewardedWasWatched(bool success) {
    // Drops an answer with no request pending, such as a second callback for the same video.
    if (!_watching) return;
    _watching = false;
    SetInteractable(true);
    if (success)
        OnRvSuccess.Invoke();
    else
        OnRvFail.Invoke();
    // Comes after the event, so a free mode changed by a listener already counts in this check.
    InitializeForCheck();
}

}  // namespace BriskTools::Menus::Utils
