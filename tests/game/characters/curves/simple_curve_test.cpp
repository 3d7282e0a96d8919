// The simple curve on a line renderer, and the curve renderer that chains
// simple curves part by part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderers.h"
#include "game/characters/curves/bezier.h"
#include "game/characters/curves/curve_renderer.h"
#include "game/characters/curves/simple_curve.h"
#include "tests/game/characters/curves/curve_fixture.h"

namespace GameTests {
namespace {

using namespace Curve;
using Engine::Vector3;

// Measures the distance between the two points as a whole, and prints the position found, since
// the label alone would not show how far off it is.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what = "") {
    EXPECT_LT(glm::distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

struct SimpleCurves : CurveFixture {
    /// A simple curve on "Curve" at offset, from S (0, 0, 0) to E (4, 0, 0),
    /// with handle A (1, 2, 0) and handle B (3, 2, 0) where asked.
    Engine::Scene* LoadCurve(Json fields, bool start = true, bool handleA = true, bool handleB = true,
                             Vector3 offset = {0, 0, 0}) {
        Json children = {Point("E", {4, 0, 0})};
        // A part that is not asked for gets neither an object nor a field, so the curve sees an
        // unset reference and not one to a destroyed object.
        if (start) {
            children.push_back(Point("S", {0, 0, 0}));
            fields["_start"] = Ref("S");
        }
        fields["_end"] = Ref("E");
        if (handleA) {
            children.push_back(Handle("HA", {1, 2, 0}));
            fields["_handleA"] = Ref("HA");
        }
        if (handleB) {
            children.push_back(Handle("HB", {3, 2, 0}));
            fields["_handleB"] = Ref("HB");
        }
        // The line starts with the single position (9, 9, 9), which no drawing here produces.
        // Finding it later proves that the curve left the line alone.
        return Load({Object("Curve",
                            {Component("Engine.LineRenderer", {{"useWorldSpace", false}, {"positions", {{9, 9, 9}}}}),
                             Component("Curve.SimpleCurve", fields)},
                            children, offset)});
    }
    Engine::LineRenderer& Line(const std::string& name = "Curve") { return Find<Engine::LineRenderer>(name); }
};

TEST_F(SimpleCurves, TheSegmentFollowsTheHandlesThatAreThere) {
    const Vector3 s{0, 0, 0}, a{1, 2, 0}, b{3, 2, 0}, e{4, 0, 0};
    struct Case {
        const char* name;
        bool handleA, handleB;
        Bezier::BezierType type;
        Vector3 middle;
    };
    // The four middles differ, so each shows which handles were used: (2, 1.5, 0) for both, (1.5,
    // 1, 0) for A, (2.5, 1, 0) for B and (2, 0, 0) for neither. A lone handle B must count as the
    // one handle of a quadratic.
    for (const Case& c : {Case{"both", true, true, Bezier::BezierType::Cubic, (s + a * 3.0f + b * 3.0f + e) / 8.0f},
                          Case{"only A", true, false, Bezier::BezierType::Quadratic, s * 0.25f + a * 0.5f + e * 0.25f},
                          Case{"only B", false, true, Bezier::BezierType::Quadratic, s * 0.25f + b * 0.5f + e * 0.25f},
                          Case{"neither", false, false, Bezier::BezierType::Linear, (s + e) * 0.5f}}) {
        // Smoothness 0: three samples, the middle one at t = 0.5.
        ASSERT_TRUE(LoadCurve({{"_smoothness", 0}}, true, c.handleA, c.handleB, {10, 0, 0}));
        EXPECT_EQ(Find<SimpleCurve>("Curve").Type(), c.type) << c.name;
        ASSERT_EQ(Line().PositionCount(), 3u) << c.name;
        // The curve stands at x = 10, so world positions would start at 10 here and not at 0.
        ExpectNear(Line().GetPosition(0), s, std::string(c.name) + ", in the curve's own space");
        ExpectNear(Line().GetPosition(1), c.middle, c.name);
        ExpectNear(Line().GetPosition(2), e, c.name);
    }
    ASSERT_TRUE(LoadCurve(Json::object(), false));
    EXPECT_EQ(Find<SimpleCurve>("Curve").Type(), Bezier::BezierType::None);
    ASSERT_EQ(Line().PositionCount(), 1u) << "no start: the line keeps what it had";
    EXPECT_EQ(Line().GetPosition(0), Vector3(9, 9, 9));
}

TEST_F(SimpleCurves, TheWindowTakesItsSamplesOnTheWholeSegment) {
    // Without handles the segment is a straight line, so sample i of 0 to 51 lies at x = 4 * i /
    // 51 and a position tells its sample number.
    ASSERT_TRUE(LoadCurve(Json::object(), true, false, false));
    auto& curve = Find<SimpleCurve>("Curve");
    ASSERT_EQ(Line().PositionCount(), 52u);
    ExpectNear(Line().GetPosition(51), {4, 0, 0}, "the full window reaches the end");
    // The window's edges fall at 0.25 * 51 = 12.75 and 0.75 * 51 = 38.25, and the samples drawn
    // are 13 to 38, which is 26. They keep their places on the whole segment: the first is at x =
    // 52 / 51 and not exactly at 1.
    curve.StartDraw = 0.25f;
    curve.DrawAmount = 0.75f;
    Frame(2);
    ASSERT_EQ(Line().PositionCount(), 26u) << "samples 13 to 38";
    ExpectNear(Line().GetPosition(0), {4 * 13.0f / 51, 0, 0});
    ExpectNear(Line().GetPosition(25), {4 * 38.0f / 51, 0, 0});
    // An empty or reversed window clears the line, unlike a missing start, which leaves the old
    // positions standing.
    for (auto [from, to] : {std::pair{0.0f, 0.0f}, {0.5f, 0.4f}}) {
        curve.StartDraw = from;
        curve.DrawAmount = to;
        curve.RefreshCurve();
        EXPECT_EQ(Line().PositionCount(), 0u) << from << " to " << to;
    }
    curve.StartDraw = -1;
    curve.DrawAmount = 3;
    curve.RefreshCurve();
    EXPECT_EQ(Line().PositionCount(), 52u) << "a window past both ends keeps to the samples";
}

TEST_F(SimpleCurves, TheDelayModeRedrawsEveryPeriodMovedOrNot) {
    struct Case {
        const char* mode;
        bool redrawnUnmoved;
    };
    for (const Case& c : {Case{"Delay", true}, Case{"PhysicsStep", false}}) {
        ASSERT_TRUE(LoadCurve({{"_refreshMode", c.mode}, {"_customRefreshDelay", 0.25}, {"_smoothness", 0}}));
        // Emptying the line by hand makes a redraw visible though nothing has moved. Half a second
        // covers the 0.25 second period, so Delay fills the line again with three samples, while
        // PhysicsStep finds no change and leaves it empty.
        Line().SetPositions({});
        Seconds(0.5f);
        EXPECT_EQ(Line().PositionCount(), c.redrawnUnmoved ? 3u : 0u) << c.mode;
        // Now that something has moved, both modes have to draw, which also shows that the line
        // emptied by hand can still be refilled in PhysicsStep mode.
        At("E").SetPosition({6, 0, 0});
        Seconds(0.5f);
        ExpectNear(Line().GetPosition(2), {6, 0, 0}, c.mode);
    }
}

TEST_F(SimpleCurves, AMirroredHandleRedrawsTheCurveAboveItEvenWhenItWaitsToBeAsked) {
    // E is an Auto point whose two handles are B and a second one on the far side.
    Json end = Point("E", {4, 0, 0}, {{-1, 2, 0}, {1, -2, 0}});
    // The curve refers to EA only, and the test moves EB. The change can reach the line only
    // through the Auto point, which writes EA.
    ASSERT_TRUE(Load({Object("Curve",
                             {Component("Engine.LineRenderer", {{"useWorldSpace", false}}),
                              Component("Curve.SimpleCurve", {{"_start", Ref("S")},
                                                              {"_end", Ref("E")},
                                                              {"_handleB", Ref("EA")},
                                                              {"_refreshMode", "OnAsk"},
                                                              {"_smoothness", 0}})},
                             {Point("S", {0, 0, 0}), end})}));
    // Handle B alone makes a quadratic, so the middle is (2.5, 1, 0).
    ExpectNear(Line().GetPosition(1), Vector3(0, 0, 0) * 0.25f + Vector3(3, 2, 0) * 0.5f + Vector3(4, 0, 0) * 0.25f);
    // Mirroring through E gives 2 * (4, 0, 0) - (5, -4, 0) = (3, 4, 0), which lifts the middle to
    // (2.5, 2, 0). The mode is OnAsk and the test asks for no refresh, so the redraw must come
    // from the mirroring itself.
    At("EB").SetPosition({5, -4, 0});
    Frame();
    ExpectNear(At("EA").Position(), {3, 4, 0}, "the partner mirrors through the point");
    ExpectNear(Line().GetPosition(1), Vector3(3, 4, 0) * 0.5f + Vector3(4, 0, 0) * 0.25f, "and the line follows");
}

struct CurveRenderers : CurveFixture {
    /// A renderer whose root part runs from (0, 0, 0) to (4, 0, 0); new parts
    /// are 4 long, with their handle A a unit out of their start.
    Engine::Scene* LoadRenderer() {
        // The template has no _start, since a new part begins at the end of the one before it and
        // the renderer supplies that point.
        Json part = Object("Part",
                           {Component("Engine.LineRenderer", {{"useWorldSpace", false}}),
                            Component("Curve.SimpleCurve", {{"_handleA", Ref("PartA")},
                                                            {"_end", Ref("PartEnd")},
                                                            {"_handleB", Ref("PartB")},
                                                            {"_smoothness", 0}})},
                           {Handle("PartA", {1, 0, 0}), Point("PartEnd", {4, 0, 0}, {{-1, 0, 0}})});
        // Point names its handle PartEndA. The id has to become PartB for the _handleB reference
        // above to find it; the first child of PartEnd is that handle.
        part["children"][1]["children"][0]["name"] = "PartB";
        part["children"][1]["children"][0]["id"] = "PartB";
        // Both templates are written before Load, whose renderer refers to them by name.
        WriteFile(content / "templates" / "Part.json", part.dump());
        WriteFile(content / "templates" / "Handle.json", Handle("Handle", {1, 0, 0}).dump());
        Json root = Object("Root",
                           {Component("Engine.LineRenderer", {{"useWorldSpace", false}}),
                            Component("Curve.SimpleCurve", {{"_start", Ref("RootStart")},
                                                            {"_handleA", Ref("RootStartA")},
                                                            {"_end", Ref("RootEnd")},
                                                            {"_handleB", Ref("RootEndA")},
                                                            {"_smoothness", 0}})},
                           {Point("RootStart", {0, 0, 0}, {{1, 1, 0}}), Point("RootEnd", {4, 0, 0}, {{-1, 1, 0}})});
        return Load({Object("Renderer",
                            {Component("Curve.CurveRenderer", {{"_simpleCurveTemplate", {{"$template", "Part"}}},
                                                               {"_handleTemplate", {{"$template", "Handle"}}},
                                                               {"_rootCurve", Ref("Root")}})},
                            {root})});
    }
    CurveRenderer& Renderer() { return Find<CurveRenderer>("Renderer"); }
};

TEST_F(CurveRenderers, ANewPartStartsAtTheLastEndWithTheJointsHandlesMirrored) {
    ASSERT_TRUE(LoadRenderer());
    auto& renderer = Renderer();
    ASSERT_EQ(renderer.Parts().size(), 1u);
    // The reference is taken now because AddCurve renames this point to "Point (0)", after which a
    // search for RootEnd would find nothing.
    Engine::Transform& rootEnd = At("RootEnd");
    SimpleCurve* part = renderer.AddCurve();
    ASSERT_TRUE(part);
    ASSERT_EQ(renderer.Parts().size(), 2u);
    EXPECT_EQ(part->GetObject().Name(), "Curve Part (1)");
    EXPECT_EQ(rootEnd.GetObject().Name(), "Point (0)");
    // The parts share one point: the root's end itself is the new part's start, not a copy in the
    // same place.
    EXPECT_EQ(part->GetStart(), &rootEnd);
    ASSERT_TRUE(part->GetHandleA());
    EXPECT_EQ(part->GetHandleA()->GetObject().Name(), "HandleA (1)");
    EXPECT_EQ(part->GetHandleA()->Parent(), &rootEnd) << "the new handle hangs on the joint";
    auto& joint = Find<CurvePoint>("Point (0)");
    // The root's end had one handle and was an edge. The new part's handle A completes the pair,
    // and the link below makes the two mirror each other.
    EXPECT_FALSE(joint.IsEdge);
    CurveHandle* newHandle = part->GetHandleA()->GetComponent<CurveHandle>();
    EXPECT_EQ(newHandle->Link(), At("RootEndA").GetComponent<CurveHandle>());
    EXPECT_EQ(newHandle->GetPoint(), &joint);

    // The joint is at (4, 0, 0), so the partner goes to 2 * 4 - 3 = 5 in x and to -2 in y.
    At("RootEndA").SetPosition({3, 2, 0});
    Frame(3);
    ExpectNear(part->GetHandleA()->Position(), {5, -2, 0}, "mirrored through the joint");
    ExpectNear(part->GetTransform().Position(), {4, 0, 0});
    ASSERT_EQ(Find<Engine::LineRenderer>("Curve Part (1)").PositionCount(), 3u);
    // The part has been placed on the joint at (4, 0, 0), so in its own space the first sample is
    // zero.
    ExpectNear(Find<Engine::LineRenderer>("Curve Part (1)").GetPosition(0), {0, 0, 0}, "drawn from the joint");
}

TEST_F(CurveRenderers, DestroyingTheMiddlePartJoinsTheNextToTheFirst) {
    ASSERT_TRUE(LoadRenderer());
    auto& renderer = Renderer();
    ASSERT_TRUE(renderer.AddCurve());
    ASSERT_TRUE(renderer.AddCurve());
    ASSERT_EQ(renderer.Parts().size(), 3u);
    // The pointer is kept so that the checks below can tell that the same part moved up one place,
    // and that no new one was made for it.
    SimpleCurve* third = renderer.Parts()[2].Get();
    renderer.Parts()[1]->GetObject().Destroy();
    Frame(3);
    ASSERT_EQ(renderer.Parts().size(), 2u);
    EXPECT_EQ(renderer.Parts()[1].Get(), third);
    // Names follow the index, so the part that was number 2 is now number 1, and its handle A is
    // renamed with it.
    EXPECT_EQ(third->GetObject().Name(), "Curve Part (1)");
    EXPECT_EQ(third->GetStart(), &At("Point (0)"));
    ExpectNear(third->GetTransform().Position(), {4, 0, 0});
    ASSERT_TRUE(third->GetHandleA());
    EXPECT_EQ(third->GetHandleA()->GetObject().Name(), "HandleA (1)");
    // The surviving handle is linked anew to the root's handle B. Its former partner belonged to
    // the end of the destroyed part.
    EXPECT_EQ(third->GetHandleA()->GetComponent<CurveHandle>()->Link(), At("RootEndA").GetComponent<CurveHandle>());
    auto& joint = Find<CurvePoint>("Point (0)");
    // The two are the root's handle B and the third part's handle A. A third entry would mean that
    // the destroyed part's handle A had stayed behind, since it hangs on the joint and does not go
    // with its part.
    EXPECT_EQ(joint.Handles().size(), 2u) << "the dropped part's handle is gone from the joint";

    third->GetObject().Destroy();
    Frame(3);
    ASSERT_EQ(renderer.Parts().size(), 1u);
    EXPECT_EQ(renderer.Parts()[0]->GetEnd()->GetObject().Name(), "End") << "a lone part's end is the end again";
}

TEST_F(CurveRenderers, AfterADropTheLaterPartsKeepTheirHandlesForTheNextDrop) {
    ASSERT_TRUE(LoadRenderer());
    auto& renderer = Renderer();
    // Three parts on top of the root make four, so the last one is at index 3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(renderer.AddCurve());
    SimpleCurve* last = renderer.Parts()[3].Get();
    renderer.Parts()[1]->GetObject().Destroy();
    Frame(3);
    ASSERT_EQ(renderer.Parts().size(), 3u);
    ASSERT_EQ(renderer.Parts()[2].Get(), last);
    // After the drop, the last part starts at the end of the part before it. Its handle A must
    // hang on that same joint, or the next drop would look for it in the wrong place.
    Engine::Transform* joint = renderer.Parts()[1]->GetEnd();
    ASSERT_EQ(last->GetHandleA()->Parent(), joint);
    last->GetObject().Destroy();
    Frame(3);
    ASSERT_EQ(renderer.Parts().size(), 2u);
    std::vector<CurveHandle*> left;
    // The search covers the joint's own object as well, and a curve point counts as a handle
    // there. So 2 is right here, where Handles() would not count the point itself; 3 would mean
    // that the last part's handle A was left over.
    joint->GetObject().GetComponentsInChildren(left, true);
    EXPECT_EQ(left.size(), 2u) << "the joint keeps only itself and its own part's handle B";
}

}  // namespace
}  // namespace GameTests
