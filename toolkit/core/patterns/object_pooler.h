#pragma once
// ObjectPooler: one pool of inactive copies per source object. Instantiate
// reuses an idle copy or makes one; Destroy gives it back, at once or after
// a delay of game time. The pools live in the run's storage; the host
// component ("DizuDodiz (Singleton)") carries the containers and runs the
// delayed returns.
//
// Copies destroyed while in use (with their scene, say) are dropped from
// the lists, and a copy returned twice stays in the idle queue once.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::Core::DesignPatterns {

class ObjectPooler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObjectPooler>& type);

    static ObjectPooler& Instance();

    template <class T>
    static T* Instantiate(const T& source, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                          Engine::Transform* parent) {
        Engine::SceneObject& copy = Take(source.GetObject(), position, rotation, parent);
        return copy.GetComponent<T>();
    }
    template <class T>
    static T* Instantiate(const T& source) {
        return Instantiate(source, source.GetTransform().Position(), source.GetTransform().Rotation(), nullptr);
    }
    template <class T>
    static T* Instantiate(const T& source, Engine::Transform* parent) {
        return Instantiate(source, source.GetTransform().Position(), source.GetTransform().Rotation(), parent);
    }
    template <class T>
    static T* Instantiate(const T& source, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
        return Instantiate(source, position, rotation, nullptr);
    }

    static void Destroy(Engine::SceneObject* copy);
    static void Destroy(Engine::Component* copy) { Destroy(copy ? &copy->GetObject() : nullptr); }
    static void Destroy(Engine::SceneObject* copy, float delay);
    static void Destroy(Engine::Component* copy, float delay) { Destroy(copy ? &copy->GetObject() : nullptr, delay); }

    static void SetPoolSize(Engine::SceneObject& source, int size);
    static void SetPoolSize(Engine::Component& source, int size) { SetPoolSize(source.GetObject(), size); }
    static void ReleasePoolObjects(Engine::SceneObject& source);
    static void ReleasePoolObjects(Engine::Component& source) { ReleasePoolObjects(source.GetObject()); }
    static void ReleaseAllPoolsObjects();

    /// The object is a copy handed out by a pool and not yet given back.
    static bool IsInUse(const Engine::SceneObject& copy);
    /// Idle and in-use copies of a source, for tools and tests.
    static size_t IdleCount(const Engine::SceneObject& source);
    static size_t InUseCount(const Engine::SceneObject& source);
    static Engine::SceneObject* Container(const Engine::SceneObject& source);

private:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    struct Pool {
        std::deque<ObjectRef> idle;
        std::vector<ObjectRef> inUse;
        ObjectRef container;
        std::string sourceName;
    };
    // Keyed by Ref, so the order never depends on an address.
    struct State {
        std::map<ObjectRef, Pool> pools;
        std::map<ObjectRef, Engine::RoutineHandle> pending;
        std::vector<ObjectRef> order;  // sources in the order their pools were made
        Engine::Ref<ObjectPooler> instance;
    };
    static State& GetState();
    static Pool& PoolOf(Engine::SceneObject& source);
    static Engine::SceneObject& MakeCopy(Engine::SceneObject& source, Pool& pool);
    static Engine::SceneObject& Take(Engine::SceneObject& source, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation, Engine::Transform* parent);
    static void Purge(Pool& pool);
    Engine::Routine ReleaseLater(ObjectRef copy, float delay);
};

}  // namespace BriskTools::Core::DesignPatterns
