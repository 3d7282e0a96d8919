/*
 * Loads and unloads scene levels by splitting the work between a polling routine and the engine's
 * scene-loaded notice. Load and Unload store the operation in m_asyncOperation and hand a routine
 * to the shared runner. On a load the routine reports progress and subscribes OnSceneLoaded, which
 * does the set-up and calls the finish callback; on an unload the routine itself calls back. The
 * finish callback and the autoActive choice wait in members between Load and the notice, so they
 * belong to the latest Load.
 */
#include "game/economy/levels/scene_level.h"

#include "engine/runtime.h"
#include "game/economy/levels/level_manager.h"

namespace BriskTools::LevelManager::Levels::Scenes {

void SceneLevel::Describe(Engine::TypeBuilder<SceneLevel>& type) {
    type.Name("BriskTools.LevelManager.Levels.Scenes.SceneLevel").Base<Level>();
}

void SceneLevelData::Describe(Engine::TypeBuilder<SceneLevelData>& type) {
    type.Name("BriskTools.LevelManager.Levels.Scenes.SceneLevelData").Base<LevelData>();
    type.Field("m_sceneReference", &SceneLevelData::m_sceneReference);
}

void SceneLevelData::RoutineRunner::Describe(Engine::TypeBuilder<RoutineRunner>& type) {
    type.Name("BriskTools.LevelManager.Levels.Scenes.SceneLevelData.RoutineRunner").Base<Singleton<RoutineRunner>>();
}

// An existing runner is returned without touching the scenes. Otherwise the boot scene is made
// active just around Instance(), which creates the runner there, and the former active scene is
// put back before returning. Without the switch the runner could land in a level's scene and go
// away with it, along with the routine waiting for that unload.
SceneLevelData::RoutineRunner* SceneLevelData::RoutineRunner::Get() {
    if (RoutineRunner* existing = Existing()) return existing;
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    Engine::Scene& active = scenes.ActiveScene();
    scenes.SetActiveScene(scenes.BootScene());
    RoutineRunner* runner = Instance();
    scenes.SetActiveScene(active);
    return runner;
}

// The operation is stored before the routine starts, because the routine reads m_asyncOperation
// and would take an earlier, completed one as the end of this load.
void SceneLevelData::Load(ProgressCallback onProgressLoad, FinishCallback onFinishLoad, bool autoActive) {
    m_asyncOperation = m_sceneReference.LoadSceneByBuildIndexAsync(LoadSceneMode::Additive);
    m_onFinishLoadCallback = std::move(onFinishLoad);
    m_autoActive = autoActive;
    if (RoutineRunner* runner = RoutineRunner::Get())
        runner->StartRoutine(CheckLoadProgression(Engine::Ref<SceneLevelData>(this), std::move(onProgressLoad)));
}

Engine::Routine SceneLevelData::CheckLoadProgression(Engine::Ref<SceneLevelData> self,
                                                     ProgressCallback onProgressLoad) {
    // The subscription is made once, ahead of the polling loop; OnSceneLoaded takes it off again.
    if (self) Engine::Runtime::Current().Scenes().SceneLoaded.Add(self.Get(), &SceneLevelData::OnSceneLoaded);
    // The routine holds its own Ref and tests it every frame, so polling stops once the data is
    // gone. A missing operation ends it like a completed one, with no progress call.
    while (self) {
        const std::shared_ptr<Engine::SceneOperation> op = self->m_asyncOperation;
        if (!op || op->done) {
            co_await Engine::Seconds(0);
            co_return;
        }
        onProgressLoad(0.0f);  // the engine's operations have no steps between not done and done
        co_await Engine::NextFrame();
    }
}

void SceneLevelData::OnSceneLoaded(Engine::Scene& scene) {
    SceneLevel* found = nullptr;
    for (Engine::SceneObject* root : scene.Roots()) {
        // Inactive roots are passed over, and the first level found in root order wins.
        if (!root->ActiveSelf()) continue;
        found = root->GetComponentInChildren<SceneLevel>();
        if (found) break;
    }
    if (found) {
        SetLevel(found);
        Engine::Runtime::Current().Scenes().SetActiveScene(scene);
        found->GetObject().SetName(WithoutCloneMark(found->GetObject().Name()));
        found->SetLevelData(this);
        // The level gets its data and its list of roots before SetActive, so that switching it on
        // or off works on the full list. Here the roots come from the scene, not from the level's
        // children.
        found->RootGameObjects.assign(scene.Roots().begin(), scene.Roots().end());
        found->SetActive(m_autoActive);
        if (auto* manager = LevelManager::Instance()) manager->SetActiveLevelData(this);
        // The level is read again through the stored reference, so the hook is skipped if
        // switching it on or off has removed it. The finish callback runs either way.
        if (Level* level = GetLevel().Get()) OnLevelCreated(*level);
        m_onFinishLoadCallback();
    }
    Engine::Runtime::Current().Scenes().SceneLoaded.Remove(this, &SceneLevelData::OnSceneLoaded);
}

void SceneLevelData::Unload(UnloadCallback onFinishUnload) {
    m_asyncOperation = m_sceneReference.UnloadSceneByBuildIndexAsync();
    if (RoutineRunner* runner = RoutineRunner::Get())
        runner->StartRoutine(CheckUnloadProgression(Engine::Ref<SceneLevelData>(this), std::move(onFinishUnload)));
}

Engine::Routine SceneLevelData::CheckUnloadProgression(Engine::Ref<SceneLevelData> self,
                                                       UnloadCallback onFinishUnload) {
    // The id is copied before the first wait, so the callback can still name the level if the data
    // goes away during the unload.
    const std::string id = self ? self->Id() : std::string();
    while (true) {
        // With no data or no operation, as when the scene was not loaded, the wait ends at once
        // and the callback still comes, after the zero-second wait.
        const std::shared_ptr<Engine::SceneOperation> op = self ? self->m_asyncOperation : nullptr;
        if (!op || op->done) {
            co_await Engine::Seconds(0);
            onFinishUnload(id);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace BriskTools::LevelManager::Levels::Scenes
