#pragma once
// Prototype<T>: an object laid out once in a scene and copied at run time,
// such as the entries of a list. The laid-out object is the prototype: it
// hides itself when it starts and hands out copies of itself with Clone();
// a copy given back with Unclone() is switched off and kept by the first
// prototype for the next Clone(). T is the concrete class.
//
//     class ScoreRow final : public Prototype<ScoreRow> { ... };
//     ScoreRow* row = _rowPrototype->Clone();   // shown, OnClone has run
//     row->Unclone();                           // hidden, OnUnclone has run
//
// A copy sits beside the prototype, with its local pose (and, for a UI
// rectangle, its anchors, pivot and size). Destroying the prototype removes
// the copies it keeps, not those still handed out; giving back a copy
// whose prototype is gone removes it, since no pool is left to keep it.

#include <algorithm>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::Core::DesignPatterns {

template <class T>
class Prototype : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Prototype>& type) {
        type.Name("BriskTools.Core.DesignPatterns.Prototype").template Base<Engine::Component>();
    }

    /// This is a laid-out prototype, not a copy.
    bool IsOriginal() const { return clonedFrom.IsUnset(); }
    /// The first prototype of the chain copies were made from; null when it is gone.
    T* Original() {
        if (IsOriginal()) return static_cast<T*>(this);
        T* from = clonedFrom.Get();
        return from ? from->Original() : nullptr;
    }
    T* ClonedFrom() const { return clonedFrom.Get(); }
    /// Copies given back and waiting here to be handed out again.
    size_t PooledCount() const { return poolClones.size(); }

    /// A shown copy: the last one given back, else a new one.
    T* Clone() {
        T* copy = nullptr;
        while (!copy && !poolClones.empty()) {
            copy = poolClones.back().Get();
            poolClones.pop_back();
            if (copy && copy->GetObject().IsDestroyPending()) copy = nullptr;
        }
        if (!copy) copy = &MakeCopy();
        copy->GetObject().SetActive(true);
        static_cast<Prototype*>(copy)->OnClone();  // T's override may be protected
        return copy;
    }

    /// Hides this copy and gives it back to its first prototype; nothing on
    /// a prototype or on a copy already given back.
    void Unclone() {
        if (IsOriginal()) return;
        T* original = Original();
        Engine::Ref<T> self(static_cast<T*>(this));
        if (original) {
            auto& pool = original->poolClones;
            if (std::find(pool.begin(), pool.end(), self) != pool.end()) return;
        }
        GetObject().SetActive(false);
        OnUnclone();
        if (original)
            original->poolClones.push_back(self);
        else
            GetObject().Destroy();
    }

protected:
    /// Runs on a copy each time it is handed out, once it is shown.
    virtual void OnClone() = 0;
    /// Runs on a copy each time it is given back, once it is hidden.
    virtual void OnUnclone() = 0;

    void Start() override {
        if (IsOriginal()) GetObject().SetActive(false);  // the laid-out prototype is never shown
    }
    void OnDestroyed() override {
        for (const Engine::Ref<T>& pooled : poolClones)
            if (T* copy = pooled.Get()) copy->GetObject().Destroy();
        poolClones.clear();
    }

private:
    T& MakeCopy() {
        Engine::Transform& mine = GetTransform();
        Engine::Transform* parent = mine.Parent();
        Engine::SceneObject& object = Engine::Instantiate(GetObject(), parent);
        Engine::Transform& placed = object.GetTransform();
        placed.SetParent(parent, false);
        placed.SetLocalPosition(mine.LocalPosition());
        placed.SetLocalRotation(mine.LocalRotation());
        placed.SetLocalScale(mine.LocalScale());
        if (auto* from = GetObject().template GetComponent<Engine::RectTransform>())
            if (auto* to = object.GetComponent<Engine::RectTransform>()) {
                to->SetAnchors(from->AnchorMin(), from->AnchorMax());
                to->SetPivot(from->Pivot());
                to->SetSizeDelta(from->SizeDelta());
                to->SetAnchoredPosition(from->AnchoredPosition());
            }
        T& copy = *object.GetComponent<T>();
        copy.clonedFrom = static_cast<T*>(this);
        return copy;
    }

    // Run-time state only, so a copy starts with neither.
    Engine::Ref<T> clonedFrom;
    std::vector<Engine::Ref<T>> poolClones;
};

}  // namespace BriskTools::Core::DesignPatterns
