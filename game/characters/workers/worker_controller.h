#pragma once
// WorkerController: a hired worker, a character steered by a target point.
// Its speed ratio scales its walking speed, its animation speed and its
// work, and is kept from the moment it is set, also before the first frame.
//
// It follows its default lane: when a car parks or changes it picks the
// first bench it may use, walks to it, then to the car once it holds the
// tool, and back to its seat when nothing is left to do.
//
// Its level (1 to 4) and skin set the ratio: each level adds a third, and a
// deluxe skin counts one level more. A rewarded bonus swaps in a faster
// ratio and the super worker's look until it is over.
#include <array>
#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/transform.h"
#include "game/characters/character_controller.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/skin_character.h"
#include "toolkit/audio/audio_object.h"
#include "ui/screens/skins/worker_menu.h"

namespace Garage {
namespace Tools {
class ToolBench;
}

class WorkerController : public CharacterController {
public:
    /// The three looks of one level; ids 1, 2 and 3 choose them.
    struct SkinsByLevel {
        static void Describe(Engine::TypeBuilder<SkinsByLevel>& type);
        /// 0-based: 2 the deluxe, 1 the second, any other the first.
        SkinCharacter* GetSkinByIndex(int i) const;
        Engine::Ref<SkinCharacter> _standard01, _standard02, _deluxe;
    };

    static void Describe(Engine::TypeBuilder<WorkerController>& type);

    /// Read: stored default speed times the ratio; write: stores it and sets the agent's speed.
    float DefaultSpeed() const override { return _defaultSpeed * SpeedRatio(); }
    void SetDefaultSpeed(float value) override;
    void SetSpeed(float value) override;
    /// The stored default speed, not DefaultSpeed: that one has the ratio in already.
    void RestoreDefaultSpeed() override;
    /// Passes the ratio to every state and sets the agent's speed from it.
    void SetSpeedRatio(float value) override;
    /// The empty-handed worker state.
    void NoTool(bool stopMovement) override;
    /// In the fuel state only: never perfect, after 5 / ratio s (2 / ratio as a super worker).
    void StartPressedInteraction(bool withPerfectZone, Engine::Callback<bool, bool> callback) override;

    int CurrentLevel() const { return _currentLevel; }
    /// Capped at MaxLevel; takes the chosen or saved skin and the level's ratio.
    void SetCurrentLevel(int value);
    int CurrentSkinSelected() const { return _currentSkinSelected; }
    void SetCurrentSkinSelected(int id);
    /// Shows the look of a skin id at the current level (1, 2, any other: deluxe).
    void UpdateCurrentSkin(int id);
    /// The look shown now: the default one until a level's skin is chosen.
    SkinCharacter* CurrentSkin() const { return _currentSkin ? _currentSkin.Get() : _defaultSkin.Get(); }
    int MaxLevel() const { return kMaxLevel; }
    /// The ratio of the current level, a deluxe skin counting one level more.
    float LevelSpeedRatio() const;
    bool SpeedDeluxeIsActivated() const { return _speedDeluxeIsActivated; }
    /// The cards of the skin screen for the level after `level`.
    std::array<Menus::WorkerMenu::SkinInfos, 3> GetSkinsInfoByLevel(int level) const;
    Engine::Transform* CamTargetToLookAt() const { return _camTargetToLookAt.Get(); }

    Engine::Vector3 IdleTargetPosition() const;
    float IdleTargetDistance() const { return _idleTargetDistance; }
    Garage::AIMover* GetAIMover();

    /// Someone completed an interaction on the bench the worker walks to.
    void OnToolTaken(CharacterController& character);
    void OnCarUpdated(Car& car);
    Engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }

    virtual void PlayFX();
    virtual void OnCharacterTriggeredEnterTool(CharacterController&, Tools::ToolBench&) {}
    virtual void OnCharacterTriggeredExitTool(CharacterController&, Tools::ToolBench&) {}
    virtual void OnToolReturnedToBench(Tools::ToolBench&) { UpdateCurrentTarget(); }
    /// The first bench usable by this worker with a parked car on its lane.
    virtual bool FindToolBench();
    /// The rewarded bonus: its ratio replaces the level's, the super look the skin's.
    virtual void OnWorkerBonusTriggered(float ratio);
    virtual void OnWorkerBonusOver();
    virtual void UpdateCurrentTarget();
    virtual void OnCarParked(Car& car);
    virtual void OnCarFinished(Car&) { _currentTarget = _idleTarget; }

    Engine::Ref<Engine::Transform> _idleTarget;  // the seat
    float _idleTargetDistance = 0.5f;
    std::vector<Engine::Ref<Tools::ToolBench>> _toolBenches;                  // in priority order
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectReaction;  // a car parks on the lane
    Engine::Ref<SkinCharacter> _defaultSkin;                                  // the level-1 look
    std::vector<SkinsByLevel> _skinsByLevels;                                 // levels 2, 3 and 4
    Engine::Ref<Engine::SceneObject> _superWorkerVisual;
    Engine::Ref<Engine::Transform> _camTargetToLookAt;
    Engine::Ref<Engine::ParticleSystem> _levelUpFx;
    /// Speed added to the deluxe card of the skin screen.
    float SpeedDeluxeBonus = 0;

protected:
    void Start() override;
    void Update() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Stops listening to the bench the worker waited on, wherever it was added.
    void StopWaitingForTool();

    Engine::Ref<Engine::Transform> _currentTarget, _lastTarget, _carSplineTarget;
    int _currentTargetIndex = 0;

private:
    static constexpr int kMaxLevel = 4;
    int _currentLevel = 1;
    int _currentSkinSelected = -1;  // skin id chosen on the skin screen; -1: none yet
    bool _speedDeluxeIsActivated = false;
    Engine::Ref<SkinCharacter> _currentSkin;  // none until a level's look is shown

    Engine::Ref<Garage::AIMover> _aiMover;
    Engine::Ref<Tools::ToolBench> _waitedBench;  // holds this worker's OnToolTaken

    /// Follows the world's worker bonus; the gate worker never takes it.
    void ListenToWorkerBonus(bool value);
};

}  // namespace Garage
