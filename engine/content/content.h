#pragma once
// Content: baked scenes, templates and shared assets, read from JSON.
//
// A scene file is {"objects": [object...]}; a template file is one object;
// an asset file is {"type": "X", "fields": {...}}. An object is
//     {"name": "Gate", "id": "gate", "active": true, "tag": "...", "layer": 0,
//      "position": [x, y, z], "rotation": {"euler": [x, y, z]}, "scale": [x, y, z],
//      "components": [{"type": "Garage.GateStation", "fields": {...}}],
//      "children": [object...]}
// and a field refers to other things as {"$ref": "id"} (an object of the same
// file, or the component of the field's type on it), {"$asset": "Name"} or
// {"$template": "Name"}. Every error names the file, the object and the field.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/json.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene.h"

namespace Engine {

class ContentLibrary {
public:
    ContentLibrary() = default;
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// The run's library, reading from the run's content folder.
    static ContentLibrary& Get();

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& Folder() const { return folder_; }

    /// A template's root, inert, loaded on first use; null (logged) when missing.
    SceneObject* Template(std::string_view name);
    /// A shared asset by name, loaded on first use; null (logged) when missing.
    Asset* FindAsset(std::string_view name);
    template <class T>
    T* Load(std::string_view name) {
        return dynamic_cast<T*>(FindAsset(name));
    }
    /// A built-in resource: like an asset, but a missing one is no error.
    Asset* Resource(std::string_view name);

    /// Fills a scene from scenes/NAME.json, or else samples/NAME.json or pictures/NAME.json. On
    /// failure logs every error and leaves what it made for the caller to
    /// remove.
    bool LoadScene(Scene& scene, std::string_view name);

    /// Reads every scene, template and asset file, reporting each error.
    /// `sceneRules`, when given, looks at each scene that loaded before it is
    /// removed and adds the problems it finds. Returns the number of errors.
    using SceneRules = std::function<void(const std::string& name, Scene& scene, std::vector<std::string>& errors)>;
    size_t CheckAll(std::vector<std::string>& errors, const SceneRules& sceneRules = {});

    /// Takes ownership of an asset made in code, and ends one.
    void Adopt(Asset* asset);
    void Discard(Asset* asset);

    /// The inert parent of every template.
    SceneObject* TemplateHolder();

private:
    friend class Loader;
    Asset* LoadAssetFile(std::string_view name, bool quiet);

    std::filesystem::path folder_;
    std::unique_ptr<Scene> holderScene_;  // never loaded, so nothing in it wakes
    SceneObject* holder_ = nullptr;       // parent of every template and of copies being made
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::vector<std::unique_ptr<Asset>> made_;  // in the order they were made
    std::vector<std::string> lastErrors_;
};

/// A deep copy of a template or a live object under parent (the active
/// scene's roots when null): references inside the copy point into the copy,
/// those outside are shared, the name gains "(Clone)", and created and
/// enabled have run when it returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    SceneObject& copy = Instantiate(component.GetObject(), parent);
    return *copy.template GetComponent<T>();
}

/// JSON of a described value's fields, and the reverse: absent keys keep
/// their values, lists are replaced whole, unknown keys are ignored.
Json ToJson(const TypeInfo& type, const void* object);
bool OverwriteFromJson(const TypeInfo& type, void* object, const Json& json, std::string* error = nullptr);
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return ToJson(TypeOf<T>(), static_cast<const void*>(static_cast<const Entity*>(&value)));
    } else {
        return ToJson(TypeOf<T>(), static_cast<const void*>(&value));
    }
}
template <class T>
bool OverwriteFromJson(T& value, const Json& json, std::string* error = nullptr) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return OverwriteFromJson(TypeOf<T>(), static_cast<void*>(static_cast<Entity*>(&value)), json, error);
    } else {
        return OverwriteFromJson(TypeOf<T>(), static_cast<void*>(&value), json, error);
    }
}

}  // namespace Engine
