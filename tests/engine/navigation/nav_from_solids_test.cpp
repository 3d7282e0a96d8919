// The navigation mesh made from the scene's solid colliders.
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"

namespace Engine {

TEST(NavFromSolids, AgentWalksRoundASolidBoxOnASolidFloorAndIgnoresTriggers) {
    Runtime rt({});
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 1, 0});
    wall.AddComponent<BoxCollider>().SetSize({1, 2, 12});
    SceneObject& zone = SceneObject::Create("Zone");  // a trigger blocks nothing
    zone.GetTransform().SetPosition({-3, 1, 0});
    BoxCollider& z = zone.AddComponent<BoxCollider>();
    z.SetSize({2, 2, 20});
    z.SetIsTrigger(true);
    ASSERT_TRUE(NavigationSystem::Get().BuildFromScene({}));

    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetPosition({-6, 0, 0});
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    agent.SetDestination({6, 0, 0});
    float maxAbsZ = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        rt.Frame(1 / 60.0);
        maxAbsZ = std::max(maxAbsZ, std::fabs(walker.GetTransform().Position().z));
    }
    Vector3 end = walker.GetTransform().Position();
    EXPECT_LT(Maths::Magnitude(end - Vector3(6, 0, 0)), 0.35f);
    EXPECT_GT(maxAbsZ, 5.5f) << "it went round the wall's end";
}

}  // namespace Engine
