#pragma once
// SceneObject: a named node of a scene, with a transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

class SceneObject final : public Entity {
public:
    /// A new active object. A parentless one joins the active scene.
    static void Describe(TypeBuilder<SceneObject>& type);
    static SceneObject& Create(std::string_view name, Transform* parent = nullptr);
    /// A new root of a given scene; for loaders. Nothing wakes while that
    /// scene is not loaded, nor ever in a template.
    static SceneObject& CreateIn(std::string_view name, Scene& scene, bool isTemplate = false);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Raises created and enabled (on first activation) or disabled over the
    /// subtree, synchronously. Setting an unchanged flag raises nothing.
    void SetActive(bool active);

    /// Templates and the objects under them are inert: they are never
    /// created, enabled or updated, but can be searched and copied.
    bool IsTemplate() const { return template_; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    Component* GetComponent(const TypeInfo& type) const;
    /// Searches this object, whatever its state, and then its descendants,
    /// depth first. Without includeInactive a descendant counts when it and
    /// the objects between it and this one are active by their own flags, so
    /// a search under an inactive ancestor still finds them.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Deferred to the end of the frame; harmless twice.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Runtime;
    friend class SceneManager;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class PhysicsSystem;  // keeps which components hear stays
    SceneObject() = default;
    static SceneObject& Make(std::string_view name);  // with its transform, nowhere yet

    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return c->Type().template Is<T>() ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    bool SearchableIn(bool includeInactive) const;
    static Scene* DefaultScene();
    bool ParentActive() const;
    void SetSceneRecursive(Scene* scene, bool isTemplate);
    /// Raises what a change of the effective active state calls for.
    void RefreshActive(bool wasActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    uint32_t componentsVersion_ = 0;                      // changes with each add or removal
};

// ---- searches -------------------------------------------------------------

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (T* t = As<T>(c.get())) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (T* t = As<T>(c.get())) out.push_back(t);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
        const SceneObject& o = child->GetObject();
        if (!includeInactive && !o.activeSelf_) continue;
        if (T* t = o.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents<T>(out);
    for (Transform* child : transform_->Children()) {
        const SceneObject& o = child->GetObject();
        if (!includeInactive && !o.activeSelf_) continue;
        o.GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        const SceneObject& o = t->GetObject();
        if (o.SearchableIn(includeInactive))
            if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    object_->GetComponents<T>(out);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    object_->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace Engine
