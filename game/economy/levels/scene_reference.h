#pragma once
// SceneReference: names the scene of a scene level. The engine knows baked
// scenes by name, so scenePath (the scene's name under content/scenes) serves
// every load and look-up; the build index is kept as data.

#include <memory>
#include <string>

#include "engine/reflection/type_info.h"
#include "engine/scene/scene.h"

namespace BriskTools::LevelManager {

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneReference {
    static void Describe(Engine::TypeBuilder<SceneReference>& type);

    /// Starts loading the scene; it completes over the next frames. A single
    /// load unloads every other loaded scene but the boot scene first.
    std::shared_ptr<Engine::SceneOperation> LoadSceneByBuildIndexAsync(LoadSceneMode mode) const;
    /// Starts unloading the scene; none when it is not loaded.
    std::shared_ptr<Engine::SceneOperation> UnloadSceneByBuildIndexAsync() const;
    std::shared_ptr<Engine::SceneOperation> LoadSceneByNameAsynch(LoadSceneMode mode) const {
        return LoadSceneByBuildIndexAsync(mode);
    }
    std::shared_ptr<Engine::SceneOperation> LoadSceneByPathAsynch(LoadSceneMode mode) const {
        return LoadSceneByBuildIndexAsync(mode);
    }
    /// The immediate forms: the engine completes every load at its next
    /// scene step, so these are the asynchronous loads without their handle.
    void LoadSceneByName(LoadSceneMode mode) const { LoadSceneByBuildIndexAsync(mode); }
    void LoadSceneByPath(LoadSceneMode mode) const { LoadSceneByBuildIndexAsync(mode); }
    void LoadSceneByBuildIndex(LoadSceneMode mode) const { LoadSceneByBuildIndexAsync(mode); }
    std::shared_ptr<Engine::SceneOperation> UnloadSceneByNameAsynch() const { return UnloadSceneByBuildIndexAsync(); }
    std::shared_ptr<Engine::SceneOperation> UnloadSceneByPathAsynch() const { return UnloadSceneByBuildIndexAsync(); }

    /// The loaded scene, or null.
    Engine::Scene* Scene() const;
    Engine::Scene* GetSceneByName() const { return Scene(); }
    Engine::Scene* GetSceneByPath() const { return Scene(); }
    Engine::Scene* GetSceneByBuildInex() const { return Scene(); }

    int SceneBuildIndex() const { return sceneBuildIndex; }
    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    const std::string& SceneName() const { return scenePath; }
    const std::string& ToString() const { return scenePath; }

    int sceneBuildIndex = -1;
    std::string sceneName;  // kept, read by nothing
    std::string scenePath;
};

}  // namespace BriskTools::LevelManager
