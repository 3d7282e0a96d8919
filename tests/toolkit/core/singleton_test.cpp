// Scene singletons, auto-created singletons and configuration-asset singletons.
#include "toolkit/core/patterns/singleton.h"

#include "engine/content/content.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/patterns/state_machine_updater.h"
#include "toolkit/core/settings/build_setting.h"
#include "toolkit/core/settings/device.h"

using namespace BriskTools::Core::DesignPatterns;
using BriskTools::Core::BuildHelpers::BuildSetting;
using BriskTools::Core::BuildHelpers::BuildTypes;
using BriskTools::Core::BuildHelpers::ScriptingSymbolManaged;
using BriskTools::Core::Helpers::AppVersion;
using BriskTools::Core::Helpers::Device;

namespace Tests {

// Default rules: survives loads, replaces, created when missing, whole object.
class Manager final : public Singleton<Manager> {
public:
    static void Describe(Engine::TypeBuilder<Manager>& type) { type.Name("Tests.Manager").Base<Singleton<Manager>>(); }
    // Static, so it outlives the instance it counts and also carries over between tests; a test
    // that reads it must set it to 0 first.
    static inline int uninstantiated = 0;
    void OnUninstantiate() override { ++uninstantiated; }
};

// As a level manager: stays with its scene, ignores a second, never created.
class Keeper final : public Singleton<Keeper> {
public:
    // A type sets its own rules by declaring this member; Manager declares none and gets the
    // defaults.
    static constexpr SingletonAttribute kSingletonAttribute{DontDestroyOnLoadMode::Disable,
                                                            MultipleInstanceMode::Ignore, AutoCreateMode::Disable,
                                                            DestroyMode::SceneObject};
    static void Describe(Engine::TypeBuilder<Keeper>& type) { type.Name("Tests.Keeper").Base<Singleton<Keeper>>(); }
};

// As an ad controller: a second replaces the first.
class Replacer final : public Singleton<Replacer> {
public:
    // Differs from Keeper in two rules: a newcomer wins over the registered instance, and
    // Instance() may create one when none exists.
    static constexpr SingletonAttribute kSingletonAttribute{DontDestroyOnLoadMode::Disable,
                                                            MultipleInstanceMode::Replace, AutoCreateMode::Enable,
                                                            DestroyMode::SceneObject};
    static void Describe(Engine::TypeBuilder<Replacer>& type) {
        type.Name("Tests.Replacer").Base<Singleton<Replacer>>();
    }
};

// As a screen registry: survives loads but is never created on demand.
class Registry final : public Singleton<Registry> {
public:
    // With DestroyMode::Component the rule for removal names the component and not the object that
    // holds it, which suits a type placed on a host with other uses.
    static constexpr SingletonAttribute kSingletonAttribute{
        DontDestroyOnLoadMode::Enable, MultipleInstanceMode::Replace, AutoCreateMode::Disable, DestroyMode::Component};
    static void Describe(Engine::TypeBuilder<Registry>& type) {
        type.Name("Tests.Registry").Base<Singleton<Registry>>();
    }
};

}  // namespace Tests

namespace {
// The registration is static while the scenes belong to a run, so each test restarts before it
// touches a singleton.
struct SingletonTest : ToolkitTests::RunFixture {
    SingletonTest() { Restart(); }
    template <class T>
    T& Place(const char* name) {
        // Adding the component is enough to register it or to turn it away: the tests below see
        // the outcome at once, with no frame in between.
        return Engine::SceneObject::Create(name).AddComponent<T>();
    }
};
}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesAPersistentObjectNamedAfterTheType) {
    Tests::Manager* m = Tests::Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetObject().Name(), "Tests.Manager");
    // The default rules keep the object across scene loads, so it lives in the persistent scene
    // and not in the boot scene.
    EXPECT_EQ(m->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    EXPECT_EQ(Tests::Manager::Instance(), m) << "a second access finds the same one";
    EXPECT_EQ(Engine::TypeOf<Tests::Manager>().Priority(), -1000);
}

TEST_F(SingletonTest, ASecondInstanceUnderIgnoreRemovesItsOwnObject) {
    auto& first = Place<Tests::Keeper>("first");
    auto& second = Place<Tests::Keeper>("second");
    EXPECT_EQ(Tests::Keeper::Instance(), &first);
    // The newcomer is marked for removal at once, and the whole object goes because Keeper uses
    // DestroyMode::SceneObject. The first instance stays registered and untouched.
    EXPECT_TRUE(second.GetObject().IsDestroyPending());
    EXPECT_FALSE(first.GetObject().IsDestroyPending());
    // Keeper turns off survival across loads, so its object stays in the scene where it was
    // placed.
    EXPECT_NE(first.GetObject().GetScene(), &rt->Scenes().PersistentScene());
}

TEST_F(SingletonTest, ASecondInstanceUnderReplaceIsRegisteredAndTheFirstRemovedAtTheFrameEnd) {
    auto& first = Place<Tests::Replacer>("first");
    // A Ref turns false once its object is destroyed. The plain reference to the first component
    // must not be used after the frame.
    Engine::Ref<Engine::SceneObject> firstObject = &first.GetObject();
    auto& second = Place<Tests::Replacer>("second");
    // The search would find the first, still in the scene until the frame
    // ends; it is being removed, so the new one is registered at once.
    EXPECT_EQ(Tests::Replacer::Existing(), &second);
    Frame();
    EXPECT_FALSE(firstObject);
    // Checked again after the frame, because removing the first instance must not clear the
    // registration that now belongs to the second.
    EXPECT_EQ(Tests::Replacer::Existing(), &second);
    EXPECT_EQ(Tests::Replacer::Instance(), &second);
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceUnregistersIt) {
    Tests::Manager::uninstantiated = 0;
    Tests::Manager::Instance()->GetObject().Destroy();
    // Destroy marks the object and the frame carries the removal out, so the hook count is read
    // afterwards.
    Frame();
    EXPECT_EQ(Tests::Manager::uninstantiated, 1);
    // Existing() looks without creating. Instance() would make a new Manager here and hide whether
    // the old one was unregistered.
    EXPECT_EQ(Tests::Manager::Existing(), nullptr);
    Tests::Manager* again = Tests::Manager::Instance();
    ASSERT_NE(again, nullptr) << "the next access creates a new one";
}

TEST_F(SingletonTest, WithoutAutoCreateInstanceFindsNothingButInstantiateCreates) {
    EXPECT_EQ(Tests::Registry::Instance(), nullptr);
    // Counts the root objects of both scenes: the failed lookup must not leave an empty object
    // behind.
    EXPECT_EQ(rt->Scenes().BootScene().Roots().size() + rt->Scenes().PersistentScene().Roots().size(), 0u);
    auto& host = Engine::SceneObject::Create("host");
    // Instantiate is an explicit request, so it works where auto-creation is off. Given a host, it
    // adds the component there instead of making a new object.
    Tests::Registry* r = Tests::Registry::Instantiate(nullptr, &host);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(&r->GetObject(), &host);
    EXPECT_EQ(Tests::Registry::Instance(), r);
}

TEST_F(SingletonTest, NothingIsCreatedOnceTheApplicationQuits) {
    rt->Quit();
    // Manager is normally created on demand; after Quit() the same call gives null and adds no
    // object to either scene.
    EXPECT_EQ(Tests::Manager::Instance(), nullptr);
    EXPECT_EQ(rt->Scenes().BootScene().Roots().size() + rt->Scenes().PersistentScene().Roots().size(), 0u);
}

TEST_F(SingletonTest, ARestartStartsWithNothingRegistered) {
    ASSERT_NE(Tests::Manager::Instance(), nullptr);
    Restart();
    // Without this clearing, the static registration would still point at an instance from the run
    // that ended.
    EXPECT_EQ(Tests::Manager::Existing(), nullptr);
}

TEST_F(SingletonTest, BeforeTheFirstSceneAutoCreatedTypesGetAPersistentObjectAndAssetsLoad) {
    // The asset is written before the restart, so the new run finds it when its content is opened.
    WriteFile(content / "assets" / "BuildHelpersSetting.json",
              R"({"type": "BriskTools.Core.BuildHelpers.BuildSetting", "fields": {"buildType": "UA"}})");
    Restart();
    OnBeforeSceneLoad();
    // The three root objects counted below show that the second call added nothing.
    OnBeforeSceneLoad();  // once a run
    ASSERT_NE(Device::Instance(), nullptr);
    ASSERT_NE(AppVersion::Instance(), nullptr);
    EXPECT_EQ(Device::Instance()->GetObject().Name(), "BriskTools.Core.Helpers.Device");
    EXPECT_EQ(Device::Instance()->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    ASSERT_NE(BriskTools::Core::DesignPatterns::Helpers::StateMachineUpdater::Instance(), nullptr);
    EXPECT_EQ(rt->Scenes().PersistentScene().Roots().size(), 3u);  // the device, the version, the state-machine relay
    // Device has a priority of its own, unlike Manager, which gets -1000 without asking for one.
    EXPECT_EQ(Engine::TypeOf<Device>().Priority(), -1100);

    ASSERT_NE(BuildSetting::Instance(), nullptr);
    // The text "UA" in the asset is matched to the enumerator by name.
    EXPECT_EQ(BuildSetting::Instance()->BuildType(), BuildTypes::UA);
    // The asset gives no version number, so the field keeps its default.
    EXPECT_EQ(BuildSetting::Instance()->VersionNumber(), "0.0.0");
    EXPECT_EQ(ScriptingSymbolManaged::Instance(), nullptr) << "its resource is not in this build";
    EXPECT_TRUE(Errors().empty()) << "a missing resource is skipped without a message";
}
