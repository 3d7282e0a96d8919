/*
 * Builds small navigation meshes out of boxes and walks agents over them in fixed steps, checking
 * where they end, how fast they move and turn, and when they plan again. Geometry is gathered
 * first and built into a mesh; an agent is then warped onto it, given a destination and stepped
 * until it arrives. The mesh is passed to the agent calls that need it, so an agent can be given a
 * goal before the mesh is built. The last tests leave agents out and question the mesh directly,
 * on failed builds, a turned floor and a bounding volume.
 */
#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/nav_mesh.h"

namespace Engine {
namespace {

// Fifty steps make a second, which is how the step counts below turn into times.
constexpr float kStep = 0.02f;

// A 20 x 20 floor with its top at y = 0, a wall across the middle with gaps
// at both ends, and a solid block standing on its own.
class NavAgentTest : public ::testing::Test {
protected:
    // Boxes are given by centre, full size and rotation, then whether they can be walked on. The
    // wall is 14 wide and 1 thick, so it covers x from -7 to 7 and z from -0.5 to 0.5, leaving 3
    // units free at each end.
    void SetUp() override {
        NavGeometry g;
        g.AddBox(Vector3(0, -0.5f, 0), Vector3(20, 1, 20), Quaternion(1, 0, 0, 0), true);
        g.AddBox(Vector3(0, 1, 0), Vector3(14, 2, 1), Quaternion(1, 0, 0, 0), false);
        g.AddBox(Vector3(6, 1, 6), Vector3(2, 2, 2), Quaternion(1, 0, 0, 0), false);
        ASSERT_TRUE(mesh.Build(g));
    }

    NavAgent AgentAt(const Vector3& p) {
        NavAgent a;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't
        // be used in a function that returns one.
        EXPECT_TRUE(a.Warp(mesh, p));
        return a;
    }
    // Steps until the agent has arrived, at most maxSeconds; returns the time taken.
    static float WalkToEnd(NavAgent& a, const NavMesh& m, float maxSeconds = 20) {
        float t = 0;
        // The time limit keeps an agent that never arrives from hanging the test; the callers' own
        // checks then report it.
        while (!a.Arrived() && t < maxSeconds) {
            a.Step(m, kStep);
            t += kStep;
        }
        return t;
    }

    NavMesh mesh;
};

TEST_F(NavAgentTest, PathGoesAroundTheWallAndTheAgentEndsOnIt) {
    NavAgent a = AgentAt(Vector3(0, 0, -5));
    // The straight line is 10 units but runs through the wall. Going by way of one of its ends
    // takes at least 2 * sqrt(49 + 25), about 17.2.
    ASSERT_TRUE(a.SetDestination(mesh, Vector3(0, 0, 5)));
    EXPECT_EQ(a.PathStatus(), NavPathStatus::Complete);
    EXPECT_FALSE(a.PathPending());
    // Around an end of the wall (x = ±7) with the agent's radius to spare.
    EXPECT_GT(a.RemainingDistance(), 2 * std::sqrt(7.0f * 7.0f + 5.0f * 5.0f));

    float maxAbsXNearWall = 0;
    float t = 0;
    while (!a.Arrived() && t < 20) {
        a.Step(mesh, kStep);
        t += kStep;
        // Close to the wall's middle line, the widest x is recorded. It has to exceed 7, the
        // wall's end, for the agent to have gone round.
        if (std::fabs(a.Position().z) < 0.5f + 0.4f)
            maxAbsXNearWall = std::max(maxAbsXNearWall, std::fabs(a.Position().x));
        else if (std::fabs(a.Position().z) < 0.5f)
            ADD_FAILURE() << "inside the wall at " << a.Position().x;
    }
    EXPECT_TRUE(a.Arrived());
    EXPECT_GT(maxAbsXNearWall, 7.0f);
    EXPECT_LT(Maths::Magnitude(a.Position() - Vector3(0, 0, 5)), 0.35f);
    EXPECT_NEAR(a.Position().y, 0.0f, 0.1f);
    // Exactly zero: on arrival the velocity is cleared, not left to fade.
    EXPECT_EQ(a.Velocity(), Vector3(0));
}

TEST_F(NavAgentTest, AcceleratesAndTurnsAtTheirRates) {
    // From rest at 8 u/s² up to 3.5 u/s: 3.5 - 3.5² / 16 units in the first second.
    NavAgent a = AgentAt(Vector3(-8, 0, -8));
    // With this off, the agent moves along +X but keeps the rotation it began with, which is
    // checked below.
    a.settings.updateRotation = false;
    a.SetDestination(mesh, Vector3(8, 0, -8));
    for (int i = 0; i < 50; ++i) a.Step(mesh, kStep);
    // Full speed is reached after 3.5 / 8 = 0.4375 seconds and 0.77 units; the remaining 0.5625
    // seconds add 1.97, about 2.73 in all.
    EXPECT_NEAR(a.Position().x - -8.0f, 3.5f - 3.5f * 3.5f / 16.0f, 0.05f);
    EXPECT_EQ(a.Rotation(), Quaternion(1, 0, 0, 0));

    // Facing +Z and sent along -X: 120°/s gives 60° after half a second.
    NavAgent b = AgentAt(Vector3(8, 0, -8));
    b.SetDestination(mesh, Vector3(-8, 0, -8));
    for (int i = 0; i < 25; ++i) b.Step(mesh, kStep);
    EXPECT_NEAR(Maths::Angle(Quaternion(1, 0, 0, 0), b.Rotation()), 60.0f, 1.0f);
    // It already moves while still 30° short of its heading, so walking doesn't wait for the turn
    // to finish.
    EXPECT_LT(b.Position().x, 8.0f);
}

TEST_F(NavAgentTest, AtRestItNeitherMovesNorTurns) {
    NavAgent a = AgentAt(Vector3(-8, 0, -8));
    a.SetDestination(mesh, Vector3(-8, 0, -4));
    WalkToEnd(a, mesh);
    ASSERT_TRUE(a.Arrived());
    const Vector3 p = a.Position();
    const Quaternion q = a.Rotation();
    for (int i = 0; i < 100; ++i) a.Step(mesh, kStep);
    // Compared exactly, so even a tiny drift or jitter in a hundred further steps fails. The last
    // check shows that it keeps the heading it walked in.
    EXPECT_EQ(a.Position(), p);
    EXPECT_EQ(a.Rotation(), q);
    EXPECT_NEAR(Maths::Angle(q, Maths::LookRotation(Vector3(0, 0, 1))), 0.0f, 0.5f);
}

TEST_F(NavAgentTest, StopsAtItsStoppingDistance) {
    for (float stopping : {0.0f, 0.3f, 1.5f}) {
        NavAgent a = AgentAt(Vector3(-8, 0, -8));
        a.settings.stoppingDistance = stopping;
        a.SetDestination(mesh, Vector3(0, 0, -8));
        WalkToEnd(a, mesh);
        float left = Maths::Magnitude(a.Position() - Vector3(0, 0, -8));
        EXPECT_TRUE(a.Arrived()) << stopping;
        // With a stopping distance of 1.5 the agent must end between 1.4 and 1.5 plus the
        // tolerance from the goal, neither braking too early nor running on.
        EXPECT_LE(left, stopping + NavAgent::kArrivalTolerance + 1e-3f) << stopping;
        EXPECT_GE(left, stopping - 0.1f) << stopping;  // it did not run on past the point
    }
}

TEST_F(NavAgentTest, UnreachablePointsLeadToTheNearestReachableOne) {
    struct Case {
        const char* what;
        Vector3 goal;
        Vector3 expectedEnd;
        float tolerance;
    };
    // A goal off the mesh is accepted and replaced by the nearest point on it. The floor ends at x
    // = 10 and the mesh 0.5 before that, hence 9.5 for the goal at x = 30.
    const Case cases[] = {
        // The block spans x, z in [5, 7]; the mesh keeps 0.5 from it.
        {"inside a solid", Vector3(6, 0, 5.3f), Vector3(6, 0, 4.45f), 0.2f},
        {"off the floor", Vector3(30, 0, -8), Vector3(9.5f, 0, -8), 0.3f},
        {"above the floor", Vector3(-8, 3, -4), Vector3(-8, 0, -4), 0.1f},
    };
    for (const Case& c : cases) {
        NavAgent a = AgentAt(Vector3(-8, 0, -8));
        EXPECT_TRUE(a.SetDestination(mesh, c.goal)) << c.what;
        WalkToEnd(a, mesh, 30);
        EXPECT_TRUE(a.Arrived()) << c.what;
        EXPECT_LT(Maths::Magnitude(a.Position() - c.expectedEnd), c.tolerance)
            << c.what << ": " << a.Position().x << ", " << a.Position().y << ", " << a.Position().z;
    }
}

TEST_F(NavAgentTest, TheSameDestinationEachFrameDoesNotPlanAgain) {
    NavAgent a = AgentAt(Vector3(-8, 0, -8));
    a.SetDestination(mesh, Vector3(0, 0, 5));
    for (int i = 0; i < 100; ++i) {
        // Game code may set its goal every frame. An unchanged goal has to be recognised, or each
        // call would pay for a new path search.
        a.SetDestination(mesh, Vector3(0, 0, 5));
        a.Step(mesh, kStep);
    }
    EXPECT_EQ(a.PlanCount(), 1u);
    a.SetDestination(mesh, Vector3(0, 0, 6));
    EXPECT_EQ(a.PlanCount(), 2u);
}

TEST_F(NavAgentTest, GoesOnFromAPositionWrittenMidWay) {
    NavAgent a = AgentAt(Vector3(-8, 0, -8));
    a.SetDestination(mesh, Vector3(8, 0, -8));
    for (int i = 0; i < 20; ++i) a.Step(mesh, kStep);
    // The corners planned from the old place no longer lead anywhere useful, so writing the
    // position must plan again toward the same goal. The distance below is read before any further
    // step.
    a.SetPosition(mesh, Vector3(-8, 0, 8));  // beyond the wall now
    EXPECT_LT(Maths::Magnitude(a.Position() - Vector3(-8, 0, 8)), 0.01f);
    EXPECT_GT(a.RemainingDistance(), 16.0f + 2.0f);  // the new path goes round the wall
    WalkToEnd(a, mesh, 30);
    EXPECT_LT(Maths::Magnitude(a.Position() - Vector3(8, 0, -8)), 0.35f);
}

TEST_F(NavAgentTest, StoppedAgentKeepsItsPathAndWalksOnWhenReleased) {
    NavAgent a = AgentAt(Vector3(-8, 0, -8));
    a.SetDestination(mesh, Vector3(0, 0, -8));
    for (int i = 0; i < 20; ++i) a.Step(mesh, kStep);
    a.SetStopped(true);
    const Vector3 p = a.Position();
    for (int i = 0; i < 20; ++i) a.Step(mesh, kStep);
    // The agent was moving when it was stopped, yet the position is exactly the same: it halts at
    // once instead of coasting to rest.
    EXPECT_EQ(a.Position(), p);
    EXPECT_TRUE(a.HasPath());
    a.SetStopped(false);
    WalkToEnd(a, mesh);
    EXPECT_LT(Maths::Magnitude(a.Position() - Vector3(0, 0, -8)), 0.35f);
}

TEST(NavAgentMeshless, WaitsForTheMeshThenWalks) {
    NavMesh mesh;
    NavAgent a;
    // With no mesh built yet, the agent still takes the position as given. The destination is
    // accepted too and stays pending, with an infinite distance left because there is no path to
    // measure.
    a.Warp(mesh, Vector3(-4, 0, 0));
    EXPECT_TRUE(a.SetDestination(mesh, Vector3(4, 0, 0)));
    EXPECT_TRUE(a.PathPending());
    EXPECT_TRUE(std::isinf(a.RemainingDistance()));
    a.Step(mesh, kStep);
    EXPECT_EQ(a.Position(), Vector3(-4, 0, 0));

    NavGeometry g;
    g.AddBox(Vector3(0, -0.5f, 0), Vector3(10, 1, 10), Quaternion(1, 0, 0, 0), true);
    ASSERT_TRUE(mesh.Build(g));
    // The first step that finds a built mesh plans the waiting path, with no second call to
    // SetDestination.
    a.Step(mesh, kStep);
    EXPECT_FALSE(a.PathPending());
    EXPECT_EQ(a.PathStatus(), NavPathStatus::Complete);
    // At most 6 seconds for 8 units, which take less than 3 at 3.5 units a second.
    for (int i = 0; i < 300 && !a.Arrived(); ++i) a.Step(mesh, kStep);
    EXPECT_LT(Maths::Magnitude(a.Position() - Vector3(4, 0, 0)), 0.35f);
}

TEST(NavMeshBuild, FailsCleanlyWithNothingWalkable) {
    NavMesh mesh;
    NavGeometry g;
    EXPECT_FALSE(mesh.Build(g));
    // Geometry alone is not enough: a box that isn't walkable gives the mesh no surface.
    g.AddBox(Vector3(0), Vector3(4, 4, 4), Quaternion(1, 0, 0, 0), false);
    EXPECT_FALSE(mesh.Build(g));
    EXPECT_FALSE(mesh.IsBuilt());
    // Asking an unbuilt mesh for a path is allowed and answered with Invalid.
    EXPECT_EQ(mesh.FindPath(Vector3(0), Vector3(1, 0, 0)).status, NavPathStatus::Invalid);
    // A turned, walkable box: the mesh follows its top.
    NavGeometry turned;
    turned.AddBox(Vector3(0, -0.5f, 0), Vector3(6, 1, 6), Maths::FromEuler(Vector3(0, 45, 0)), true);
    ASSERT_TRUE(mesh.Build(turned));
    Vector3 p;
    // Turned by 45°, the 6 by 6 square covers the points where |x| + |z| is at most 4.24. (0, 2.5)
    // lies well inside; (2.9, 2.9) adds up to 5.8 and is outside, though an unturned square would
    // hold it.
    EXPECT_TRUE(mesh.SamplePosition(Vector3(0, 0, 2.5f), 0.1f, p));      // inside the turned square
    EXPECT_FALSE(mesh.SamplePosition(Vector3(2.9f, 0, 2.9f), 0.1f, p));  // a corner of the unturned one
}

TEST(NavMeshBuild, AVolumeKeepsTheMeshToItsBox) {
    // A floor far wider than the box: the mesh ends at the box, and an
    // empty overlap builds nothing.
    NavGeometry g;
    g.AddBox(Vector3(0, -0.5f, 0), Vector3(400, 1, 400), Quaternion(1, 0, 0, 0), true);
    NavMeshSettings settings;
    // The box is 20 by 12 around the origin. The points sampled at x = 12 and z = 8 lie on the
    // floor but outside it, by more than the search radius of 1.
    settings.volumeMin = Vector3(-10, -5, -6);
    settings.volumeMax = Vector3(10, 5, 6);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g, settings));
    Vector3 p;
    EXPECT_TRUE(mesh.SamplePosition(Vector3(8, 0, 4), 0.1f, p));
    EXPECT_FALSE(mesh.SamplePosition(Vector3(12, 0, 0), 1.0f, p));
    EXPECT_FALSE(mesh.SamplePosition(Vector3(0, 0, 8), 1.0f, p));
    const NavPath path = mesh.FindPath(Vector3(0), Vector3(20, 0, 0));
    // Fatal on purpose: calling back() on an empty list is undefined.
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 10.01f) << "the far point is replaced by the nearest one in the box";

    // The floor ends at 200, so this box holds nothing. The failed build also drops the mesh built
    // before, so old paths can't be mistaken for new ones.
    settings.volumeMin = Vector3(300, -5, 300);
    settings.volumeMax = Vector3(310, 5, 310);
    EXPECT_FALSE(mesh.Build(g, settings));
    EXPECT_FALSE(mesh.IsBuilt());
}

}  // namespace
}  // namespace Engine
