// Splines made of scene objects, and the follower that rides them, in a run.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"

namespace Engine {
namespace {

float Dist(const Vector3& a, const Vector3& b) {
    return Maths::Magnitude(a - b);
}

struct SplineRun : ::testing::Test {
    Runtime rt{{}};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.02);
    }
    // A spline under a parent, with its points as children at these local positions.
    Spline& Make(std::initializer_list<Vector3> points, bool closed, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create("Spline", parent);
        Spline& s = o.AddComponent<Spline>();
        s.SetClosed(closed);
        for (const Vector3& p : points) SceneObject::Create("p", &o.GetTransform()).GetTransform().SetLocalPosition(p);
        return s;
    }
    // A closed 4 x 4 square of side points, counter-clockwise seen from above.
    Spline& Square() { return Make({{2, 0, -2}, {2, 0, 2}, {-2, 0, 2}, {-2, 0, -2}}, true); }
};

TEST_F(SplineRun, AnswersInWorldSpaceAndFollowsItsPointsEvenWhenInactive) {
    SceneObject& holder = SceneObject::Create("Holder");
    Spline& s = Make({{0, 0, 0}, {10, 0, 0}}, false, &holder.GetTransform());
    holder.SetActive(false);
    EXPECT_NEAR(s.Length(), 10.0f, 1e-3f);

    holder.GetTransform().SetPosition(Vector3(0, 0, 5));  // moves every point
    EXPECT_LT(Dist(s.PositionAt(0.5f), Vector3(5, 0, 5)), 1e-3f);
    s.GetControlPoint(1)->SetLocalPosition(Vector3(20, 0, 0));
    EXPECT_NEAR(s.Length(), 20.0f, 1e-3f);
    EXPECT_LT(Dist(s.ControlPointPosition(1), Vector3(20, 0, 5)), 1e-5f);
    EXPECT_LT(Dist(s.NearestPoint(Vector3(12, 3, 0)), Vector3(12, 0, 5)), 1e-2f);

    holder.GetTransform().SetRotation(Maths::FromEuler(Vector3(0, 90, 0)));  // +X turns to -Z
    EXPECT_LT(Dist(s.TangentAt(0.5f), Vector3(0, 0, -1)), 1e-4f);
}

TEST_F(SplineRun, ControlPointsCanBeNamedOrAddedAndRemoved) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    b.GetTransform().SetPosition(Vector3(0, 0, 6));
    Spline& s = SceneObject::Create("Spline").AddComponent<Spline>();
    EXPECT_EQ(s.Length(), 0.0f);
    EXPECT_EQ(s.PositionAt(0.5f), s.GetTransform().Position());

    s.SetControlPoints({Ref<Transform>(a.GetTransform()), Ref<Transform>(b.GetTransform())});
    EXPECT_NEAR(s.Length(), 6.0f, 1e-3f);
    s.AddControlPoint(Vector3(6, 0, 6));
    ASSERT_EQ(s.ControlPointCount(), 3u);
    EXPECT_LT(Dist(s.PositionAt(1), Vector3(6, 0, 6)), 1e-4f);
    s.RemoveControlPoint(0);  // at once, not at the frame's end
    EXPECT_EQ(s.ControlPointCount(), 2u);
    EXPECT_NEAR(s.Length(), 6.0f, 1e-3f);

    Spline& children = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    children.RemoveControlPoint(3);
    EXPECT_EQ(children.ControlPointCount(), 3u);
    EXPECT_NEAR(children.Length(), 2.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(children.ControlPointCount(), 3u);
}

TEST_F(SplineRun, FollowerRidesAtItsSpeedAndWrapsBothWaysOnAClosedSpline) {
    Spline& s = Square();
    const float length = s.Length();
    SplineFollower& f = SceneObject::Create("Rider").AddComponent<SplineFollower>();
    f.SetSpline(&s);
    f.SetSpeed(2);
    f.SetDistance(length - 0.5f);
    Frames(50);  // one second: 2 units on, over the start
    EXPECT_NEAR(f.Distance(), 1.5f, 0.05f);
    EXPECT_LT(Dist(f.GetTransform().Position(), s.PositionAtDistance(f.Distance())), 1e-4f);

    f.SetDirection(SplineDirection::Backward);
    Frames(100);  // two seconds back: 4 units, over the start again
    EXPECT_NEAR(f.Distance(), length - 2.5f, 0.05f);
    EXPECT_NEAR(f.RelativePosition(), f.Distance() / length, 1e-6f);
}

TEST_F(SplineRun, FollowerFacesItsTravelAndTakesItsPoseAtOnce) {
    Spline& s = Square();
    SceneObject& rider = SceneObject::Create("Rider");
    rider.SetActive(false);  // placing works on an inactive follower too
    SplineFollower& f = rider.AddComponent<SplineFollower>();
    f.SetSpline(&s);
    f.SetRelativePosition(s.NearestParameter(Vector3(5, 0, 0)));
    Transform& t = rider.GetTransform();
    EXPECT_LT(Dist(t.Position(), s.NearestPoint(Vector3(5, 0, 0))), 1e-3f);
    EXPECT_NEAR(t.Position().z, 0.0f, 0.02f);               // the middle of the +X side, which bulges out past 2
    EXPECT_LT(Dist(t.Forward(), Vector3(0, 0, 1)), 0.05f);  // points run +X to +Z here
    f.SetDirection(SplineDirection::Backward);
    EXPECT_LT(Dist(t.Forward(), Vector3(0, 0, -1)), 0.05f);

    // Paused, it stays; the end of an open spline stops it, or turns it back.
    rider.SetActive(true);
    f.Pause();
    Vector3 p = t.Position();
    Frames(10);
    EXPECT_EQ(t.Position(), p);

    Spline& line = Make({{0, 0, 0}, {4, 0, 0}}, false);
    f.SetSpline(&line);
    f.SetDirection(SplineDirection::Forward);
    f.SetDistance(3);
    f.SetSpeed(2);
    f.Play();
    Frames(50);
    EXPECT_EQ(f.Distance(), 4.0f);
    f.SetEndMode(SplineEndMode::PingPong);
    f.SetDistance(3);
    Frames(50);
    EXPECT_NEAR(f.Distance(), 3.0f, 0.05f);
    EXPECT_EQ(f.Direction(), SplineDirection::Backward);
    EXPECT_LT(Dist(t.Forward(), Vector3(-1, 0, 0)), 1e-3f);
}

TEST_F(SplineRun, SettingsReadFromDataByName) {
    Spline& s = Square();
    SplineFollower& f = SceneObject::Create("Rider").AddComponent<SplineFollower>();
    ASSERT_TRUE(OverwriteFromJson(s, Json::parse(R"({"closed": false})")));
    ASSERT_TRUE(OverwriteFromJson(
        f, Json::parse(R"({"speed": 3, "direction": "Backward", "endMode": "PingPong", "playing": false})")));
    EXPECT_FALSE(s.Closed());
    EXPECT_EQ(f.Speed(), 3.0f);
    EXPECT_EQ(f.Direction(), SplineDirection::Backward);
    EXPECT_EQ(f.EndMode(), SplineEndMode::PingPong);
    EXPECT_FALSE(f.IsPlaying());
    EXPECT_EQ(ToJson(f)["endMode"], Json(2));
}

}  // namespace
}  // namespace Engine
