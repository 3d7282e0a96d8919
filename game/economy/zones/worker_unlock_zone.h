#pragma once
// WorkerUnlockZone: hires and upgrades the workers of one station by a flow
// of steps, step i applied by level-up i + 1: ActiveWorker activates the
// next worker, LevelUpWorker raises every worker's level by one and opens
// the worker skin screen. Levels bought past the end of the flow apply its
// last step again. At load the bought steps are replayed as they were
// applied, quietly (no effects, no screen).
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scheduling/event.h"
#include "game/economy/zones/unlock_zone.h"

namespace Garage {

class BaseLane;
class PlayerController;
class WorkerController;

class WorkerUnlockZone final : public BriskTools::UnlockZone::UnlockZone {
public:
    enum class UnlockInfo { ActiveWorker = 0, LevelUpWorker = 1 };

    static void Describe(Engine::TypeBuilder<WorkerUnlockZone>& type);

    /// The lane worker 0 works on; the world save files the worker skin under its station.
    BaseLane* Lane() const;
    /// Whether the step the next level-up applies raises the workers.
    bool WithLevelUp() const;
    int CurrentSkinSelected() const { return _currentSkinSelected; }
    void SetCurrentSkinSelected(int id) { _currentSkinSelected = id; }
    int CurrentWorkerIndex() const { return _currentWorkerIndex; }

    /// The saved level, then the replay of the bought steps.
    void SetSave(const ZoneSaveData& record) override;
    void InitWorkers();
    /// Applies the step of the level just reached.
    void UpdateWorkers(bool withAnim);
    void DisplayWorkerMenu();
    void OnLevelUp(BriskTools::UnlockZone::UnlockZone& zone);
    /// For events bound in data: takes level 1, then applies its step.
    void OnLevelUpBound();
    void OnSkinSelected(int id);
    void OnSkinValidated(int id);

    Engine::Event<BriskTools::UnlockZone::UnlockZone&> SkinValidated;
    /// A bought raise of the workers' level.
    Engine::Event<BriskTools::UnlockZone::UnlockZone&> WorkerLevelledUp;

    std::vector<Engine::Ref<WorkerController>> _workers;  // in hiring order
    Engine::Ref<Engine::VirtualCamera> _workerCam;
    std::vector<UnlockInfo> _flow;
    Engine::Event<> _skinValidatedEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The flow step of a 0-based index, clamped to the flow; false when the flow is empty.
    bool StepAt(int index, UnlockInfo& step) const;
    WorkerController* Worker(int index) const;
    int WorkerMaxLevel() const;

    Engine::Ref<PlayerController> _playerController;
    int _currentWorkerIndex = 0;
    int _currentSkinSelected = 0;
};

}  // namespace Garage
