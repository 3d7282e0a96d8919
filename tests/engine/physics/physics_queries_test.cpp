// Casts and overlap tests through the static query functions.

#include <gtest/gtest.h>

#include "physics_test_support.h"

namespace Engine::Testing {
namespace {

using Queries = PhysicsRun;

// Runs the static Physics queries against colliders in a live scene, without a single fixed step,
// so every answer must come from the poses and switches as they stand at the call. The boxes are
// one unit wide and stand in a row along z, which makes each near face lie 0.5 before its centre.
// The first test is a sequence: the trigger setting, the moved wall and its disabling carry on
// into the later checks.
TEST_F(Queries, CastsSeeThisFramesPosesLayersAndTriggersAsAsked) {
    BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 2}, true);
    BoxCollider& wall = Make<BoxCollider>("wall", {0, 0, 4}, false);
    BoxCollider& post = Make<BoxCollider>("post", {0, 0, 6}, false);
    wall.GetObject().SetLayer(3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &zone) << "triggers count by default";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers, TriggerQuery::Ignore));
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_EQ(hit.GetTransform(), &wall.GetTransform());
    // From here on, calls that name no TriggerQuery skip the zone; those that pass Collide still
    // see it.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit, ~(1u << 3)));
    EXPECT_EQ(hit.collider, &post);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.4f})) << "the segment ends short of the wall";

    // Moved and disabled this frame, with no step in between.
    wall.GetTransform().SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    wall.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &post);

    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100, kAllLayers, TriggerQuery::Collide);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &zone);
    EXPECT_EQ(hits[1].collider, &post);

    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, &post) << "0.4 off the post's side, within the radius";
    std::vector<Collider*> found;
    // The sphere reaches from z 1.5 to 3.5. The wall, now at z 3, lies in it too but is disabled,
    // and the post starts at 5.5.
    Physics::OverlapSphere({0, 0, 2.5f}, 1.0f, found, kAllLayers, TriggerQuery::Collide);
    EXPECT_EQ(found, (std::vector<Collider*>{&zone}));
}

TEST_F(Queries, BoundsFollowThePose) {
    BoxCollider& box = Make<BoxCollider>("box", {1, 2, 3}, false);
    box.SetSize({2, 2, 2});
    // Size 2 times scale 2 makes the box 4 wide about x 1, hence the bounds -1 and 3.
    box.GetTransform().SetLocalScale({2, 1, 1});
    Bounds b = box.GetBounds();
    EXPECT_NEAR(b.min.x, -1, 1e-4f);
    EXPECT_NEAR(b.max.x, 3, 1e-4f);
    EXPECT_NEAR(b.Center().y, 2, 1e-4f);
    EXPECT_EQ(box.ClosestPointOnBounds({10, 2, 3}), Vector3(3, 2, 3));
}

}  // namespace
}  // namespace Engine::Testing
