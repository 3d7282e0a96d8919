// Curve points and handles, Bezier segments, and the polyline curve that
// draws water streams.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/shapes.h"
#include "game/characters/curves/bezier.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/curves.h"
#include "game/characters/curves/polyline_curve.h"
#include "tests/game/characters/curves/curve_fixture.h"

namespace GameTests {
namespace {

using namespace Curve;
using Engine::Vector3;

// Each axis is compared on its own to within 1e-4, which leaves room for float rounding. The label
// is printed only when a check fails.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Bezier, SegmentsEvaluateByTheirHandlesAndClampTheirParameter) {
    const Vector3 o{0, 0, 0}, a{1, 2, 0}, b{3, 2, 0}, e{4, 0, 0};
    ExpectNear(Bezier::Position({o, e}, 0.5f), {2, 0, 0}, "a line's middle");
    // The points are listed as start, end, then handles, so a comes third though the curve bends
    // towards it between o and e. At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, giving (1.5,
    // 1, 0). The cubic weights below are 1/8, 3/8, 3/8, 1/8, giving (2, 1.5, 0).
    ExpectNear(Bezier::Position({o, e, a}, 0.5f), o * 0.25f + a * 0.5f + e * 0.25f, "quadratic");
    ExpectNear(Bezier::Position({o, e, a, b}, 0.5f), o * 0.125f + a * 0.375f + b * 0.375f + e * 0.125f, "cubic");
    Bezier::Points cubic(o, e, a, b);
    ExpectNear(Bezier::Position(cubic, -1), Bezier::Position(cubic, 0));
    ExpectNear(Bezier::Position(cubic, 2), Bezier::Position(cubic, 1));
    ExpectNear(Bezier::Position(cubic, 1), e);
    // Filling in Origin and End by hand does not choose a type, so these points stay None and
    // evaluate to zero. The check at t = 1 tells this apart from a line, which would give (4, 0,
    // 0).
    Bezier::Points none;
    none.Origin = o;
    none.End = e;
    for (float t : {0.0f, 0.5f, 1.0f}) ExpectNear(Bezier::Position(none, t), Vector3(0), "type None");
    // Two points make a line, and the setters raise the type as handles are added: one gives
    // Quadratic, a pair gives Cubic.
    Bezier::Points set(o, e);
    set.SetHandle(a);
    EXPECT_EQ(set.Type, Bezier::BezierType::Quadratic);
    set.SetHandles(a, b);
    EXPECT_EQ(set.Type, Bezier::BezierType::Cubic);
}

TEST(Bezier, PointsLieFlatWithoutTheirDepth) {
    std::vector<Engine::Vector2> flat = Curves::GetVector2List(std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(flat, (std::vector<Engine::Vector2>{{1, 2}, {4, 5}}));
}

struct CurveScene : CurveFixture {
    /// A curve at offset from the origin, through the given points (first
    /// and last are its ends).
    Engine::Scene* LoadCurve(std::vector<Json> points, Json fields = Json::object(), Json line = Json::object(),
                             Vector3 offset = {0, 0, 0}) {
        // The ends are read back out of the list by id, so the list must hold at least one point.
        // The points are children of the curve, so offset moves them along with it.
        fields["_start"] = Ref(points.front()["id"].get<std::string>());
        fields["_end"] = Ref(points.back()["id"].get<std::string>());
        return Load({Object("Curve", {Component("Engine.Polyline", line), Component("Curve.PolylineCurve", fields)},
                            points, offset)});
    }
    PolylineCurve& TheCurve() { return Find<PolylineCurve>("Curve"); }
    Engine::Polyline& Line() { return Find<Engine::Polyline>("Curve"); }
};

TEST_F(CurveScene, ALoneHandleIsAnEdgeAndDuplicatingItGivesAMirroredPair) {
    // The point starts out Free with a single handle, so the change to Auto checked below comes
    // from DuplicateHandle and not from the loaded fields.
    ASSERT_TRUE(Load({Point("P", {1, 0, 0}, {{0, 1, 0}}, {{"Point", "Free"}})}));
    auto& p = Find<CurvePoint>("P");
    EXPECT_TRUE(p.IsEdge);
    EXPECT_TRUE(p.HasSingleHandle());
    p.DuplicateHandle();
    EXPECT_FALSE(p.IsEdge);
    EXPECT_FALSE(p.HasSingleHandle());
    EXPECT_EQ(p.Point, CurvePointType::Auto);
    ASSERT_TRUE(p.HandleB);
    EXPECT_EQ(p.HandleB->GetObject().Name(), "HandleB");
    EXPECT_EQ(p.HandleB->Link(), p.HandleA.Get());
    EXPECT_EQ(p.HandleA->Link(), p.HandleB.Get());
    ExpectNear(p.HandleA->GetTransform().Position(), {1, 1, 0}, "the placed handle stays");
    // Mirroring goes through the point and not the origin: 2 * (1, 0, 0) - (1, 1, 0) = (1, -1, 0).
    ExpectNear(p.HandleB->GetTransform().Position(), {1, -1, 0}, "its copy mirrors it");
}

TEST_F(CurveScene, MovingOneHandleOfAnAutoPointMirrorsTheOtherOnTheNextFrame) {
    // The two points have the same handle offsets and differ only in the Point field, which is
    // left out for the first. Its handles being mirrored shows that a point is Auto unless told
    // otherwise.
    ASSERT_TRUE(Load({Point("Auto", {0, 0, 0}, {{0.5f, 0, 0}, {-0.5f, 0, 0}}),
                      Point("Free", {5, 0, 0}, {{0.5f, 0, 0}, {-0.5f, 0, 0}}, {{"Point", "Free"}})}));
    auto& autoPoint = Find<CurvePoint>("Auto");
    EXPECT_FALSE(autoPoint.IsEdge);
    EXPECT_EQ(autoPoint.HandleB->Link(), autoPoint.HandleA.Get());
    At("AutoA").SetPosition({1, 0, 0});
    At("FreeA").SetPosition({6, 0, 0});
    Frame();
    ExpectNear(At("AutoB").Position(), {-1, 0, 0}, "mirrored through the point");
    ExpectNear(At("AutoA").Position(), {1, 0, 0}, "and the moved handle is not mirrored back");
    ExpectNear(At("FreeB").Position(), {4.5f, 0, 0}, "a free point's handles are independent");
    // The second move is made to the other handle, so the partner to be written has to be chosen
    // by which one moved: (0, 0, -2) puts AutoA at (0, 0, 2).
    At("AutoB").SetPosition({0, 0, -2});
    Frame();
    ExpectNear(At("AutoA").Position(), {0, 0, 2}, "either handle leads");
}

TEST_F(CurveScene, AGroupWithAMissingEndDrawsNothingAndNeverReportsAChange) {
    ASSERT_TRUE(LoadCurve({Point("S", {0, 0, 0}, {{1, 0, 0}}), Point("E", {4, 0, 0}, {{1, 0, 0}})}));
    // The group is built directly on the scene's transforms, in the order space, start, its
    // handle, end, its handle. It takes the positions at this moment as its baseline, so
    // HasChanged has something to compare with before any SavePositions.
    Bezier::Group g(&At("Curve"), &At("S"), &At("SA"), &At("E"), &At("EA"));
    EXPECT_FALSE(g.HasMissing());
    EXPECT_EQ(g.GetPoint().Type, Bezier::BezierType::Cubic);
    At("E").SetPosition({4, 0.000001f, 0});
    EXPECT_FALSE(g.HasChanged()) << "a move under 1e-5 is no move";
    At("E").SetPosition({4, 0.01f, 0});
    EXPECT_TRUE(g.HasChanged());
    // Saving makes the moved position the new baseline. Until then the 0.01 move counts as a
    // change.
    g.SavePositions();
    EXPECT_FALSE(g.HasChanged());
    // A null handle is allowed and lowers the type: both handles give Cubic, one Quadratic, none
    // Linear. Only a missing end makes the type None.
    EXPECT_EQ(Bezier::Group(&At("Curve"), &At("S"), nullptr, &At("E"), nullptr).GetPoint().Type,
              Bezier::BezierType::Linear);
    EXPECT_EQ(Bezier::Group(&At("Curve"), &At("S"), &At("SA"), &At("E"), nullptr).GetPoint().Type,
              Bezier::BezierType::Quadratic);
    // The frame lets the destruction take effect before the group is asked again. A missing end
    // must win over the comparison of positions, so HasChanged is false although a point has gone.
    At("S").GetObject().Destroy();
    Frame();
    EXPECT_TRUE(g.HasMissing());
    EXPECT_FALSE(g.HasChanged());
    EXPECT_EQ(g.GetPoint().Type, Bezier::BezierType::None);
}

TEST_F(CurveScene, TwoBarePointsAtSmoothnessZeroGiveThreeSamplesInTheCurvesOwnSpace) {
    // Smoothness 0 leaves three samples, at t = 0, 0.5 and 1. The curve sits at x = 10, so the
    // points are at 10 and 14 in the world, yet the line must hold 0, 2 and 4.
    ASSERT_TRUE(
        LoadCurve({Point("S", {0, 0, 0}), Point("E", {4, 2, 0})}, {{"_smoothness", 0}}, Json::object(), {10, 0, 0}));
    auto& line = Line();
    ASSERT_EQ(line.PointCount(), 3u);
    ExpectNear(line.GetPoint(0), {0, 0, 0});
    ExpectNear(line.GetPoint(1), {2, 1, 0});
    ExpectNear(line.GetPoint(2), {4, 2, 0});
    EXPECT_EQ(TheCurve().PointsCount(), 3);
}

TEST_F(CurveScene, InnerSegmentsStopAStepShortSoAJointIsSampledOnce) {
    // The point list names the ends as well as the middle, and _start and _end are still set from
    // the same points by LoadCurve. No smoothness is given, so the default of 52 samples a segment
    // applies.
    ASSERT_TRUE(
        LoadCurve({Point("S", {0, 0, 0}, {{1, 1, 0}}), Point("M", {4, 0, 0}), Point("E", {8, 0, 0}, {{1, 1, 0}})},
                  {{"_points", {Ref("S"), Ref("M"), Ref("E")}}}));
    auto& curve = TheCurve();
    auto& line = Line();
    ASSERT_EQ(line.PointCount(), 104u) << "52 samples for each of two segments";
    EXPECT_EQ(curve.Points().size(), 3u);
    // Samples 0 to 51 belong to the first segment and 52 to 103 to the second. If both segments
    // held the joint, samples 51 and 52 would coincide.
    ExpectNear(line.GetPoint(52), {4, 0, 0}, "the second segment starts on the joint");
    EXPECT_GT(glm::distance(line.GetPoint(51), Vector3(4, 0, 0)), 0.01f) << "the first stops short of it";
    ExpectNear(line.GetPoint(103), {8, 0, 0}, "the last segment reaches its end");
    // S was loaded with handle A alone, so its handle B can only have come from the curve's own
    // setup.
    ASSERT_TRUE(Find<CurvePoint>("S").HandleB) << "an end with one handle gets a mirrored second";
}

TEST_F(CurveScene, TheWindowShowsPartOfTheCurveColouredAsTheWhole) {
    // Red runs from 0 to 1 and thickness from 1 to 0 along the curve, so either value read at a
    // sample tells where on the whole curve that sample is taken to be.
    Json gradient = {{"colorKeys", {{{"color", {0, 0, 0, 1}}, {"time", 0}}, {{"color", {1, 1, 1, 1}}, {"time", 1}}}}};
    Json thickness = {{"keys", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}};
    ASSERT_TRUE(
        LoadCurve({Point("S", {0, 0, 0}, {{1, 1, 0}}), Point("M", {4, 0, 0}), Point("E", {8, 0, 0}, {{1, 1, 0}})},
                  {{"_points", {Ref("S"), Ref("M"), Ref("E")}},
                   {"_gradient", gradient},
                   {"_thicknessCurve", thickness},
                   {"DrawAmount", 0.5}}));
    auto& curve = TheCurve();
    auto& line = Line();
    // Half of the 104 samples are drawn, which are numbers 0 to 51.
    ASSERT_EQ(line.PointCount(), 52u);
    EXPECT_EQ(curve.PointsCount(), 52);
    EXPECT_NEAR(line.GetPointColor(0).r, 0, 1e-5f);
    // Sample 51 of 0 to 103 lies at 51 / 103, about 0.495. Were the colours spread over the
    // visible window instead, this last sample would be fully white and its thickness 0.
    EXPECT_NEAR(line.GetPointColor(51).r, 51.0f / 103.0f, 1e-3f) << "half the gradient, not all of it";
    EXPECT_GT(line.GetPointThickness(51), 0.45f);

    // DrawAmount is where the window ends, not how long it is. So 0.3 from 0.3 is empty, and so is
    // 0.2 from 0.4, where the end lies before the start.
    for (auto [amount, from] : {std::pair{0.0f, 0.0f}, {0.3f, 0.3f}, {0.2f, 0.4f}}) {
        curve.DrawAmount = amount;
        curve.StartDraw = from;
        curve.RefreshCurve(true);
        EXPECT_EQ(line.PointCount(), 0u) << amount << " from " << from;
        EXPECT_EQ(curve.PointsCount(), 52) << "the last count stands";
    }
    // From 0.5 onwards the window holds samples 52 to 103, again 52 of them. The excess of 0.2
    // past the end adds none.
    curve.StartDraw = 0.5f;
    curve.DrawAmount = 1.2f;
    curve.RefreshCurve(true);
    EXPECT_EQ(line.PointCount(), 52u) << "a window past the end stops at the last sample";
}

TEST_F(CurveScene, TheCurveRedrawsInThePhysicsStepOnlyWhenSomethingMoved) {
    ASSERT_TRUE(
        LoadCurve({Point("S", {0, 0, 0}, {{1, 1, 0}}), Point("E", {4, 0, 0}, {{1, 1, 0}})}, {{"_smoothness", 0}}));
    auto& curve = TheCurve();
    auto& line = Line();
    // With three samples, number 2 is the end of the curve, so it shows whether a move of E has
    // been drawn.
    const Vector3 before = line.GetPoint(2);
    At("E").SetPosition({4, 0.000001f, 0});
    Frame(3);
    EXPECT_FALSE(curve.HasChanged());
    EXPECT_EQ(line.GetPoint(2), before);
    At("E").SetPosition({6, 0, 0});
    Frame(3);
    ExpectNear(line.GetPoint(2), {6, 0, 0});
    // Nothing moves here, so the redraw has to come from the changed window. Half of the three
    // samples leaves those at t = 0 and 0.5.
    curve.DrawAmount = 0.5f;
    Frame(3);
    EXPECT_EQ(line.PointCount(), 2u) << "a window change redraws too";
}

TEST_F(CurveScene, EachRefreshModeRedrawsAtItsOwnMoment) {
    struct Case {
        const char* mode;
        bool afterAFrame, afterHalfASecond;
    };
    for (const Case& c : {Case{"PhysicsStep", true, true}, Case{"EveryFrame", true, true}, Case{"Delay", false, true},
                          Case{"Never", false, false}, Case{"OnAsk", false, false}}) {
        // The scene is loaded afresh for each mode, so E is back at x = 4 and the line starts from
        // its first drawing.
        ASSERT_TRUE(LoadCurve({Point("S", {0, 0, 0}, {{1, 1, 0}}), Point("E", {4, 0, 0}, {{1, 1, 0}})},
                              {{"_smoothness", 0}, {"_refreshMode", c.mode}, {"_customRefreshDelay", 0.5}}));
        At("E").SetPosition({6, 0, 0});
        Frame(2);
        // Comparing two bools checks both directions: a mode that should wait fails if it redraws
        // early, just as one that should redraw fails if it does not. Two frames are far less than
        // the 0.5 second delay.
        EXPECT_EQ(Line().GetPoint(2).x == 6, c.afterAFrame) << c.mode;
        Seconds(0.5f);
        EXPECT_EQ(Line().GetPoint(2).x == 6, c.afterHalfASecond) << c.mode;
    }
}

TEST_F(CurveScene, ADestroyedPointLeavesTheChainAndTheSegmentsCloseOverIt) {
    ASSERT_TRUE(LoadCurve({Point("S", {0, 0, 0}), Point("M", {4, 4, 0}), Point("E", {8, 0, 0})},
                          {{"_points", {Ref("S"), Ref("M"), Ref("E")}}, {"_smoothness", 0}}));
    // Three points make two segments of three samples each.
    ASSERT_EQ(Line().PointCount(), 6u);
    At("M").GetObject().Destroy();
    Frame();
    // The refresh drops the destroyed point from the chain before drawing. The middle sample then
    // falls at (4, 0, 0), where M would have held the line up at y = 4.
    TheCurve().RefreshCurve(true);
    EXPECT_EQ(TheCurve().Points().size(), 2u);
    ASSERT_EQ(Line().PointCount(), 3u);
    ExpectNear(Line().GetPoint(1), {4, 0, 0}, "straight from start to end");
}

TEST_F(CurveScene, ALoopedChainClosesBackToItsStart) {
    ASSERT_TRUE(LoadCurve({Point("S", {0, 0, 0}), Point("E", {4, 0, 0})}, {{"_loop", true}, {"_smoothness", 0}}));
    // The loop appends the start to the chain once more, so two points give three entries and the
    // segments S to E and E to S. Sample 5, the last, is therefore back on S.
    ASSERT_EQ(TheCurve().Points().size(), 3u);
    ASSERT_EQ(Line().PointCount(), 6u) << "two points, two segments";
    ExpectNear(Line().GetPoint(5), {0, 0, 0});
}

TEST_F(CurveScene, AFlatLineDropsDepthAndABillboardKeepsIt) {
    // E lies at depth 2, and the same three samples are drawn both times, so only the line's
    // geometry decides whether the last one keeps its z.
    for (const char* geometry : {"Flat2D", "Billboard"}) {
        ASSERT_TRUE(
            LoadCurve({Point("S", {0, 0, 0}), Point("E", {4, 0, 2})}, {{"_smoothness", 0}}, {{"geometry", geometry}}));
        EXPECT_FLOAT_EQ(Line().GetPoint(2).z, std::string(geometry) == "Flat2D" ? 0.0f : 2.0f) << geometry;
    }
}

TEST_F(CurveScene, AnAddedPointGoesBeforeTheLastAndJoinsTheChain) {
    ASSERT_TRUE(
        LoadCurve({Point("S", {1, 1, 0}, {{1, 1, 0}}), Point("E", {4, 0, 0}, {{1, 1, 0}})}, {{"_smoothness", 0}}));
    auto& curve = TheCurve();
    CurvePoint* added = curve.AddPoint();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetObject().Name(), "Point 2");
    ASSERT_EQ(curve.Points().size(), 3u);
    EXPECT_EQ(curve.Points()[1].Get(), added);
    EXPECT_EQ(curve.Points()[2].Get(), &Find<CurvePoint>("E"));
    ExpectNear(added->GetTransform().LocalPosition(), {4, 0, 0}, "where the last point was");
    // The expected place is E's old offset from S: (4, 0) - (1, 1) = (3, -1).
    ExpectNear(At("E").LocalPosition(), {3, -1, 0}, "the last point moves on by its old offset in the plane");
    ASSERT_TRUE(added->HandleB);
    EXPECT_EQ(added->HandleB->Link(), added->HandleA.Get());
    // No frame has run since AddPoint, so it must have redrawn the line itself: two segments of
    // three samples.
    EXPECT_EQ(Line().PointCount(), 6u);
}

}  // namespace
}  // namespace GameTests
