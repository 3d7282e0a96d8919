// Cameras: screen conversions, the brain's choice among virtual cameras, its
// blends, and rigs that follow and aim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/screen.h"
#include "engine/camera/virtual_camera.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The 800 x 600 screen puts the centre at pixel (400, 300), which the expected values build on.
// camera and brain point to the last ones made and are null until MakeCamera or MakeBrain has run,
// so CameraPosition needs one of them first.
struct CameraTest : ::testing::Test {
    Runtime rt{{}};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    CameraTest() { Screen::SetSize(800, 600); }
    // A frame longer than the cap would be cut short, which is why the tests step half a second as
    // two frames of 0.25.
    void Step(double dt = 0.1) { rt.Frame(dt); }  // under the clock's cap of a third of a second
    Camera& MakeCamera(const std::string& name = "Main Camera") {
        SceneObject& o = SceneObject::Create(name);
        o.SetTag(Camera::MainTag);
        camera = &o.AddComponent<Camera>();
        return *camera;
    }
    // Makes the main camera as well and puts the brain on the same object, so the brain drives
    // that camera.
    CameraBrain& MakeBrain(BlendStyle style = BlendStyle::Linear, float duration = 1) {
        brain = &MakeCamera().GetObject().AddComponent<CameraBrain>();
        brain->SetDefaultBlend({style, duration, {}});
        return *brain;
    }
    // The object is placed before the component is added, so the camera is already in position
    // when first shown. Among equal priorities the order of these calls matters: the camera made
    // last counts as shown last.
    VirtualCamera& MakeVirtual(const std::string& name, int priority, Vector3 position = Vector3(0)) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        return v;
    }
    Vector3 CameraPosition() const { return camera->GetTransform().Position(); }
};

}  // namespace

TEST_F(CameraTest, ScreenPointsCountPixelsFromTheLowerLeft) {
    Camera& cam = MakeCamera();
    cam.GetTransform().SetPosition({0, 0, -10});  // looking along +Z at the origin

    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {400, 300, 10});
    Vector3 upRight = cam.WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 400) << "+X is right on screen";
    EXPECT_GT(upRight.y, 300) << "+Y is up, counted from the bottom";

    // Round trips at any depth, and rays start on the near plane.
    for (Vector3 p : {Vector3(0, 0, 5), Vector3(3, -2, 0), Vector3(-4, 1, 30)})
        ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p);
    Ray centre = cam.ScreenPointToRay({400, 300});
    ExpectNear(centre.origin, {0, 0, -10 + cam.NearClip()});
    ExpectNear(centre.direction, {0, 0, 1});
    Ray corner = cam.ScreenPointToRay({0, 0});
    EXPECT_LT(corner.direction.x, 0);
    EXPECT_LT(corner.direction.y, 0);

    // The top edge sits at half the vertical field of view.
    cam.SetFieldOfView(90);
    // Half of 90 degrees has a tangent of 1, so 10 units away the view reaches 10 units up, and y
    // 10 lands on the top edge at 600.
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 0}).y, 600, 1e-2f);

    // Orthographic: the size is half the view's height, whatever the depth.
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 5, 0}).y, 600, 1e-2f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 5, 50}).y, 600, 1e-2f);
    // Half the width is 5 times the aspect of 800 / 600, about 6.67, so the left edge starts
    // there. The ray still points straight ahead, since orthographic rays run parallel.
    EXPECT_NEAR(cam.ScreenPointToRay({0, 300}).origin.x, -5 * 800.0f / 600.0f, 1e-3f);
    ExpectNear(cam.ScreenPointToRay({0, 300}).direction, {0, 0, 1});
}

TEST_F(CameraTest, ViewportRectangleAndTurnedCameras) {
    Camera& cam = MakeCamera();
    // The rectangle is in fractions of the screen: x runs from 400 to 800, so the centre is at
    // pixel 600 and the aspect is 400 / 600.
    cam.SetViewport({0.5f, 0, 0.5f, 1});  // right half of an 800 x 600 screen
    EXPECT_NEAR(cam.Aspect(), 400.0f / 600.0f, 1e-6f);
    ExpectNear(cam.WorldToScreenPoint({0, 0, 7}), {600, 300, 7});

    // A yaw of 90 degrees looks along +X; a point ahead and to the right of
    // that view (toward -Z) shows right of centre.
    cam.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectNear(cam.WorldToScreenPoint({7, 0, 0}), {600, 300, 7});
    EXPECT_GT(cam.WorldToScreenPoint({7, 0, -1}).x, 600);
    EXPECT_TRUE(cam.IsInView({7, 0, 0}));
    EXPECT_FALSE(cam.IsInView({-7, 0, 0})) << "behind";
}

TEST_F(CameraTest, CustomViewMatrixHoldsUntilReset) {
    Camera& cam = MakeCamera();
    Matrix4 automatic = cam.WorldToCameraMatrix();
    Vector4 ahead = automatic * Vector4(0, 0, 5, 1);
    EXPECT_NEAR(ahead.z, -5, 1e-5f) << "camera space looks down -Z";

    Matrix4 shifted = automatic;
    // Column 3 holds the translation, so this adds 1 to the x of a point in camera space and shows
    // it further right.
    shifted[3].x += 1;  // the view one unit to the left
    cam.SetWorldToCameraMatrix(shifted);
    // The move has no effect while the custom matrix is set: the point ahead of the old place
    // still shows right of centre.
    cam.GetTransform().SetPosition({100, 0, 0});
    EXPECT_TRUE(cam.HasCustomWorldToCamera());
    EXPECT_GT(cam.WorldToScreenPoint({0, 0, 5}).x, 400);
    cam.ResetWorldToCameraMatrix();
    // Seen from x 100, the point lies 100 units to the left, far off the screen.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, 5}).x, 0) << "back to following the moved transform";
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTagged) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made first but left untagged, so being the oldest is not enough to become the main camera.
    SceneObject& other = SceneObject::Create("ui");
    other.AddComponent<Camera>();
    Camera& a = MakeCamera("a");
    Camera& b = MakeCamera("b");
    EXPECT_EQ(Camera::Main(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &b);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

TEST_F(CameraTest, HighestPriorityWinsAndAmongEqualsTheLastShownOrReprioritised) {
    MakeBrain(BlendStyle::Cut);
    VirtualCamera& a = MakeVirtual("a", 10, {1, 0, 0});
    VirtualCamera& b = MakeVirtual("b", 10, {2, 0, 0});
    VirtualCamera& low = MakeVirtual("low", 5, {3, 0, 0});
    // The cases form one sequence: each acts on what the ones before it left behind. The priority
    // of 99, for instance, is given to b as it is hidden and makes it win when it is shown again
    // two cases later.
    struct Case {
        const char* what;
        std::function<void()> act;
        VirtualCamera* want;
    };
    std::vector<Case> cases{
        {"b was shown last", [] {}, &b},
        {"a given a new priority, then its old one back", [&] { a.SetPriority(11), a.SetPriority(10); }, &a},
        {"an unchanged priority is no re-prioritisation", [&] { b.SetPriority(10); }, &a},
        {"b shown again", [&] { b.GetObject().SetActive(false), b.GetObject().SetActive(true); }, &b},
        {"explicitly put forward", [&] { a.Prioritize(); }, &a},
        {"hidden cameras are ignored, however high", [&] { b.SetPriority(99), b.SetEnabled(false); }, &a},
        {"the lower one when the rest are hidden", [&] { a.GetObject().SetActive(false); }, &low},
        {"the higher one back", [&] { b.SetEnabled(true); }, &b},
    };
    for (auto& c : cases) {
        // Names the case for failures inside ExpectNear too, which adds no message of its own.
        SCOPED_TRACE(c.what);
        c.act();
        Step();
        EXPECT_EQ(brain->ActiveCamera(), c.want) << c.what;
        ExpectNear(CameraPosition(), c.want->GetTransform().Position());
    }

    // None shown: the camera stays where it was and the brain has no camera.
    low.GetObject().SetActive(false);
    b.GetObject().SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), nullptr);
    ExpectNear(CameraPosition(), {2, 0, 0});
}

TEST_F(CameraTest, BrainBlendsOverTheDefaultBlendAndRaisesTheChangeOnce) {
    MakeBrain(BlendStyle::Linear, 1);
    std::vector<std::pair<std::string, std::string>> changes;
    // The event is given an object and a member function, so the test needs a small component. A
    // null camera is written as a dash, which is what the first change has for its outgoing side.
    struct Listener : Component {
        static void Describe(TypeBuilder<Listener>& type) { type.Name("Test.BrainListener").Base<Component>(); }
        std::vector<std::pair<std::string, std::string>>* out = nullptr;
        void OnChanged(VirtualCamera* in, VirtualCamera* out_) {
            out->emplace_back(in ? in->GetObject().Name() : "-", out_ ? out_->GetObject().Name() : "-");
        }
    };
    Listener& listener = SceneObject::Create("listener").AddComponent<Listener>();
    listener.out = &changes;
    brain->ActiveCameraChanged.Add(&listener, &Listener::OnChanged);

    VirtualCamera& a = MakeVirtual("a", 10, {0, 0, 0});
    a.SetFieldOfView(40);
    Step();
    EXPECT_FALSE(brain->IsBlending()) << "the first camera is taken at once";
    ExpectNear(CameraPosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);

    VirtualCamera& b = MakeVirtual("b", 20, {10, 0, 0});
    b.SetFieldOfView(60);
    // The frame on which b takes over starts the blend at weight 0; time counts from the frame
    // after.
    Step(0.25);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(CameraPosition(), {0, 0, 0});  // the blend starts from the old view
    Step(0.25);
    // 0.25 s of 1 s is a weight of 0.25: 2.5 of the 10 units, and 40 + 0.25 * 20 = 45 degrees.
    ExpectNear(CameraPosition(), {2.5f, 0, 0});
    EXPECT_NEAR(camera->FieldOfView(), 45, 1e-3f);
    auto progress = brain->ActiveBlend();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->from.Get(), &a);
    EXPECT_EQ(progress->to.Get(), &b);
    EXPECT_FLOAT_EQ(progress->timeInBlend, 0.25f);
    EXPECT_FLOAT_EQ(progress->duration, 1);

    // The source keeps moving and the blend follows it while it is shown.
    a.GetTransform().SetPosition({0, 4, 0});
    // At half weight the view is midway between (0, 4, 0) and (10, 0, 0).
    Step(0.25);
    ExpectNear(CameraPosition(), {5, 2, 0});
    Step(0.25), Step(0.25);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(brain->ActiveBlend());
    ExpectNear(CameraPosition(), {10, 0, 0});
    using Pair = std::pair<std::string, std::string>;
    // A pair is the camera coming in, then the one going out. The end of the blend raised no
    // further change.
    EXPECT_EQ(changes, (std::vector<Pair>{{"a", "-"}, {"b", "a"}}));
}

TEST_F(CameraTest, BlendsFollowTheirTimeScaleAndEase) {
    MakeBrain(BlendStyle::EaseInOut, 1);
    MakeVirtual("a", 10, {0, 0, 0});
    Step();
    MakeVirtual("b", 20, {10, 0, 0});
    Step();
    Time::SetScale(0);
    Step(0.25), Step(0.25);
    ExpectNear(CameraPosition(), {0, 0, 0});  // game time stands still
    brain->SetIgnoreTimeScale(true);
    Step(0.25);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625. The half second spent at scale 0 is not made up
    // afterwards; the blend goes on from where it stood.
    EXPECT_NEAR(CameraPosition().x, 10 * 0.15625f, 1e-3f);  // smooth step at a quarter
    Step(0.25);
    EXPECT_NEAR(CameraPosition().x, 5, 1e-3f);
}

TEST_F(CameraTest, CustomBlendsChooseByPairThenByTargetThenBySource) {
    MakeBrain(BlendStyle::Linear, 1);
    brain->SetCustomBlends({
        {"a", "b", {BlendStyle::Cut, 0, {}}},
        {"", "c", {BlendStyle::Linear, 4, {}}},
        {"b", "", {BlendStyle::Linear, 2, {}}},
    });
    VirtualCamera& a = MakeVirtual("a", 1);
    VirtualCamera& b = MakeVirtual("b", 1);
    VirtualCamera& c = MakeVirtual("c", 1);
    VirtualCamera& d = MakeVirtual("d", 1);
    EXPECT_TRUE(brain->BlendBetween(&a, &b).IsCut());
    EXPECT_FLOAT_EQ(brain->BlendBetween(&b, &c).duration, 4) << "the target's entry comes before the source's";
    EXPECT_FLOAT_EQ(brain->BlendBetween(&b, &d).duration, 2);
    EXPECT_FLOAT_EQ(brain->BlendBetween(&d, &a).duration, 1) << "default";

    // In play: a to b cuts.
    b.SetEnabled(false);
    // With the others hidden, a is live. Showing b again makes it the last shown, so it wins at
    // equal priority and the entry for that pair applies.
    c.SetEnabled(false);
    d.SetEnabled(false);
    Step();
    b.SetEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &b);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraTest, InterruptedBlendGoesOnFromTheViewAsItStood) {
    MakeBrain(BlendStyle::Linear, 1);
    VirtualCamera& a = MakeVirtual("a", 10, {0, 0, 0});
    Step();
    MakeVirtual("b", 20, {10, 0, 0});
    Step();  // the blend starts
    Step(0.25), Step(0.25);
    ExpectNear(CameraPosition(), {5, 0, 0});
    a.SetPriority(30);  // back to a, halfway through
    // A new blend starts from the halfway view at x 5, again at weight 0 on its first frame. Half
    // a second later it is midway from 5 to 0, at 2.5.
    Step();
    ExpectNear(CameraPosition(), {5, 0, 0});  // no jump
    Step(0.25), Step(0.25);
    ExpectNear(CameraPosition(), {2.5f, 0, 0});
    // The blend now comes from a stored view and not from a camera, so there is none to name as
    // its source.
    EXPECT_EQ(brain->ActiveBlend()->from.Get(), nullptr);
}

TEST_F(CameraTest, ActiveBlendTimingCanBeRewrittenAndRemovedSourcesHoldTheirLastState) {
    MakeBrain(BlendStyle::Linear, 2);
    VirtualCamera& a = MakeVirtual("a", 10, {0, 0, 0});
    Step();
    MakeVirtual("b", 20, {8, 0, 0});
    Step(0.1);
    Step(0.25), Step(0.25);
    auto blend = brain->ActiveBlend();
    ASSERT_TRUE(blend);
    // Keep the fraction (a quarter) over a new duration of 1 s.
    blend->timeInBlend = blend->timeInBlend / blend->duration * 1;
    blend->duration = 1;
    // Hands the changed timing back: 0.5 s of 2 s has become 0.25 s of 1 s, so the view does not
    // jump but the rest runs twice as fast. One more 0.25 s makes it half, at x 4.
    brain->SetActiveBlend(*blend);
    a.GetObject().Destroy();
    Step(0.25);
    ExpectNear(CameraPosition(), {4, 0, 0});
    Step(0.25), Step(0.25);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {8, 0, 0});

    EXPECT_FALSE(brain->ActiveBlend());
    brain->SetActiveBlend({nullptr, nullptr, 0, 5});  // no blend: ignored
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraTest, RigFollowsWithOffsetAndDampingAndAimsAtItsTarget) {
    MakeBrain(BlendStyle::Cut);
    SceneObject& target = SceneObject::Create("target");
    SceneObject& aim = SceneObject::Create("aim");
    aim.GetTransform().SetPosition({0, 0, 0});
    // Starts far from its target: with a damping of 1 it could not arrive within 0.1 s, so
    // standing at (0, 5, -10) after one frame shows that damping was skipped.
    VirtualCamera& v = MakeVirtual("rig", 10, {50, 50, 50});
    v.SetFollow(&target.GetTransform());
    v.SetFollowOffset({0, 5, -10});
    v.SetFollowDamping(1);
    v.SetLookAt(&aim.GetTransform());
    Step();
    ExpectNear(v.GetTransform().Position(), {0, 5, -10});  // a newly shown rig takes its place at once
    ExpectNear(CameraPosition(), {0, 5, -10});
    ExpectNear(camera->GetTransform().Forward(), Maths::Normalized(Vector3(0, -5, 10)));

    target.GetTransform().SetPosition({10, 0, 0});
    Step(0.25), Step(0.25);
    float x = v.GetTransform().Position().x;
    EXPECT_GT(x, 5);  // more than half the way after half the damping time
    EXPECT_LT(x, 10);
    // That makes 1.5 s since the target moved; the damped rig closes in without having to land
    // exactly, hence the tolerance of 0.02.
    for (int i = 0; i < 4; ++i) Step(0.25);
    EXPECT_NEAR(v.GetTransform().Position().x, 10, 0.02f);

    // In the target's axes the offset turns with it.
    v.SetFollowSpace(FollowSpace::Target);
    target.GetTransform().SetEulerAngles({0, 90, 0});
    // Gets the rig there in one frame in spite of the damping. The yaw of 90 degrees turns the
    // offset's -10 on z into -10 on x; added to the target at (10, 0, 0) that gives (0, 5, 0).
    v.SnapToTargets();
    Step();
    ExpectNear(v.GetTransform().Position(), {0, 5, 0});

    // A removed target leaves the rig where it stands.
    target.Destroy();
    Step();
    Step();
    ExpectNear(v.GetTransform().Position(), {0, 5, 0});
}

TEST_F(CameraTest, DescriptionsReadFromJson) {
    // Starts with a linear blend of 1 s, so the different values checked below must have come from
    // the JSON.
    CameraBrain& b = MakeBrain();
    ReadContext ctx;
    Json j = Json::parse(R"({"defaultBlend": {"style": "Custom", "duration": 0.5,
        "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                           {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}},
        "customBlends": [{"from": "a", "to": "b", "blend": {"style": "Cut"}}]})");
    ASSERT_TRUE(ReadFields(b.Type(), &b, j, ctx)) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
    EXPECT_EQ(b.DefaultBlend().style, BlendStyle::Custom);
    EXPECT_FLOAT_EQ(b.DefaultBlend().duration, 0.5f);
    EXPECT_FLOAT_EQ(b.DefaultBlend().Weight(1), 1);
    // The curve leaves its first key with a slope of 2 and arrives flat, so early on it runs ahead
    // of a straight line.
    EXPECT_GT(b.DefaultBlend().Weight(0.25f), 0.25f);
    // Asserted, since the next line indexes the first entry.
    ASSERT_EQ(b.CustomBlends().size(), 1u);
    EXPECT_TRUE(b.CustomBlends()[0].blend.IsCut());
}
