#pragma once
// Singleton<T>: a component of which one live instance is reachable through
// Instance(). Per-class rules come from a static constexpr member
// `kSingletonAttribute` of type SingletonAttribute, which subclasses inherit;
// a class without one uses Enable, Replace, Enable, SceneObject.
//
// The registration and the quit flag live in the run's storage, so a new
// Runtime starts with nothing registered.

#include <cstdint>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/attributes/execution_order.h"

namespace BriskTools::Core::DesignPatterns {

enum class DontDestroyOnLoadMode : int32_t { Enable = 0, Disable = 1 };
enum class MultipleInstanceMode : int32_t { Replace = 0, Ignore = 1 };
enum class AutoCreateMode : int32_t { Enable = 0, Disable = 1 };
enum class DestroyMode : int32_t { Component = 0, SceneObject = 1 };

struct SingletonAttribute {
    DontDestroyOnLoadMode DontDestroyOnLoad = DontDestroyOnLoadMode::Enable;
    MultipleInstanceMode MultipleInstance = MultipleInstanceMode::Replace;
    AutoCreateMode AutoCreate = AutoCreateMode::Enable;
    DestroyMode Destroy = DestroyMode::SceneObject;

    constexpr SingletonAttribute() = default;
    constexpr SingletonAttribute(DontDestroyOnLoadMode dontDestroyOnLoad, MultipleInstanceMode multipleInstance,
                                 AutoCreateMode autoCreate, DestroyMode destroy)
        : DontDestroyOnLoad(dontDestroyOnLoad),
          MultipleInstance(multipleInstance),
          AutoCreate(autoCreate),
          Destroy(destroy) {}
};

namespace Detail {
template <class T>
concept HasSingletonAttribute = requires {
    { T::kSingletonAttribute } -> std::convertible_to<SingletonAttribute>;
};
template <class T>
constexpr SingletonAttribute RulesOf() {
    if constexpr (HasSingletonAttribute<T>) {
        return T::kSingletonAttribute;
    } else {
        return SingletonAttribute{};
    }
}
/// The component, or an object above it, is to be removed at the end of the frame.
bool IsPendingRemoval(const Engine::Component& c);
void Remove(Engine::Component& c, DestroyMode mode);
void MarkPersistent(Engine::SceneObject& o);
}  // namespace Detail

template <class T>
class Singleton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Singleton>& type) {
        type.Name("BriskTools.Core.DesignPatterns.Singleton")
            .template Base<Engine::Component>()
            .Priority(Attributes::ScriptExecutionOrder::SceneSingleton);
    }

    /// The registered instance; searches the loaded scenes, and creates one
    /// when the rules allow, if none is registered or it was destroyed.
    static T* Instance() {
        State& s = GetState();
        if (!s._instance) RunInstantiation(nullptr, nullptr, false);
        return s._instance.Get();
    }

    /// Runs the instantiation steps with forced creation, on host when given.
    static T* Instantiate(T* instance, Engine::SceneObject* host) {
        RunInstantiation(instance, host, true);
        return GetState()._instance.Get();
    }

    /// The registered live instance or null; never searches nor creates, so
    /// teardown and quit handlers may call it.
    static T* Existing() {
        Engine::Runtime* rt = Engine::Runtime::TryCurrent();
        State* s = rt ? rt->GetStorage().template Find<State>() : nullptr;
        return s ? s->_instance.Get() : nullptr;
    }

protected:
    virtual void OnInstantiate() {}
    virtual void OnUninstantiate() {}

    void OnCreated() override {
        if (GetState()._instance.Get() != this) RunInstantiation(static_cast<T*>(this), nullptr, false);
    }
    void OnDestroyed() override {
        State& s = GetState();
        if (s._instance.Get() == this) {
            OnUninstantiate();
            s._instance.Reset();
        }
    }
    void OnApplicationQuit() override { GetState().onApplicationQuit = true; }

private:
    struct State {
        Engine::Ref<T> _instance;
        bool onApplicationQuit = false;
    };
    static State& GetState() { return Engine::Runtime::Current().GetStorage().template Get<State>(); }

    static void RunInstantiation(T* candidate, Engine::SceneObject* host, bool force) {
        Engine::Runtime& rt = Engine::Runtime::Current();
        State& s = GetState();
        if (s.onApplicationQuit || rt.IsQuitting()) return;
        constexpr SingletonAttribute rules = Detail::RulesOf<T>();

        if (T* registered = s._instance.Get()) {
            if (rules.MultipleInstance == MultipleInstanceMode::Ignore) {
                if (candidate && candidate != registered) Detail::Remove(*candidate, rules.Destroy);
                return;
            }
            Detail::Remove(*registered, rules.Destroy);
        }

        // The instance just removed is still in the scene until the frame
        // ends; registering it again would leave the registration empty.
        s._instance.Reset();
        std::vector<T*> found;
        rt.Scenes().template FindObjectsOfType<T>(found);
        for (T* t : found) {
            if (!Detail::IsPendingRemoval(*t)) {
                s._instance = t;
                break;
            }
        }

        if (!s._instance && (force || rules.AutoCreate == AutoCreateMode::Enable)) {
            Engine::SceneObject& owner = host ? *host : Engine::SceneObject::Create(Engine::TypeOf<T>().fullName);
            T& added = owner.template AddComponent<T>();
            s._instance = &added;
        }

        if (T* registered = s._instance.Get(); registered && rules.DontDestroyOnLoad == DontDestroyOnLoadMode::Enable)
            Detail::MarkPersistent(registered->GetObject());
    }
};

}  // namespace BriskTools::Core::DesignPatterns
