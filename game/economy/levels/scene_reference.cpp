/*
 * Turns a scene path into load and unload operations of the engine's scene manager. Both
 * directions go by scenePath, and unloading first asks Scene() whether there is a loaded scene to
 * remove.
 */
#include "game/economy/levels/scene_reference.h"

#include "engine/runtime.h"

namespace BriskTools::LevelManager {

void SceneReference::Describe(Engine::TypeBuilder<SceneReference>& type) {
    type.Name("BriskTools.LevelManager.SceneReference");
    type.Field("sceneBuildIndex", &SceneReference::sceneBuildIndex)
        .Field("sceneName", &SceneReference::sceneName)
        .Field("scenePath", &SceneReference::scenePath);
}

std::shared_ptr<Engine::SceneOperation> SceneReference::LoadSceneByBuildIndexAsync(LoadSceneMode mode) const {
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    if (mode == LoadSceneMode::Single) {
        // The scenes are gathered first and unloaded in a second loop, so that an unload cannot
        // disturb the list being walked. The persistent scene is spared as well as the boot scene.
        std::vector<Engine::Scene*> others;
        for (auto& s : scenes.All())
            if (s.get() != &scenes.BootScene() && s.get() != &scenes.PersistentScene()) others.push_back(s.get());
        for (Engine::Scene* s : others) scenes.Unload(*s);
    }
    // A single load is additive too; the unloads above are what make it single.
    return scenes.LoadAdditive(scenePath);
}

std::shared_ptr<Engine::SceneOperation> SceneReference::UnloadSceneByBuildIndexAsync() const {
    Engine::Scene* scene = Scene();
    return scene ? Engine::Runtime::Current().Scenes().Unload(*scene) : nullptr;
}

Engine::Scene* SceneReference::Scene() const {
    Engine::Scene* scene = Engine::Runtime::Current().Scenes().Find(scenePath);
    // A scene that is known but still loading counts as absent, so an unload asked for at that
    // moment gives a null operation.
    return scene && scene->IsLoaded() ? scene : nullptr;
}

}  // namespace BriskTools::LevelManager
