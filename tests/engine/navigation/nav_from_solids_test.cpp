// The navigation mesh made from the scene's solid colliders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "tests/test_temp_dir.h"

namespace Engine {

// Builds navigation meshes from the box colliders of small scenes and judges them by the route
// they give from x -6 to x 6. Both scenes have a floor 20 square with its top at y 0 and a wall
// across the middle that stops at z 6 and -6, so a route that bends proves the wall is in the
// mesh. The first test walks an agent frame by frame; the second asks the mesh for a path
// directly. The second is one long sequence, whose later checks rely on the file that earlier
// steps left in place.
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
    // At 20 deep the zone spans the floor's whole width, so if triggers did block there would be
    // no way past it to x 6.
    z.SetSize({2, 2, 20});
    z.SetIsTrigger(true);
    ASSERT_TRUE(NavigationSystem::Get().BuildFromScene({}));

    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetPosition({-6, 0, 0});
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    agent.SetDestination({6, 0, 0});
    float maxAbsZ = 0;
    // 1200 frames of 1/60 s give 20 seconds of walking. The largest distance from z 0 is kept on
    // the way, because start and end both lie on that line and would not show a detour.
    for (int i = 0; i < 60 * 20; ++i) {
        rt.Frame(1 / 60.0);
        maxAbsZ = std::max(maxAbsZ, std::fabs(walker.GetTransform().Position().z));
    }
    Vector3 end = walker.GetTransform().Position();
    EXPECT_LT(Maths::Magnitude(end - Vector3(6, 0, 0)), 0.35f);
    EXPECT_GT(maxAbsZ, 5.5f) << "it went round the wall's end";
}

TEST(NavFromSolids, AMeshBakedFromTheSameSolidsIsReadAndAnyOtherBuildsItsOwn) {
    const std::filesystem::path dir = TestSupport::TestTempDir("garage-navmesh");
    const std::filesystem::path baked = dir / "navmeshes";
    Runtime::Options o;
    o.contentDir = dir;
    // Held by pointer so that the test can destroy the runtime before it deletes the content
    // folder.
    auto rt = std::make_unique<Runtime>(o);
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 1, 0});
    wall.AddComponent<BoxCollider>().SetSize({1, 2, 12});
    NavigationSystem& nav = NavigationSystem::Get();
    // Round the wall's end, or straight across when the mesh has no wall in it.
    auto goesRound = [&] {
        // A straight route has two corners, its start and its end; a bend adds more.
        const NavPath path = nav.Mesh().FindPath({-6, 0, 0}, {6, 0, 0});
        EXPECT_EQ(path.status, NavPathStatus::Complete);
        return path.corners.size() > 2;
    };

    nav.SetBakeFolder(baked);
    ASSERT_TRUE(nav.BuildFromScene({}));
    EXPECT_TRUE(goesRound());
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(baked)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u) << "the mesh is baked under its key";
    nav.SetBakeFolder({});

    // Bake a mesh of the floor alone, and put it under that key: a build
    // from the same solids reads it rather than building.
    wall.SetActive(false);
    // A folder of its own leaves this mesh as the single file in it, so the iterator below can
    // pick it up without knowing its name.
    nav.SetBakeFolder(dir / "bare");
    ASSERT_TRUE(nav.BuildFromScene({}));
    EXPECT_FALSE(goesRound());
    nav.SetBakeFolder({});
    wall.SetActive(true);
    ASSERT_TRUE(nav.BuildFromScene({}));
    // The route must bend here, before the swap, or a straight one afterwards would prove nothing.
    ASSERT_TRUE(goesRound());
    const std::filesystem::path bare = std::filesystem::directory_iterator(dir / "bare")->path();
    // files[0] already exists, and copy_file would fail without overwrite_existing.
    std::filesystem::copy_file(bare, files[0], std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(nav.BuildFromScene({}));
    EXPECT_FALSE(goesRound()) << "the stored mesh was read";

    // Other settings, or a solid moved by a hair, make another key.
    NavMeshSettings other;
    other.agentRadius = 0.4f;
    ASSERT_TRUE(nav.BuildFromScene(other));
    // The floor-only file still lies under the old key, so a bent route shows it was not used for
    // these settings.
    EXPECT_TRUE(goesRound());
    EXPECT_EQ(nav.Mesh().Settings().agentRadius, 0.4f);
    wall.GetTransform().SetPosition({0.001f, 1, 0});
    ASSERT_TRUE(nav.BuildFromScene({}));
    EXPECT_TRUE(goesRound());

    // A stored file that is damaged or cut short is passed over, and the mesh built.
    wall.GetTransform().SetPosition({0, 1, 0});
    // With the wall back at its first place the key is that of files[0] again, so each build below
    // meets the damaged file.
    std::string stored;
    {
        std::ifstream in(bare, std::ios::binary);
        stored.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const std::string& damaged :
         {stored.substr(0, stored.size() / 2), stored.substr(0, 8) + "not a mesh", std::string("not a mesh")}) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the build looks for them.
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << damaged;
        ASSERT_TRUE(nav.BuildFromScene({}));
        EXPECT_TRUE(goesRound()) << damaged.size() << " bytes";
    }

    rt.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace Engine
