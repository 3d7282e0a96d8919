#pragma once
// The scene's components of a type, looked up once a frame. The playtest
// reads the world many times between two frames, and a look over every
// object of a world of thousands, once for each type asked, would cost more
// than the world's own frame. So the loaded scenes are walked once a frame
// into lists by each component's own type, and a type asked for is
// gathered from the lists of the types that are it, in the order a search
// of the scenes meets them.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Playtest {

/// Moves on with every new runtime: what was found in another is gone.
inline uint64_t& FoundRun() {
    static uint64_t run = 0;
    return run;
}

class SceneIndex {
public:
    struct Entry {
        uint32_t order;  // where a depth-first search of the loaded scenes meets it
        Engine::Component* component;
        bool active;  // whether a search without inactive objects reaches it
    };
    using Lists = std::unordered_map<const Engine::TypeInfo*, std::vector<Entry>>;

    /// The index of the current frame of the current run.
    static const Lists& Now() {
        static SceneIndex index;
        Engine::Runtime& rt = Engine::Runtime::Current();
        const int64_t frame = rt.GetClock().FrameCount();
        if (index.run_ != FoundRun() || index.frame_ != frame) {
            index.Refresh(rt.Scenes());
            index.run_ = FoundRun();
            index.frame_ = frame;
        }
        return index.lists_;
    }

private:
    void Refresh(const Engine::SceneManager& scenes) {
        for (auto& [type, list] : lists_) list.clear();
        order_ = 0;
        for (const auto& scene : scenes.All())
            if (scene->IsLoaded())
                for (Engine::SceneObject* root : scene->Roots()) Walk(*root, root->ActiveInHierarchy());
    }
    void Walk(const Engine::SceneObject& o, bool active) {
        // Every object has a transform, and nothing looks for transforms.
        const auto& components = o.Components();
        for (size_t i = 1; i < components.size(); ++i)
            List(components[i]->Type()).push_back({order_++, components[i].get(), active});
        for (Engine::Transform* child : o.GetTransform().Children()) {
            const Engine::SceneObject& next = child->GetObject();
            Walk(next, active && next.ActiveSelf());
        }
    }

    /// A type's list, through a small cache in front of the map, which
    /// would otherwise be asked once for each of tens of thousands of
    /// components a frame.
    std::vector<Entry>& List(const Engine::TypeInfo& type) {
        Slot& slot = cache_[(reinterpret_cast<uintptr_t>(&type) >> 4) % kSlots];
        if (slot.type != &type) slot = {&type, &lists_[&type]};
        return *slot.list;
    }
    struct Slot {
        const Engine::TypeInfo* type = nullptr;
        std::vector<Entry>* list = nullptr;
    };
    static constexpr size_t kSlots = 509;

    Lists lists_;
    Slot cache_[kSlots];
    uint32_t order_ = 0;
    uint64_t run_ = ~uint64_t{0};
    int64_t frame_ = -1;
};

template <class T>
const std::vector<T*>& Found(bool includeInactive = false) {
    static_assert(!std::is_base_of_v<Engine::Transform, T>, "transforms are not indexed");
    struct List {
        uint64_t run = ~uint64_t{0};
        int64_t frame = -1;
        std::vector<T*> items;
    };
    static List lists[2];
    List& list = lists[includeInactive ? 1 : 0];
    const SceneIndex::Lists& index = SceneIndex::Now();
    const int64_t frame = Engine::Runtime::Current().GetClock().FrameCount();
    if (list.run != FoundRun() || list.frame != frame) {
        std::vector<SceneIndex::Entry> met;
        for (const auto& [type, entries] : index) {
            if (entries.empty()) continue;
            if constexpr (std::is_base_of_v<Engine::Component, T>) {
                if (!type->template Is<T>()) continue;
            } else if (!dynamic_cast<T*>(entries.front().component)) {
                continue;
            }
            for (const SceneIndex::Entry& e : entries)
                if (includeInactive || e.active) met.push_back(e);
        }
        std::sort(met.begin(), met.end(),
                  [](const SceneIndex::Entry& a, const SceneIndex::Entry& b) { return a.order < b.order; });
        list.items.clear();
        for (const SceneIndex::Entry& e : met) {
            if constexpr (std::is_base_of_v<Engine::Component, T>)
                list.items.push_back(static_cast<T*>(e.component));
            else
                list.items.push_back(dynamic_cast<T*>(e.component));
        }
        list.run = FoundRun();
        list.frame = frame;
    }
    return list.items;
}

/// The first component of a type that a search of the scenes meets, as FindObjectOfType finds it.
template <class T>
T* First(bool includeInactive = false) {
    const std::vector<T*>& all = Found<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Playtest
