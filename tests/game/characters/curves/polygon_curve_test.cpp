// The polygon curve: a closed loop of segments shared out of one sample
// budget, its handles the other way round from a chain's, and the points
// added after its start or dropped when destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "game/characters/curves/polygon_curve.h"
#include "tests/game/characters/curves/curve_fixture.h"

namespace GameTests {
namespace {

using namespace Curve;
using Engine::Vector2;
using Engine::Vector3;

struct PolygonCurves : CurveFixture {
    /// A polygon curve through the points in order, the first and last being
    /// its start and end points.
    Engine::Scene* LoadPolygon(std::vector<Json> points, Json fields = Json::object()) {
        Json refs = Json::array();
        for (const Json& p : points) refs.push_back(Ref(p["id"].get<std::string>()));
        fields["_curvePoints"] = refs;
        fields["_startPoint"] = refs.front();
        fields["_endPoint"] = refs.back();
        fields["_pointTemplate"] = {{"$template", "PolygonPoint"}};
        WriteFile(content / "templates" / "PolygonPoint.json", Point("NewPoint", {0, 0, 0}).dump());
        return Load({Object("Shape", {Component("Engine.Polygon"), Component("Curve.PolygonCurve", fields)}, points)});
    }
    PolygonCurve& Curve() { return Find<PolygonCurve>("Shape"); }
    const std::vector<Vector2>& Outline() { return Find<Engine::Polygon>("Shape").Points(); }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& p : Curve().Points()) out.push_back(p ? p->GetObject().Name() : "(gone)");
        return out;
    }
};

TEST_F(PolygonCurves, TheLoopSharesItsSamplesAmongItsSegments) {
    struct Case {
        int points;
        float smoothness;
        size_t outline;
    };
    for (const Case& c : {Case{4, 0.5f, 52}, Case{2, 0.5f, 52}, Case{2, 0, 4}, Case{104, 0.5f, 0}}) {
        std::vector<Json> points;
        for (int i = 0; i < c.points; ++i)
            points.push_back(Point("P" + std::to_string(i), {static_cast<float>(i % 2), static_cast<float>(i), 0}));
        ASSERT_TRUE(LoadPolygon(points, {{"_smoothness", c.smoothness}})) << c.points;
        EXPECT_EQ(Curve().SegmentCount(), static_cast<size_t>(c.points)) << "a loop of n points has n segments";
        EXPECT_EQ(Outline().size(), c.outline) << c.points << " points at " << c.smoothness;
    }
    // Two bare points: there and back along the same line.
    ASSERT_TRUE(LoadPolygon({Point("S", {0, 0, 0}), Point("E", {4, 2, 0})}, {{"_smoothness", 0}}));
    EXPECT_EQ(Outline(), (std::vector<Vector2>{{0, 0}, {2, 1}, {4, 2}, {2, 1}}));
}

TEST_F(PolygonCurves, APointsHandleBLeavesItAndItsHandleAComesIntoIt) {
    // S's handles: A below it, B above it; E's lie on it, which draws as none.
    ASSERT_TRUE(
        LoadPolygon({Point("S", {0, 0, 0}, {{0, -1, 0}, {0, 1, 0}}), Point("E", {4, 0, 0}, {{0, 0, 0}, {0, 0, 0}})},
                    {{"_smoothness", 0.5}}));
    const std::vector<Vector2>& outline = Outline();
    ASSERT_EQ(outline.size(), 52u);
    // Cubic at t = 0.5: 3/8 of each handle, 1/8 of each end.
    EXPECT_NEAR(outline[13].x, 2, 1e-4f);
    EXPECT_NEAR(outline[13].y, 0.375f, 1e-4f) << "out of S through its handle B";
    EXPECT_NEAR(outline[26 + 13].y, -0.375f, 1e-4f) << "back into S through its handle A";
    At("SB").SetPosition({0, 2, 0});
    Frame(2);
    EXPECT_NEAR(Outline()[13].y, 0.75f, 1e-4f) << "a moved handle redraws in the physics step";
}

TEST_F(PolygonCurves, AddedPointsSplitTheFirstSegmentAndFollowTheStart) {
    ASSERT_TRUE(LoadPolygon({Point("S", {0, 0, 0}), Point("E", {4, 0, 0})}, {{"_smoothness", 0}}));
    CurvePoint* first = Curve().AddPoint();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(2, 0, 0)) << "the middle of start to end";
    EXPECT_EQ(Names(), (std::vector<std::string>{"S", "Point 0", "E"}));
    first->GetTransform().SetPosition({2, 3, 0});
    Frame(2);
    ASSERT_TRUE(Curve().AddPoint());
    EXPECT_EQ(Names(), (std::vector<std::string>{"S", "Point 1", "Point 0", "E"}));
    EXPECT_EQ(Curve().SegmentCount(), 4u);
    EXPECT_EQ(Find<Engine::Transform>("Point 1").Position(), Vector3(1, 1.5f, 0));
}

TEST_F(PolygonCurves, ADestroyedPointIsDroppedAndTheOthersKeepTheirOrder) {
    ASSERT_TRUE(LoadPolygon({Point("S", {0, 0, 0}), Point("A", {1, 1, 0}), Point("B", {2, 2, 0}), Point("C", {3, 1, 0}),
                             Point("E", {4, 0, 0})}));
    At("A").GetObject().Destroy();
    Frame();
    Curve().RefreshCurve(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"S", "B", "C", "E"}));
    EXPECT_EQ(Curve().SegmentCount(), 4u);
    At("S").GetObject().Destroy();
    Frame();
    Curve().RefreshCurve(true);
    EXPECT_TRUE(Curve().Points().empty()) << "without its start the loop has nothing";
    EXPECT_TRUE(Outline().empty());
}

}  // namespace
}  // namespace GameTests
