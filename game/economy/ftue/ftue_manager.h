#pragma once
// FTUEManager: the first-time flow of one station. It reveals the station's
// unlock zones step by step: each step names a few zones and the level each
// must reach. While a step runs its zones are shown and the camera visits
// them; a zone the player cannot afford may switch to its rewarded offer.
// Every level-up of a zone the step still waits for raises the world level.
// Once the step's required zones are at their level, they are hidden and
// the next step starts; after the last one the manager switches its object
// off and raises DoneEvent.
//
// Progress lives in the preference store under _name + "FTUE_CurrentStep"
// and _name + "FTUE_CurrentConditions", so each manager of a world needs its
// own name. It starts at the default priority, after the zones have applied
// their saved levels.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/stations/base_station.h"

namespace Garage {

class FTUEManager final : public Engine::Component {
public:
    static constexpr const char* CURRENT_STEP_NAME = "FTUE_CurrentStep";
    static constexpr const char* CURRENT_CONDITIONS_NAME = "FTUE_CurrentConditions";
    /// The rewarded-offer duration a flow starts with, before remote values.
    static constexpr float kDefaultUnlockRVTimer = 20;

    struct UnlockZoneCondition {
        static void Describe(Engine::TypeBuilder<UnlockZoneCondition>& type);
        Engine::Ref<BriskTools::UnlockZone::UnlockZone> UnlockZone;
        /// Met once the zone's Level is at least this.
        int LevelNeeded = 0;
        /// The flow never hides the zone.
        bool DontHide = false;
        /// The step does not wait for it.
        bool IsOptional = false;
        /// The flow clears the zone's lock flag when the zone comes due.
        bool Unlock = false;
        /// The camera tour skips the zone.
        bool NoCam = false;
        /// Run time: the condition is met.
        bool IsDone = false;
    };

    struct Step {
        static void Describe(Engine::TypeBuilder<Step>& type);
        std::vector<UnlockZoneCondition> Conditions;
        /// A complete step waits for ManualValidation.
        bool NeedManualValidation = false;
    };

    static void Describe(Engine::TypeBuilder<FTUEManager>& type);

    /// Starts or resumes the flow; stops it at once when it is already finished.
    void Play();
    /// Passes the current step when it is complete and waits for this.
    void ManualValidation();
    void SetUnlockRVTimer(float timer) { _unlockRVTimer = timer; }
    float UnlockRVTimer() const { return _unlockRVTimer; }
    /// The current step's zones that are unlocked, active, visible and can
    /// still level up; whether there is any. Nothing while the station is closed.
    bool HasStepsToShow(std::vector<Engine::Ref<Engine::Transform>>& zones);
    /// The dearest next level among the zones the player can reach now.
    int GetMostExpensiveCurrentUnlock();
    void DrawDebugInfos();

    /// The saved step; it equals the step count once the flow is finished.
    int CurrentStep() const;
    void SetCurrentStep(int value);
    /// The saved done flags of the current step's conditions (false when missing).
    std::vector<bool> CurrentConditions() const;
    void SetCurrentConditions(const std::vector<bool>& values);

    BaseStation* Station() const { return _station.Get(); }
    int StepCount() const { return static_cast<int>(_steps.size()); }
    const std::vector<Step>& Steps() const { return _steps; }
    const std::string& Name() const { return _name; }

    bool IsPlaying = false;
    bool IsDone = false;
    /// Raised once, with the manager, when the flow stops.
    Engine::Event<FTUEManager&> DoneEvent;

    std::string _name = "_FTUE_";
    bool _autoStart = true;
    bool _camOnStart = false;
    float _delayBeforeCamMvt = 0.6f;
    float _delayAfterDisplayUnlockZone = 0.4f;
    float _delayBeforeRVSwitch = 1;
    float _delayAfterRV = 0.5f;
    std::vector<Step> _steps;
    Engine::Ref<BaseStation> _station;

protected:
    void Start() override;

private:
    using Zone = BriskTools::UnlockZone::UnlockZone;

    void Initialize();
    void CheckCurrentStepValue();
    void HideAllUnlockZones();
    std::vector<bool> GetResultArray(int stepIndex) const;
    bool GetResult(int stepIndex) const;
    void SetActiveCurrentUnlockZone(int step, int index, bool value, bool withAnim);
    void SetActiveCurrentUnlockZones(int step, bool value, bool withAnim);
    void SetCurrentData(int step, int index);
    void ApplyCondition(int step, int index, const std::vector<bool>& saved);
    void AddUnlockZoneLevelUpListener(int step, int index);
    void RemoveListeners(Zone& zone, bool optional);
    void UpdateCam(int step);
    void OnCamUpdateEnded(Engine::Transform& target);
    void OnUnlockZoneLevelUp(Zone& zone);
    void OnOptionalUnlockZoneLevelUp(Zone& zone);
    void HideUnlockZone(Zone& zone);
    void ShowAfterSkinChoice(int step);
    void NoteSkinValidated(Zone& zone);
    void NextStep();
    void Stop();
    /// The unaffordable zone may be switched to its rewarded offer now.
    bool ShouldSwitchToRv(const Zone& zone) const;
    /// At a camera arrival: the shown, unaffordable zone turns into its offer.
    bool CanOfferNow(const Zone& zone) const;
    void SwitchToRv(const Engine::Ref<Zone>& zone);

    std::string Key(const char* suffix) const { return _name + suffix; }

    bool _isInitialized = false;
    bool _hiddenForSkinChoice = false;                         // a skin choice of the current step hid its zones
    std::pair<Engine::Ref<Zone>, int> _skinValidated{{}, -1};  // the last skin choice: its zone and level
    float _unlockRVTimer = kDefaultUnlockRVTimer;
};

}  // namespace Garage
