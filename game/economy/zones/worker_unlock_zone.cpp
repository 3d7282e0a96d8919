/*
 * Applies the steps a station's zone has sold, along two paths. A live purchase arrives through
 * the condition-success event and OnLevelUp, while saved purchases are replayed by InitWorkers
 * when the record is set. Both paths move _currentWorkerIndex and raise worker levels, so a change
 * to what a step does belongs in both. A raise also goes through the skin screen: selections are
 * previewed on the hired workers, then a validation stores the choice in the world and closes the
 * screen.
 */
#include "game/economy/zones/worker_unlock_zone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/zones/skin_choice.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/world/world_level.h"
#include "ui/screens/skins/worker_menu.h"

namespace Garage {

namespace {
constexpr int kNoSkin = -1;  // a worker whose look comes from the world save, not from a choice
}  // namespace

void WorkerUnlockZone::Describe(Engine::TypeBuilder<WorkerUnlockZone>& type) {
    Engine::DescribeEnum<UnlockInfo>(
        {{"ActiveWorker", UnlockInfo::ActiveWorker}, {"LevelUpWorker", UnlockInfo::LevelUpWorker}});
    type.Name("Garage.WorkerUnlockZone").Base<BriskTools::UnlockZone::UnlockZone>();
    type.Field("_workers", &WorkerUnlockZone::_workers)
        .Field("_workerCam", &WorkerUnlockZone::_workerCam)
        .Field("_flow", &WorkerUnlockZone::_flow)
        .Field("_skinValidatedEvent", &WorkerUnlockZone::_skinValidatedEvent);
    // The data name OnLevelUp leads to the parameterless OnLevelUpBound, not to the handler that
    // takes a zone.
    type.Method("OnLevelUp", &WorkerUnlockZone::OnLevelUpBound);
}

// A bad index and a worker that is gone both come back as null, so callers need a single test.
WorkerController* WorkerUnlockZone::Worker(int index) const {
    if (index < 0 || index >= static_cast<int>(_workers.size())) return nullptr;
    return _workers[static_cast<size_t>(index)].Get();
}

// With a flow of 3 steps, index 5 reads step 2 and index -1 reads step 0. On an empty flow the
// output is left untouched, which is why callers give it a value first.
bool WorkerUnlockZone::StepAt(int index, UnlockInfo& step) const {
    if (_flow.empty()) return false;
    step = _flow[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_flow.size()) - 1))];
    return true;
}

BaseLane* WorkerUnlockZone::Lane() const {
    WorkerController* first = Worker(0);
    return first ? first->CurrentLane() : nullptr;
}

// Level() counts the levels already bought, so used as a 0-based index it names the next step. At
// level 1 of a two-step flow this looks at step 1, whereas OnLevelUp looks at Level() - 1, the
// step just paid for.
bool WorkerUnlockZone::WithLevelUp() const {
    UnlockInfo step = UnlockInfo::ActiveWorker;
    const bool raise = StepAt(Level(), step) && step == UnlockInfo::LevelUpWorker;
    // Repeats the clamp of StepAt for the log line alone; the result does not depend on it.
    const int index = _flow.empty() ? 0 : std::clamp(Level(), 0, static_cast<int>(_flow.size()) - 1);
    Engine::Log::Info("{0}.WithLevelUp = {1} | level = {2} | Level = {3}", GetObject().Name(), raise, index, Level());
    return raise;
}

void WorkerUnlockZone::OnCreated() {
    UnlockZone::OnCreated();
    if (Engine::VirtualCamera* cam = _workerCam.Get()) {
        // The worker view starts switched off and is aimed at worker 0 in advance, so it only has
        // to be shown when a raise opens the screen.
        SkinChoice::ShowView(cam, false);
        if (WorkerController* first = Worker(0)) {
            cam->SetFollow(&first->GetTransform());
            cam->SetLookAt(first->CamTargetToLookAt());
        }
    }
    Events().EventCurrentConditionSuccess.Add(this, &WorkerUnlockZone::OnLevelUp);
}

void WorkerUnlockZone::OnDestroyed() {
    Events().EventCurrentConditionSuccess.Remove(this, &WorkerUnlockZone::OnLevelUp);
    // The zone can go away between opening the screen and a validation, which would leave its two
    // handlers on a menu that outlives it.
    if (Menus::WorkerMenu* menu = Menus::WorkerMenu::Existing()) {
        menu->SelectionSkinEvent.Remove(this, &WorkerUnlockZone::OnSkinSelected);
        menu->ValidationSkinEvent.Remove(this, &WorkerUnlockZone::OnSkinValidated);
    }
    UnlockZone::OnDestroyed();
}

void WorkerUnlockZone::SetSave(const ZoneSaveData& record) {
    // The base call comes first because the replay reads Level(), which must already be the saved
    // one.
    UnlockZone::SetSave(record);
    InitWorkers();
}

// Only the hiring index is reset here. Raises are added to the level the workers already have, so
// the replay expects workers in their starting state; running it twice would count each raise
// twice.
void WorkerUnlockZone::InitWorkers() {
    _currentWorkerIndex = 0;
    if (_flow.empty()) return;
    // Levels past the flow applied its last step again when bought, so they
    // replay the same way. Past every hire and the workers' top level the
    // steps change nothing, which bounds the replay of a damaged level.
    const int flow = static_cast<int>(_flow.size());
    // With 2 steps, 3 workers and a top level of 4, at most 2 + 3 + 4 = 9 steps run, even if the
    // saved level is 1000.
    const int steps = std::min(Level(), flow + static_cast<int>(_workers.size()) + WorkerMaxLevel());
    for (int i = 0; i < steps; ++i) {
        Engine::Log::Info("{0}.InitWorkers() i = {1} | _currentWorkerIndex = {2}", Account()->Id, i,
                          _currentWorkerIndex);
        UnlockInfo step = UnlockInfo::ActiveWorker;
        StepAt(i, step);
        if (step == UnlockInfo::ActiveWorker) {
            WorkerController* worker = Worker(_currentWorkerIndex);
            // The index moves on only when a worker is really switched on. Past the last one
            // Worker() gives null and the step does nothing.
            if (worker && !worker->GetObject().ActiveSelf()) {
                Engine::Log::Info("UNLOCK WORKER step : {0} and current worker Index {1}", i, _currentWorkerIndex);
                worker->GetObject().SetActive(true);
                ++_currentWorkerIndex;
            }
        } else {
            // Workers not hired yet are raised too, so one hired by a later step starts at the
            // same level as the others.
            for (const auto& ref : _workers)
                if (WorkerController* w = ref.Get()) w->SetCurrentLevel(w->CurrentLevel() + 1);
        }
    }
}

// Worker 0 stands for the whole crew here; without it the top level counts as 0.
int WorkerUnlockZone::WorkerMaxLevel() const {
    WorkerController* first = Worker(0);
    return first ? first->MaxLevel() : 0;
}

void WorkerUnlockZone::OnLevelUpBound() {
    // The level has to be set before the step is applied: OnLevelUp reads step Level() - 1, which
    // is step 0 here.
    SetLevel(1);
    OnLevelUp(*this);
}

// The level already includes the purchase, so reaching level 3 applies step 2. A raise is not
// applied here directly because DisplayWorkerMenu calls UpdateWorkers itself.
void WorkerUnlockZone::OnLevelUp(BriskTools::UnlockZone::UnlockZone&) {
    UnlockInfo step = UnlockInfo::ActiveWorker;
    if (!StepAt(Level() - 1, step)) return;
    if (step == UnlockInfo::LevelUpWorker)
        DisplayWorkerMenu();
    else
        UpdateWorkers(true);
}

// The flag only decides whether a raise is announced through WorkerLevelledUp; a hire plays its
// effect either way.
void WorkerUnlockZone::UpdateWorkers(bool withAnim) {
    UnlockInfo step = UnlockInfo::ActiveWorker;
    if (!StepAt(Level() - 1, step)) return;
    if (step == UnlockInfo::ActiveWorker) {
        if (_workers.empty()) return;
        // Once every worker is hired the index stays on the last one, which is active.
        const int index = std::min(_currentWorkerIndex, static_cast<int>(_workers.size()) - 1);
        WorkerController* worker = Worker(index);
        if (!worker || worker->GetObject().ActiveSelf()) return;
        worker->GetObject().SetActive(true);
        WorkerController* first = Worker(0);
        // After a restart the first worker's look comes from the save, not a
        // choice: copying its "none" would give the deluxe look for free.
        if (index > 0 && first && first->CurrentSkinSelected() != kNoSkin)
            worker->SetCurrentSkinSelected(first->CurrentSkinSelected());
        worker->PlayFX();
        // This can equal the number of workers. With 3 workers the index becomes 3 after the last
        // hire, and the next hire step clamps it to 2, finds that worker active and returns.
        _currentWorkerIndex = index + 1;
        return;
    }
    for (const auto& ref : _workers)
        if (WorkerController* w = ref.Get()) w->SetCurrentLevel(w->CurrentLevel() + 1);
    if (withAnim) WorkerLevelledUp.Invoke(*this);
}

// The order matters: the screen is filled from the old level, skin 1 is previewed, the workers are
// raised, and only then is the view opened. For a worker at level 1 the title shows 2 and the
// cards are looked up with 1.
void WorkerUnlockZone::DisplayWorkerMenu() {
    const std::string title = SkinChoice::Title(Lane(), " WORKER");
    Menus::WorkerMenu* menu = Menus::WorkerMenu::Instance();
    WorkerController* first = Worker(0);
    if (menu && first) {
        // Added once, however many level-ups come before a validation.
        menu->SelectionSkinEvent.AddOnce(this, &WorkerUnlockZone::OnSkinSelected);
        menu->ValidationSkinEvent.AddOnce(this, &WorkerUnlockZone::OnSkinValidated);
        // Read before the raise: the cards are those of the level about to be reached.
        menu->SetTitleAndLevel(title, first->CurrentLevel() + 1);
        menu->SetSkinsInfo(first->GetSkinsInfoByLevel(first->CurrentLevel()));
        menu->Show();
    }
    // Skin 1 is the preselected card. The call has no effect if it is already the current
    // selection.
    OnSkinSelected(1);
    UpdateWorkers(true);
    if (!menu || !first) {
        // Without the screen the raise still gets a skin, and nothing waits on a choice.
        Engine::Log::Warning("{0}) WorkerUnlockZone: no skin screen or worker; skin 1 is taken", Account()->Id);
        OnSkinValidated(1);
        return;
    }
    // The player is held until OnSkinValidated, which passes it to SkinChoice::Close.
    _playerController = SkinChoice::Open(*this, _workerCam.Get());
}

void WorkerUnlockZone::OnSkinSelected(int id) {
    // Picking the same card again would otherwise replay the effect on each worker.
    if (id == _currentSkinSelected) return;
    _currentSkinSelected = id;
    // Only workers active in the scene are dressed; one hired later copies worker 0's skin in
    // UpdateWorkers.
    for (const auto& ref : _workers)
        if (WorkerController* w = ref.Get(); w && w->GetObject().ActiveInHierarchy()) {
            w->SetCurrentSkinSelected(id);
            w->PlayFX();
        }
}

// Records the choice without dressing the workers, since the selection handler did that. The
// events go out before the world is updated and the screen closed, so listeners already read the
// new id from CurrentSkinSelected().
void WorkerUnlockZone::OnSkinValidated(int id) {
    _currentSkinSelected = id;
    SkinValidated.Invoke(*this);
    _skinValidatedEvent.Invoke();
    if (WorldLevel* world = WorldLevel::Instance())
        if (BaseLane* lane = Lane()) world->UpdateWorkerSkin(*lane, id);
    if (Menus::WorkerMenu* menu = Menus::WorkerMenu::Existing()) {
        menu->SelectionSkinEvent.Remove(this, &WorkerUnlockZone::OnSkinSelected);
        menu->ValidationSkinEvent.Remove(this, &WorkerUnlockZone::OnSkinValidated);
        menu->Hide();
    }
    PlayerController* player = _playerController.Get();
    // The field is emptied before Close runs, so the zone no longer holds the player by then.
    _playerController = {};
    SkinChoice::Close(*this, player, _workerCam.Get(), id);
}

}  // namespace Garage
