#pragma once
// SingletonAsset<T>: a configuration asset loaded before the first scene
// from the built-in resource named by T::kSingletonAssetAttribute.
// SingletonAsset<> is the common base.

#include <string_view>

#include "engine/runtime.h"
#include "engine/scene/asset.h"

namespace BriskTools::Core::DesignPatterns {

struct SingletonAssetAttribute {
    std::string_view filename;
    constexpr explicit SingletonAssetAttribute(std::string_view name) : filename(name) {}
    constexpr std::string_view Filename() const { return filename; }
};

template <class T = void>
class SingletonAsset;

template <>
class SingletonAsset<void> : public Engine::Asset {
public:
    /// The project folder whose assets are built into the resources.
    static constexpr std::string_view RESOURCES_FOLDER = "_Game/Resources/";

    static void Describe(Engine::TypeBuilder<SingletonAsset>& type);

    virtual void Initialize() = 0;

    /// Adds a type and its resource name to the list loaded before the first scene.
    static void Register(const Engine::TypeInfo& type, std::string_view filename);
    template <class T>
    static void Register() {
        Register(Engine::TypeOf<T>(), T::kSingletonAssetAttribute.Filename());
    }
    /// Loads every registered resource, once a run; a missing one is skipped quietly.
    static void OnBeforeSceneLoad();
};

template <class T>
class SingletonAsset : public SingletonAsset<> {
public:
    static void Describe(Engine::TypeBuilder<SingletonAsset>& type) {
        type.Name("BriskTools.Core.DesignPatterns.SingletonAsset`1").template Base<SingletonAsset<>>();
    }

    /// The loaded asset, or null when its resource is not in the build.
    static T* Instance() {
        State* s = Engine::Runtime::Current().GetStorage().template Find<State>();
        return s ? s->instance.Get() : nullptr;
    }

    void Initialize() override {
        Engine::Runtime::Current().GetStorage().template Get<State>().instance = static_cast<T*>(this);
    }

private:
    struct State {
        Engine::Ref<T> instance;
    };
};

}  // namespace BriskTools::Core::DesignPatterns
