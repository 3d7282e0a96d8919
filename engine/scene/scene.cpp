/*
 * Keeps the list of scenes and runs loads and unloads from a queue. A request normally just queues
 * a shared operation; Advance takes one from the front, fills or tears down the scene through the
 * loader and the runtime, then raises the events. Objects read the loaded_ and unloading_ flags to
 * work out whether they are active, so the moment each flag changes matters. The scene at index 0
 * is the fallback when another goes away and must stay at the front.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/runtime.h"

namespace Engine {

void Scene::AddRoot(SceneObject& o, int index) {
    // The default index of -1 appends, and so does one past the end: with three roots, 3 appends.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(&o);
    } else {
        roots_.insert(roots_.begin() + index, &o);
    }
}

void Scene::RemoveRoot(SceneObject& o) {
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    if (it != roots_.end()) roots_.erase(it);
}

SceneManager::SceneManager() {
    Scene& boot = NewScene("Boot");
    boot.loaded_ = true;
    Scene& persistent = NewScene("DontDestroyOnLoad");
    persistent.loaded_ = true;
    active_ = &boot;
    persistent_ = &persistent;
}

Scene& SceneManager::NewScene(std::string_view name) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    // Scenes are held by pointer, so references to them stay valid when this list grows.
    scenes_.push_back(std::move(s));
    return *scenes_.back();
}

Scene* SceneManager::Find(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && !s->unloading_) return s.get();
    return nullptr;
}

void SceneManager::MarkPersistent(SceneObject& object) {
    // Only roots move; a child survives with its root.
    if (object.GetTransform().Parent() || object.GetScene() == persistent_) return;
    if (object.scene_) object.scene_->RemoveRoot(object);
    persistent_->AddRoot(object);
    object.SetSceneRecursive(persistent_, false);
}

std::shared_ptr<SceneOperation> SceneManager::LoadAdditive(std::string_view name) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadBoot(std::string_view name) {
    auto op = LoadAdditive(name);
    // Setting this after queuing is enough: the queue shares the operation, and it is not read
    // before Advance.
    op->intoBoot = true;
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::Unload(Scene& scene) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = scene.name_;
    op->isUnload = true;
    op->scene = &scene;
    // A refused request comes back already done and failed; it is not queued and Completed is not
    // raised.
    if (&scene == persistent_ || &scene == scenes_.front().get()) {
        Log::Error("The scene {} cannot be unloaded", scene.name_);
        op->failed = true;
        op->done = true;
        return op;
    }
    pending_.push_back(op);
    return op;
}

void SceneManager::Advance() {
    // One operation a frame, in the order they were asked for; each is done
    // in a later frame than its request.
    if (pending_.empty()) return;
    auto op = pending_.front();
    // Taken off before it runs, so a callback can queue further operations behind it.
    pending_.erase(pending_.begin());
    Runtime& rt = Runtime::Current();

    if (op->isUnload) {
        Scene* scene = op->scene;
        // Looked up by address without reading the scene, because an earlier queued unload of the
        // same scene may already have destroyed it.
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
        if (it == scenes_.end()) {
            op->failed = op->done = true;
            op->Completed.Invoke(*scenes_.front());
            return;
        }
        // Set before the callbacks run, so that a root refreshed during teardown counts as
        // inactive and Find no longer returns the scene.
        scene->unloading_ = true;
        if (active_ == scene) active_ = scenes_.front().get();
        std::vector<SceneObject*> roots = scene->roots_;
        for (SceneObject* r : roots) rt.DeactivateTree(*r);  // every disable before any destroy
        // Copied afresh, as the disable callbacks may have changed the roots since the first copy.
        for (SceneObject* r : std::vector<SceneObject*>(scene->roots_)) rt.DestroyNow(*r);
        scene->loaded_ = false;
        // Keeps the scene alive for the two events below; it is destroyed on return.
        std::unique_ptr<Scene> owned = std::move(*it);
        scenes_.erase(it);
        op->done = true;
        op->scene = nullptr;
        SceneUnloaded.Invoke(*owned);
        op->Completed.Invoke(*owned);
        return;
    }

    Scene& scene = op->intoBoot ? *scenes_.front() : NewScene(op->sceneName);
    // Marks where the new roots begin. With 2 roots in the boot scene and 3 loaded, only indices 2
    // to 4 are activated, or destroyed on failure.
    size_t existing = scene.roots_.size();
    scene.loaded_ = false;  // nothing made by the loader wakes before the whole scene exists
    bool ok = loader && loader(scene, op->sceneName);
    if (!ok) {
        if (!loader) Log::Error("No content loader: the scene {} cannot be loaded", op->sceneName);
        std::vector<SceneObject*> made(scene.roots_.begin() + static_cast<long>(existing), scene.roots_.end());
        for (SceneObject* r : made) rt.DestroyNow(*r);
        if (op->intoBoot) {
            scene.loaded_ = true;
        } else {
            // NewScene appended this scene, so it is the last one.
            scenes_.pop_back();
        }
        op->failed = op->done = true;
        op->Completed.Invoke(*scenes_.front());
        return;
    }
    // Every object exists and every reference is resolved: now the callbacks.
    scene.loaded_ = true;
    if (op->intoBoot) scene.name_ = op->sceneName;
    rt.ActivateRoots(std::vector<SceneObject*>(scene.roots_.begin() + static_cast<long>(existing), scene.roots_.end()));
    op->scene = &scene;
    op->done = true;
    SceneLoaded.Invoke(scene);
    op->Completed.Invoke(scene);
}

}  // namespace Engine
