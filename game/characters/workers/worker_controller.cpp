/*
 * Steers a hired worker by choosing a target point and handing it to the character state manager.
 * Lane and bench events lead to UpdateCurrentTarget, which picks the bench, the car or the seat;
 * Update then passes the choice on when it differs from the last one. Level and skin together give
 * the speed ratio, which SetSpeedRatio spreads to the states and the navigation agent. The
 * rewarded bonus overrides that ratio and the visible look, but leaves the stored level and skin
 * alone, so both can be restored afterwards.
 */
#include "game/characters/workers/worker_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/states/base_state.h"
#include "game/characters/workers/gate_worker_controller.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/world_level.h"
#include "services/ads/ads_controller.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/core/attributes/execution_order.h"

namespace Garage {

namespace {
constexpr float kReactionDelay = 0.1f;         // s, unscaled: benches hear a lane's news first
constexpr float kFillDuration = 5;             // s at ratio 1
constexpr float kSuperWorkerFillDuration = 2;  // s at ratio 1, during the rewarded bonus
constexpr float kAnimationShare = 0.5f;        // "RunSpeed" is half the ratio
}  // namespace

void WorkerController::SkinsByLevel::Describe(Engine::TypeBuilder<SkinsByLevel>& type) {
    type.Name("Garage.WorkerController.SkinsByLevel");
    type.Field("_standard01", &SkinsByLevel::_standard01)
        .Field("_standard02", &SkinsByLevel::_standard02)
        .Field("_deluxe", &SkinsByLevel::_deluxe);
}

// Takes a card position, not a skin id: index 1 is the look that UpdateCurrentSkin shows for id 2.
SkinCharacter* WorkerController::SkinsByLevel::GetSkinByIndex(int i) const {
    if (i == 2) return _deluxe.Get();
    if (i == 1) return _standard02.Get();
    return _standard01.Get();
}

void WorkerController::Describe(Engine::TypeBuilder<WorkerController>& type) {
    type.Name("Garage.WorkerController")
        .Base<CharacterController>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::WorkerController);
    type.Field("_idleTarget", &WorkerController::_idleTarget)
        .Field("_idleTargetDistance", &WorkerController::_idleTargetDistance)
        .Field("_toolBenches", &WorkerController::_toolBenches)
        .Field("_audioObjectReaction", &WorkerController::_audioObjectReaction)
        .Field("_defaultSkin", &WorkerController::_defaultSkin)
        .Field("_skinsByLevels", &WorkerController::_skinsByLevels)
        .Field("_superWorkerVisual", &WorkerController::_superWorkerVisual)
        .Field("_camTargetToLookAt", &WorkerController::_camTargetToLookAt)
        .Field("_aiMover", &WorkerController::_aiMover)
        .Field("_levelUpFx", &WorkerController::_levelUpFx)
        .Field("SpeedDeluxeBonus", &WorkerController::SpeedDeluxeBonus);
}

// Looks the component up on first use and keeps it. The result can still be null, so callers test
// both the mover and its agent.
Garage::AIMover* WorkerController::GetAIMover() {
    if (!_aiMover) _aiMover = GetComponent<Garage::AIMover>();
    return _aiMover.Get();
}

Engine::Vector3 WorkerController::IdleTargetPosition() const {
    // Without a seat the worker's own position stands in.
    return _idleTarget ? _idleTarget->Position() : GetTransform().Position();
}

void WorkerController::SetDefaultSpeed(float value) {
    _defaultSpeed = value;
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(value);
}

void WorkerController::SetSpeed(float value) {
    _currentSpeed = value;
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(value);
}

// SetSpeed changes only _currentSpeed, so the stored default survives it. With a default of 3 and
// a ratio of 2, DefaultSpeed() reads 6, but 3 is what goes back into _currentSpeed.
void WorkerController::RestoreDefaultSpeed() {
    _currentSpeed = _defaultSpeed;
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(Speed());
}

void WorkerController::SetSpeedRatio(float value) {
    _currentSpeedRatio = value;
    for (CharacterStates::BaseState* state : AllStates()) {
        if (!state) continue;
        state->UpdateSpeedRatio(value);
        // A ratio of 2 gives the states an AISpeedRatio of 1.
        state->AISpeedRatio = value * kAnimationShare;
    }
    if (AIMover* mover = GetAIMover(); mover && mover->Agent()) mover->Agent()->SetSpeed(Speed());
}

void WorkerController::NoTool(bool) {
    // A worker's hands are emptied; a part it held is dealt with by whoever took it.
    if (CharacterStates::RepairState* repair = RepairState()) repair->SetCarPart(nullptr);
    SetState("NoToolWorkerState");
}

// Outside the fuel state nothing is scheduled and the callback never runs. The duration is fixed
// when the fill starts: at ratio 2 it is 2.5 s, or 1 s with the super look showing, and a later
// change of ratio does not alter it. The ratio must not be zero, as it divides.
void WorkerController::StartPressedInteraction(bool, Engine::Callback<bool, bool> callback) {
    if (!IsInState("FuelState")) return;
    const bool super = _superWorkerVisual && _superWorkerVisual->ActiveSelf();
    const float duration = (super ? kSuperWorkerFillDuration : kFillDuration) / SpeedRatio();
    Engine::Tween::DelayedCall(this, duration, [callback]() mutable { callback.Invoke(false, false); }).SetUnscaled();
}

float WorkerController::LevelSpeedRatio() const {
    const int deluxe = _speedDeluxeIsActivated ? 1 : 0;
    // Level 1 gives 1, level 2 gives about 1.33, and level 3 with the deluxe skin gives 1 + 3/3 =
    // 2. Level 4 with the deluxe skin goes one step past the top level, to about 2.33.
    return 1.0f / static_cast<float>(kMaxLevel - 1) * static_cast<float>(_currentLevel + deluxe - 1) + 1;
}

// The order matters: the level is stored first because UpdateCurrentSkin picks the look by it, and
// the ratio comes last because it reads both the level and the deluxe flag set with the skin.
void WorkerController::SetCurrentLevel(int value) {
    _currentLevel = std::min(value, kMaxLevel);
    Engine::Log::Info("{0}.CurrentLevel = {1}", GetObject().Name(), _currentLevel);
    int skin = _currentSkinSelected;
    // A skin chosen through SetCurrentSkinSelected wins over the world's saved one. The saved id
    // is not stored here, so it is looked up again at the next level change.
    if (skin == -1) {
        WorldLevel* world = WorldLevel::Instance();
        Lane* lane = CurrentLane();
        skin = world && lane ? world->GetWorkerSkin(*lane) : 0;
    }
    // No skin chosen yet (a quit while the skin screen was up, say) is the
    // level's first look: any other id would read as the deluxe one, free.
    if (skin <= 0) skin = 1;
    UpdateCurrentSkin(skin);
    SetSpeedRatio(LevelSpeedRatio());
}

void WorkerController::SetCurrentSkinSelected(int id) {
    _currentSkinSelected = id;
    UpdateCurrentSkin(id);
    SetSpeedRatio(LevelSpeedRatio());
}

void WorkerController::UpdateCurrentSkin(int id) {
    // Cleared first, so every path that does not pick the deluxe look drops the extra level from
    // the ratio.
    _speedDeluxeIsActivated = false;
    if (_currentLevel < 2) {
        _currentSkin = _defaultSkin;
        if (SkinCharacter* skin = _defaultSkin.Get()) skin->SetActive(true);
        return;
    }
    // Hides the old look before the new one is chosen. CurrentSkin falls back to the default skin,
    // so the first level-up hides that one.
    if (SkinCharacter* shown = CurrentSkin()) shown->SetActive(false);
    // The list starts at level 2, so level 2 reads entry 0 and level 4 entry 2. The early return
    // above keeps the subtraction from going negative.
    const size_t entry = static_cast<size_t>(_currentLevel - 2);
    SkinCharacter* next = nullptr;
    if (entry < _skinsByLevels.size()) {
        const SkinsByLevel& skins = _skinsByLevels[entry];
        if (id == 2) {
            next = skins._standard02.Get();
        } else if (id == 1) {
            next = skins._standard01.Get();
        } else {
            next = skins._deluxe.Get();
            _speedDeluxeIsActivated = true;
        }
    }
    // A level with no look for that id keeps the worker in its default one.
    _currentSkin = next ? next : _defaultSkin.Get();
    if (SkinCharacter* skin = CurrentSkin()) skin->SetActive(true);
}

std::array<Menus::WorkerMenu::SkinInfos, 3> WorkerController::GetSkinsInfoByLevel(int level) const {
    std::array<Menus::WorkerMenu::SkinInfos, 3> cards;
    const SkinsByLevel* skins = nullptr;
    if (!_skinsByLevels.empty()) {
        // The screen opens with the level before the level-up: these are the next level's looks.
        const int last = static_cast<int>(_skinsByLevels.size()) - 1;
        // With three entries, level 1 shows entry 0, which holds the looks of level 2. Level 4
        // would give 3 and is held at 2, the last entry.
        skins = &_skinsByLevels[static_cast<size_t>(std::clamp(level - 1, 0, last))];
    }
    for (int i = 0; i < 3; ++i) {
        Menus::WorkerMenu::SkinInfos& card = cards[static_cast<size_t>(i)];
        // Each card starts from the worker's present speed; only the deluxe card gets an addition,
        // below.
        card.speed = Speed();
        if (const SkinCharacter* skin = skins ? skins->GetSkinByIndex(i) : nullptr) {
            card.text = skin->Text();
            card.overview = skin->Overview();
        }
    }
    cards[2].speed += SpeedDeluxeBonus;
    return cards;
}

void WorkerController::PlayFX() {
    if (Engine::ParticleSystem* fx = _levelUpFx.Get()) fx->Play();
}

void WorkerController::OnWorkerBonusTriggered(float ratio) {
    SetSpeedRatio(ratio);
    if (SkinCharacter* skin = CurrentSkin()) skin->SetActive(false);
    // This visual is also what StartPressedInteraction checks to choose the shorter fill.
    if (Engine::SceneObject* super = _superWorkerVisual.Get()) super->SetActive(true);
}

void WorkerController::OnWorkerBonusOver() {
    // Computed afresh from the level and skin, so a level gained during the bonus counts.
    SetSpeedRatio(LevelSpeedRatio());
    if (SkinCharacter* skin = CurrentSkin()) skin->SetActive(true);
    if (Engine::SceneObject* super = _superWorkerVisual.Get()) super->SetActive(false);
}

void WorkerController::Start() {
    CharacterController::Start();
    // A level applied before this frame set the ratio: the agent walks at it from the start.
    SetSpeedRatio(SpeedRatio());
    Lane* lane = DefaultLane();
    if (lane) {
        // These handlers are virtual, so a derived worker's override is the one called; the gate
        // worker's OnCarFinished, for instance, does nothing.
        lane->AddCarParkedListener(this, &WorkerController::OnCarParked);
        lane->CarUpdatedEvent.Add(this, &WorkerController::OnCarUpdated);
        lane->AddCarFinishedListener(this, &WorkerController::OnCarFinished);
    }
    _currentTargetIndex = 0;
    // Both start equal, so Update hands nothing over until a different target is chosen.
    _currentTarget = _lastTarget = _idleTarget;
    // A car that parked before the listeners were added raised its event too early for this
    // worker, so the reaction is made up for here. Lane and car are read again after the delay,
    // since the car may have left by then.
    if (lane && lane->CarIsParked && lane->CurrentCar())
        Engine::Tween::DelayedCall(this, kReactionDelay, [this] {
            Lane* l = DefaultLane();
            if (l && l->CarIsParked && l->CurrentCar()) OnCarParked(*l->CurrentCar());
        }).SetUnscaled();
    // A point of the worker's own, which UpdateCurrentTarget moves to the car once the tool is
    // held.
    _carSplineTarget = &Engine::SceneObject::Create("CarSplineTarget").GetTransform();
    for (auto& bench : _toolBenches)
        if (auto* takable = dynamic_cast<Tools::TakableToolBench*>(bench.Get()))
            takable->ToolBackToBench.Add(this, &WorkerController::OnToolReturnedToBench);
    ListenToWorkerBonus(true);
}

void WorkerController::OnEnabled() {
    CharacterController::OnEnabled();
    // Start listens the first time; a worker switched off and on again listens anew.
    if (HasStarted()) ListenToWorkerBonus(true);
}

void WorkerController::ListenToWorkerBonus(bool value) {
    if (dynamic_cast<GateWorkerController*>(this)) return;
    AdsController* ads = AdsController::Existing();
    if (!ads) return;
    if (value) {
        ads->WorkerBonusTriggered.AddOnce(this, &WorkerController::OnWorkerBonusTriggered);
        ads->WorkerBonusOver.AddOnce(this, &WorkerController::OnWorkerBonusOver);
    } else {
        ads->WorkerBonusTriggered.Remove(this, &WorkerController::OnWorkerBonusTriggered);
        ads->WorkerBonusOver.Remove(this, &WorkerController::OnWorkerBonusOver);
    }
}

void WorkerController::OnDisabled() {
    ListenToWorkerBonus(false);
    // Also forgets _waitedBench. If only the loop below removed the listener, the bench would
    // still count as waited on, and UpdateCurrentTarget would not add the listener again.
    StopWaitingForTool();
    for (auto& bench : _toolBenches) {
        Tools::ToolBench* b = bench.Get();
        if (!b) continue;
        b->InteractEvent.Remove(this, &WorkerController::OnToolTaken);
        b->EnterTriggerEvent.Remove(this, &WorkerController::OnCharacterTriggeredEnterTool);
        b->ExitTriggerEvent.Remove(this, &WorkerController::OnCharacterTriggeredExitTool);
        if (auto* takable = dynamic_cast<Tools::TakableToolBench*>(b))
            takable->ToolBackToBench.Remove(this, &WorkerController::OnToolReturnedToBench);
    }
    CharacterController::OnDisabled();
}

void WorkerController::Update() {
    // No base update to call: reaching the engine's empty one would stop every worker's update.
    // A target is handed over when it is replaced, not when it moves.
    if (_currentTarget == _lastTarget) return;
    _lastTarget = _currentTarget;
    if (auto* machine = GetCharacterStateManager(); machine && _currentTarget)
        machine->UpdateTarget(_currentTarget->Position());
}

// Takes the first match in list order, so an earlier bench wins over a later one that is usable
// too. The index is written only on success; after a false result it still names an older choice
// and must not be used.
bool WorkerController::FindToolBench() {
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        BaseLane* lane = bench ? bench->Lane() : nullptr;
        if (!bench || !lane || !bench->IsUsable(*this) || !lane->CurrentCar() || !lane->CarIsParked) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void WorkerController::StopWaitingForTool() {
    if (Tools::ToolBench* bench = _waitedBench.Get()) bench->InteractEvent.Remove(this, &WorkerController::OnToolTaken);
    _waitedBench = nullptr;
}

void WorkerController::UpdateCurrentTarget() {
    if (!FindToolBench()) {
        _currentTarget = _idleTarget;
        return;
    }
    Tools::ToolBench& bench = *_toolBenches[_currentTargetIndex];
    // The tool is not in this worker's hands yet, so it heads for the bench and listens for an
    // interaction there.
    if (bench.Character() != this) {
        _currentTarget = bench.InteractionTarget();
        // One listener, on the bench it was added to, however often the plan is made.
        if (_waitedBench.Get() != &bench) {
            StopWaitingForTool();
            bench.InteractEvent.Add(this, &WorkerController::OnToolTaken);
            _waitedBench = &bench;
        }
        return;
    }
    // Moved before it becomes the target, because Update reads the position once, when it hands
    // the target over.
    if (_carSplineTarget) _carSplineTarget->SetPosition(bench.GetCarPosition());
    _currentTarget = _carSplineTarget;
}

// Whoever took the tool, the plan is made anew: if it was this worker, the target can become the
// car; if it was someone else, the bench search decides again.
void WorkerController::OnToolTaken(CharacterController&) {
    StopWaitingForTool();
    UpdateCurrentTarget();
}

void WorkerController::OnCarParked(Car&) {
    if (auto* reaction = _audioObjectReaction.Get()) reaction->Play();  // the sound's own volume and pitch
    // The car passed in is not used; the plan reads the lane of each bench instead.
    UpdateCurrentTarget();
}

void WorkerController::OnCarUpdated(Car&) {
    // The benches hear the change first.
    Engine::Tween::DelayedCall(this, kReactionDelay, &WorkerController::UpdateCurrentTarget).SetUnscaled();
}

}  // namespace Garage
