#pragma once
// SingletonAutoInitialize<T>: one instance of each registered type is made,
// on its own persistent object, before the first scene loads. Instance()
// never creates one on demand. SingletonAutoInitialize<> is the common base.

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/attributes/execution_order.h"

namespace BriskTools::Core::DesignPatterns {

template <class T = void>
class SingletonAutoInitialize;

template <>
class SingletonAutoInitialize<void> : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SingletonAutoInitialize>& type);

    /// Adds a type to the list made before the first scene; the game's type
    /// lists call it beside the toolkit's. Adding a type twice keeps one.
    static void Register(const Engine::TypeInfo& type);
    /// Makes one persistent object for each registered type, once a run.
    static void OnBeforeSceneLoad();
};

template <class T>
class SingletonAutoInitialize : public SingletonAutoInitialize<> {
public:
    static void Describe(Engine::TypeBuilder<SingletonAutoInitialize>& type) {
        type.Name("BriskTools.Core.DesignPatterns.SingletonAutoInitialize`1")
            .template Base<SingletonAutoInitialize<>>()
            .Priority(Attributes::ScriptExecutionOrder::AutoCreatedSingleton);
    }

    static T* Instance() {
        State* s = Engine::Runtime::Current().GetStorage().template Find<State>();
        return s ? s->_instance.Get() : nullptr;
    }

protected:
    void OnCreated() override {
        Engine::Runtime::Current().GetStorage().template Get<State>()._instance = static_cast<T*>(this);
    }

private:
    struct State {
        Engine::Ref<T> _instance;
    };
};

}  // namespace BriskTools::Core::DesignPatterns
