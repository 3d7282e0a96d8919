// Camera switching: registration, priorities, transitions and their end
// callbacks, blends by speed, changes of a running blend's length, and the
// manager's life across scene loads.
#include "toolkit/camera/camera_manager.h"

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "tests/toolkit/camera/camera_rig.h"
#include "toolkit/camera/managed_camera.h"
#include "toolkit/camera/samples/camera_manager_example_ui.h"

using namespace BriskTools::CameraManager;
using Engine::BlendStyle;

namespace {

struct CameraManagerTest : ToolkitTests::CameraRigFixture {
    std::vector<std::string> calls;
    Engine::SceneObject* owner = nullptr;

    /// A callback that records its name.
    Action Record(const std::string& name) {
        if (!owner) owner = &Engine::SceneObject::Create("listener");
        return Action::Bind(owner, [this, name] { calls.push_back(name); });
    }
};

}  // namespace

TEST_F(CameraManagerTest, RegistrationHidesCamerasAtIdlePriorityAndTheFirstSwitchShowsAtOnce) {
    WriteRig("Rig", R"(, {"name": "Overview", "position": [0, 9, 0], "components": [{"type": "Engine.VirtualCamera"},
                        {"type": "BriskTools.CameraManager.ManagedVirtualCamera", "fields": {"stayActivate": true}}]})");
    CameraManager& m = StartRig();
    ASSERT_EQ(m.GetManagedCamera().size(), 4u);
    EXPECT_EQ(m.CurrentManagedCamera(), &Cam("MainCamera"));
    EXPECT_EQ(Priority("MainCamera"), 1);
    EXPECT_TRUE(Cam("MainCamera").GetObject().ActiveSelf());
    for (const char* idle : {"Side", "Sphere", "Overview"}) EXPECT_EQ(Priority(idle), -1) << idle;
    EXPECT_FALSE(Cam("Side").GetObject().ActiveSelf());
    EXPECT_TRUE(Cam("Overview").GetObject().ActiveSelf()) << "a camera that stays active is never hidden";
    EXPECT_EQ(m.CurrentTransition()->Progression(), 1) << "the first camera shows without a blend";
    auto& typed = static_cast<ManagedVirtualCamera&>(Cam("Side"));
    EXPECT_EQ(typed.TypedCamera(), typed.GetVirtualCamera());
    EXPECT_EQ(Engine::TypeOf<ManagedCamera>().Priority(), 90);

    // A first switch in a scene, with no current camera, calls back at once.
    Restart();
    WriteRig("Bare", "");
    std::string bare = ReadFile(content / "scenes" / "Bare.json");
    bare.replace(bare.find(R"("setCurrentAtAwake": true)"), 25, R"("setCurrentAtAwake": false)");
    WriteFile(content / "scenes" / "Bare.json", bare);
    Load("Bare");
    EXPECT_EQ(Manager().CurrentManagedCamera(), nullptr);
    Manager().Transition(&Cam("Side"), 2.0f, Record("first"));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Step(0.1);
    EXPECT_NEAR(ViewPosition().x, 4, 1e-4);

    // Destroyed cameras leave the list.
    Engine::SceneObject& sphere = Cam("Sphere").GetObject();
    sphere.Destroy();
    Step(0.1);
    EXPECT_EQ(Manager().GetManagedCamera().size(), 2u);
}

TEST_F(CameraManagerTest, EachStyleBlendsForItsDurationAndCallsBackOnceAtTheEnd) {
    struct Case {
        const char* name;
        BlendStyle style;
        float weightAtAQuarter;  // of the new camera, a quarter into the blend
    };
    const Case cases[] = {
        {"Linear", BlendStyle::Linear, 0.25f},
        {"EaseIn", BlendStyle::EaseIn, 0.0625f},
        {"EaseOut", BlendStyle::EaseOut, 0.4375f},
        {"EaseInOut", BlendStyle::EaseInOut, 0.15625f},
        {"Cut", BlendStyle::Cut, 1},
        {"Custom", BlendStyle::Custom, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        owner = nullptr;
        CameraManager& m = StartRig();
        Step(0.1);
        // Side is 4 units along X; the blend lasts 0.8 s.
        if (c.style == BlendStyle::Custom)
            m.Transition(&Cam("Side"), 0.8f, Engine::AnimationCurve::Linear(0, 0, 0.5f, 1), Record(c.name));
        else
            m.Transition(&Cam("Side"), 0.8f, c.style, Record(c.name));
        EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().style, c.style);
        EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.8f);
        EXPECT_EQ(m.CurrentManagedCamera(), &Cam("Side"));
        EXPECT_EQ(Priority("Side"), 1);
        EXPECT_EQ(Priority("MainCamera"), -1);
        EXPECT_FALSE(Cam("MainCamera").GetObject().ActiveSelf());
        EXPECT_TRUE(calls.empty());

        Step(0.1);  // the brain takes the change and starts blending
        Step(0.1), Step(0.1);
        EXPECT_NEAR(ViewPosition().x, 4 * c.weightAtAQuarter, 1e-3);
        EXPECT_NEAR(m.CurrentTransition()->Progression(), 0.375f, 1e-3);
        Step(0.1), Step(0.1), Step(0.1), Step(0.1);
        EXPECT_TRUE(calls.empty()) << "0.7 s into 0.8";
        Step(0.1);
        EXPECT_EQ(calls, std::vector<std::string>{c.name});
        EXPECT_EQ(m.CurrentTransition()->Progression(), 1);
        Play(1);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_NEAR(ViewPosition().x, 4, 1e-4);
    }
}

TEST_F(CameraManagerTest, ASwitchDuringASwitchDropsTheFirstCallbackAndTheCurrentCameraIsNoSwitch) {
    CameraManager& m = StartRig();
    Transition* slow = m.DefaultTransition();
    Cam("Side").Transition(Record("side"));
    EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 1) << "the manager's transition, as Side has none";
    EXPECT_NE(m.CurrentTransition(), slow) << "a copy plays; the shared asset is left alone";
    Play(0.5);
    Cam("Sphere").Transition(0.3f, Record("sphere"));
    Cam("Sphere").Transition(5.0f, Record("again"));
    m.Transition(&Cam("Sphere"), slow, Record("again"));
    EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.3f);
    EXPECT_FALSE(Cam("Side").GetObject().ActiveSelf());
    Play(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"sphere"});
    Play(1);
    EXPECT_EQ(calls, std::vector<std::string>{"sphere"}) << "the first switch never calls back";
    EXPECT_EQ(slow->Progression(), 0) << "the asset itself never played";
    EXPECT_EQ(slow->Duration(), 1);

    // Killing with the callback calls it once.
    Cam("Side").Transition(1.0f, Record("killed"));
    m.CurrentTransition()->Kill(true);
    m.CurrentTransition()->Kill(true);
    Play(1.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"sphere", "killed"}));
}

TEST_F(CameraManagerTest, ACallbackMadeAtOnceMaySwitchAgain) {
    Restart();
    WriteRig("Bare", "");
    std::string bare = ReadFile(content / "scenes" / "Bare.json");
    bare.replace(bare.find(R"("setCurrentAtAwake": true)"), 25, R"("setCurrentAtAwake": false)");
    WriteFile(content / "scenes" / "Bare.json", bare);
    Load("Bare");
    Engine::SceneObject& o = Engine::SceneObject::Create("chain");
    Manager().Transition(&Cam("Side"), 0.5f, Action::Bind(&o, [this] { Manager().Transition(&Cam("Sphere"), 0.5f); }));
    EXPECT_EQ(Manager().CurrentManagedCamera(), &Cam("Sphere"));
    EXPECT_EQ(Priority("Sphere"), 1);
    EXPECT_EQ(Priority("Side"), -1);

    // So may one of a blend of no length, which ends its own copy.
    Manager().Transition(&Cam("MainCamera"), 0.0f,
                         Action::Bind(&o, [this] { Manager().Transition(&Cam("Side"), 0.0f, Record("side")); }));
    EXPECT_EQ(Manager().CurrentManagedCamera(), &Cam("Side"));
    EXPECT_EQ(calls, std::vector<std::string>{"side"});
    EXPECT_EQ(Priority("MainCamera"), -1);
}

TEST_F(CameraManagerTest, BySpeedTheBlendLastsTheWayOverTheSpeedAtMostTheLongestAllowed) {
    CameraManager& m = StartRig();
    Step(0.1);  // the view stands on MainCamera, at the origin
    struct Case {
        const char* camera;
        float speed, maxDuration, duration;
    };
    const Case cases[] = {{"Side", 10, 100, 0.4f}, {"Sphere", 10, 0.2f, 0.2f}, {"Sphere", 2, 100, 4}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(m.DurationFromSpeed(&Cam(c.camera), c.speed, c.maxDuration), c.duration);

    Cam("Side").TransitionBySpeed(10, BlendStyle::Linear);
    EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.4f);
    EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().style, BlendStyle::Linear);
    Play(1);
    // From Side at x 4, Sphere at x 8 is 4 units away.
    Cam("Sphere").TransitionBySpeed(10, 0.2f);
    EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.2f);
    EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().style, BlendStyle::EaseInOut);
}

TEST_F(CameraManagerTest, ARunningBlendTakesANewLengthByTypeKeepingItsProgress) {
    struct Case {
        float duration;
        Transition::UpdateDurationTypes type;
        float timeInBlend, blendDuration;  // after, from 0.5 s into a 1 s blend
    };
    using T = Transition::UpdateDurationTypes;
    const Case cases[] = {
        {2, T::Shorter, 0.5f, 1},        {2, T::Longer, 1, 2},         {2, T::Both, 1, 2}, {0.1f, T::Longer, 0.5f, 1},
        {0.1f, T::Shorter, 0.05f, 0.1f}, {0.1f, T::Both, 0.05f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << static_cast<int>(c.type));
        calls.clear();
        owner = nullptr;
        CameraManager& m = StartRig();
        Cam("Side").Transition(1.0f, Record("end"));
        Step(0.1);
        Play(0.5);
        m.UpdateCurrentTransitionDuration(c.duration, c.type);
        auto blend = m.GetCameraBrain()->ActiveBlend();
        ASSERT_TRUE(blend);
        EXPECT_NEAR(blend->timeInBlend, c.timeInBlend, 1e-4);
        EXPECT_NEAR(blend->duration, c.blendDuration, 1e-4);
    }
    // The end call keeps the length the switch started with.
    Play(0.25);
    EXPECT_FALSE(Manager().GetCameraBrain()->IsBlending());
    EXPECT_TRUE(calls.empty());
    Play(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    Manager().UpdateCurrentTransitionDuration(3, Transition::UpdateDurationTypes::Both);
    EXPECT_FALSE(Manager().GetCameraBrain()->ActiveBlend()) << "no blend, nothing changes";
}

TEST_F(CameraManagerTest, LookupsSearchFromTheLastRegisteredAndLogWhatTheyMiss) {
    WriteRig("Rig", R"(, {"name": "Side", "id": "late", "components": [{"type": "Engine.VirtualCamera"},
                        {"type": "BriskTools.CameraManager.ManagedVirtualCamera"}]})");
    CameraManager& m = StartRig();
    EXPECT_EQ(m.GetManagedCamera("Side"), m.GetManagedCamera(3)) << "the later of two of one name";
    EXPECT_EQ(m.GetManagedCamera(0), &Cam("MainCamera"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(m.GetManagedCamera("Nowhere"), nullptr);
    EXPECT_EQ(m.GetManagedCamera(4), nullptr);
    EXPECT_EQ(m.GetManagedCamera(-1), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to find camera Nowhere!", "Unable to find camera at index 4!",
                                                  "Unable to find camera at index -1!"}));
    m.Transition(nullptr, 1.0f);
    EXPECT_EQ(m.CurrentManagedCamera(), &Cam("MainCamera")) << "a switch to nothing changes nothing";
}

TEST_F(CameraManagerTest, TheManagerStaysWithItsSceneAndTheNextScenesManagerTakesOver) {
    CameraManager& first = StartRig();
    Engine::Ref<Engine::SceneObject> firstObject = &first.GetObject();
    EXPECT_NE(first.GetObject().GetScene(), &rt->Scenes().PersistentScene());
    Shake* shake = first.ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, {0.3f, 0.2f, 0}, {}, 7);

    // The next scene brings its own manager, which replaces the first.
    WriteRig("Next", "", "Next");
    Engine::Scene* next = Load("Next");
    CameraManager* second = CameraManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetObject().Name(), "NextCameraManager");
    EXPECT_FALSE(firstObject) << "the first manager's whole object is gone";
    EXPECT_EQ(second->CurrentManagedCamera(), second->GetManagedCamera("NextMainCamera"));
    ASSERT_EQ(CameraManager::Shakes().size(), 1u) << "running shakes belong to the run";
    Step(0.1);
    EXPECT_TRUE(second->GetCamera()->HasCustomWorldToCamera()) << "and shake the new manager's camera";
    shake->Stop(true);
    Step(0.1);
    EXPECT_TRUE(CameraManager::Shakes().empty());
    EXPECT_FALSE(second->GetCamera()->HasCustomWorldToCamera());

    // With its scene gone, the next access makes a bare one.
    rt->Scenes().Unload(*next);
    Play(0.2);
    EXPECT_EQ(CameraManager::Existing(), nullptr);
    CameraManager* made = CameraManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().Name(), "BriskTools.CameraManager.CameraManager");
    EXPECT_NE(made->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    EXPECT_EQ(made->GetCamera(), nullptr);
    made->ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, {1, 0, 0}, {}, 1, 0.5f);
    Play(0.6);
    EXPECT_TRUE(CameraManager::Shakes().empty()) << "a manager with no camera still drops done shakes";
}

TEST_F(CameraManagerTest, TheSampleScreenSwitchesSkipsAndShakes) {
    WriteFile(content / "assets" / "Quick.json",
              R"({"type": "BriskTools.CameraManager.Transition", "fields": {"duration": 0.25, "style": "EaseOut"}})");
    WriteFile(content / "assets" / "Bump.json",
              R"({"type": "BriskTools.CameraManager.Shake", "fields": {"smooth": "EaseOut", "noise": "Sin",
                  "moveExtent": [0.2, 0.2, 0], "speed": 20, "duration": 0.5}})");
    WriteRig("Rig",
             R"(, {"name": "Screen", "components": [{"type": "BriskTools.CameraManager.Example.CameraManagerExampleUI",
                 "fields": {"managedCamera": {"$ref": "main"}, "transitionOverride": {"$asset": "Quick"},
                            "shake": {"$asset": "Bump"}}}]})");
    std::string rig = ReadFile(content / "scenes" / "Rig.json");
    rig.replace(rig.find(R"("name": "MainCamera")"), 20, R"("name": "MainCamera", "id": "main")");
    WriteFile(content / "scenes" / "Rig.json", rig);
    CameraManager& m = StartRig();
    auto* ui = rt->Scenes().FindObjectOfType<Example::CameraManagerExampleUI>();
    ASSERT_NE(ui, nullptr);
    Step(0.1);

    ui->ButtonTransitionByIndex();
    EXPECT_EQ(m.CurrentManagedCamera(), &Cam("Side"));
    EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.25f);
    Play(0.5);
    ui->ButtonTransitionById();
    EXPECT_EQ(m.CurrentManagedCamera(), &Cam("Sphere"));
    EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 0.8f) << "4 units at 5 a second";
    EXPECT_EQ(m.GetCameraBrain()->DefaultBlend().style, BlendStyle::Custom);
    Step(0.1), Step(0.1);
    ui->ButtonSkipTransition();
    EXPECT_NEAR(m.GetCameraBrain()->ActiveBlend()->duration, 0.1f, 1e-5);
    Step(0.1);
    EXPECT_NEAR(ViewPosition().x, 8, 1e-4);
    ui->ButtonTransitionManagerCamera();
    EXPECT_EQ(m.CurrentManagedCamera(), &Cam("MainCamera"));
    EXPECT_FLOAT_EQ(m.GetCameraBrain()->DefaultBlend().duration, 1) << "the manager's own";
    ui->ButtonShake();
    EXPECT_EQ(CameraManager::Shakes().size(), 1u);
}

TEST_F(CameraManagerTest, EachKindOfManagedCameraKeepsItsKindAndTheManagerShowsIt) {
    auto managed = [](const std::string& name, const std::string& kind, const std::string& fields) {
        return R"(, {"name": ")" + name + R"(", "components": [{"type": "Engine.VirtualCamera"},
                     {"type": "Engine.)" +
               kind + R"(", "fields": {)" + fields + R"(}},
                     {"type": "BriskTools.CameraManager.Managed)" +
               kind + R"("}]})";
    };
    const std::string driven = R"(, {"name": "Low", "id": "low", "position": [2, 0, 0],
        "components": [{"type": "Engine.VirtualCamera", "fields": {"enabled": false}}]},
        {"name": "High", "id": "high", "position": [2, 8, 0],
        "components": [{"type": "Engine.VirtualCamera", "fields": {"enabled": false}}]})";
    WriteRig("Rig", driven + managed("Mix", "MixingCamera", R"("cameras": [{"$ref": "low"}, {"$ref": "high"}],
                                                               "weights": [3, 1])") +
                        managed("List", "BlendListCamera", R"("instructions": [{"camera": {"$ref": "high"}}])") +
                        managed("Shot", "ClearShot", R"("cameras": [{"$ref": "low"}])") +
                        managed("Look", "FreeLook", "") +
                        managed("States", "StateDrivenCamera", R"("states": [{"camera": {"$ref": "low"}}])"));
    CameraManager& m = StartRig();
    for (auto& e : Errors()) ADD_FAILURE() << e;
    auto typed = [&]<class Managed>(const char* name) { return static_cast<Managed&>(Cam(name)).TypedCamera(); };
    EXPECT_EQ(typed.operator()<ManagedMixingCamera>("Mix"), Cam("Mix").GetComponent<Engine::MixingCamera>());
    EXPECT_NE(typed.operator()<ManagedBlendListCamera>("List"), nullptr);
    EXPECT_NE(typed.operator()<ManagedClearShot>("Shot"), nullptr);
    EXPECT_NE(typed.operator()<ManagedFreeLook>("Look"), nullptr);
    EXPECT_NE(typed.operator()<ManagedStateDrivenCamera>("States"), nullptr);

    const struct {
        const char* name;
        Engine::Vector3 view;
    } cases[] = {{"Mix", {2, 2, 0}}, {"List", {2, 8, 0}}, {"Shot", {2, 0, 0}}, {"States", {2, 0, 0}}};
    for (const auto& c : cases) {
        m.Transition(&Cam(c.name), 0.0f);
        Play(0.1);
        EXPECT_EQ(m.CurrentManagedCamera(), &Cam(c.name));
        EXPECT_NEAR(ViewPosition().x, c.view.x, 1e-3) << c.name;
        EXPECT_NEAR(ViewPosition().y, c.view.y, 1e-3) << c.name;
    }
}
