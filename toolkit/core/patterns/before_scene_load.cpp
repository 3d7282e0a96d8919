/*
 * Makes or initializes the run's singletons from two lists filled by the Register methods. The
 * lists are function-local statics shared by all runs, while the flags that stop a second pass sit
 * in the run's storage, so a new Runtime goes through the lists again. Types must be registered
 * before OnBeforeSceneLoad: once a flag is set, later additions wait for the next run.
 */
#include "toolkit/core/patterns/before_scene_load.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "toolkit/core/patterns/singleton_asset.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace BriskTools::Core::DesignPatterns {

namespace {
// Type lists are facts about the code, like the descriptions themselves;
// what each run has made is in its storage.
std::vector<const Engine::TypeInfo*>& AutoCreatedTypes() {
    // Built on the first call, so Register can be used during static initialization, whatever the
    // order of the source files.
    static std::vector<const Engine::TypeInfo*> types;
    return types;
}
std::vector<std::pair<const Engine::TypeInfo*, std::string>>& AssetTypes() {
    static std::vector<std::pair<const Engine::TypeInfo*, std::string>> types;
    return types;
}
struct BeforeSceneLoadDone {
    bool autoCreated = false;
    bool assetsLoaded = false;
};
}  // namespace

void SingletonAutoInitialize<>::Describe(Engine::TypeBuilder<SingletonAutoInitialize>& type) {
    type.Name("BriskTools.Core.DesignPatterns.SingletonAutoInitialize")
        .Base<Engine::Component>()
        .Priority(Attributes::ScriptExecutionOrder::AutoCreatedSingleton);
}

void SingletonAutoInitialize<>::Register(const Engine::TypeInfo& type) {
    auto& types = AutoCreatedTypes();
    if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
}

void SingletonAutoInitialize<>::OnBeforeSceneLoad() {
    Engine::Runtime& rt = Engine::Runtime::Current();
    auto& done = rt.GetStorage().Get<BeforeSceneLoadDone>();
    if (done.autoCreated) return;
    // Set ahead of the loop, so a call made while a component is being created returns at once and
    // makes no second set.
    done.autoCreated = true;
    for (const Engine::TypeInfo* type : AutoCreatedTypes()) {
        // A type without a createEntity function, or one not derived from the singleton base, is
        // passed over.
        if (!type->createEntity || !type->IsA(Engine::TypeOf<SingletonAutoInitialize<>>())) continue;
        Engine::SceneObject& o = Engine::SceneObject::Create(type->fullName);
        o.AddComponent(*type);
        rt.Scenes().MarkPersistent(o);
    }
}

void SingletonAsset<>::Describe(Engine::TypeBuilder<SingletonAsset>& type) {
    type.Name("BriskTools.Core.DesignPatterns.SingletonAsset").Base<Engine::Asset>();
}

void SingletonAsset<>::Register(const Engine::TypeInfo& type, std::string_view filename) {
    auto& types = AssetTypes();
    // The first filename given for a type stays; registering that type again with another name
    // changes nothing.
    for (auto& [t, name] : types)
        if (t == &type) return;
    types.emplace_back(&type, std::string(filename));
}

void SingletonAsset<>::OnBeforeSceneLoad() {
    auto& done = Engine::Runtime::Current().GetStorage().Get<BeforeSceneLoadDone>();
    if (done.assetsLoaded) return;
    done.assetsLoaded = true;
    for (auto& [type, filename] : AssetTypes()) {
        Engine::Asset* asset = Engine::ContentLibrary::Get().Resource(filename);
        // A missing resource or one of another class is skipped, and the remaining types are still
        // tried.
        if (!asset || !asset->Type().IsA(*type)) continue;
        if (auto* singleton = dynamic_cast<SingletonAsset<>*>(asset)) singleton->Initialize();
    }
}

void OnBeforeSceneLoad() {
    // Components come first, so they already exist when the assets' Initialize runs.
    SingletonAutoInitialize<>::OnBeforeSceneLoad();
    SingletonAsset<>::OnBeforeSceneLoad();
}

}  // namespace BriskTools::Core::DesignPatterns
