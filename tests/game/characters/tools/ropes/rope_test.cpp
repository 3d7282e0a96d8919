// The hose rope: its points, slack and taut passes, the tension events, the
// obstacles it is pushed out of, and the coil round its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/characters/tools/ropes/rope.h"
#include "game/characters/tools/ropes/rope_collider.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using Engine::Vector3;

// A hose rope is loaded between a start post and a free end, then the end is moved and frames are
// run until the points settle. Obstacles are tried first on their own, through the push they give
// a single point, and then with a taut rope pulled across them. They share one list in the order
// they were enabled, and a point is moved by the first that contains it. Other tests cover the
// rope's settings, its tension events, the coil laid when it is enabled, and degenerate sizes.
// This check passes only when no coordinate is infinite or NaN.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Distance on the ground plane. Height is left out because round obstacles push points sideways
// and keep their y.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct Ropes : FlowFixture {
    /// A rope from a start post to a free end, with its spline, a tube when
    /// tubeScale is above 0, and any extra objects (obstacles).
    Engine::Scene* LoadRope(Json rope, Vector3 start, Vector3 end, float tubeScale = 0, std::vector<Json> extra = {},
                            bool active = true) {
        rope["start"] = Ref("Start");
        rope["target"] = Ref("End");
        rope["spline"] = Ref("Hose");
        Json components = {Component("Engine.Spline")};
        // Without a tube the rope also gets no mesh reference, so its thickness has no tube scale
        // to come from.
        if (tubeScale > 0) {
            components.push_back(
                Component("Engine.SplineTube", {{"spline", Ref("Hose")}, {"scale", {tubeScale, tubeScale}}}));
            rope["mesh"] = Ref("Hose");
        }
        components.push_back(Component("Rope", rope));
        Json hose = Object("Hose", components);
        // An inactive hose loads without being enabled, which lets a test choose the moment that
        // happens.
        if (!active) hose["active"] = false;
        std::vector<Json> objects = {Object("Start", Json::array(), Json::array(), start),
                                     Object("End", Json::array(), Json::array(), end), hose};
        for (Json& e : extra) objects.push_back(e);
        return Load(objects);
    }
    static Json Circle(const std::string& id, Vector3 at, float radius = 1) {
        return Object(id, {Component("RopeCircleCollider", {{"_radius", radius}})}, Json::array(), at);
    }
    // The size is measured from the centre to each side, so {1, 1} covers -1 to 1 on both axes.
    // The yaw is in degrees.
    static Json Square(const std::string& id, Vector3 at, Engine::Vector2 size, float yaw = 0) {
        Json o = Object(id, {Component("RopeSquareCollider", {{"size", {size.x, size.y}}})}, Json::array(), at);
        o["rotation"] = {{"euler", {0, yaw, 0}}};
        return o;
    }
    Rope& TheRope() { return Find<Rope>("Hose"); }
    Engine::Transform& At(const std::string& name) { return Find<Engine::Transform>(name); }
    std::vector<Vector3> Positions() {
        std::vector<Vector3> out;
        auto& spline = Find<Engine::Spline>("Hose");
        for (size_t i = 0; i < spline.ControlPointCount(); ++i) out.push_back(spline.ControlPointPosition(i));
        return out;
    }
};

TEST_F(Ropes, TheRopeGoesTautPastItsTensionDistanceAndSlackBelowItOnce) {
    // Three points a unit apart and no gravity: the point before the end
    // rests one unit from the start, so the end's x less one is the tension.
    int reached = 0, exited = 0;
    ASSERT_TRUE(LoadRope({{"segmentCount", 3}, {"maxLenght", 3}, {"gravityFactor", 0}}, {0, 1, 0}, {2, 1, 0}));
    auto& rope = TheRope();
    rope.OnReachMaxlenght.Add(&rope, [&] { ++reached; });
    rope.OnExitMaxlenght.Add(&rope, [&] { ++exited; });
    struct Step {
        float endX;
        bool taut;
        int reached, exited;
        const char* why;
    };
    // The event counts are running totals. An end at 2.5 gives a tension of exactly 1.5 and
    // appears twice, once from each side: it neither pulls a slack rope taut nor releases a taut
    // one. Between the two, 2.8 - 1 = 1.8 is still taut and raises no second event.
    for (const Step& s :
         {Step{2.5f, false, 0, 0, "1.5 exactly changes nothing"}, Step{2.51f, true, 1, 0, "1.51 pulls it taut"},
          Step{2.8f, true, 1, 0, "pulling further raises nothing more"},
          Step{2.5f, true, 1, 0, "back to 1.5 stays taut"}, Step{2.49f, false, 1, 1, "1.49 lets it go"}}) {
        At("End").SetPosition({s.endX, 1, 0});
        Frame(4);
        EXPECT_EQ(rope.IsMaxLength(), s.taut) << s.why;
        EXPECT_EQ(reached, s.reached) << s.why;
        EXPECT_EQ(exited, s.exited) << s.why;
    }
    EXPECT_EQ(Positions().front(), Vector3(0, 1, 0)) << "the start point never moves off its post";
}

TEST_F(Ropes, ASlackRopeRestsOnTheFloorAtItsThickness) {
    ASSERT_TRUE(LoadRope({{"segmentCount", 8}, {"maxLenght", 8}, {"gravityFactor", 0.5}}, {0, 0, 0}, {3, 0, 0}, 0.3f));
    auto& rope = TheRope();
    // Before any write the thickness reads 0.5, although the tube's scale is 0.3.
    EXPECT_FLOAT_EQ(rope.Thickness(), 0.5f);
    rope.SetThickness(0.1f);
    EXPECT_FLOAT_EQ(rope.Thickness(), 0.3f) << "the value written is the tube's scale";
    Seconds(1);
    std::vector<Vector3> p = Positions();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_FALSE(rope.IsMaxLength());
    // The two end points are skipped because they are held at height 0 by the post and the end.
    for (size_t i = 1; i + 1 < p.size(); ++i) EXPECT_GE(p[i].y, 0.3f - 1e-5f) << "point " << i;
    EXPECT_EQ(p.back(), Vector3(3, 0, 0)) << "the last point is on the end";
    // The straight distance is 3, so a slack rope has to measure more than that.
    EXPECT_GT(rope.CurrentLength(), 3.0f);
    // Eight points make seven segments, and each gives its starting point, so the rope's last
    // point is not in the list.
    EXPECT_EQ(rope.AllPoints().size(), 7u) << "one a segment of the spline, from the start";
}

TEST_F(Ropes, PointsAreMadeOrTrimmedToTheSegmentCount) {
    ASSERT_TRUE(LoadRope({{"segmentCount", 5}}, {0, 0, 0}, {1, 0, 0}));
    auto& rope = TheRope();
    EXPECT_EQ(Positions().size(), 5u);
    // Pairs of the count written and the count kept. The rope grows from 5 to 8, is trimmed to 3,
    // and never goes below 2, even for a negative count. The points are counted with no frame in
    // between, so the setter itself must add or remove them.
    for (auto [write, kept] : {std::pair{8, 8}, {3, 3}, {1, 2}, {-4, 2}}) {
        rope.SetSegmentCount(write);
        EXPECT_EQ(rope.SegmentCount(), kept) << write;
        EXPECT_EQ(Positions().size(), static_cast<size_t>(kept)) << write;
    }
    rope.SetMaxLength(-1);
    EXPECT_FLOAT_EQ(rope.MaxLength(), 0.0001f);
}

TEST_F(Ropes, ARoundObstaclePushesPointsOutToItsRimAtTheirOwnHeight) {
    ASSERT_TRUE(Load({Ropes::Circle("Post", {2, 0, 3})}));
    auto& post = Find<RopeCircleCollider>("Post");
    Vector3 moved;
    // The point is 0.5 from the centre along x, so it goes straight out to x = 3, at the height it
    // came with.
    EXPECT_TRUE(post.IsPointInCollider({2.5f, 0.7f, 3}, moved));
    EXPECT_FLOAT_EQ(Flat(moved, {2, 0, 3}), 1);
    EXPECT_FLOAT_EQ(moved.y, 0.7f);
    EXPECT_FALSE(post.IsPointInCollider({3, 0, 3}, moved)) << "on the rim is outside";
    // A miss still writes the result, giving the point back unchanged; the height of 0.7 left by
    // the earlier hit is gone.
    EXPECT_EQ(moved, Vector3(3, 0, 3));
    // At the centre there is no direction to push in, and normalising a zero offset would give
    // NaN, so a direction has to be chosen.
    EXPECT_TRUE(post.IsPointInCollider({2, 0.4f, 3}, moved)) << "right on the centre";
    EXPECT_TRUE(Finite(moved));
    EXPECT_FLOAT_EQ(Flat(moved, {2, 0, 3}), 1) << "still goes out to the rim";
    // Radii below 1 are raised to 1. At radius 2 the obstacle then takes in a point 1.5 from its
    // centre, which was outside before.
    post.SetRadius(0.2f);
    EXPECT_FLOAT_EQ(post.Radius(), 1);
    post.SetRadius(2);
    EXPECT_TRUE(post.IsPointInCollider({3.5f, 0, 3}, moved));
}

TEST_F(Ropes, ASquareObstaclePushesPointsOutOfEitherStrip) {
    ASSERT_TRUE(Load({Ropes::Square("Plain", {0, 0, 0}, {1, 1}), Ropes::Square("Turned", {20, 0, 0}, {1, 3}, 90)}));
    auto& plain = Find<RopeSquareCollider>("Plain");
    Vector3 moved;
    // The obstacle acts as two endless strips, |x| < 1 and |z| < 1, not as a closed square. This
    // point is only in the first, so x goes to the near edge at 1 while z stays at 5.
    EXPECT_TRUE(plain.IsPointInCollider({0.2f, 0.5f, 5}, moved)) << "in the x strip, far along z";
    EXPECT_EQ(moved, Vector3(1, 0.5f, 5));
    // Inside both strips, each axis is pushed separately: z goes from 0.5 to 1, and x, exactly 0,
    // goes to the positive side.
    EXPECT_TRUE(plain.IsPointInCollider({0, 0, 0.5f}, moved)) << "at the crossing";
    EXPECT_EQ(moved, Vector3(1, 0, 1)) << "no side counts as the negative one";
    EXPECT_FALSE(plain.IsPointInCollider({2, 0, 2}, moved));
    auto& turned = Find<RopeSquareCollider>("Turned");
    // Turning (1, 3) by 90 degrees gives 3 along x and 1 along z. Rotation can turn one of them
    // negative, so the sizes must come out positive for the strips to keep their width.
    EXPECT_NEAR(turned.TransformedSize().x, 3, 1e-5f) << "a quarter turn swaps the strips";
    EXPECT_NEAR(turned.TransformedSize().z, 1, 1e-5f) << "and keeps both";
    EXPECT_TRUE(turned.IsPointInCollider({20, 0, 0.5f}, moved));
}

TEST_F(Ropes, OnlyTheObstacleEnabledFirstMovesAPointInsideBoth) {
    ASSERT_TRUE(Load({Ropes::Circle("First", {0, 0, 0}, 2), Ropes::Square("Second", {0, 0, 0}, {1, 1})}));
    // The collision check is static and works on a bare transform, so no rope is needed in the
    // scene.
    auto& point = Engine::SceneObject::Create("Point").GetTransform();
    point.SetPosition({0.5f, 0, 0});
    Rope::CheckCollision(point);
    // The circle moves the point to (2, 0, 0), which is still inside the square's z strip. Had the
    // square acted too, z would become 1 and the distance about 2.24.
    EXPECT_FLOAT_EQ(Flat(point.Position(), {0, 0, 0}), 2) << "the circle, listed first";
    Find<RopeCircleCollider>("First").SetEnabled(false);
    point.SetPosition({0.5f, 0, 0});
    Rope::CheckCollision(point);
    // With the circle gone the square handles the same point: x goes from 0.5 to 1 and z from 0 to
    // 1.
    EXPECT_EQ(point.Position(), Vector3(1, 0, 1)) << "a disabled obstacle leaves the list";
}

// The depth is given by a plain function pointer, so its lambda cannot capture. It repeats the
// obstacle's position and size by hand, and the two must be changed together.
struct WrapCase {
    const char* name;
    Engine::Json obstacle;
    /// How far a point is inside the obstacle; 0 when outside.
    float (*inside)(const Vector3&);
};

TEST_F(Ropes, ATautRopeWrapsRoundAnObstacleAndStraightensWhenItGoes) {
    const WrapCase cases[] = {
        {"circle", Ropes::Circle("Obstacle", {0, 0, 0.3f}, 1.5f),
         [](const Vector3& p) {
             return std::max(0.0f, 1.5f - Flat(p, {0, 0, 0.3f}));
         }},
        {"square", Ropes::Square("Obstacle", {0, 0, 0}, {1, 1}),
         [](const Vector3& p) {
             // Depth in whichever strip the point is deeper in, matching the square's rule that
             // either strip alone counts as inside.
             return std::max({0.0f, 1 - std::abs(p.x), 1 - std::abs(p.z)});
         }},
    };
    for (const WrapCase& c : cases) {
        // The rope starts wholly to the left of the obstacle. Moving the end to x = 6 makes the
        // span 11 against a maximum of 8, which drags a taut rope across it.
        ASSERT_TRUE(LoadRope({{"segmentCount", 16}, {"maxLenght", 8}, {"gravityFactor", 0}}, {-5, 0.5f, 0},
                             {-3, 0.5f, 0}, 0, {c.obstacle}));
        At("End").SetPosition({6, 0.5f, 0});
        Seconds(3);
        auto& rope = TheRope();
        EXPECT_TRUE(rope.IsMaxLength()) << c.name;
        std::vector<Vector3> p = Positions();
        float widest = 0;
        // The ends are skipped: the post and target hold them at z = 0, which for the square lies
        // inside a strip.
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            EXPECT_LT(c.inside(p[i]), 1e-3f) << c.name << " point " << i << " is inside";
            EXPECT_TRUE(Finite(p[i]));
            widest = std::max(widest, std::abs(p[i].z));
        }
        // Passing the circle at x = 0 takes z = -1.2 or 1.8 at least, and the square keeps points
        // at |z| of 1 or more, so 0.9 separates a bent rope from a straight one.
        EXPECT_GT(widest, 0.9f) << c.name << ": the rope bends round the obstacle";

        // Found by the base type, so one line serves both kinds of obstacle. Switching it off
        // takes it out of the collision list, and the taut rope can then pull straight.
        Find<RopeCollider>("Obstacle").GetObject().SetActive(false);
        Seconds(3);
        p = Positions();
        for (size_t i = 1; i + 1 < p.size(); ++i) EXPECT_LT(std::abs(p[i].z), 0.1f) << c.name << " point " << i;
    }
}

TEST_F(Ropes, EnablingPlacesTheEndsOnPointsMadeForThemAndCoilsRoundTheStart) {
    ASSERT_TRUE(LoadRope({{"segmentCount", 8}, {"wrapOnStart", true}, {"wrapTurnCount", 2}}, {0, 0, 0}, {5, 0, 0}, 0,
                         {}, false));
    // Enabling happens here, and the positions are read with no frame run in between.
    Find<Engine::Spline>("Hose").GetObject().SetActive(true);
    std::vector<Vector3> p = Positions();
    ASSERT_EQ(p.size(), 8u) << "made before the first frame, where enabling needs them";
    EXPECT_EQ(p[0], Vector3(0, 0, 0));
    // The end takes the second point from the back, not the last, so the coil has to stop before
    // index 6.
    EXPECT_EQ(p[6], Vector3(5, 0, 0));
    // Three points a turn: radius 3 / 2π, rising 2 (no tube) over the count.
    const float r = 3 / (2 * Engine::Maths::Pi);
    EXPECT_NEAR(p[1].x, r, 1e-5f);
    EXPECT_NEAR(p[1].y, 2.0f / 8, 1e-5f);
    // Points 1 and 4 are three apart, one whole turn, so they share the same x and the same
    // distance from the post and differ only in height.
    EXPECT_NEAR(Flat(p[4], {0, 0, 0}), r, 1e-5f);
    EXPECT_NEAR(p[4].x, r, 1e-5f) << "a full turn later";
}

TEST_F(Ropes, ShortRopesAndDegenerateCoilsStayFiniteAndInRange) {
    struct Case {
        const char* name;
        Json rope;
    };
    // Sizes at which a coil could divide by zero turns or get no points for a turn, and ropes with
    // few or no free points between their ends.
    const Case cases[] = {
        {"two points", {{"segmentCount", 2}}},
        {"no points asked for", {{"segmentCount", 0}}},
        {"three points", {{"segmentCount", 3}}},
        {"no turns", {{"segmentCount", 8}, {"wrapOnStart", true}, {"wrapTurnCount", 0}}},
        {"more turns than points", {{"segmentCount", 4}, {"wrapOnStart", true}, {"wrapTurnCount", 3}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadRope(c.rope, {0, 0, 0}, {1, 0, 0})) << c.name;
        auto& rope = TheRope();
        rope.Wrap();
        // The end goes far out and then close in, so the same rope is run through both poses
        // before its points are checked.
        for (float x : {4.0f, 0.5f}) {
            At("End").SetPosition({x, 0, 0});
            Frame(10);
        }
        std::vector<Vector3> p = Positions();
        ASSERT_GE(p.size(), 2u) << c.name;
        for (const Vector3& v : p) EXPECT_TRUE(Finite(v)) << c.name;
        EXPECT_EQ(p.front(), Vector3(0, 0, 0)) << c.name;
        EXPECT_EQ(p.back(), Vector3(0.5f, 0, 0)) << c.name;
        EXPECT_TRUE(Finite(rope.BeforeLastPointPosition())) << c.name;
        EXPECT_TRUE(std::isfinite(rope.CurrentLength())) << c.name;
    }
    ASSERT_TRUE(LoadRope({{"segmentCount", 2}}, {0, 0, 0}, {1, 0, 0}));
    At("End").SetPosition({3, 0, 0});
    Frame(4);
    EXPECT_TRUE(TheRope().IsMaxLength()) << "a two-point rope still feels its tension";
}

TEST_F(Ropes, ARopeWithoutATargetSaysSoAndStaysStill) {
    // No segment count is given, so the five points below are the default number. Unlike the drawn
    // rope shape, this rope makes its points even with no target to hold them.
    ASSERT_TRUE(Load({Object("Hose", {Component("Engine.Spline"), Component("Rope", {{"spline", Ref("Hose")}})})}));
    Frame(5);
    EXPECT_TRUE(Logged("No target attached to the rope."));
    EXPECT_EQ(Positions().size(), 5u) << "its points are still made on the first frame";
}

}  // namespace
}  // namespace GameTests
