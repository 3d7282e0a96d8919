#pragma once
// Scene object and transform functions.
#include <limits>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::Core::Extensions {

struct ComponentX {
    /// When both are of the same class, copies the fields that class itself
    /// declares (inherited ones stay) from other to comp and returns comp;
    /// null, copying nothing, for different classes. A field that fails to
    /// copy logs "GetCopyOf error" and the copy goes on.
    static Engine::Component* CopyFieldsOf(Engine::Component& comp, const Engine::Component& other);
    template <class T>
    static T* CopyFieldsOf(T& comp, const Engine::Component& other) {
        return static_cast<T*>(CopyFieldsOf(static_cast<Engine::Component&>(comp), other));
    }
};

struct SceneObjectX {
    /// A new T on obj with the fields of componentToCopy.
    template <class T>
    static T& CopyComponent(Engine::SceneObject& obj, const T& componentToCopy) {
        T& added = obj.AddComponent<T>();
        ComponentX::CopyFieldsOf(added, componentToCopy);
        return added;
    }
    template <class T>
    static T& GetOrAddComponent(Engine::SceneObject& obj) {
        if (T* existing = obj.GetComponent<T>()) return *existing;
        return obj.AddComponent<T>();
    }
    static void SetLayer(Engine::SceneObject& obj, int layer, bool recursively) {
        obj.SetLayer(layer);
        if (!recursively) return;
        for (Engine::Transform* child : obj.GetTransform().Children()) SetLayer(child->GetObject(), layer, true);
    }
    /// Among the active T in the loaded scenes, the nearest to center; the
    /// first found wins ties; null when there is none.
    template <class T>
    static T* FindClosestObjectsOfType(const Engine::Vector3& center) {
        std::vector<T*> all;
        Engine::Runtime::Current().Scenes().FindObjectsOfType(all);
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (T* t : all) {
            const Engine::Vector3 d = t->GetTransform().Position() - center;
            const float sq = glm::dot(d, d);
            if (sq < bestDistance) best = t, bestDistance = sq;
        }
        return best;
    }
};

struct TransformX {
    static std::vector<Engine::Transform*> GetOnlyChildren(const Engine::Transform& container) {
        return container.Children();
    }
    template <class T>
    static std::vector<Engine::Transform*> GetOnlyChildrenOfType(const Engine::Transform& container) {
        std::vector<Engine::Transform*> out;
        for (Engine::Transform* child : container.Children())
            if (child->GetObject().GetComponent<T>()) out.push_back(child);
        return out;
    }
    static void SafeDestroyChildren(const Engine::Transform& container, bool forceImmediate = false) {
        for (Engine::Transform* child : GetOnlyChildren(container))
            ObjectX::SafeDestroy(&child->GetObject(), forceImmediate);
    }
    template <class T>
    static void SafeDestroyChildrenOfType(const Engine::Transform& container, bool forceImmediate = false) {
        for (Engine::Transform* child : GetOnlyChildrenOfType<T>(container))
            ObjectX::SafeDestroy(&child->GetObject(), forceImmediate);
    }
};

}  // namespace BriskTools::Core::Extensions
