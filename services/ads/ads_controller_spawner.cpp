// AdsController's bonuses: the pickups it builds, when and where it places
// them, what a chest holds, and what a watched bonus sets off.
#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/lanes/lane.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/bonuses/ads_controller_remote_values.h"
#include "services/bonuses/bonus_spot_container.h"
#include "services/bonuses/money_rv_bonus.h"

namespace Garage {

namespace {
// The first-bonus routine looks at once and then after each second, so with a 5 s limit the
// fallback is taken at about the sixth look.
constexpr float kFirstBonusCheckPeriod = 1;  // s between looks for remote values
constexpr float kRemoteValuesWait = 5;       // s after which the first bonus goes ahead without them
constexpr float kMinChestBase = 100;         // a chest's base amount with nothing dear in reach
constexpr int32_t kBigChestLevel = 2;

/// What the spawner keeps for the whole run, across worlds.
struct SpawnerRunState {
    bool _remoteFetched = false;  // remote values were applied at least once
};
// Kept in the runtime's storage and not in the controller, so a controller made for a later world
// finds the flag already set and skips the wait for remote values.
SpawnerRunState& RunState() {
    return Engine::Runtime::Current().GetStorage().Get<SpawnerRunState>();
}
AdsControllerRemoteValues& Remote() {
    return AdsControllerRemoteValues::Get();
}
// A menu that was never created counts as not up. One that is about to show counts as up, so no
// pickup is placed while the offer screen is opening.
bool OfferScreenUp() {
    const Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Existing();
    return menu && menu->IsShownOrAlmost();
}
}  // namespace

// The remote values read here may still be the defaults. OnRemoteConfigsUpdated hands the same
// settings to the player and the pickups again once real values apply.
void AdsController::OnCreated() {
    Singleton::OnCreated();
    if (PlayerController* player = _player.Get()) player->SetAdOnCollect(Remote()._adOnCollect);
    SetMenuCameraActive(false);
    CreateBonuses();
}

// Undoes the subscriptions made in CreateBonuses. An entry may hold no pickup, so each is tested
// first.
void AdsController::OnDestroyed() {
    for (const InstantiatedBonus& entry : _instantiated)
        if (RVBonus* bonus = entry.Bonus.Get()) bonus->BonusTriggered.Remove(this, &AdsController::OnBonusTriggered);
    Singleton::OnDestroyed();
}

// Both handles matter: after remote values arrive, the first-bonus routine and the spawn loop run
// side by side, and a first-bonus routine left running could start a new spawn loop. The big
// chest's cooldown is not touched here.
void AdsController::StopBonuses() {
    StopRoutine(_firstBonusRoutine);
    StopRoutine(_spawnRoutine);
}

void AdsController::SetMenuCameraActive(bool value) {
    if (Engine::Camera* camera = _uiCamera.Get()) camera->GetObject().SetActive(value);
}

void AdsController::CreateBonuses() {
    // In debug mode the scene's list is set aside and the single debug entry stands in for it, so
    // indices into _instantiated no longer match _rvBonusInfos. PassesFTUECheck therefore lets
    // everything through in that mode.
    const std::vector<RVBonusInfo> source = _useDebug ? std::vector<RVBonusInfo>{_rvBonusDebugInfos} : _rvBonusInfos;
    _instantiated.clear();
    for (const RVBonusInfo& info : source) {
        RVBonus* bonus = nullptr;
        if (const RVBonus* original = info.RvBonus.Get()) {
            Engine::SceneObject& copy = Engine::Instantiate(original->GetObject(), &GetTransform());
            bonus = copy.GetComponentInChildren<RVBonus>(true);
        }
        // An empty entry keeps its place, so that entries and pickups share indices.
        _instantiated.push_back({bonus, info.VisualForMenu});
        if (!bonus) {
            Engine::Log::Warning("{0}: a bonus entry has no pickup", GetObject().Name());
            continue;
        }
        // Pickups begin hidden and configured; TrySpawn is what displays them later.
        bonus->Initialize(Remote()._stopOnRV);
        bonus->Hide(true);
        bonus->BonusTriggered.Add(this, &AdsController::OnBonusTriggered);
    }
}

/// The start's bonus steps; the flows' offer timer is copied before they start.
void AdsController::StartBonuses() {
    if (FirstBonusShown()) {
        _spawnRoutine = StartRoutine(SpawnRoutine(true));
        // On the other branch this copy is made by FirstBonusRoutine, after its own delay.
        CopyUnlockRVTimer();
    } else {
        _firstBonusRoutine = StartRoutine(FirstBonusRoutine());
    }
}

void AdsController::CopyUnlockRVTimer() {
    for (const Engine::Ref<FTUEManager>& flow : _worldFTUEManagers)
        if (FTUEManager* f = flow.Get()) f->SetUnlockRVTimer(Remote()._unlockRVTimer);
}

// Chooses how the first pickup is timed, then ends. If remote values come, the spawn loop starts
// at once and does the waiting itself; the wait here only holds back the flows' timer. Without
// them, this routine waits and the loop then tries immediately. Either way the first try comes one
// first-bonus delay after the choice: with a delay of 30 s, values seen at 2 s give about 32 s,
// and the fallback at 5 s gives about 35 s.
Engine::Routine AdsController::FirstBonusRoutine() {
    const float start = Engine::Time::Now();
    for (;;) {
        if (RunState()._remoteFetched) {
            _spawnRoutine = StartRoutine(SpawnRoutine(true));
            co_await Engine::Seconds(Remote()._firstBonusDelay);
            CopyUnlockRVTimer();
            co_return;
        }
        if (Engine::Time::Now() - start >= kRemoteValuesWait) {
            co_await Engine::Seconds(Remote()._firstBonusDelay);
            _spawnRoutine = StartRoutine(SpawnRoutine(false));
            CopyUnlockRVTimer();
            co_return;
        }
        co_await Engine::Seconds(kFirstBonusCheckPeriod);
    }
}

// Has no end of its own and runs until stopped. The delay is chosen anew before each wait: until a
// pickup has been displayed on this device, failed tries repeat at the first-bonus delay, and
// afterwards the normal interval applies.
Engine::Routine AdsController::SpawnRoutine(bool initialWait) {
    for (bool wait = initialWait;; wait = true) {
        if (wait) co_await Engine::Seconds(FirstBonusShown() ? Remote()._bonusInterval : Remote()._firstBonusDelay);
        TrySpawn();
    }
}

// One attempt; when it fails nothing is queued and the loop simply waits for its next turn. The
// checks go from those without effects to those with them: choosing a chest sets its reward, and
// finding a position ties the spot to the pickup, so both come after the count and the screen
// test.
void AdsController::TrySpawn() {
    const auto active = std::count_if(_instantiated.begin(), _instantiated.end(),
                                      [](const InstantiatedBonus& e) { return e.Bonus && e.Bonus->IsActive(); });
    if (active >= Remote()._maxBonusCount || OfferScreenUp()) return;
    RVBonus* bonus = BonusToSpawn();
    Engine::Vector3 position;
    if (!bonus || !FoundRandomPosition(*bonus, position)) return;
    bonus->GetTransform().SetPosition(position);
    bonus->Display(Remote()._bonusDuration);
    if (!FirstBonusShown()) SetFirstBonusShown(true);
    // Done only after the chest is displayed, so a try that found no spot does not use up the
    // cooldown.
    if (auto* chest = dynamic_cast<MoneyRVBonus*>(bonus); chest && chest->RewardLevel() == kBigChestLevel) {
        // Big chests are held back until the cooldown is over.
        _bigChestAvailable = false;
        // In debug mode a big chest can be placed again while the cooldown runs. The older call
        // has to go, or it would end the new cooldown early.
        _bigChestCooldownCall.Kill();
        _bigChestCooldownCall = Engine::Tween::DelayedCall(this, _bigChestCooldown, [this] {
                                    _bigChestAvailable = true;
                                }).SetUnscaled(false);
    }
}

// An entry without a flow has no condition. With one, its station must exist and be active, and
// the step must have reached FlowIndex: for 4, step 3 fails and step 4 passes.
bool AdsController::PassesFTUECheck(size_t entry) const {
    if (_useDebug || entry >= _rvBonusInfos.size()) return true;
    const RVBonusInfo& info = _rvBonusInfos[entry];
    FTUEManager* flow = info.FTUECheck.Get();
    if (!flow) return true;
    BaseStation* station = flow->Station();
    if (!station || !station->IsActive()) return false;
    return flow->CurrentStep() >= info.FlowIndex;
}

// Draws once from the pickups allowed now. Drawing a non-chest while no chest is up gives nothing
// for this turn and there is no second draw: with one chest and three others in the pool, an even
// draw places something one time in four.
RVBonus* AdsController::BonusToSpawn() {
    const bool chestOnScreen = std::any_of(_instantiated.begin(), _instantiated.end(), [](const InstantiatedBonus& e) {
        return e.Bonus && e.Bonus->IsActive() && e.Bonus->Type() == RVBonus::BonusType::Money;
    });
    std::vector<RVBonus*> pool;
    for (size_t i = 0; i < _instantiated.size(); ++i) {
        RVBonus* bonus = _instantiated[i].Bonus.Get();
        if (!bonus) continue;
        if (!_useDebug) {
            if (bonus->IsActive() || !bonus->IsAvailable() || !PassesFTUECheck(i)) continue;
            auto* chest = dynamic_cast<MoneyRVBonus*>(bonus);
            // Only one chest is up at a time, whatever its level, and a big one must also be out
            // of its cooldown.
            if (chest && (chestOnScreen || (!_bigChestAvailable && chest->RewardLevel() == kBigChestLevel))) continue;
        }
        pool.push_back(bonus);
    }
    if (pool.empty()) return nullptr;
    RVBonus* pick = pool[static_cast<size_t>(Engine::Runtime::Current().GetRandom().Range(0, int32_t(pool.size())))];
    auto* chest = dynamic_cast<MoneyRVBonus*>(pick);
    // Other bonuses come only beside a chest; the debug bonus comes alone.
    if (!chest) return (chestOnScreen || _useDebug) ? pick : nullptr;
    // Priced at the moment of choice, so the amount follows the unlocks within reach now and not
    // those at creation.
    chest->SetReward(MoneyChestAmount(*chest));
    _nextMoneyBonus = chest;
    return chest;
}

// The gain is a fraction added to the base, not a number out of a hundred: a dearest unlock of 400
// with a gain of 0.5 gives 600. If nothing costs more than 100 the same gain gives 150. A level
// outside the list logs a warning and yields the bare base.
int32_t AdsController::MoneyChestAmount(const MoneyRVBonus& chest) {
    float base = kMinChestBase;
    for (const Engine::Ref<FTUEManager>& ref : _worldFTUEManagers) {
        FTUEManager* flow = ref.Get();
        BaseStation* station = flow ? flow->Station() : nullptr;
        if (station && station->IsActive())
            base = std::max(base, static_cast<float>(flow->GetMostExpensiveCurrentUnlock()));
    }
    const int32_t level = chest.RewardLevel();
    float gain = 0;
    if (level >= 0 && static_cast<size_t>(level) < _moneyGainPercents.size())
        gain = _moneyGainPercents[static_cast<size_t>(level)];
    else
        Engine::Log::Warning("{0}: no money gain for chest level {1}", GetObject().Name(), level);
    return Engine::Maths::RoundToInt(base * gain + base);
}

// Needs a player on an active lane that has a spot container. The spot is tied to the pickup only
// on success, but position may have been written even when the result is false, so callers must
// test the result first.
bool AdsController::FoundRandomPosition(RVBonus& bonus, Engine::Vector3& position) {
    PlayerController* player = _player.Get();
    Lane* lane = player ? player->CurrentLane() : nullptr;
    BonusSpotContainer* container = lane && lane->IsActive ? lane->BonusSpotsContainer() : nullptr;
    if (!container) return false;
    std::vector<BonusSpot*> free;
    for (const Engine::Ref<BonusSpot>& spot : container->RVSpots())
        if (spot) free.push_back(spot.Get());
    if (free.empty()) return false;
    BonusSpot& spot = *free[static_cast<size_t>(Engine::Runtime::Current().GetRandom().Range(0, int32_t(free.size())))];
    position = spot.GetTransform().Position();
    // A spot left at the origin was never placed.
    if (position == Engine::Vector3(0)) return false;
    spot.SetBonus(bonus);
    return true;
}

void AdsController::OnBonusTriggered(RVBonus::BonusType type) {
    switch (type) {
        case RVBonus::BonusType::Worker:
            // The start is announced before the gauge opens. The end comes from the gauge's hide
            // callback, or from a delayed call if there is no gauge, so listeners get their end
            // signal by one of the two.
            WorkerBonusTriggered.Invoke(_workerBonusSpeed);
            if (auto* gauge = Menus::WorkerBonusTimerMenu::Instance()) {
                gauge->SetTimerDuration(_workerBonusDuration);
                gauge->Show(BriskTools::Menus::Action::Bind(this, &AdsController::OnWorkerBonusTimerHidden));
            } else {
                // With no gauge to close, the bonus still ends.
                Engine::Tween::DelayedCall(this, _workerBonusDuration, &AdsController::OnWorkerBonusTimerHidden)
                    .SetUnscaled(false);
            }
            break;
        case RVBonus::BonusType::Speed:
            // One speed boost at a time: the other speed pickups go with the one taken.
            for (const InstantiatedBonus& entry : _instantiated)
                if (RVBonus* bonus = entry.Bonus.Get(); bonus && bonus->IsActive() && bonus->Type() == type)
                    bonus->Hide(true);
            break;
        default: break;
    }
    // Reached for every bonus type, including those the switch leaves alone.
    SetMenuCameraActive(true);
}

void AdsController::OnWorkerBonusTimerHidden() {
    WorkerBonusOver.Invoke();
}

void AdsController::OnRemoteConfigsUpdated() {
    // Set before looking for a controller, so values that arrive while none exists are still
    // remembered for the next one.
    RunState()._remoteFetched = true;
    AdsController* ads = Existing();
    if (!ads) return;
    for (const InstantiatedBonus& entry : ads->_instantiated)
        if (RVBonus* bonus = entry.Bonus.Get()) bonus->Initialize(Remote()._stopOnRV);
    if (PlayerController* player = ads->_player.Get()) player->SetAdOnCollect(Remote()._adOnCollect);
}

}  // namespace Garage
