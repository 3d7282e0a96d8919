// The rope drawn as a line: the curve points it gives its control points,
// its floor and coil measured by the line's thickness, and the same guards
// as the hose rope for short ropes, coils of no turns and missing parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "game/characters/curves/polyline_curve.h"
#include "game/characters/tools/ropes/rope_shape.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using Engine::Vector3;

// Each scene holds a rope shape on its own spline and, usually, a curve that draws it as a line.
// LoadRope wires the two together, and the tests move the target or change the rope's settings,
// run frames, and compare spline, curve and drawn line. The curve's inner points hang under the
// rope's control points, so they should follow wherever the rope goes. Thickness comes from the
// line, which ties the floor and the coil's height to it. This check passes only when no
// coordinate is infinite or NaN.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// A NaN distance fails as well, since no comparison with NaN is true.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_LT(glm::distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

struct RopeShapes : FlowFixture {
    // Floor height and coil rise are both worked out from this one value, so the scene and the
    // expected numbers change together.
    static constexpr float kLineThickness = 0.15f;

    /// An end point of the line, with one handle on it (the curve gives it a second).
    static Json LinePoint(const std::string& id, Vector3 at) {
        // The handle is named after its point with an "A" added, which keeps names distinct
        // between the line's two ends.
        return Object(id, {Component("Curve.CurvePoint")}, {Object(id + "A", {Component("Curve.CurveHandle")})}, at);
    }
    /// A rope shape from a start post to a free end, drawn by the curve on
    /// "Line" unless withLine is false; ropeFirst lists the rope before its line.
    Engine::Scene* LoadRope(Json rope, Vector3 start, Vector3 end, bool withLine = true, bool ropeFirst = false) {
        rope["_start"] = Ref("Start");
        rope["_target"] = Ref("End");
        rope["_spline"] = Ref("Rope");
        std::vector<Json> objects = {Object("Start", Json::array(), Json::array(), start),
                                     Object("End", Json::array(), Json::array(), end)};
        if (withLine) {
            // Set before the rope object is built below, because that object takes the fields as
            // they stand at that moment.
            rope["_polylineCurve"] = Ref("Line");
            objects.push_back(
                Object("Line",
                       {Component("Engine.Polyline", {{"geometry", "Billboard"}, {"thickness", kLineThickness}}),
                        Component("Curve.PolylineCurve",
                                  {{"_start", Ref("LineStart")}, {"_end", Ref("LineEnd")}, {"_smoothness", 0}})},
                       {LinePoint("LineStart", {-3, 0, 0}), LinePoint("LineEnd", {3, 0, 0})}));
        }
        const Json ropeObject = Object("Rope", {Component("Engine.Spline"), Component("RopeShape", rope)});
        // The rope then comes ahead of everything it refers to, its start and target as well as
        // its line.
        if (ropeFirst)
            objects.insert(objects.begin(), ropeObject);
        else
            objects.push_back(ropeObject);
        return Load(objects);
    }
    RopeShape& TheRope() { return Find<RopeShape>("Rope"); }
    Engine::Transform& At(const std::string& name) { return Find<Engine::Transform>(name); }
    std::vector<Vector3> Positions() {
        std::vector<Vector3> out;
        auto& spline = Find<Engine::Spline>("Rope");
        for (size_t i = 0; i < spline.ControlPointCount(); ++i) out.push_back(spline.ControlPointPosition(i));
        return out;
    }
};

TEST_F(RopeShapes, EachControlPointCarriesAPointOfTheLineAndTheLineFollowsTheRope) {
    // Whichever of the rope and its line the scene lists first.
    for (bool ropeFirst : {true, false}) {
        // Five control points plus the line's own two ends make seven curve points, with the ends
        // at index 0 and 6.
        ASSERT_TRUE(LoadRope({{"_segmentCount", 5}, {"_maxLenght", 5}}, {0, 0, 0}, {2, 0, 0}, true, ropeFirst));
        auto& spline = Find<Engine::Spline>("Rope");
        auto& curve = Find<Curve::PolylineCurve>("Line");
        ASSERT_EQ(spline.ControlPointCount(), 5u) << ropeFirst;
        ASSERT_EQ(curve.Points().size(), 7u) << "the line's two ends and one point a control point; " << ropeFirst;
        for (size_t i = 0; i < 5; ++i) {
            // Index 0 is the line's start, so control point i has curve point i + 1.
            Curve::CurvePoint* point = curve.Points()[i + 1].Get();
            ASSERT_TRUE(point) << i;
            EXPECT_EQ(point->GetTransform().Parent(), spline.GetControlPoint(i)) << "in control point order";
            // A zero offset under its parent puts the line point exactly on the control point,
            // wherever the rope moves it.
            EXPECT_EQ(point->GetTransform().LocalPosition(), Vector3(0)) << i;
        }

        At("End").SetPosition({3, 0, 4});
        Seconds(1);
        auto& line = Find<Engine::Polyline>("Line");
        // Seven points leave six gaps, each drawn with three samples at smoothness 0.
        ASSERT_EQ(line.PointCount(), 18u) << "six segments of three samples";
        const std::vector<Vector3> p = Positions();
        ExpectNear(line.GetPoint(0), p.front(), "the line starts on the rope's start");
        // Each segment's first sample lies on the curve point that opens it, so control point i is
        // at sample 3 * (i + 1): the first at 3, the fifth at 15. Sample 17 closes the last
        // segment.
        for (size_t i = 0; i < 5; ++i)
            ExpectNear(line.GetPoint(3 * (i + 1)), p[i], "control point " + std::to_string(i));
        ExpectNear(line.GetPoint(17), Vector3(3, 0, 4), "and ends on its target");
    }
}

TEST_F(RopeShapes, ASlackRopeShapeRestsOnTheFloorAtTheLinesThickness) {
    // The target is 3 away on a rope of 8, which leaves plenty of slack to fall to the floor.
    ASSERT_TRUE(LoadRope({{"_segmentCount", 8}, {"_maxLenght", 8}, {"_gravityFactor", 0.5}}, {0, 0, 0}, {3, 0, 0}));
    auto& rope = TheRope();
    EXPECT_FLOAT_EQ(rope.Thickness(), kLineThickness);
    Seconds(1);
    EXPECT_FALSE(rope.IsMaxLength());
    const std::vector<Vector3> p = Positions();
    // Both end points are left out: they are held at height 0 by the start and target, below the
    // resting height of the others.
    for (size_t i = 1; i + 1 < p.size(); ++i) EXPECT_GE(p[i].y, kLineThickness - 1e-5f) << "point " << i;
}

TEST_F(RopeShapes, ACoilRisesByOneThicknessWhateverTheNumberOfTurns) {
    for (int turns : {1, 2, 3}) {
        ASSERT_TRUE(
            LoadRope({{"_segmentCount", 8}, {"_wrapOnStart", true}, {"wrapTurnCount", turns}}, {0, 0, 0}, {5, 0, 0}));
        // Positions are read straight after the coil is made, with no frame between, so gravity
        // and tension have not yet moved the points.
        TheRope().Wrap();
        const std::vector<Vector3> p = Positions();
        // Point i sits at 0.15 * i / 8, for example 0.075 at point 4, for one, two or three turns
        // alike. The last two points are not checked as part of the coil.
        for (size_t i = 1; i + 2 < p.size(); ++i)
            EXPECT_NEAR(p[i].y, kLineThickness * static_cast<float>(i) / 8, 1e-5f) << turns << " turns, point " << i;
    }
}

// Curve points must go and come with the control points that carry them, otherwise the line would
// keep entries with nothing behind them. The counts go 5, 3, 8 on the rope and 7, 5, 10 on the
// curve.
TEST_F(RopeShapes, TrimmedControlPointsTakeTheirLinePointsWithThem) {
    ASSERT_TRUE(LoadRope({{"_segmentCount", 5}}, {0, 0, 0}, {2, 0, 0}));
    auto& rope = TheRope();
    auto& curve = Find<Curve::PolylineCurve>("Line");
    rope.SetSegmentCount(3);
    Frame(3);
    EXPECT_EQ(Positions().size(), 3u);
    EXPECT_EQ(curve.Points().size(), 5u) << "the line's two ends and three";
    rope.SetSegmentCount(8);
    Frame(3);
    EXPECT_EQ(Positions().size(), 8u);
    ASSERT_EQ(curve.Points().size(), 10u) << "a refill gives every new control point a line point";
    // The curve's size alone would not show a dead entry, so each point between the two ends is
    // checked as well.
    for (size_t i = 1; i + 1 < curve.Points().size(); ++i) EXPECT_TRUE(curve.Points()[i]) << i;
}

TEST_F(RopeShapes, ShortRopesDegenerateCoilsAndMissingPartsStayFiniteAndInRange) {
    struct Case {
        const char* name;
        Engine::Json rope;
        bool withLine = true;
    };
    // These are the inputs most likely to index past a short rope or divide by a zero number of
    // turns or points per turn. A count of 0 must still give at least two points, and the last
    // case leaves the line out altogether.
    const Case cases[] = {
        {"two points", {{"_segmentCount", 2}}},
        {"no points asked for", {{"_segmentCount", 0}}},
        {"three points", {{"_segmentCount", 3}}},
        {"no turns", {{"_segmentCount", 8}, {"_wrapOnStart", true}, {"wrapTurnCount", 0}}},
        {"more turns than points", {{"_segmentCount", 4}, {"_wrapOnStart", true}, {"wrapTurnCount", 3}}},
        {"no line to draw it", {{"_segmentCount", 6}, {"_wrapOnStart", true}}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadRope(c.rope, {0, 0, 0}, {1, 0, 0}, c.withLine)) << c.name;
        auto& rope = TheRope();
        rope.Wrap();
        // The target is pulled out to 4 and then brought back to 0.5, so stale points from the
        // long pose would show up in the checks below.
        for (float x : {4.0f, 0.5f}) {
            At("End").SetPosition({x, 0, 0});
            Frame(10);
        }
        const std::vector<Vector3> p = Positions();
        ASSERT_GE(p.size(), 2u) << c.name;
        for (const Vector3& v : p) EXPECT_TRUE(Finite(v)) << c.name;
        // Exact comparison holds because the two ends are placed on the start and target, not
        // eased towards them.
        EXPECT_EQ(p.front(), Vector3(0, 0, 0)) << c.name;
        EXPECT_EQ(p.back(), Vector3(0.5f, 0, 0)) << c.name;
        EXPECT_TRUE(Finite(rope.BeforeLastPointPosition())) << c.name;
        if (c.withLine) {
            auto& line = Find<Engine::Polyline>("Line");
            for (size_t i = 0; i < line.PointCount(); ++i) EXPECT_TRUE(Finite(line.GetPoint(i))) << c.name;
        } else {
            EXPECT_FLOAT_EQ(rope.Thickness(), 0) << "no line, no thickness";
        }
    }
    // With only two points, the one before the last is also the first, so tension has no free
    // point to be measured from.
    ASSERT_TRUE(LoadRope({{"_segmentCount", 2}}, {0, 0, 0}, {1, 0, 0}));
    At("End").SetPosition({3, 0, 0});
    Frame(4);
    EXPECT_TRUE(TheRope().IsMaxLength()) << "a two-point rope still feels its tension";
    // Negative lengths are raised to a small positive floor, which keeps the maximum above zero.
    TheRope().SetMaxLength(-1);
    EXPECT_FLOAT_EQ(TheRope().MaxLength(), 0.0001f);
}

TEST_F(RopeShapes, ARopeShapeWithoutATargetSaysSoAndMakesNothing) {
    // Start, target and line are all left unset; only the spline is given, so that its point count
    // can be read afterwards.
    ASSERT_TRUE(
        Load({Object("Rope", {Component("Engine.Spline"), Component("RopeShape", {{"_spline", Ref("Rope")}})})}));
    Frame(5);
    EXPECT_TRUE(Logged("No target attached to the rope."));
    EXPECT_EQ(Positions().size(), 0u) << "its points are made only when it is enabled with a target";
}

}  // namespace
}  // namespace GameTests
