/*
 * Runs a tutorial as a sequence of steps, each a list of zones that must reach given levels.
 * Initialize brings the saved step in line with the zones, and Play either sends the camera round
 * the first step's zones or arms the current step directly. Arming shows the zones and subscribes
 * to their level-ups; the handlers mark conditions done, and NextStep moves on until Stop raises
 * DoneEvent. The step number and its flags live in the preferences, while IsDone in each condition
 * is the working copy, so the flags must be saved for a step before it is armed.
 */
#include "game/economy/ftue/ftue_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/world/world_level.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;
using BriskTools::UnlockZone::UnlockConditionsByPriceData;

namespace {

/// The skin-choice event of a zone that opens a skin screen at its next
/// level-up; null for every other zone.
Engine::Event<BriskTools::UnlockZone::UnlockZone&>* SkinChoiceEvent(BriskTools::UnlockZone::UnlockZone& zone) {
    if (auto* revenue = dynamic_cast<RevenueUnlockZone*>(&zone))
        return revenue->WithLevelUp() ? &revenue->SkinValidated : nullptr;
    if (auto* worker = dynamic_cast<WorkerUnlockZone*>(&zone))
        return worker->WithLevelUp() ? &worker->SkinValidated : nullptr;
    return nullptr;
}

/// Every zone that can carry a skin-choice event, whatever its next level opens.
Engine::Event<BriskTools::UnlockZone::UnlockZone&>* AnySkinEvent(BriskTools::UnlockZone::UnlockZone& zone) {
    // Unlike SkinChoiceEvent this does not ask WithLevelUp, whose answer can differ after a
    // level-up. Removal needs the event whichever way the answer stood when the listener was
    // added.
    if (auto* revenue = dynamic_cast<RevenueUnlockZone*>(&zone)) return &revenue->SkinValidated;
    if (auto* worker = dynamic_cast<WorkerUnlockZone*>(&zone)) return &worker->SkinValidated;
    return nullptr;
}

const UnlockConditionsByPriceData* PriceData(const BriskTools::UnlockZone::UnlockZone& zone) {
    // Null both for a zone without conditions data and for one whose conditions are of another
    // type.
    return dynamic_cast<const UnlockConditionsByPriceData*>(zone.GetConditionsData());
}

/// The first price of the zone's current level; null past the end of its
/// table or without price conditions.
const BriskTools::Vault::Price* FirstPrice(const BriskTools::UnlockZone::UnlockZone& zone) {
    const UnlockConditionsByPriceData* data = PriceData(zone);
    if (!data) return nullptr;
    std::vector<const BriskTools::Vault::Price*> prices = data->GetPrices(zone);
    return prices.empty() ? nullptr : prices.front();
}

/// The first price of the table entry at min(last entry, level), as a tour
/// reads it to foresee a rewarded offer.
const BriskTools::Vault::Price* ClampedFirstPrice(const BriskTools::UnlockZone::UnlockZone& zone) {
    const UnlockConditionsByPriceData* data = PriceData(zone);
    if (!data) return nullptr;
    // Formula prices are not read from the table, so there is no entry to clamp to.
    if (data->_useByFormula()) return FirstPrice(zone);
    const auto& table = data->PriceConditions();
    if (table.empty()) return nullptr;
    // With a table of 3 entries, level 1 reads entry 1 and level 5 reads entry 2, the last one.
    const int index = std::clamp(zone.Level(), 0, static_cast<int>(table.size()) - 1);
    const auto& prices = table[static_cast<size_t>(index)].Prices;
    return prices.empty() ? nullptr : &prices.front();
}

BriskTools::Vault::AccountPtr PlayerAccount() {
    WorldLevel* world = WorldLevel::Instance();
    return world ? world->PlayerAccount() : nullptr;
}

}  // namespace

// ---- Description --------------------------------------------------------------------

void FTUEManager::UnlockZoneCondition::Describe(Engine::TypeBuilder<UnlockZoneCondition>& type) {
    type.Name("Garage.FTUEManager.UnlockZoneCondition");
    type.Field("UnlockZone", &UnlockZoneCondition::UnlockZone)
        .Field("LevelNeeded", &UnlockZoneCondition::LevelNeeded)
        .Field("DontHide", &UnlockZoneCondition::DontHide)
        .Field("IsOptional", &UnlockZoneCondition::IsOptional)
        .Field("Unlock", &UnlockZoneCondition::Unlock)
        .Field("NoCam", &UnlockZoneCondition::NoCam)
        .Field("IsDone", &UnlockZoneCondition::IsDone);
}

void FTUEManager::Step::Describe(Engine::TypeBuilder<Step>& type) {
    type.Name("Garage.FTUEManager.Step");
    type.Field("Conditions", &Step::Conditions).Field("NeedManualValidation", &Step::NeedManualValidation);
}

void FTUEManager::Describe(Engine::TypeBuilder<FTUEManager>& type) {
    type.Name("Garage.FTUEManager").Base<Engine::Component>();
    type.Field("_name", &FTUEManager::_name)
        .Field("_autoStart", &FTUEManager::_autoStart)
        .Field("_camOnStart", &FTUEManager::_camOnStart)
        .Field("_delayBeforeCamMvt", &FTUEManager::_delayBeforeCamMvt)
        .Field("_delayAfterDisplayUnlockZone", &FTUEManager::_delayAfterDisplayUnlockZone)
        .Field("_delayBeforeRVSwitch", &FTUEManager::_delayBeforeRVSwitch)
        .Field("_delayAfterRV", &FTUEManager::_delayAfterRV)
        .Field("_steps", &FTUEManager::_steps)
        .Field("Station", &FTUEManager::_station);
    type.Method("Play", &FTUEManager::Play)
        .Method("ManualValidation", &FTUEManager::ManualValidation)
        .Method("SetUnlockRVTimer", &FTUEManager::SetUnlockRVTimer)
        .Method("DrawDebugInfos", &FTUEManager::DrawDebugInfos);
}

// ---- Saved progress -----------------------------------------------------------------

int FTUEManager::CurrentStep() const {
    // Read from the preferences on each call, 0 when nothing is saved. A finished flow holds
    // StepCount(), one past the last index, so check the range before using the value as an index.
    return Engine::Preferences::Get().GetInt(Key(CURRENT_STEP_NAME), 0);
}

void FTUEManager::SetCurrentStep(int value) {
    Engine::Preferences::Get().SetInt(Key(CURRENT_STEP_NAME), value);
}

std::vector<bool> FTUEManager::CurrentConditions() const {
    std::vector<bool> flags = PrefsX::GetBoolArray(Key(CURRENT_CONDITIONS_NAME));
    // A finished flow falls back to its last step. Without steps this is -1 and the result is
    // empty.
    const int step = std::min(CurrentStep(), StepCount() - 1);
    const size_t count = step >= 0 ? _steps[static_cast<size_t>(step)].Conditions.size() : 0;
    flags.resize(count, false);  // a missing or short array reads false for the rest
    return flags;
}

void FTUEManager::SetCurrentConditions(const std::vector<bool>& values) {
    PrefsX::SetBoolArray(Key(CURRENT_CONDITIONS_NAME), values);
}

// ---- Start --------------------------------------------------------------------------

void FTUEManager::Start() {
    // Play may have been called before Start and have initialized already.
    if (!_isInitialized) Initialize();
    if (_autoStart) Play();
}

void FTUEManager::Initialize() {
    _isInitialized = true;
    // Must run before the hiding and the loop below, as both depend on the corrected current step.
    CheckCurrentStepValue();
    HideAllUnlockZones();
    const int m = std::min(CurrentStep(), StepCount() - 1);
    Engine::Log::Info("{0} maxCount = {1}", _name, m);
    if (m < 0) return;
    // Goes through the passed steps as well as the current one: an optional zone of an earlier
    // step may still be pending and is shown again, and a finished DontHide zone stays in view.
    // Zones of later steps are left as the hiding pass put them.
    for (int s = 0; s <= m; ++s)
        for (UnlockZoneCondition& c : _steps[static_cast<size_t>(s)].Conditions) {
            Zone* zone = c.UnlockZone.Get();
            if (!zone) continue;
            c.IsDone = zone->Level() >= c.LevelNeeded;
            if (!c.IsDone && c.IsOptional) zone->SetActive(true, false);
            if (c.IsDone && c.DontHide) zone->SetActive(true, false);
        }
}

void FTUEManager::CheckCurrentStepValue() {
    // The saved step and the zones' saved levels live in two stores and can
    // disagree; the zones are the truth. A step counts as passed when it has
    // a required condition and all of them hold. A step of optional zones
    // alone is passed only by a validation, so for it the saved step is the
    // record.
    const int saved = CurrentStep();
    int step = 0;
    for (; step < StepCount(); ++step) {
        const Step& s = _steps[static_cast<size_t>(step)];
        bool hasRequired = false, allMet = true;
        for (const UnlockZoneCondition& c : s.Conditions) {
            if (c.IsOptional) continue;
            hasRequired = true;
            const Zone* zone = c.UnlockZone.Get();
            // An empty zone reference counts as not met, so the flow does not get past a required
            // condition without a zone here.
            if (!zone || zone->Level() < c.LevelNeeded) allMet = false;
        }
        // Example with saved step 2: step 0 has only optional zones and is accepted on the saved
        // record, step 1 has a required zone below its level, so the loop breaks there and 1 is
        // saved.
        if (!hasRequired && step < saved) continue;
        if (!hasRequired || !allMet) break;
    }
    if (step != saved) {
        Engine::Log::Info("{0}.CheckCurrentStepValue) saved step {1}, zones at step {2}", _name, saved, step);
        SetCurrentStep(step);
    }
    // When all steps are passed, GetResultArray clamps to the last one, so that step's flags are
    // saved.
    SetCurrentConditions(GetResultArray(step));
}

void FTUEManager::HideAllUnlockZones() {
    // This does not hide every zone: SetActiveCurrentUnlockZone leaves some of them in view and
    // may unlock them on the way.
    for (int s = 0; s < StepCount(); ++s) SetActiveCurrentUnlockZones(s, false, false);
}

void FTUEManager::Play() {
    if (!_isInitialized) Initialize();
    if (CurrentStep() >= StepCount()) {
        Stop();
        return;
    }
    if (CurrentStep() == 0 && _camOnStart) {
        // The flags are saved before the tour, because SetCurrentData reads them back when the
        // camera arrives and arms the step.
        SetCurrentConditions(GetResultArray(0));
        UpdateCam(0);
    } else {
        // The step is armed at once without a tour; -1 stands for all of its conditions.
        SetCurrentData(CurrentStep(), -1);
    }
    IsPlaying = !IsDone;  // a step passed at once may have ended the flow
}

// ---- Conditions ---------------------------------------------------------------------

std::vector<bool> FTUEManager::GetResultArray(int stepIndex) const {
    std::vector<bool> flags;
    if (StepCount() == 0) return flags;
    stepIndex = std::clamp(stepIndex, 0, StepCount() - 1);
    for (const UnlockZoneCondition& c : _steps[static_cast<size_t>(stepIndex)].Conditions) {
        const Zone* zone = c.UnlockZone.Get();
        // Flag i belongs to condition i, so reordering the conditions of a step changes what a
        // saved array means.
        flags.push_back(c.IsDone || (zone && zone->Level() >= c.LevelNeeded));
    }
    return flags;
}

bool FTUEManager::GetResult(int stepIndex) const {
    if (stepIndex < 0 || stepIndex >= StepCount()) return false;
    // Looks at IsDone alone, not at the zones' levels, and passes over optional conditions. A step
    // that has nothing but optional conditions is therefore complete from the start.
    for (const UnlockZoneCondition& c : _steps[static_cast<size_t>(stepIndex)].Conditions)
        if (!c.IsDone && !c.IsOptional) return false;
    return true;
}

void FTUEManager::SetActiveCurrentUnlockZone(int step, int index, bool value, bool withAnim) {
    UnlockZoneCondition& c = _steps[static_cast<size_t>(step)].Conditions[static_cast<size_t>(index)];
    Zone* zone = c.UnlockZone.Get();
    if (!zone) return;
    const std::string id = zone->Account() ? zone->Account()->Id : std::string();
    // Picks zones of a reached step that are to stay in view and are at most one level short of
    // their goal: with LevelNeeded 3, from level 2 on. They are unlocked even when the call asks
    // to hide, and a hide request ends here without hiding them.
    if (!c.NoCam && (c.DontHide || (c.IsOptional && !c.IsDone)) && CurrentStep() >= step &&
        zone->Level() >= c.LevelNeeded - 1) {
        if (c.Unlock) {
            zone->SetIsLocked(false);
            Engine::Log::Info(_name + ".SetActiveCurrentUnlockZone) Unlock " + id);
        }
        if (!value) return;
    }
    if (value) {
        // A zone whose condition is done is not brought back by a later show of its step.
        if (c.IsDone) return;
        zone->SetActive(true, withAnim);
        Engine::Log::Info(_name + ".SetActiveCurrentUnlockZone) SetActive(true) " + id);
    } else {
        // Reached by DontHide zones that failed the test above, for instance those of later steps;
        // they stay as they are.
        if (c.DontHide) return;
        zone->SetActive(false, withAnim);
        Engine::Log::Info(_name + ".SetActiveCurrentUnlockZone) SetActive(false) " + id);
    }
}

void FTUEManager::SetActiveCurrentUnlockZones(int step, bool value, bool withAnim) {
    if (step < 0 || step >= StepCount()) return;
    for (size_t i = 0; i < _steps[static_cast<size_t>(step)].Conditions.size(); ++i)
        SetActiveCurrentUnlockZone(step, static_cast<int>(i), value, withAnim);
}

void FTUEManager::SetCurrentData(int step, int index) {
    if (step < 0 || step >= StepCount()) return;
    // These are the flags of the saved current step, so step has to be the current one or the
    // flags would be applied to the wrong conditions.
    const std::vector<bool> saved = CurrentConditions();
    const auto& conditions = _steps[static_cast<size_t>(step)].Conditions;
    if (index < 0) {
        SetActiveCurrentUnlockZones(step, true, true);
        for (size_t i = 0; i < conditions.size(); ++i) ApplyCondition(step, static_cast<int>(i), saved);
    } else if (static_cast<size_t>(index) < conditions.size()) {
        SetActiveCurrentUnlockZone(step, index, true, true);
        ApplyCondition(step, index, saved);
    }
}

void FTUEManager::ApplyCondition(int step, int index, const std::vector<bool>& saved) {
    UnlockZoneCondition& c = _steps[static_cast<size_t>(step)].Conditions[static_cast<size_t>(index)];
    // A flag missing from the array counts as not done, and the condition then gets its listener.
    c.IsDone = static_cast<size_t>(index) < saved.size() && saved[static_cast<size_t>(index)];
    if (!c.IsDone) AddUnlockZoneLevelUpListener(step, index);
}

void FTUEManager::AddUnlockZoneLevelUpListener(int step, int index) {
    const UnlockZoneCondition& c = _steps[static_cast<size_t>(step)].Conditions[static_cast<size_t>(index)];
    Zone* zone = c.UnlockZone.Get();
    if (c.IsDone || !zone) return;
    // Every camera arrival arms the step again: AddOnce keeps one
    // subscription, so one level-up is handled once.
    auto handler = c.IsOptional ? &FTUEManager::OnOptionalUnlockZoneLevelUp : &FTUEManager::OnUnlockZoneLevelUp;
    if (auto* skinChoice = SkinChoiceEvent(*zone)) {
        // With a skin choice the condition is judged when the skin is validated, not at the
        // level-up itself. In between, the level-up only hides the step's zones through
        // HideUnlockZone.
        skinChoice->AddOnce(this, handler);
        zone->Events().EventCurrentConditionSuccess.AddOnce(this, &FTUEManager::HideUnlockZone);
    } else {
        zone->Events().EventCurrentConditionSuccess.AddOnce(this, handler);
        if (!c.IsOptional) Engine::Log::Info(_name + ".AddUnlockZoneLevelUpListener) " + zone->GetObject().Name());
    }
}

void FTUEManager::RemoveListeners(Zone& zone, bool optional) {
    auto handler = optional ? &FTUEManager::OnOptionalUnlockZoneLevelUp : &FTUEManager::OnUnlockZoneLevelUp;
    // Both events are cleared, since the handler may sit on either. The optional flag must match
    // the one used when subscribing, as it selects the handler. HideUnlockZone is not touched
    // here; it removes itself.
    if (auto* skin = AnySkinEvent(zone)) skin->Remove(this, handler);
    zone.Events().EventCurrentConditionSuccess.Remove(this, handler);
}

// ---- Camera tour --------------------------------------------------------------------

bool FTUEManager::ShouldSwitchToRv(const Zone& zone) const {
    // An _unlockRVTimer of 0 or less turns the offers off. This is only a forecast for the camera
    // delays; CanOfferNow decides again on arrival.
    if (_unlockRVTimer <= 0 || CurrentStep() >= StepCount() || !zone.CanSwitchToRv()) return false;
    const BriskTools::Vault::Price* price = ClampedFirstPrice(zone);
    BriskTools::Vault::AccountPtr player = PlayerAccount();
    return price && player && !player->CanBuyPrice(price, 0);
}

void FTUEManager::UpdateCam(int step) {
    if (step < 0 || step >= StepCount()) return;
    float delay = _delayAfterDisplayUnlockZone;
    bool rvSwitch = false;
    bool queued = false;
    // Existing: a manager made here would have no player, and its visits would never call back.
    CameraFlowManager* cams = CameraFlowManager::Existing();
    for (const UnlockZoneCondition& c : _steps[static_cast<size_t>(step)].Conditions) {
        Zone* zone = c.UnlockZone.Get();
        if (c.IsDone || c.NoCam || !zone) continue;
        if (!rvSwitch && ShouldSwitchToRv(*zone)) rvSwitch = true;
        // From the first zone that turns into an offer on, each visit waits for it.
        if (rvSwitch) delay += _delayBeforeRVSwitch + _delayAfterRV;
        if (cams &&
            cams->AddTarget(&zone->GetTransform(), _delayBeforeCamMvt, delay, {this, &FTUEManager::OnCamUpdateEnded}))
            queued = true;
    }
    if (queued) return;
    // No visit will call back (every zone is NoCam, done, or already on its
    // way): arm the step now, and pass it if it is already complete.
    SetCurrentData(step, -1);
    // NextStep calls UpdateCam again, so a run of steps that are already complete is passed in one
    // go, until one queues a visit, is still pending, waits for manual validation or ends the
    // flow.
    if (step == CurrentStep() && GetResult(step) && !_steps[static_cast<size_t>(step)].NeedManualValidation) NextStep();
}

void FTUEManager::OnCamUpdateEnded(Engine::Transform&) {
    // Read again here, as the flow may have moved on since the visit was queued. Each arrival arms
    // all pending conditions of the current step, not just that of the visited zone.
    const int step = CurrentStep();
    if (step < 0 || step >= StepCount()) return;
    const auto& conditions = _steps[static_cast<size_t>(step)].Conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i].IsDone) continue;  // nothing to arm, and its zone stays hidden
        SetCurrentData(step, static_cast<int>(i));
        Zone* zone = conditions[i].UnlockZone.Get();
        if (zone && CanOfferNow(*zone)) {
            zone->OnBeforeSwitchToRv();
            // The reference is looked up again after the delay, so SwitchToRv can give up if the
            // zone no longer exists by then.
            Engine::Ref<Zone> ref(zone);
            Engine::Tween::DelayedCall(this, _delayBeforeRVSwitch, [this, ref] { SwitchToRv(ref); });
        }
    }
}

bool FTUEManager::CanOfferNow(const Zone& zone) const {
    if (_unlockRVTimer <= 0 || !zone.HasRVBonus() || zone.IsLocked() || !zone.IsActive() || zone.IsOfferRunning())
        return false;
    if (!zone.CanSwitchToRv() || CurrentStep() >= StepCount() || !PriceData(zone)) return false;
    // The entry at the zone's own level: past the end of its table there is nothing left to give.
    const BriskTools::Vault::Price* price = FirstPrice(zone);
    BriskTools::Vault::AccountPtr player = PlayerAccount();
    // An offer is made only when the player cannot pay the price.
    return price && player && !player->CanBuyPrice(price, 0);
}

void FTUEManager::SwitchToRv(const Engine::Ref<Zone>& ref) {
    Zone* zone = ref.Get();
    if (!zone) return;
    // Fetched again instead of being carried over from the arrival, because the zone may have
    // gained a level during the delay.
    const BriskTools::Vault::Price* price = FirstPrice(*zone);
    // Locked, hidden or done in the meantime: the zone takes its own trigger back.
    if (!price || zone->IsLocked() || !zone->IsActive()) {
        if (!zone->IsOfferRunning() && !zone->UpdateCollider()) zone->RemoveAllCollecters();
        return;
    }
    zone->SwitchToRVBonus(price, _unlockRVTimer);
}

// ---- Level-ups ----------------------------------------------------------------------

void FTUEManager::NoteSkinValidated(Zone& zone) {
    // Remembers the zone together with its level, so that HideUnlockZone can tell whether the
    // choice for this very level-up is already over.
    if (AnySkinEvent(zone)) _skinValidated = {Engine::Ref<Zone>(&zone), zone.Level()};
}

void FTUEManager::OnUnlockZoneLevelUp(Zone& zone) {
    NoteSkinValidated(zone);
    const int s = std::min(CurrentStep(), StepCount() - 1);
    // Comes before the early returns, so the world is told of the level-up even when the zone is
    // not part of the current step.
    if (WorldLevel* world = WorldLevel::Instance()) world->LevelUp();
    if (s < 0) return;
    Step& step = _steps[static_cast<size_t>(s)];
    auto it = std::find_if(step.Conditions.begin(), step.Conditions.end(),
                           [&](const UnlockZoneCondition& c) { return c.UnlockZone.Get() == &zone; });
    if (it == step.Conditions.end()) return;
    if (zone.Level() < it->LevelNeeded) {
        // Still pending: pick the event again, as the zone's next level may
        // open a skin choice where this one did not.
        RemoveListeners(zone, false);
        AddUnlockZoneLevelUpListener(s, static_cast<int>(it - step.Conditions.begin()));
        ShowAfterSkinChoice(s);
        return;
    }
    RemoveListeners(zone, false);
    // Set before the flags are saved and the step is judged, since GetResultArray and GetResult
    // both read it.
    it->IsDone = true;
    zone.SetActive(false, true);
    SetCurrentConditions(GetResultArray(s));
    if (GetResult(s) && !step.NeedManualValidation)
        NextStep();
    else
        ShowAfterSkinChoice(s);
}

void FTUEManager::OnOptionalUnlockZoneLevelUp(Zone& zone) {
    Engine::Log::Info(_name + ".OnOptionalUnlockZoneLevelUp(" + zone.GetObject().Name() + ")");
    NoteSkinValidated(zone);
    // Searches all steps, latest first, because an optional zone can still be pending after its
    // step has passed. The first condition whose level is reached is closed. The step does not
    // advance and no flags are saved here; the next Initialize works IsDone out from the zone's
    // level.
    for (int s = StepCount() - 1; s >= 0; --s)
        for (UnlockZoneCondition& c : _steps[static_cast<size_t>(s)].Conditions) {
            if (c.UnlockZone.Get() != &zone || zone.Level() < c.LevelNeeded) continue;
            RemoveListeners(zone, true);
            c.IsDone = true;
            zone.SetActive(false, true);
            ShowAfterSkinChoice(CurrentStep());
            return;
        }
    // No condition was closed, for example at level 1 of a needed 2. The listeners stay, and zones
    // hidden for the skin choice come back.
    ShowAfterSkinChoice(CurrentStep());
}

void FTUEManager::ShowAfterSkinChoice(int step) {
    // The skin choice hid the step's zones; the step goes on, so they come back.
    if (!_hiddenForSkinChoice) return;
    _hiddenForSkinChoice = false;
    // Conditions finished in the meantime stay hidden, as SetActiveCurrentUnlockZone does not show
    // a zone that is done.
    SetActiveCurrentUnlockZones(step, true, true);
}

void FTUEManager::HideUnlockZone(Zone& zone) {
    const int step = CurrentStep();
    if (step < 0 || step >= StepCount()) return;
    const auto& conditions = _steps[static_cast<size_t>(step)].Conditions;
    if (std::none_of(conditions.begin(), conditions.end(),
                     [&](const UnlockZoneCondition& c) { return c.UnlockZone.Get() == &zone; }))
        return;
    // One use per arming: AddUnlockZoneLevelUpListener subscribes it again if the next level also
    // opens a skin choice.
    zone.Events().EventCurrentConditionSuccess.Remove(this, &FTUEManager::HideUnlockZone);
    // Without a skin screen the choice is made within the level-up, before this listener.
    if (_skinValidated.first.Get() == &zone && _skinValidated.second == zone.Level()) return;
    Engine::Log::Info(_name + ".HideUnlockZone(" + zone.GetObject().Name() + ")");
    SetActiveCurrentUnlockZones(step, false, true);
    _hiddenForSkinChoice = true;
}

// ---- Steps --------------------------------------------------------------------------

void FTUEManager::NextStep() {
    // A pending return from a skin choice belongs to the step being left, so it must not act on
    // the next one.
    _hiddenForSkinChoice = false;
    // Hides the old step's zones while CurrentStep still names that step; the new number is saved
    // after this.
    SetActiveCurrentUnlockZones(CurrentStep(), false, true);
    const int next = CurrentStep() + 1;
    SetCurrentStep(next);
    if (next >= StepCount()) {
        Stop();
        return;
    }
    // Saved before the tour starts, because arming the new step loads IsDone from these flags.
    SetCurrentConditions(GetResultArray(next));
    UpdateCam(next);
}

void FTUEManager::ManualValidation() {
    const int step = CurrentStep();
    // Without effect unless the required conditions are done and the step asks for validation. An
    // early call is not remembered, so the caller has to repeat it later.
    if (_isInitialized && step < StepCount() && GetResult(step) &&
        _steps[static_cast<size_t>(step)].NeedManualValidation)
        NextStep();
}

void FTUEManager::Stop() {
    GetObject().SetActive(false);
    if (IsDone) return;  // DoneEvent is raised once
    // Both flags are set before the event, so listeners already see the flow as finished.
    IsDone = true;
    IsPlaying = false;
    DoneEvent.Invoke(*this);
}

// ---- Questions of the screens and the bonuses -----------------------------------------

bool FTUEManager::HasStepsToShow(std::vector<Engine::Ref<Engine::Transform>>& zones) {
    // Cleared before the checks, so a false result leaves the caller with an empty list and not
    // with old entries.
    zones.clear();
    BaseStation* station = _station.Get();
    if (!station || !station->IsActive()) return false;
    const int step = CurrentStep();
    if (step < 0 || step >= StepCount()) return false;
    for (const UnlockZoneCondition& c : _steps[static_cast<size_t>(step)].Conditions) {
        Zone* zone = c.UnlockZone.Get();
        // Leaves out zones the player cannot act on now, including those with no price at their
        // current level.
        if (!zone || zone->IsLocked() || !zone->IsActive() || !zone->IsVisible() || !FirstPrice(*zone)) continue;
        zones.emplace_back(&zone->GetTransform());
    }
    return !zones.empty();
}

int FTUEManager::GetMostExpensiveCurrentUnlock() {
    const int current = CurrentStep();
    if (StepCount() == 0) return 0;
    // After the flow has ended, the last condition of the last step stands for the whole: its
    // formula amount, or the first price in the last row of its table. Without a price at the
    // zone's current level the answer is 0.
    if (current >= StepCount()) {
        const auto& last = _steps.back().Conditions;
        const Zone* zone = last.empty() ? nullptr : last.back().UnlockZone.Get();
        const UnlockConditionsByPriceData* data = zone ? PriceData(*zone) : nullptr;
        if (!data || !FirstPrice(*zone)) return 0;
        if (data->_useByFormula()) return static_cast<int>(std::trunc(data->GetAmount(*zone, 0)));
        const auto& prices = data->PriceConditions().back().Prices;
        return prices.empty() ? 0 : static_cast<int>(std::trunc(prices.front().Get(0)));
    }
    float best = 0;
    for (int s = 0; s <= current; ++s)
        for (const UnlockZoneCondition& c : _steps[static_cast<size_t>(s)].Conditions) {
            const Zone* zone = c.UnlockZone.Get();
            // In earlier steps hidden zones are left out, but in the current step they count, as
            // they may not have been shown yet. Locked zones do not count in either.
            if (!zone || zone->IsLocked() || (!zone->IsActive() && s != current)) continue;
            const UnlockConditionsByPriceData* data = PriceData(*zone);
            if (!data || !FirstPrice(*zone)) continue;
            // Fractions are cut off before comparing: amounts of 120.7 and 300.2 give 300. With no
            // priced zone the result stays 0.
            best = std::max(best, std::trunc(data->GetAmount(*zone, 0)));
        }
    return static_cast<int>(best);
}

void FTUEManager::DrawDebugInfos() {
    Engine::Log::Info("=================================================");
    // The step shown here is the saved one, while the IsDone values below come from memory.
    Engine::Log::Info("{0}.CurrentStep = {1}", _name, CurrentStep());
    Engine::Log::Info("-------------------------------------------------");
    for (size_t s = 0; s < _steps.size(); ++s)
        for (size_t i = 0; i < _steps[s].Conditions.size(); ++i)
            Engine::Log::Info("{0}.Steps[{1}].Conditions[{2}].IsDone = {3}", _name, s, i,
                              _steps[s].Conditions[i].IsDone ? "True" : "False");
    Engine::Log::Info("=================================================");
}

}  // namespace Garage
