// The collision back-end on its own: bodies, contact reports, queries and
// capsule moves, with poses set by hand.

#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Drives PhysicsWorld by hand: bodies are made from a ShapeDesc and a Pose, moved with SetPose,
// and contacts come out only when Step is called. The World wrapper turns the events of a step
// into one line of text, so a test can check which events came and in what order by comparing
// strings. Ray, sphere and overlap queries are asked of the world directly, and the CapsuleMove
// fixture adds a floor, a wall and a capsule that is swept by MoveCapsule. Box sizes here are full
// extents and a capsule's height includes its round ends.
ShapeDesc Box(Vector3 size = Vector3(1)) {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.size = size;
    return d;
}
ShapeDesc Sphere(float radius = 0.5f) {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    return d;
}
ShapeDesc Capsule(float radius = 0.5f, float height = 2.0f) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    return d;
}
// The quaternion is the identity, written w first.
Pose At(Vector3 p, Vector3 scale = Vector3(1)) {
    return {p, Quaternion(1, 0, 0, 0), scale};
}

/// A world whose steps are written as text: "+A/B" enter, "=A/B" stay,
/// "-A/B" exit, trigger side first.
struct World {
    // Public so that tests can move, switch and destroy bodies directly; only creation has to go
    // through Add, which records the name.
    PhysicsWorld w;
    std::vector<std::string> names;  // by body index

    BodyId Add(const std::string& name, const ShapeDesc& s, Vector3 p, bool trigger, int layer = 0) {
        BodyId id = w.CreateBody(s, At(p), trigger, layer);
        // A new body may take the slot of a destroyed one, so the list grows only when the index
        // is new, and otherwise the old name is overwritten.
        if (names.size() <= id.index) names.resize(id.index + 1);
        names[id.index] = name;
        return id;
    }
    std::string Step() {
        // A fresh list for each call, so the text holds the events of this step alone.
        std::vector<ContactEvent> events;
        w.Step(events);
        std::string out;
        for (const ContactEvent& e : events) {
            if (!out.empty()) out += ' ';
            out += e.phase == ContactPhase::Enter ? '+' : e.phase == ContactPhase::Stay ? '=' : '-';
            // Names are looked up by slot after the step, so a slot must not be given to another
            // body while an event for the old one is still to be written.
            out += names[e.first.index] + "/" + names[e.second.index];
        }
        return out;
    }
};

TEST(PhysicsWorld, EnterStaysEveryStepThenExits) {
    World t;
    t.Add("zone", Box(Vector3(2)), {0, 0, 0}, true);
    BodyId ball = t.Add("ball", Sphere(0.5f), {5, 0, 0}, false);
    EXPECT_EQ(t.Step(), "");
    // The ball's near side is at 1.2 - 0.5 = 0.7, while the zone's face is at 1.
    t.w.SetPose(ball, At({1.2f, 0, 0}));  // 0.3 inside the face at x = 1
    EXPECT_EQ(t.Step(), "+zone/ball");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Step(), "=zone/ball");  // no sleeping, nothing moving
    t.w.SetPose(ball, At({1.6f, 0, 0}));                            // 0.1 outside
    EXPECT_EQ(t.Step(), "-zone/ball");
    EXPECT_EQ(t.Step(), "");
}

TEST(PhysicsWorld, EnablingAroundABodyAlreadyInsideEnters) {
    World t;
    BodyId zone = t.Add("zone", Box(Vector3(4)), {0, 0, 0}, true);
    BodyId ball = t.Add("ball", Sphere(), {0, 0, 0}, false);
    EXPECT_EQ(t.Step(), "+zone/ball");
    // Both sides get the same treatment, since switching off the trigger and switching off the
    // visitor must behave alike.
    for (BodyId which : {zone, ball}) {
        t.w.SetEnabled(which, false);
        EXPECT_EQ(t.Step(), "") << "no exit when a side is switched off";
        t.w.SetEnabled(which, true);
        EXPECT_EQ(t.Step(), "+zone/ball");
        // Off and on between two steps: the contact was forgotten at once.
        t.w.SetEnabled(which, false);
        t.w.SetEnabled(which, true);
        EXPECT_EQ(t.Step(), "+zone/ball");
        // The stay shows that the renewed contact is kept, and leaves it live for the next round
        // of the loop.
        EXPECT_EQ(t.Step(), "=zone/ball");
    }
    t.w.DestroyBody(ball);
    EXPECT_EQ(t.Step(), "") << "no exit when a side is destroyed";
    // The contact is dropped along with the body, not merely left out of the report.
    EXPECT_EQ(t.w.ContactCount(), 0u);
    t.w.DestroyBody(ball);  // harmless twice
}

// Events are handed out as a list, so a handler of an early one can change the bodies of a later
// one. IsCurrent lets the caller ask, before passing an event on, whether it still holds.
TEST(PhysicsWorld, QueuedEventsForAHiddenBodyAreNoLongerCurrent) {
    PhysicsWorld w;
    BodyId zone = w.CreateBody(Box(Vector3(4)), At({0, 0, 0}), true, 0);
    BodyId a = w.CreateBody(Sphere(), At({0, 0, 0}), false, 0);
    BodyId b = w.CreateBody(Sphere(), At({1, 0, 0}), false, 0);
    std::vector<ContactEvent> events;
    w.Step(events);
    // One event for each ball with the zone, in order of creation; the two balls are both solid
    // and give none between them.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(w.IsCurrent(events[0]));
    // A handler of the first event hides the second ball and shows it again.
    w.SetEnabled(b, false);
    w.SetEnabled(b, true);
    EXPECT_TRUE(w.IsCurrent(events[0]));
    // Ball b is enabled again, yet its event stays out of date: being switched off once is enough,
    // and the next step would report a new enter.
    EXPECT_FALSE(w.IsCurrent(events[1]));
    w.DestroyBody(zone);
    EXPECT_FALSE(w.IsCurrent(events[0]));
    (void)a;
}

TEST(PhysicsWorld, OnlyPairsWithATriggerReport) {
    World t;
    // Wall and crate overlap, but neither is a trigger, so the pair is missing from the expected
    // text.
    t.Add("wall", Box(Vector3(2)), {0, 0, 0}, false);
    t.Add("crate", Box(), {0.5f, 0, 0}, false);
    t.Add("coin", Sphere(0.3f), {0, 0, 0.5f}, true);
    t.Add("zone", Box(), {0, 0, 0.8f}, true);
    // The coin is older than the zone, so it hears first between two triggers.
    EXPECT_EQ(t.Step(), "+coin/wall +coin/crate +coin/zone +zone/wall +zone/crate");
}

TEST(PhysicsWorld, LayerMatrixKeepsLayersApart) {
    constexpr int kMoney = 9, kZones = 10, kPlayer = 8;
    World t;
    // Set before any step, so the two coins, which overlap each other and the zone, report only
    // the player.
    t.w.SetLayerCollision(kMoney, kMoney, false);
    t.w.SetLayerCollision(kMoney, kZones, false);
    t.Add("coinA", Sphere(), {0, 0, 0}, true, kMoney);
    t.Add("coinB", Sphere(), {0.2f, 0, 0}, true, kMoney);
    t.Add("zone", Box(Vector3(3)), {0, 0, 0}, true, kZones);
    BodyId player = t.Add("player", Capsule(), {0, 0, 0}, false, kPlayer);
    EXPECT_EQ(t.Step(), "+coinA/player +coinB/player +zone/player");
    // Changing the matrix mid-contact ends the pairs it parts.
    t.w.SetLayerCollision(kPlayer, kMoney, false);
    // Unlike disabling or destroying a body, parting two layers does report exits.
    EXPECT_EQ(t.Step(), "-coinA/player -coinB/player =zone/player");
    // So does moving a body to a layer the other does not meet; the layer
    // number wraps at 32.
    t.w.SetLayer(player, kMoney + 32);
    EXPECT_EQ(t.w.Layer(player), kMoney);
    EXPECT_EQ(t.Step(), "-zone/player");
}

TEST(PhysicsWorld, EventsFollowCreationOrderNotSlots) {
    World t;
    BodyId old = t.Add("old", Box(), {50, 0, 0}, true);
    t.Add("z1", Box(Vector3(4)), {0, 0, 0}, true);
    t.Add("z2", Box(Vector3(4)), {0, 0, 0}, true);
    t.w.DestroyBody(old);
    t.Add("z3", Box(Vector3(4)), {0, 0, 0}, true);  // takes the old slot, but is newest
    // Kept far off at x 10 so that the first step reports the zones alone.
    BodyId ball = t.Add("ball", Sphere(), {10, 0, 0}, false);
    EXPECT_EQ(t.Step(), "+z1/z2 +z1/z3 +z2/z3");
    t.w.SetPose(ball, At({0, 0, 0}));
    // The new contacts with the ball are written before the older zone pairs, because the phase
    // sorts ahead of creation order.
    EXPECT_EQ(t.Step(), "+z1/ball +z2/ball +z3/ball =z1/z2 =z1/z3 =z2/z3");
    // Stops come first, then begins, then continuing contacts.
    t.w.SetPose(ball, At({10, 0, 0}));
    BodyId late = t.Add("late", Sphere(), {0, 0, 0}, false);
    EXPECT_EQ(t.Step(), "-z1/ball -z2/ball -z3/ball +z1/late +z2/late +z3/late =z1/z2 =z1/z3 =z2/z3");
    (void)late;
}

// Guards the saving that pairs are tested again only when one of their bodies has changed, while
// contacts at rest are still kept and reported.
TEST(PhysicsWorld, StaticPairsAreNotRetested) {
    World t;
    for (int i = 0; i < 10; ++i) t.Add("zone", Box(Vector3(2)), {i * 1.5f, 0, 0}, true);  // overlapping neighbours
    BodyId ball = t.Add("ball", Sphere(), {0, 0, 0}, false);
    t.Step();
    // The first step has to test at least the nine pairs of neighbours and the ball's pair.
    EXPECT_GT(t.w.PairsTested(), 9u);
    t.Step();
    EXPECT_EQ(t.w.PairsTested(), 0u);
    // Zones 2 wide at a spacing of 1.5 overlap only their direct neighbours. The ball's side at x
    // 0.5 just meets the second zone's face there, which does not count.
    EXPECT_EQ(t.w.ContactCount(), 10u);  // nine zone pairs and the ball in the first zone
    // The ball's side is now at 0.6, past the second zone's face at 0.5, so that pair is tested
    // beside the first.
    t.w.SetPose(ball, At({0.1f, 0, 0}));
    t.Step();
    EXPECT_EQ(t.w.PairsTested(), 2u) << "only the ball's pairs: the first zone and now the second";
}

TEST(PhysicsWorld, VolumesFollowScaleRotationAndCenter) {
    struct Case {
        const char* name;
        ShapeDesc shape;
        Pose pose;
        // Centres for a probe of radius 0.05; an outside point must therefore stay more than 0.05
        // clear of the shape.
        Vector3 inside, outside;
    };
    ShapeDesc offset = Box();
    offset.center = {0, 2, 0};
    ShapeDesc lying = Capsule(0.25f, 4);
    // Direction 0 lays the capsule's length along x.
    lying.direction = 0;
    const Quaternion yaw90 = Maths::FromEuler({0, 90, 0});
    // Scaling 4 makes the first box reach x 2, so 1.9 is inside. The offset center 2 times scale 2
    // lies at y 4, which leaves the origin outside. The sphere's radius grows to 3, so the probe
    // at 3.2 stays 0.15 clear. The lying capsule's radius becomes 0.5, and the probe at y 0.6 ends
    // at 0.55. A box scaled to nothing still meets a probe around it.
    const Case cases[] = {
        {"box scaled", Box(), At({0, 0, 0}, {4, 1, 1}), {1.9f, 0, 0}, {0, 0.7f, 0}},
        {"box rotated", Box({4, 0.2f, 0.2f}), {{0, 0, 0}, yaw90, Vector3(1)}, {0, 0, 1.9f}, {1.9f, 0, 0}},
        {"center scaled", offset, At({0, 0, 0}, {1, 2, 1}), {0, 4, 0}, {0, 0, 0}},
        {"sphere takes largest axis", Sphere(1), At({0, 0, 0}, {1, 3, 1}), {2.9f, 0, 0}, {3.2f, 0, 0}},
        {"capsule along x", lying, At({0, 0, 0}, {1, 2, 2}), {1.9f, 0, 0}, {0, 0.6f, 0}},
        {"zero scale", Box(), At({0, 0, 0}, {0, 0, 0}), {0, 0, 0}, {0.2f, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no body or contact of the last one is counted.
        PhysicsWorld w;
        BodyId zone = w.CreateBody(c.shape, c.pose, true, 0);
        BodyId probe = w.CreateBody(Sphere(0.05f), At(c.inside), false, 0);
        std::vector<ContactEvent> events;
        w.Step(events);
        EXPECT_EQ(events.size(), 1u) << c.name << ": inside";
        w.SetPose(probe, At(c.outside));
        events.clear();
        w.Step(events);
        // The step after the move may also report an exit, so the live contacts are counted here
        // instead of the events.
        EXPECT_EQ(w.ContactCount(), 0u) << c.name << ": outside";
        (void)zone;
    }
}

TEST(PhysicsWorld, RaysSeeTheMaskedLayersAndTriggersOnlyWhenAsked) {
    PhysicsWorld w;
    BodyId zone = w.CreateBody(Box(), At({0, 0, 2}), true, 0);
    BodyId wall = w.CreateBody(Box(), At({0, 0, 4}), false, 3);
    BodyId far = w.CreateBody(Box(), At({0, 0, 6}), false, 0);
    // Filled anew by each successful cast; the checks read it only after one.
    RayHit hit;
    // The faces toward the origin are at z 1.5, 3.5 and 5.5, and the zone's is skipped as a
    // trigger.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Ignore, hit));
    EXPECT_EQ(hit.body, wall);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide, hit));
    EXPECT_EQ(hit.body, zone);
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 3), QueryTriggers::Ignore, hit));
    EXPECT_EQ(hit.body, far);
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 3.4f, kAllLayers, QueryTriggers::Ignore, hit)) << "too short";
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 0}, 100, kAllLayers, QueryTriggers::Ignore, hit)) << "no direction";

    std::vector<RayHit> hits;
    // Starts at the wall's centre, so the zone lies behind the ray and the far box alone is ahead.
    w.RaycastAll({0, 0, 4}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide, hits);
    ASSERT_EQ(hits.size(), 1u) << "the wall it starts in is not a hit";
    EXPECT_EQ(hits[0].body, far);
    w.RaycastAll({0, 0, -1}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide, hits);
    ASSERT_EQ(hits.size(), 3u);
    // Hits come nearest first.
    EXPECT_EQ(hits[0].body, zone);
    EXPECT_EQ(hits[2].body, far);

    w.SetEnabled(wall, false);
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Ignore, hit));
    EXPECT_EQ(hit.body, far) << "a disabled body is out of every query";
}

TEST(PhysicsWorld, SphereCastAndOverlap) {
    PhysicsWorld w;
    BodyId post = w.CreateBody(Box({1, 4, 1}), At({0.9f, 0, 5}), false, 0);  // off the line by 0.4 + 0.5
    BodyId coin = w.CreateBody(Sphere(0.2f), At({0, 0, 2}), true, 2);
    RayHit hit;
    // The ray runs along x 0, past the post's side at x 0.4.
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, QueryTriggers::Ignore, hit));
    ASSERT_TRUE(w.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, kAllLayers, QueryTriggers::Ignore, hit));
    EXPECT_EQ(hit.body, post);
    // The sphere first touches the post's edge at x 0.4, z 4.5. With radius 0.5 its centre is then
    // sqrt(0.25 - 0.16) = 0.3 short of the edge, so it has travelled about 4.2.
    EXPECT_GT(hit.distance, 4.0f);
    EXPECT_LT(hit.distance, 4.6f);

    std::vector<BodyId> found;
    // The post's nearest edge is about 1.55 away, just beyond the radius, while the coin is 1
    // away.
    w.OverlapSphere({0, 0, 3}, 1.5f, kAllLayers, QueryTriggers::Collide, found);
    EXPECT_EQ(found, (std::vector<BodyId>{coin}));
    w.OverlapSphere({0, 0, 3}, 1.5f, kAllLayers, QueryTriggers::Ignore, found);
    // The coin found before is gone: a query replaces what the list held.
    EXPECT_TRUE(found.empty());
    w.OverlapSphere({0.5f, 0, 4}, 2.0f, kAllLayers, QueryTriggers::Collide, found);
    // The coin's centre is about 2.06 away, outside the sphere, but its own radius of 0.2 brings
    // it in.
    EXPECT_EQ(found, (std::vector<BodyId>{post, coin}));
    w.OverlapSphere({0.5f, 0, 4}, 2.0f, 1u << 2, QueryTriggers::Collide, found);
    EXPECT_EQ(found, (std::vector<BodyId>{coin}));
}

// A floor with its top at y 0, a wall with its face at x 2.5, and a capsule of radius 0.5 and
// height 2 that stands on the floor with its centre at y 1. Touching the wall therefore puts the
// centre near x 2. Each test gets a new fixture, so bodies added and settings changed do not reach
// the next.
class CapsuleMove : public ::testing::Test {
protected:
    void SetUp() override {
        floor = w.CreateBody(Box({40, 1, 40}), At({0, -0.5f, 0}), false, 0);
        wall = w.CreateBody(Box({1, 4, 40}), At({3, 2, 0}), false, 0);
        capsule = w.CreateBody(Capsule(0.5f, 2), At({0, 1.0f, 0}), false, 0);
    }
    // Read back from the world, since MoveCapsule itself writes the new pose.
    Vector3 Position() const { return w.GetPose(capsule).position; }
    PhysicsWorld w;
    BodyId floor, wall, capsule;
    CapsuleMoveSettings settings;
};

TEST_F(CapsuleMove, WalksAndLandsOnTheGround) {
    // The small downward part presses the capsule onto the floor, which is what sets the below
    // flag.
    CapsuleMoveResult r = w.MoveCapsule(capsule, {1, -0.1f, 0}, settings);
    EXPECT_NEAR(Position().x, 1, 1e-3f);
    EXPECT_NEAR(Position().y, 1, 0.02f);
    EXPECT_TRUE(r.flags & kCollidedBelow);
    EXPECT_FALSE(r.flags & kCollidedSides);
    // Falling from above lands on the floor.
    w.SetPose(capsule, At({0, 3, 0}));
    // Five units down would end at y -2, below the floor; the capsule is stopped on its way at y
    // 1.
    r = w.MoveCapsule(capsule, {0, -5, 0}, settings);
    EXPECT_NEAR(Position().y, 1, 0.02f);
    EXPECT_TRUE(r.flags & kCollidedBelow);
}

TEST_F(CapsuleMove, SlidesAlongAWallAndTriggersNeverBlock) {
    w.CreateBody(Box({2, 4, 2}), At({1, 1, 0}), true, 0);  // a zone in the way
    CapsuleMoveResult r = w.MoveCapsule(capsule, {4, 0, 2}, settings);
    EXPECT_TRUE(r.flags & kCollidedSides);
    EXPECT_NEAR(Position().x, 2.0f - settings.skinWidth, 0.02f);  // the wall's face is at x = 2.5
    EXPECT_NEAR(Position().z, 2, 0.05f);                          // and slid on along it
    // Straight into the wall: no progress, no tunnelling.
    r = w.MoveCapsule(capsule, {10, 0, 0}, settings);
    EXPECT_LT(Position().x, 2.5f);
}

TEST_F(CapsuleMove, ClimbsLowStepsOnlyAndLeavesWalls) {
    w.CreateBody(Box({1, 0.2f, 4}), At({1.2f, 0.1f, 0}), false, 0);  // a kerb 0.2 high
    // The kerb runs from x 0.7 to 1.7, so the move ends over it and the centre rises from 1 to
    // 1.2.
    w.MoveCapsule(capsule, {1.2f, -0.05f, 0}, settings);
    EXPECT_NEAR(Position().x, 1.2f, 0.02f);
    EXPECT_NEAR(Position().y, 1.2f, 0.03f) << "on top of the kerb";
    // Now lower than the kerb's 0.2, so the same walk from the same start must fail.
    settings.stepOffset = 0.1f;
    w.SetPose(capsule, At({0, 1, 0}));
    w.MoveCapsule(capsule, {1.2f, -0.05f, 0}, settings);
    EXPECT_LT(Position().x, 0.75f) << "a kerb above the step offset blocks";
    // Moving away from a wall it touches is never held back.
    w.SetPose(capsule, At({1.995f, 1, 5}));  // past the kerb's end
    w.MoveCapsule(capsule, {-1, 0, 0}, settings);
    EXPECT_NEAR(Position().x, 0.995f, 0.02f);
}

// One angle lies on each side of the slope limit. The branch below is chosen from the settings, so
// a limit outside 20 to 60 would leave one of the two outcomes untested.
TEST_F(CapsuleMove, WalksUpGentleSlopesButNotSteepOnes) {
    for (float degrees : {20.0f, 60.0f}) {
        // A long ramp rising toward -X from x = -1.
        const BodyId ramp =
            w.CreateBody(Box({20, 1, 4}), {{-1, 0, 0}, Maths::FromEuler({0, 0, -degrees}), Vector3(1)}, false, 0);
        w.SetPose(capsule, At({0.5f, 1.01f, 0}));
        // Forty small steps add up to 2 units toward -X, each with a downward part that keeps the
        // capsule on the ground. Unhindered it would reach x -1.5.
        for (int i = 0; i < 40; ++i) w.MoveCapsule(capsule, {-0.05f, -0.05f, 0}, settings);
        if (degrees < settings.slopeLimit) {
            EXPECT_LT(Position().x, -1.2f) << degrees;
            EXPECT_GT(Position().y, 1.5f) << degrees;
        } else {
            EXPECT_GT(Position().x, -0.4f) << degrees;
            EXPECT_LT(Position().y, 1.6f) << degrees;
        }
        // The next ramp stands in the same place, so this one must go first.
        w.DestroyBody(ramp);
    }
}

TEST_F(CapsuleMove, IsPushedOutOfASolidPutOnIt) {
    w.SetPose(capsule, At({2.2f, 1, 5}));  // written 0.3 into the wall
    // SetPose accepts the overlapping pose; it is the move that puts the capsule back to x 2, and
    // it still carries out its own 0.1 along z.
    w.MoveCapsule(capsule, {0, 0, 0.1f}, settings);
    EXPECT_NEAR(Position().x, 2.0f, 0.02f);
    EXPECT_NEAR(Position().z, 5.1f, 0.02f);
    // Disabled, it does not move.
    w.SetEnabled(capsule, false);
    // The call is allowed on a disabled body and returns with no flag set.
    EXPECT_EQ(w.MoveCapsule(capsule, {1, 0, 0}, settings).flags, kCollidedNone);
}

}  // namespace
}  // namespace Engine
