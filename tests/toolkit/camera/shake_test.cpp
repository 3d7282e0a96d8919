// Camera shakes: strength over time as each smoothing eases it, stopping,
// and the manager composing every running shake on the camera's view.
#include "toolkit/camera/shake.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "tests/toolkit/camera/camera_rig.h"
#include "toolkit/camera/camera_manager.h"

using namespace BriskTools::CameraManager;
using Smooth = Shake::SmoothTypes;
using Noise = Shake::NoiseTypes;

namespace {

void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
void ExpectNear(const Engine::Matrix4& a, const Engine::Matrix4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

struct ShakeTest : ToolkitTests::CameraRigFixture {
    const Engine::Vector3 extents{1, 2, 0};

    ShakeTest() {
        StartRig();
        Step(0.1);
    }
    /// The view the camera has with no shake.
    Engine::Matrix4 PlainView() {
        return glm::scale(Engine::Matrix4(1), Engine::Vector3(1, 1, -1)) * RealCamera().GetTransform().WorldToLocal();
    }
    /// The strength of a running copy along its own smoothing.
    Engine::Vector3 Strength(const Shake& s) { return s.AdjustExtents(extents, s.smooth); }
};

}  // namespace

TEST_F(ShakeTest, ALoopingEaseOutShakeHoldsFullStrengthUntilStoppedThenFadesOverASecond) {
    Shake& asset = Shake::Create(Smooth::EaseOut, Noise::Sin, extents, {}, 3);
    Shake* copy = asset.Play();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &asset);
    EXPECT_EQ(copy->smooth, Smooth::Constant) << "a loop never fades out by itself";
    EXPECT_EQ(asset.smooth, Smooth::EaseOut) << "the asset is left as it was";
    EXPECT_EQ(asset.duration, 0);
    ExpectNear(Strength(*copy), extents);
    Play(5);
    ExpectNear(Strength(*copy), extents);
    EXPECT_FALSE(copy->IsDone());
    EXPECT_TRUE(RealCamera().HasCustomWorldToCamera());

    Engine::Ref<Shake> running = copy;
    copy->Stop(false);
    Play(0.5);
    ExpectNear(Strength(*copy), extents * (1 - std::sin(Engine::Maths::Pi / 4)));
    Play(0.5);
    EXPECT_FALSE(running) << "removed and destroyed once done";
    EXPECT_TRUE(CameraManager::Shakes().empty());
    EXPECT_FALSE(RealCamera().HasCustomWorldToCamera());
    ExpectNear(RealCamera().WorldToCameraMatrix(), PlainView());
}

TEST_F(ShakeTest, EachSmoothingShapesTheStrengthOverATimedShake) {
    struct Case {
        Smooth smooth;
        float at0_4, at1;  // share of the extents at 0.4 and 1 s of a 2 s shake
    };
    // Eased progress: sin(0.2 × π/2) = 0.309 at 0.4 s, sin(π/4) = 0.707 at 1 s.
    const Case cases[] = {
        {Smooth::Constant, 1, 1},
        {Smooth::EaseIn, 0.309017f, 0.707107f},
        {Smooth::EaseOut, 0.690983f, 0.292893f},
        {Smooth::EaseInOut, 0.309017f, 0.292893f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.smooth));
        Engine::Ref<Shake> s = Manager().ShakePlay(c.smooth, Noise::Perlin, extents, {}, 2, 2.0f);
        Play(0.4, 0.1);
        ExpectNear(Strength(*s), extents * c.at0_4);
        Play(0.6, 0.1);
        ExpectNear(Strength(*s), extents * c.at1);
        Play(0.9, 0.1);
        EXPECT_TRUE(s) << "still running at 1.9 s";
        Step(0.1);
        EXPECT_FALSE(s) << "done at 2 s";
    }
    // EaseInOut peaks at half the extents where the eased progress is 0.5,
    // a third of the way through.
    Engine::Ref<Shake> s = Manager().ShakePlay(Smooth::EaseInOut, Noise::Sin, extents, {}, 2, 3.0f);
    Play(1, 0.1);
    EXPECT_NEAR(s->Progress(), 0.5f, 1e-4);
    EXPECT_NEAR(glm::length(Strength(*s)), 0.5f * glm::length(extents), 1e-3);
}

TEST_F(ShakeTest, StoppingEndsLongShakesAndLeavesShortOnesToEndByThemselves) {
    Engine::Ref<Shake> shortOne = Manager().ShakePlay(Smooth::EaseIn, Noise::Sin, extents, {}, 2, 0.8f);
    Engine::Ref<Shake> longOne = Manager().ShakePlay(Smooth::Constant, Noise::Sin, extents, {}, 2, 10.0f);
    Engine::Ref<Shake> loop = Manager().ShakePlay(Smooth::EaseInOut, Noise::Sin, extents, {}, 2);
    EXPECT_EQ(loop->smooth, Smooth::EaseIn) << "a loop fades in over a second";
    shortOne->Stop(true);
    longOne->Stop(false);
    loop->Stop(true);
    EXPECT_EQ(shortOne->smooth, Smooth::EaseIn);
    Step(0.1);
    EXPECT_FALSE(loop) << "an immediate stop ends at the next composition";
    ASSERT_TRUE(shortOne);
    ExpectNear(Strength(*shortOne), extents * std::sin(0.125f * Engine::Maths::Pi / 2));
    Play(0.7, 0.1);
    EXPECT_FALSE(shortOne) << "it ended at its own 0.8 s";
    ASSERT_TRUE(longOne) << "the stopped one fades for a second";
    Play(0.2, 0.1);
    EXPECT_FALSE(longOne);

    // Stopping all of them, immediately.
    for (int i = 0; i < 3; ++i) Manager().ShakePlay(Smooth::Constant, Noise::Sin, extents, {}, 1);
    Manager().ShakeStopAll(true);
    Step(0.1);
    EXPECT_TRUE(CameraManager::Shakes().empty());
    EXPECT_FALSE(RealCamera().HasCustomWorldToCamera());
}

TEST_F(ShakeTest, RunningShakesComposeOldestFirstOnTheBrainsPoseAndDoneOnesDrop) {
    // The view stands a little off the origin, turned, as a rig would have it.
    Manager().Transition(&Cam("Side"), 0.0f);
    Cam("Side").GetTransform().SetRotation(Engine::Maths::FromEuler({20, 30, 0}));
    Engine::Ref<Shake> turn = Manager().ShakePlay(Smooth::Constant, Noise::Sin, {}, {0, 30, 10}, 4, 1.0f);
    Engine::Ref<Shake> move = Manager().ShakePlay(Smooth::Constant, Noise::Perlin, {0.5f, 0.5f, 0.5f}, {}, 3, 0.5f);
    Step(0.1);
    ExpectNear(RealCamera().GetTransform().Position(), {4, 0, 0});
    const Engine::Matrix4 flip = glm::scale(Engine::Matrix4(1), Engine::Vector3(1, 1, -1));
    const Engine::Matrix4 poseNow = RealCamera().GetTransform().WorldToLocal();
    ExpectNear(RealCamera().WorldToCameraMatrix(), move->ComputeMatrix() * turn->ComputeMatrix() * flip * poseNow);
    Engine::Matrix4 offset = turn->ComputeMatrix();
    EXPECT_GT(glm::length(Engine::Vector3(offset[2]) - Engine::Vector3(0, 0, 1)), 1e-3) << "it turns";
    EXPECT_NEAR(glm::length(Engine::Vector3(offset[3])), 0, 1e-6) << "with no move";

    Play(0.5, 0.1);
    EXPECT_FALSE(move) << "the shorter one is done and dropped";
    ASSERT_TRUE(turn);
    EXPECT_EQ(CameraManager::Shakes().size(), 1u);
    ExpectNear(RealCamera().WorldToCameraMatrix(), turn->ComputeMatrix() * PlainView());
    Play(0.5, 0.1);
    EXPECT_FALSE(turn);
    EXPECT_FALSE(RealCamera().HasCustomWorldToCamera()) << "the plain view is back";
}

TEST_F(ShakeTest, ZeroExtentsOrSpeedGiveNoOffsetAndAShakeOfNoLengthEndsAtOnce) {
    Shake& still = Shake::Create(Smooth::Constant, Noise::Sin, extents, {0, 45, 0}, 0);
    Shake& flat = Shake::Create(Smooth::Constant, Noise::Perlin, {}, {}, 5);
    for (Shake* s : {&still, &flat}) {
        s->Initialize();
        ExpectNear(s->ComputeMatrix(), Engine::Matrix4(1));
    }
    // Sine noise is amplitude × sin(input); Perlin stays within its amplitude.
    const Engine::Vector3 input{Engine::Maths::Pi / 2, Engine::Maths::Pi / 6, 0};
    ExpectNear(still.ApplyNoise(input, {2, 4, 3}), {2, 2, 0});
    for (float x : {0.3f, 17.7f, 401.2f}) {
        const Engine::Vector3 n = flat.ApplyNoise({x, x, x}, {1, 2, 3});
        EXPECT_LE(std::fabs(n.x), 1.0f);
        EXPECT_LE(std::fabs(n.y), 2.0f);
        EXPECT_LE(std::fabs(n.z), 3.0f);
    }
    EXPECT_FLOAT_EQ(Shake::ApplyEaseOutSin(2, 4, 1.0f / 3), 3);

    Engine::Ref<Shake> instant = Manager().ShakePlay(Smooth::EaseOut, Noise::Sin, extents, {}, 2, 0.0f);
    EXPECT_TRUE(instant->IsDone());
    Step(0.1);
    EXPECT_FALSE(instant);
    const Engine::Matrix4 view = RealCamera().WorldToCameraMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_FALSE(std::isnan(view[c][r]));
}
