#pragma once
// Scene levels: the level's objects live in a scene of their own, loaded
// additively beside the boot scene. A load polls the engine's operation once
// a frame; on the scene-loaded notice the level component is found at or
// under a root, the scene becomes the active one, the level is switched on or
// off, the manager learns the active data, OnLevelCreated runs, and then the
// finish callback. An unload calls back one frame after the scene is gone.

#include <memory>

#include "engine/scene/scene.h"
#include "engine/scheduling/routine.h"
#include "game/economy/levels/level.h"
#include "game/economy/levels/scene_reference.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::LevelManager::Levels::Scenes {

/// Root of a scene level; the game's worlds derive from it.
class SceneLevel : public Level {
public:
    static void Describe(Engine::TypeBuilder<SceneLevel>& type);

protected:
    SceneLevel() = default;
};

class SceneLevelData : public LevelData {
public:
    static void Describe(Engine::TypeBuilder<SceneLevelData>& type);

    /// Runs the waiting routines of scene level data, which as assets cannot
    /// run routines themselves. It lives in the boot scene, so that no level
    /// unload takes it away with its own routine.
    class RoutineRunner final : public Core::DesignPatterns::Singleton<RoutineRunner> {
    public:
        static constexpr Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
            Core::DesignPatterns::DontDestroyOnLoadMode::Disable, Core::DesignPatterns::MultipleInstanceMode::Replace,
            Core::DesignPatterns::AutoCreateMode::Enable, Core::DesignPatterns::DestroyMode::SceneObject};
        static void Describe(Engine::TypeBuilder<RoutineRunner>& type);
        /// The runner, made in the boot scene when there is none.
        static RoutineRunner* Get();
    };

    void Load(ProgressCallback onProgressLoad, FinishCallback onFinishLoad, bool autoActive) override;
    void Unload(UnloadCallback onFinishUnload) override;
    /// Runs when the level exists, before the finish callback.
    virtual void OnLevelCreated(Level& level) { (void)level; }

    SceneReference m_sceneReference;

private:
    static Engine::Routine CheckLoadProgression(Engine::Ref<SceneLevelData> self, ProgressCallback onProgressLoad);
    static Engine::Routine CheckUnloadProgression(Engine::Ref<SceneLevelData> self, UnloadCallback onFinishUnload);
    void OnSceneLoaded(Engine::Scene& scene);

    std::shared_ptr<Engine::SceneOperation> m_asyncOperation;
    FinishCallback m_onFinishLoadCallback;
    bool m_autoActive = true;
};

}  // namespace BriskTools::LevelManager::Levels::Scenes
