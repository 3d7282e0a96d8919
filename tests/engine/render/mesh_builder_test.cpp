// Generated meshes: closed where they should be, facing outwards, sized as
// asked, and never NaN however poor the input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/content/content.h"
#include "engine/render/mesh_builder.h"
#include "engine/runtime.h"
#include "engine/spline/spline.h"

using namespace Engine;
namespace MB = Engine::MeshBuilder;

namespace {

// Builds meshes directly through MeshBuilder and through the ProceduralMesh and SplineTube
// components, then judges them by their geometry instead of by stored copies. The helpers here
// measure a mesh from its own triangles: whether its numbers and indices are valid, whether its
// surface is closed, and whether it faces the way its normals say. They look at submesh 0 for the
// last two, so a test makes sure there are triangles before asking. The later tests cover when a
// component builds, shares, keeps or drops its mesh. Each test makes its Runtime before any mesh
// or object.
size_t Triangles(const Mesh& m) {
    return m.submeshes.empty() ? 0 : m.submeshes[0].size() / 3;
}

/// Every edge, with vertices welded by position, is used once each way:
/// no hole, no crack, and the triangles agree on which side is out.
::testing::AssertionResult Watertight(const Mesh& m) {
    // Vertices at one place may differ in normal or uv, as along a hard edge, so they are matched
    // by position in steps of 1e-4: 0.30002 and 0.29998 both round to 3000 and count as one
    // corner.
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](uint32_t v) {
        const Vector3& p = m.positions[v];
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        // The size is read before the insert, so new places are numbered 0, 1, 2 and so on; for a
        // known place emplace changes nothing and hands back the old id.
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const auto& t = m.submeshes[0];
    // Edges keep their direction. A triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and the neighbour
    // sharing 0-1 has to add 1-0 if both face the same side.
    for (size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{id(t[i + k]), id(t[i + (k + 1) % 3])}];
    // A count of 2 means two triangles run along an edge the same way, from a doubled face or a
    // flipped neighbour. The reverse edge is looked up with count because operator[] would insert
    // it into the map being walked.
    for (auto& [e, count] : edges) {
        if (count != 1) return ::testing::AssertionFailure() << "edge used " << count << " times one way";
        if (!edges.count({e.second, e.first})) return ::testing::AssertionFailure() << "open edge";
    }
    return ::testing::AssertionSuccess();
}

/// Normals are unit length and agree with the side each triangle faces.
::testing::AssertionResult NormalsFaceOut(const Mesh& m) {
    for (const Vector3& n : m.normals)
        if (std::abs(glm::length(n) - 1) > 1e-3f) return ::testing::AssertionFailure() << "normal not unit";
    const auto& t = m.submeshes[0];
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 &a = m.positions[t[i]], &b = m.positions[t[i + 1]], &c = m.positions[t[i + 2]];
        // The length of this product is twice the triangle's area, so a triangle with no area
        // gives a dot of 0 and fails along with the ones facing inwards.
        Vector3 face = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, m.normals[t[i + k]]) <= 0)
                return ::testing::AssertionFailure() << "triangle " << i / 3 << " faces against its normals";
    }
    return ::testing::AssertionSuccess();
}

// Besides NaN and infinity this refuses an index past the last vertex, and normals that are
// neither absent nor one to a vertex. An empty mesh passes, as poor input may well give one.
bool Finite(const Mesh& m) {
    for (const Vector3& p : m.positions)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    for (const Vector3& n : m.normals)
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) return false;
    for (const auto& s : m.submeshes)
        for (uint32_t i : s)
            if (i >= m.VertexCount()) return false;
    return m.normals.empty() || m.normals.size() == m.VertexCount();
}

}  // namespace

TEST(MeshBuilder, ClosedShapesAreWatertightFaceOutAndHaveTheirSize) {
    Runtime rt({});
    // Runs counter-clockwise while the next outline runs clockwise, so Extrude has to face out
    // whichever way its outline winds.
    const std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const std::vector<Vector2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};  // concave, clockwise
    struct Case {
        const char* name;
        std::function<void(Mesh&)> build;
        // The expected bounds. The torus, with a ring of 1 and a tube of 0.25, spans 2 x 1.25 =
        // 2.5 across and 0.5 in height. Zero, as the tubes have, skips the size check.
        Vector3 size;
    } cases[] = {
        {"sharp box",
         [](Mesh& m) {
             MB::RoundedBox(m, {1, 2, 3}, 0, 4);
         },
         {1, 2, 3}},
        {"rounded box",
         [](Mesh& m) {
             MB::RoundedBox(m, {1, 2, 3}, 0.3f, 4);
         },
         {1, 2, 3}},
        {"cylinder", [](Mesh& m) { MB::Cylinder(m, 0.5f, 2, 12); }, {1, 2, 1}},
        {"bevelled cylinder", [](Mesh& m) { MB::Cylinder(m, 0.5f, 2, 12, 0.1f); }, {1, 2, 1}},
        {"uv sphere", [](Mesh& m) { MB::Sphere(m, 1, 16); }, {2, 2, 2}},
        {"ico sphere", [](Mesh& m) { MB::Sphere(m, 1, 2, SphereKind::Ico); }, {2, 2, 2}},
        {"cone", [](Mesh& m) { MB::Cone(m, 1, 2, 12); }, {2, 2, 2}},
        {"torus", [](Mesh& m) { MB::Torus(m, 1, 0.25f, 16, 8); }, {2.5f, 0.5f, 2.5f}},
        {"extruded square", [&](Mesh& m) { MB::Extrude(m, square, 0.5f); }, {2, 2, 0.5f}},
        {"bevelled square", [&](Mesh& m) { MB::Extrude(m, square, 0.5f, 0.1f); }, {2, 2, 0.5f}},
        {"extruded L", [&](Mesh& m) { MB::Extrude(m, ell, 1); }, {2, 2, 1}},
        {"open tube",
         [](Mesh& m) {
             MB::Tube(m, {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}}, 0.1f, 6, false);
         },
         {}},
        {"closed tube",
         [](Mesh& m) {
             // The first point is not repeated at the end; the last argument joins the loop.
             MB::Tube(m, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 0.1f, 6, true);
         },
         {}},
        {"flattened tube",
         [](Mesh& m) {
             MB::Tube(m, {{0, 0, 0}, {0, 1, 1}, {0, 1, 3}}, 0.2f, 8, false, {2, 0.5f});
         },
         {}},
        {"tube along a curve",
         [](Mesh& m) {
             MB::Tube(m, SplineCurve({{0, 0, 0}, {1, 0, 1}, {2, 1, 1}}, false), 0.1f, 6, 0.2f);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh& m = Mesh::Create(c.name);
        c.build(m);
        // An assert, because without triangles the checks below would either pass on nothing or
        // index a submesh that isn't there.
        ASSERT_GT(Triangles(m), 0u);
        EXPECT_TRUE(Finite(m));
        EXPECT_TRUE(Watertight(m));
        EXPECT_TRUE(NormalsFaceOut(m));
        EXPECT_TRUE(m.closed) << "so the renderer skips its backs";
        EXPECT_EQ(m.uvs.size(), m.VertexCount());
        if (c.size != Vector3(0)) {
            Vector3 s = m.Bounds().Size();
            EXPECT_NEAR(s.x, c.size.x, 1e-4f);
            EXPECT_NEAR(s.y, c.size.y, 1e-4f);
            EXPECT_NEAR(s.z, c.size.z, 1e-4f);
        }
    }
    // Known counts: a twice-divided icosahedron and a plain cylinder.
    Mesh& ico = MB::MakeSphere(1, 2, SphereKind::Ico);
    // Each division cuts a triangle into four, so 20 x 4 x 4 = 320 triangles. The 10 x 16 + 2 =
    // 162 vertices come out only if neighbours share the midpoints of their edges.
    EXPECT_EQ(ico.VertexCount(), 162u);
    EXPECT_EQ(Triangles(ico), 320u);
    Mesh& cyl = MB::MakeCylinder(1, 1, 12);
    // Each cap is 12 triangles round a centre vertex, and each of the 12 sides is two.
    EXPECT_EQ(Triangles(cyl), 12u + 24u + 12u);
}

// The renderer draws only the fronts of meshes marked closed, so a shape that
// claims it and is open or wound inwards shows holes.
TEST(MeshBuilder, EveryShapeFromDataIsClosedAndFacesOutExactlyWhenItSaysSo) {
    Runtime rt({});
    const char* shapes[] = {"Box", "Cylinder", "Sphere", "IcoSphere", "Cone", "Torus", "Extrude", "Road", "Tube"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        SceneObject& o = SceneObject::Create(shape);
        // While the object is inactive its components are not created, so the fields are all in
        // place before the mesh is first built.
        o.SetActive(false);
        auto& gen = o.AddComponent<ProceduralMesh>();
        // All the shapes get the same fields and only "shape" changes. The outline has a notch at
        // (0.5, 0.4), so Extrude is tried on a concave one here too.
        Json fields = Json::parse(R"({"cornerRadius": 0.1, "segments": 8, "bevel": 0.05,
            "outline": [[0, 0], [1, 0], [1, 1], [0.5, 0.4], [0, 1]], "points": [[0, 0, 0], [2, 0, 0], [3, 0, 2]]})");
        fields["shape"] = shape;
        ASSERT_TRUE(OverwriteFromJson(gen, fields));
        o.SetActive(true);
        const Mesh& m = *gen.GetMesh();
        ASSERT_GT(Triangles(m), 0u);
        // Worked out from the triangles and not from the flag, so a shape fails both for claiming
        // to be closed when it isn't and for not saying so when it is.
        bool closed = Watertight(m) && NormalsFaceOut(m);
        EXPECT_EQ(m.closed, closed);
        EXPECT_EQ(m.closed, std::string(shape) != "Road") << "only the road is a ribbon";
    }
    Mesh& m = MB::MakeSphere(1, 8);
    MB::RoadStrip(m, {{0, 0, 0}, {0, 0, 1}}, 1);
    EXPECT_FALSE(m.closed) << "rebuilding in place forgets the old shape's flag";
}

TEST(MeshBuilder, DegenerateInputGivesAnEmptyOrFlatMeshAndNoNaN) {
    Runtime rt({});
    std::function<void(Mesh&)> cases[] = {
        [](Mesh& m) {
            MB::RoundedBox(m, {0, 0, 0}, 1, 4);
        },
        [](Mesh& m) {
            // A negative side, a corner radius larger than the box and a negative segment count,
            // all at once.
            MB::RoundedBox(m, {-1, 1, 1}, 5, -2);
        },
        [](Mesh& m) { MB::Cylinder(m, 0, 0, 0, 3); },
        [](Mesh& m) { MB::Sphere(m, 0, 1); },
        [](Mesh& m) { MB::Sphere(m, -1, 99, SphereKind::Ico); },
        [](Mesh& m) { MB::Cone(m, 0, 0, 2); },
        [](Mesh& m) { MB::Torus(m, 0, 0, 0, 0); },
        [](Mesh& m) {
            // Two points are no polygon, with a bevel asked for on top.
            MB::Extrude(m, {{0, 0}, {1, 0}}, 1, 0.2f);
        },
        [](Mesh& m) {
            // Three points on one line enclose no area.
            MB::Extrude(m, {{0, 0}, {1, 0}, {2, 0}}, 1);
        },
        [](Mesh& m) {
            MB::Extrude(m, {{0, 0}, {1, 0}, {1, 1}}, 0, 1);
        },
        [](Mesh& m) {
            // Both points are the same, so the road has no direction, and normalising a zero
            // vector would bring in NaN.
            MB::RoadStrip(m, {{1, 0, 1}, {1, 0, 1}}, 2);
        },
        [](Mesh& m) {
            // The road turns straight back on itself: at the middle point the directions (0, 0, 1)
            // and (0, 0, -1) add up to zero, so they can't simply be averaged.
            MB::RoadStrip(m, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, 0);
        },
        [](Mesh& m) { MB::Tube(m, {}, 1, 8, false); },
        [](Mesh& m) {
            MB::Tube(m, {{0, 0, 0}, {0, 0, 0}}, 1, 8, true);
        },
        [](Mesh& m) {
            // The path doubles back, and the radius, the sides and the scale are too small as
            // well.
            MB::Tube(m, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 0, 2, false, {0, 0});
        },
        [](Mesh& m) { MB::Tube(m, SplineCurve({}, false), 1, 8, 0.1f); },
    };
    int i = 0;
    for (auto& build : cases) {
        SCOPED_TRACE(i++);
        Mesh& m = Mesh::Create();
        build(m);
        EXPECT_TRUE(Finite(m));
    }
    // A polygon that crosses itself still ends, with a fan for what is left.
    EXPECT_LE(MB::Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).size() / 3, 2u);
    // Fewer than three points give an empty list.
    EXPECT_TRUE(MB::Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(MeshBuilder, RoadStripFacesUpKeepsItsWidthAndRunsItsUvsAlong) {
    Runtime rt({});
    Mesh& m = MB::MakeRoadStrip({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}, 2, 2);
    // Each point gives a left and a right vertex, in that order, so three points make six and the
    // two segments make four triangles. Vertices 4 and 5 are therefore the two edges at the far
    // end.
    ASSERT_EQ(m.VertexCount(), 6u);
    ASSERT_EQ(Triangles(m), 4u);
    EXPECT_TRUE(NormalsFaceOut(m)) << "normals are up, so fronts are up";
    EXPECT_NEAR(glm::distance(m.positions[0], m.positions[1]), 2, 1e-4f);
    EXPECT_FLOAT_EQ(m.uvs[0].y, 0);
    EXPECT_FLOAT_EQ(m.uvs[5].y, 4) << "8 units along at 2 units a repeat";
    EXPECT_FLOAT_EQ(m.uvs[4].x, 0);
    EXPECT_FLOAT_EQ(m.uvs[5].x, 1);
    // Going +Z the left edge is at -X (left-handed, +X right).
    EXPECT_LT(m.positions[0].x, m.positions[1].x);
}

TEST(MeshBuilder, SquashShapeFlattensTheBottomOnly) {
    Runtime rt({});
    Mesh& tyre = MB::MakeTorus(0.4f, 0.15f, 24, 12);
    int shape = MB::AddSquashShape(tyre, "Flat", 0.2f);
    EXPECT_EQ(shape, 0);
    EXPECT_EQ(tyre.BlendShapeIndex("Flat"), 0);
    const BlendShape& s = tyre.blendShapes[0];
    // An assert, since the loop below indexes the deltas by vertex; those that stay put need an
    // entry too.
    ASSERT_EQ(s.deltaPositions.size(), tyre.VertexCount());
    // The 0.2 is a share of the height: a tube of radius 0.15 is 0.3 high, so the flat lies 0.2 x
    // 0.3 = 0.06 above the lowest point.
    float floor = tyre.Bounds().min.y + 0.2f * tyre.Bounds().Size().y;
    for (size_t i = 0; i < tyre.VertexCount(); ++i) {
        Vector3 after = tyre.positions[i] + s.deltaPositions[i];
        // From the flat upwards the delta must be exactly zero; the vertices below it must be
        // lifted to the flat or higher.
        if (tyre.positions[i].y >= floor) {
            EXPECT_EQ(s.deltaPositions[i], Vector3(0));
        }
        EXPECT_GE(after.y, floor - 1e-5f);
    }
}

TEST(MeshBuilder, ProceduralMeshBuildsFromDataAndHandsItToTheRenderer) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("lamp post");
    o.SetActive(false);
    auto& renderer = o.AddComponent<MeshRenderer>();
    auto& gen = o.AddComponent<ProceduralMesh>();
    ASSERT_TRUE(OverwriteFromJson(gen, Json::parse(R"({"shape": "Cylinder", "radius": 0.1, "height": 3,
                                                         "segments": 8, "color": [1, 0, 0, 1]})")));
    EXPECT_EQ(renderer.SharedMesh(), nullptr) << "built when created, not before";
    o.SetActive(true);
    Mesh* m = renderer.SharedMesh();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, gen.GetMesh());
    EXPECT_NEAR(m->Bounds().Size().y, 3, 1e-5f);
    ASSERT_EQ(m->colors.size(), m->VertexCount());
    EXPECT_EQ(m->colors[0], (Color{1, 0, 0, 1}));
    // The Ref turns empty when the mesh is destroyed, whereas the plain pointer would dangle, so
    // only the Ref is read after the frame.
    Ref<Mesh> ref(m);
    o.Destroy();
    // Destroy only marks the object; it is removed at the end of a frame, so one has to run first.
    rt.Frame(0.1);
    EXPECT_FALSE(ref) << "the generated mesh goes with its object";
}

TEST(MeshBuilder, ProceduralMeshesOfOneShapeShareAMeshUntilTheLastGoes) {
    Runtime rt({});
    auto make = [](const char* json) -> ProceduralMesh& {
        SceneObject& o = SceneObject::Create("tree");
        o.AddComponent<MeshRenderer>();
        auto& gen = o.AddComponent<ProceduralMesh>();
        // EXPECT and not ASSERT, because a failed ASSERT returns no value and this lambda must
        // return a reference.
        EXPECT_TRUE(OverwriteFromJson(gen, Json::parse(json)));
        // The object was active before its fields were written, so the mesh is brought in line
        // with them by hand.
        gen.Rebuild();
        return gen;
    };
    const char* crown = R"({"shape": "IcoSphere", "radius": 0.8, "segments": 1, "color": [0, 1, 0, 1]})";
    ProceduralMesh& a = make(crown);
    ProceduralMesh& b = make(crown);
    ProceduralMesh& red = make(R"({"shape": "IcoSphere", "radius": 0.8, "segments": 1, "color": [1, 0, 0, 1]})");
    ProceduralMesh& moved = make(R"({"shape": "IcoSphere", "radius": 0.8, "segments": 1, "color": [0, 1, 0, 1],
                                     "meshOffset": [0, 2, 0]})");
    EXPECT_EQ(a.GetMesh(), b.GetMesh());
    EXPECT_NE(a.GetMesh(), red.GetMesh()) << "colours are baked into the vertices";
    EXPECT_NE(a.GetMesh(), moved.GetMesh());
    EXPECT_NEAR(moved.GetMesh()->Bounds().Center().y, 2, 1e-5f);

    // Watches the mesh without keeping it alive; otherwise the check after the last user goes
    // could not hold.
    Ref<Mesh> shared(a.GetMesh());
    b.radius = 2;  // b changes shape: a keeps the old one untouched
    b.Rebuild();
    EXPECT_NE(b.GetMesh(), shared.Get());
    // Twice the radius of 0.8 is 1.6. Had b rebuilt the shared mesh in place, the width would be
    // near 4, far outside the tolerance.
    EXPECT_NEAR(shared->Bounds().Size().x, 1.6f, 0.2f);
    // With b moved to its own mesh, a is the only user left.
    a.GetObject().Destroy();
    rt.Frame(0.1);
    EXPECT_FALSE(shared) << "the last user takes the mesh with it";
    EXPECT_NE(b.GetMesh(), nullptr);
}

TEST(MeshBuilder, MeshRotationTurnsTheShapeInsideItsObject) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("car body");
    o.AddComponent<MeshRenderer>();
    auto& gen = o.AddComponent<ProceduralMesh>();
    ASSERT_TRUE(
        OverwriteFromJson(gen, Json::parse(R"({"shape": "Box", "size": [4, 1, 2], "meshRotation": [0, 90, 0]})")));
    gen.Rebuild();
    // The object's transform is never touched and the bounds come from the mesh, so the turn must
    // be in the vertices themselves.
    EXPECT_NEAR(gen.GetMesh()->Bounds().Size().x, 2, 1e-4f);
    EXPECT_NEAR(gen.GetMesh()->Bounds().Size().z, 4, 1e-4f) << "a yaw of 90 turns X into Z";
}

TEST(MeshBuilder, SplineTubeFollowsItsSplineAndReadsBackItsScale) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("rope");
    auto& spline = o.AddComponent<Spline>();
    auto& tube = o.AddComponent<SplineTube>();
    tube.SetSpline(&spline);
    // The mesh is dereferenced next, so Refresh must leave one behind even for an empty spline.
    tube.Refresh();
    EXPECT_TRUE(Finite(*tube.SharedMesh())) << "a spline with no points";
    spline.AddControlPoint({0, 0, 0});
    spline.AddControlPoint({0, 0, 2});
    tube.SetScale({1.5f, 1});
    EXPECT_EQ(tube.Scale().x, 1.5f);
    tube.Refresh();
    const Mesh* m = tube.SharedMesh();
    ASSERT_GT(Triangles(*m), 0u);
    EXPECT_TRUE(Watertight(*m));
    // The scale widens the tube only across its path, so the length stays that of the spline, from
    // z 0 to z 2.
    EXPECT_NEAR(m->Bounds().Size().z, 2, 1e-3f);
    uint64_t v = m->Version();
    tube.Refresh();
    EXPECT_EQ(m->Version(), v) << "nothing changed, nothing built";
    spline.SetControlPointPosition(1, {0, 0, 3});
    // The pointer taken earlier is read again after this, so the tube has to rebuild into the same
    // mesh and not swap in another.
    tube.Refresh();
    EXPECT_NE(m->Version(), v);
    EXPECT_NEAR(m->Bounds().Size().z, 3, 1e-3f);
}
