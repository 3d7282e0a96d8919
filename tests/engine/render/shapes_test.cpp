// Vector shapes: their data reads back as set, and their triangles are made
// only when drawn and only after a change.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/shapes.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

constexpr float kPi = Maths::Pi;

// Three indices make a triangle. A shape with no mesh yet also counts as 0, so a zero here does
// not prove that a build took place.
size_t Triangles(const Shape& s) {
    return s.BuiltMesh() ? s.BuiltMesh()->submeshes[0].size() / 3 : 0;
}

/// Sum of the triangles' areas, and whether every one faces -Z.
std::pair<float, bool> Area(const Shape& s) {
    // Dereferences the mesh unchecked, so call Rebuild or Draw first. An empty index list gives
    // {0, true}, which is what the disc case with nothing to cover relies on.
    const Mesh& m = *s.BuiltMesh();
    float area = 0;
    bool front = true;
    const auto& t = m.submeshes[0];
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product's length is twice the area and its z sign tells the winding. For
        // (0,0), (0,1), (1,0), which run clockwise, it is (0, 0, -1): area 0.5, facing -Z.
        Vector3 c = glm::cross(m.positions[t[i + 1]] - m.positions[t[i]], m.positions[t[i + 2]] - m.positions[t[i]]);
        // Areas are summed without sign, so overlapping triangles push the total too high just as
        // gaps pull it too low.
        area += glm::length(c) / 2;
        // The comparison is strict, so a triangle with no area also fails the facing check.
        front = front && c.z < 0;
    }
    return {area, front};
}

// Collects the shape directly, because a headless Runtime frame draws nothing and so would not
// trigger a build.
DrawList Draw(Shape& s) {
    DrawList out;
    s.Collect(CameraPass{}, out);
    return out;
}

}  // namespace

TEST(Shapes, DiscArcsCoverTheirAnglesAndRingsTheirBand) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("gauge");
    auto& disc = o.AddComponent<Disc>();
    disc.SetRadius(1);
    disc.SetSegments(64);
    // The 64 segments are for a full turn, so a half sweep gets 32 and a quarter 16. A pie has one
    // triangle per segment and a ring two: 64 * 2 = 128, and 16 * 2 = 32 for the quarter ring.
    // Thickness straddles the radius: 1 ± 0.25.
    struct Case {
        float start, end, thickness;
        size_t triangles;
        float area;
    } cases[] = {
        {0, 2 * kPi, 0, 64, kPi},                            // full disc
        {0, kPi, 0, 32, kPi / 2},                            // half, as a pie
        {kPi / 2, -kPi / 2, 0, 32, kPi / 2},                 // clockwise sweep
        {0, 2 * kPi, 0.5f, 128, kPi * (1.5625f - 0.5625f)},  // ring from 0.75 to 1.25
        {0, kPi / 2, 0.5f, 32, kPi * (1.5625f - 0.5625f) / 4},
        {1, 1, 0, 0, 0},  // nothing to cover
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " thickness " << c.thickness);
        disc.SetStartAngle(c.start);
        disc.SetEndAngle(c.end);
        disc.SetThickness(c.thickness);
        EXPECT_EQ(disc.EndAngle(), c.end) << "radians, read back as set";
        // The sweep's size decides this, not its sign, so the clockwise half is an arc too and so
        // is the empty sweep from 1 to 1.
        EXPECT_EQ(disc.IsArc(), std::abs(c.end - c.start) < 2 * kPi);
        disc.Rebuild();
        EXPECT_EQ(Triangles(disc), c.triangles);
        auto [area, front] = Area(disc);
        // Straight segments cut inside the true circle: 64 of them cover about 3.1365 instead of
        // 3.1416, well within 1%. The added 1e-6 keeps a tolerance for the case whose area is 0.
        EXPECT_NEAR(area, c.area, c.area * 0.01f + 1e-6f);
        EXPECT_TRUE(front);
    }
    // The arc's ends sit at its angles.
    disc.SetThickness(0);
    disc.SetStartAngle(kPi / 2);
    disc.SetEndAngle(kPi);
    disc.Rebuild();
    const Mesh& m = *disc.BuiltMesh();
    // Both start at the far side of the unit disc, so vertices have to bring them to 0. A sweep
    // from 0 to 90 degrees instead would leave rightmost at 1.
    float lowest = 1, rightmost = -1;
    for (const Vector3& p : m.positions) lowest = std::min(lowest, p.y), rightmost = std::max(rightmost, p.x);
    EXPECT_NEAR(lowest, 0, 1e-5f);
    EXPECT_NEAR(rightmost, 0, 1e-5f) << "a quarter from 90 to 180 degrees stays left of the centre";
}

TEST(Shapes, TrianglesAreBuiltOnlyWhenDrawnAndOnlyAfterAChange) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("border");
    auto& rect = o.AddComponent<Rectangle>();
    rect.SetHeight(2);
    rt.Frame(0.1);
    EXPECT_EQ(rect.BuiltMesh(), nullptr) << "headless frames build nothing";
    EXPECT_EQ(rect.Height(), 2);

    DrawList out = Draw(rect);
    ASSERT_EQ(out.transparent.size(), 1u);
    // The draw list refers to the shape's own mesh and not to a copy.
    EXPECT_EQ(out.transparent[0].mesh, rect.BuiltMesh());
    Draw(rect);
    EXPECT_EQ(rect.BuildCount(), 1) << "unchanged: the same triangles";
    // Two setters before one draw cost a single build, so the count goes from 1 to 2 and not to 3.
    rect.SetColor({1, 0, 0, 0.46f});
    rect.SetHeight(2);
    Draw(rect);
    EXPECT_EQ(rect.BuildCount(), 2);
    // The colour is stored in the vertices, which is why changing it needs a new mesh.
    EXPECT_EQ(rect.BuiltMesh()->colors[0], (Color{1, 0, 0, 0.46f}));
    EXPECT_EQ(rect.GetColor().a, 0.46f);
}

TEST(Shapes, RectanglesLinesAndPolygonsCoverTheirArea) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("shapes");
    auto& rect = o.AddComponent<Rectangle>();
    rect.SetWidth(4);
    rect.SetHeight(2);
    struct Case {
        // The 4 x 2 rectangle covers 8. A border of 0.5 lies inside the edge and leaves a 3 x 1
        // hole, so 5 remains. Rounding by 0.5 trims (4 - pi) * 0.25, about 0.215, over the four
        // corners together.
        float corner, thickness, area;
    } cases[] = {
        {0, 0, 8},
        {0, 0.5f, 8 - 3 * 1},
        {0.5f, 0, 8 - (4 - kPi) * 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner << " thickness " << c.thickness);
        rect.SetCornerRadius(c.corner);
        rect.SetThickness(c.thickness);
        rect.Rebuild();
        auto [area, front] = Area(rect);
        EXPECT_NEAR(area, c.area, 0.02f);
        EXPECT_TRUE(front);
    }

    auto& line = SceneObject::Create("line").AddComponent<Line>();
    line.SetEndPoint({0, 3, 0});
    line.SetThickness(0.2f);
    line.Rebuild();
    EXPECT_EQ(Triangles(line), 2u);
    // Length 3 times thickness 0.2, with the start point left at its default.
    EXPECT_NEAR(Area(line).first, 0.6f, 1e-5f);

    auto& poly = SceneObject::Create("poly").AddComponent<Polygon>();
    poly.SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});  // an L, clockwise
    poly.Rebuild();
    // A simple outline of n points splits into n - 2 triangles, here 6 - 2. The area is 2 x 2 less
    // the missing 1 x 1 corner; filling across the inward corner at (1, 1) would give 3.5.
    EXPECT_EQ(Triangles(poly), 4u);
    auto [area, front] = Area(poly);
    EXPECT_NEAR(area, 3, 1e-5f);
    EXPECT_TRUE(front);
}

TEST(Shapes, PolylinePointsColoursAndThicknessesReadBackAndShapeTheStrip) {
    Runtime rt({});
    auto& line = SceneObject::Create("rope").AddComponent<Polyline>();
    EXPECT_EQ(line.Geometry(), PolylineGeometry::Flat2D) << "flat 2D comes first";
    // The vector type is spelled out because SetPoints takes both 2D and 3D points.
    line.SetPoints(std::vector<Vector3>{});
    line.Rebuild();
    EXPECT_EQ(Triangles(line), 0u) << "empty is fine";

    line.SetThickness(0.5f);
    line.SetPoints(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}});
    ASSERT_EQ(line.PointCount(), 3u);
    EXPECT_EQ(line.GetPoint(2), Vector3(2, 2, 0));
    EXPECT_EQ(line.Thickness(), 0.5f);
    line.SetPointColor(1, {0, 1, 0, 1});
    line.SetPointThickness(2, 2);
    line.SetPointColor(7, {1, 0, 0, 1});  // no such point: ignored
    EXPECT_EQ(line.GetPointColor(1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(line.GetPointThickness(2), 2);
    // An untouched point has factor 1, so the line's own thickness applies unchanged.
    EXPECT_EQ(line.GetPointThickness(0), 1);
    line.Rebuild();
    // Three points make two segments of two triangles each.
    EXPECT_EQ(Triangles(line), 4u);
    EXPECT_TRUE(Area(line).second);
    const Mesh& m = *line.BuiltMesh();
    // Each point gives two vertices, one on either side of the line: point i owns 2i and 2i + 1.
    // Point 0 is 0.5 * 1 wide, point 2 is 0.5 * 2 wide, and colour 2 belongs to point 1.
    EXPECT_NEAR(glm::distance(m.positions[0], m.positions[1]), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::distance(m.positions[4], m.positions[5]), 1.0f, 1e-5f) << "thickness times the point's";
    EXPECT_EQ(m.colors[2], (Color{0, 1, 0, 1}));

    line.SetClosed(true);
    line.Rebuild();
    EXPECT_EQ(Triangles(line), 6u) << "closing adds the segment back to the start";
    // Setting 3D points keeps them; the 2D view drops z.
    line.SetPoints(std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(line.GetPoint2D(1), Vector2(4, 5));
    EXPECT_EQ(line.GetPoint(1).z, 6);
}
