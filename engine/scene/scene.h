#pragma once
// Scenes and the scene manager. Scenes load additively and over frames: a
// load or unload never completes inside the call that asks for it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"

namespace Engine {

class Scene {
public:
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    /// Root objects in order; they own their descendants.
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    /// Every component of type T in the scene, depth first.
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (SceneObject* r : roots_)
            if (includeInactive || r->ActiveInHierarchy()) r->GetComponentsInChildren<T>(out, includeInactive);
    }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneLoader;
    friend class ContentLibrary;
    void AddRoot(SceneObject& o, int index = -1);
    void RemoveRoot(SceneObject& o);

    std::string name_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<SceneObject*> roots_;
};

/// The progress of a scene load or unload; done in a later frame than the request.
struct SceneOperation {
    std::string sceneName;
    bool isUnload = false;
    bool intoBoot = false;
    bool done = false;
    bool failed = false;
    Scene* scene = nullptr;
    Event<Scene&> Completed;
};

class SceneManager {
public:
    /// The scene that parentless new objects join; the boot scene when the
    /// active one unloads.
    Scene& ActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene& BootScene() const { return *scenes_.front(); }
    /// Objects marked to survive scene loads live here.
    Scene& PersistentScene() const { return *persistent_; }
    void MarkPersistent(SceneObject& object);

    /// Starts loading a baked scene beside those loaded; it completes over
    /// the next frames. Returns a shared handle to follow it.
    std::shared_ptr<SceneOperation> LoadAdditive(std::string_view name);
    /// Fills the boot scene, which is never unloaded, from a baked scene.
    std::shared_ptr<SceneOperation> LoadBoot(std::string_view name);
    std::shared_ptr<SceneOperation> Unload(Scene& scene);

    Scene* Find(std::string_view name) const;
    /// Fills a new scene from content; set by the content loader. Returns
    /// false, having logged why, when the scene cannot be made.
    std::function<bool(Scene& scene, std::string_view name)> loader;
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes_; }

    /// First active component of type T in any loaded scene (boot scene first).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& s : scenes_) {
            if (!s->IsLoaded()) continue;
            for (SceneObject* r : s->Roots())
                if (includeInactive || r->ActiveInHierarchy())
                    if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& s : scenes_)
            if (s->IsLoaded()) s->FindAll(out, includeInactive);
    }

    /// Raised once a loaded scene's objects are created and enabled, before
    /// their starts.
    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

private:
    friend class Runtime;
    SceneManager();
    Scene& NewScene(std::string_view name);
    void Advance();  // runs queued operations, one step a frame

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] boot, then persistent, then loaded
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<std::shared_ptr<SceneOperation>> pending_;
};

}  // namespace Engine
