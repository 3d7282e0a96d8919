// Camera rigs: each places its own virtual camera from the cameras it
// drives, and the brain shows the result.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rigs.h"
#include "engine/camera/screen.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraRigsTest : ::testing::Test {
    Runtime rt{{}};
    Camera* camera = nullptr;

    CameraRigsTest() {
        Screen::SetSize(800, 600);
        SceneObject& o = SceneObject::Create("Main Camera");
        o.SetTag(Camera::MainTag);
        camera = &o.AddComponent<Camera>();
        o.AddComponent<CameraBrain>().SetDefaultBlend({BlendStyle::Cut, 0, {}});
    }
    void Step(double dt = 0.1) { rt.Frame(dt); }
    /// A driven camera: disabled, so only its rig shows it.
    Ref<VirtualCamera> Driven(const std::string& name, Vector3 position, float fieldOfView = 60) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.SetFieldOfView(fieldOfView);
        v.SetEnabled(false);
        return Ref<VirtualCamera>(&v);
    }
    template <class Rig>
    Rig& MakeRig() {
        SceneObject& o = SceneObject::Create(std::string("Rig"));
        o.AddComponent<VirtualCamera>();
        return o.AddComponent<Rig>();
    }
    Vector3 View() const { return camera->GetTransform().Position(); }
};

}  // namespace

TEST_F(CameraRigsTest, AMixIsTheWeightedMeanAndIgnoresUnweightedCameras) {
    auto& mix = MakeRig<MixingCamera>();
    mix.Cameras() = {Driven("A", {0, 0, 0}, 40), Driven("B", {4, 0, 0}, 80), Driven("C", {0, 100, 0})};
    mix.Weights() = {1, 3};  // C has no weight
    Step();
    ExpectNear(View(), {3, 0, 0});
    EXPECT_NEAR(camera->FieldOfView(), 70, 1e-3f);

    // With no positive weight the view stays where it was.
    mix.Weights() = {0, -1, 0};
    Step();
    ExpectNear(View(), {3, 0, 0});
}

TEST_F(CameraRigsTest, ABlendListHoldsBlendsAndHoldsTheLastOrLoops) {
    auto& list = MakeRig<BlendListCamera>();
    list.Instructions() = {{Driven("A", {0, 0, 0}), 1, {}}, {Driven("B", {10, 0, 0}), 1, {BlendStyle::Linear, 2, {}}}};
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(list.CurrentInstruction(), 0);
    ExpectNear(View(), {0, 0, 0});
    Step(0.3);
    Step(0.3);  // 1.1 s: a twentieth into the two-second blend
    EXPECT_EQ(list.CurrentInstruction(), 1);
    ExpectNear(View(), {0.5f, 0, 0});
    for (int i = 0; i < 10; ++i) Step(0.3);  // 4.1 s: past the end
    ExpectNear(View(), {10, 0, 0});

    // Looping starts again at the first step, and a new showing restarts.
    list.SetLoop(true);
    list.SetEnabled(false);
    list.SetEnabled(true);
    for (int i = 0; i < 14; ++i) Step(0.3);  // 4.2 s into a 4 s list
    EXPECT_EQ(list.CurrentInstruction(), 0);
    ExpectNear(View(), {0, 0, 0});
}

TEST_F(CameraRigsTest, AClearShotSkipsACameraWhoseTargetIsHidden) {
    SceneObject& target = SceneObject::Create("Target");
    target.AddComponent<BoxCollider>();  // the target's own volume hides nothing
    auto& shot = MakeRig<ClearShot>();
    Ref<VirtualCamera> high = Driven("High", {0, 0, -10});
    Ref<VirtualCamera> low = Driven("Low", {10, 0, 0});
    high->SetPriority(20);
    for (auto* c : {high.Get(), low.Get()}) c->SetLookAt(&target.GetTransform());
    shot.Cameras() = {low, high};
    Step();
    EXPECT_EQ(shot.LiveChild(), high.Get());
    ExpectNear(View(), {0, 0, -10});

    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, -5});
    wall.AddComponent<BoxCollider>().SetSize({4, 4, 1});
    Step();
    EXPECT_EQ(shot.LiveChild(), low.Get());
    ExpectNear(View(), {10, 0, 0});
    shot.SetObstacleMask(0);
    Step();
    EXPECT_EQ(shot.LiveChild(), high.Get()) << "walls off the obstacle layers hide nothing";
}

TEST_F(CameraRigsTest, AFreeLookOrbitsItsTargetBetweenItsOrbits) {
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({1, 0, 1});
    auto& look = MakeRig<FreeLook>();
    look.SetFollow(&target.GetTransform());
    look.SetAxes(-270, 2);  // bearing 90, the high orbit (6 up, 3 out)
    EXPECT_EQ(look.XAxis(), 90);
    EXPECT_EQ(look.YAxis(), 1);
    Step();
    ExpectNear(View(), {1 - 3, 6, 1});
    look.SetAxes(0, 0);  // behind, on the low orbit
    Step();
    ExpectNear(View(), {1, 0.5f, 1 - 5});
    ExpectNear(camera->GetTransform().Rotation() * Vector3{0, 0, 1}, Maths::Normalized(Vector3{0, -0.5f, 5}));
}
