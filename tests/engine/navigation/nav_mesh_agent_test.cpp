// The agent component in a run: the mesh built from the scene's sources,
// walking by frames, and poses written from outside.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_system.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

float Dist(const Vector3& a, const Vector3& b) {
    return Maths::Magnitude(a - b);
}

struct AgentRun : ::testing::Test {
    Runtime rt{{}};
    SceneObject* walker = nullptr;
    NavMeshAgent* agent = nullptr;

    // A 20 x 20 floor, a block at the middle, a surface that builds at its
    // start, and an agent at (-6, 0, -6).
    void SetUp() override {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
        auto& ground = floor.AddComponent<NavMeshSource>();
        ground.SetSize(Vector3(20, 1, 20));
        ground.SetWalkable(true);
        SceneObject& block = SceneObject::Create("Block");
        block.GetTransform().SetPosition(Vector3(0, 1, 0));
        block.GetTransform().SetLocalScale(Vector3(4, 2, 4));  // the source follows the scale
        block.AddComponent<NavMeshSource>();
        SceneObject::Create("Surface").AddComponent<NavMeshSurface>();

        walker = &SceneObject::Create("Walker");
        walker->GetTransform().SetPosition(Vector3(-6, 0, -6));
        agent = &walker->AddComponent<NavMeshAgent>();
    }
    Transform& T() { return walker->GetTransform(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.02);
    }
};

TEST_F(AgentRun, WalksRoundTheBlockToItsDestinationAndRestsThere) {
    // Asked before the surface's start has built the mesh: the path waits for it.
    EXPECT_TRUE(agent->SetDestination(Vector3(6, 0, 6)));
    EXPECT_TRUE(agent->PathPending());
    Frames(1);
    EXPECT_TRUE(NavigationSystem::Get().Mesh().IsBuilt());
    EXPECT_FALSE(agent->PathPending());

    float closestToCentre = 100;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        Vector3 p = T().Position();
        closestToCentre = std::min(closestToCentre, std::max(std::fabs(p.x), std::fabs(p.z)));
    }
    EXPECT_GT(closestToCentre, 2.3f) << "walked into the block";
    EXPECT_LT(Dist(T().Position(), Vector3(6, 0, 6)), 0.35f);

    const Quaternion resting = T().Rotation();
    for (int i = 0; i < 50; ++i) {
        agent->SetDestination(Vector3(6, 0, 6));  // as callers do every frame
        Frames(1);
    }
    EXPECT_EQ(T().Rotation(), resting);
    EXPECT_EQ(agent->Velocity(), Vector3(0));
}

TEST_F(AgentRun, PositionAndRotationWrittenToTheObjectStick) {
    Frames(1);
    T().SetPosition(Vector3(5, 0, -6));
    T().SetRotation(Maths::FromEuler(Vector3(0, 30, 0)));
    Frames(10);
    EXPECT_EQ(T().Position(), Vector3(5, 0, -6));
    EXPECT_NEAR(Maths::Angle(T().Rotation(), Maths::FromEuler(Vector3(0, 30, 0))), 0.0f, 1e-3f);

    // Mid-walk, a write moves the walker on from the new place.
    agent->SetDestination(Vector3(5, 0, 6));
    Frames(25);
    T().SetPosition(Vector3(-6, 0, 6));
    Frames(1);
    EXPECT_LT(Dist(T().Position(), Vector3(-6, 0, 6)), 0.2f);
    Frames(400);
    EXPECT_LT(Dist(T().Position(), Vector3(5, 0, 6)), 0.35f);
}

TEST_F(AgentRun, ADisabledAgentIgnoresWritesKeepsItsSpeedAndRestartsWhereItStands) {
    Frames(1);
    ASSERT_TRUE(OverwriteFromJson(*agent, Json::parse(R"({"speed": 2, "acceleration": 8})")));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination(Vector3(6, 0, -6)));
    agent->SetStopped(true);
    agent->ResetPath();
    T().SetPosition(Vector3(-6, 0, 4));  // moved by something else meanwhile
    Frames(20);
    EXPECT_EQ(T().Position(), Vector3(-6, 0, 4));

    agent->SetEnabled(true);
    EXPECT_EQ(agent->Speed(), 2.0f);
    EXPECT_FALSE(agent->IsStopped());
    ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 4)));
    Frames(100);  // two seconds at 2 u/s, less the start: about 3.75 units from x = -6
    EXPECT_NEAR(T().Position().z, 4.0f, 0.05f);
    EXPECT_NEAR(T().Position().x, -6 + 2 * 2 - 2.0f * 2.0f / 16, 0.1f);
}

TEST_F(AgentRun, AnUnreachablePointLeadsToTheNearestReachableOne) {
    Frames(1);
    ASSERT_TRUE(agent->SetDestination(Vector3(-1, 0, 0)));  // inside the block, near its -X face
    Frames(400);
    EXPECT_LT(Dist(T().Position(), Vector3(-2.5f, 0, 0)), 0.25f);
    EXPECT_EQ(agent->Destination(), Vector3(-1, 0, 0));
}

}  // namespace
}  // namespace Engine
