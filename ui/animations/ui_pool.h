#pragma once
// UiPool: recycles copies of UI templates. Each template gets a pool named
// after it ("|" read as a space) and a holder object under this one; every
// copy is named "<pool> |<index>", which is how Remove finds its pool.
// Copies are only deactivated, never destroyed, and pools never shrink.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::Menus::Utils {

class UiPool final : public Engine::Component {
public:
    struct PoolData {
        std::string Name;
        Engine::Ref<Engine::SceneObject> Template;
        std::deque<Engine::Ref<Engine::SceneObject>> Destroyed;  // ready for reuse, oldest first
        std::vector<Engine::Ref<Engine::SceneObject>> Alive;     // handed out
        Engine::Ref<Engine::Transform> Parent;

        bool CanRecycle() const { return !Destroyed.empty(); }
        /// How many copies the pool has made.
        int NextIndex() const { return static_cast<int>(Destroyed.size() + Alive.size()); }
    };
    struct PrewarmPoolData {
        static void Describe(Engine::TypeBuilder<PrewarmPoolData>& type);
        Engine::Ref<Engine::SceneObject> Template;
        int Count = 0;
    };

    static void Describe(Engine::TypeBuilder<UiPool>& type);

    bool PoolExists(const Engine::SceneObject& original) const;
    PoolData& CreatePool(Engine::SceneObject& original);
    /// Makes copies until the pool holds at least count.
    void PrewarmPool(Engine::SceneObject& original, int count);
    void PrewarmPool(const PrewarmPoolData& prewarm);

    /// A copy, reused when the pool has one, active.
    Engine::SceneObject& Create(Engine::SceneObject& original);
    Engine::SceneObject& Create(Engine::SceneObject& original, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation);
    Engine::SceneObject& Create(Engine::SceneObject& original, Engine::Transform& parent);

    /// Gives a copy back, finding its pool by its name; false when it has
    /// none or the copy is not out.
    bool Remove(Engine::SceneObject& copy);
    bool Remove(Engine::SceneObject& copy, const Engine::SceneObject& original);
    /// Remove after inTime seconds of game time.
    void RemoveIn(Engine::SceneObject& copy, float inTime);

    /// The pool name inside a copy's name: before the first "|", less its
    /// last character.
    static std::string GetTemplateName(std::string_view name);

private:
    PoolData* Find(const Engine::SceneObject& original);
    Engine::SceneObject* TakeReusable(PoolData& pool);
    Engine::SceneObject& MakeCopy(PoolData& pool, Engine::Transform& parent);
    static Engine::Routine RemovingIn(Engine::Ref<UiPool> self, Engine::Ref<Engine::SceneObject> copy, float inTime);

    std::map<Engine::Ref<Engine::SceneObject>, PoolData> _pools;
    std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> _templateByNames;
};

}  // namespace BriskTools::Menus::Utils
