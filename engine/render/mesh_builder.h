#pragma once
// Mesh generators: the shapes the game builds its props from, made in code.
//
// Each generator has two forms: one fills a mesh that already exists (for
// meshes rebuilt in place, like a rope that follows its spline) and one makes
// a new mesh asset. Every mesh comes with smooth or flat normals as the shape
// wants, UVs, one submesh and bounds. Front faces are the side that
// cross(b - a, c - a) points to for each triangle (a, b, c). Every shape but
// the road strip is closed, faces outwards and sets Mesh::closed, so that
// its backs are not drawn; the road strip is drawn from both sides.
// Degenerate input (zero sizes, too few points) gives an empty or flat mesh,
// never a NaN.

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_curve.h"

namespace Engine {

enum class SphereKind { Uv, Ico };

namespace MeshBuilder {

/// A box centred on the origin with rounded edges and corners; segments is
/// the number of steps around each rounded edge (0 or a zero radius: sharp).
void RoundedBox(Mesh& m, const Vector3& size, float cornerRadius, int segments);
/// Upright along Y, centred; bevel rounds the rim of both caps.
void Cylinder(Mesh& m, float radius, float height, int segments, float bevel = 0);
/// UV: segments around and segments / 2 from pole to pole. Ico: an
/// icosahedron divided `segments` times (0..5).
void Sphere(Mesh& m, float radius, int segments, SphereKind kind = SphereKind::Uv);
/// Base at y = -height/2, apex at +height/2.
void Cone(Mesh& m, float radius, float height, int segments);
/// Ring in the XZ plane: radius to the tube's centre, tubeRadius of the tube.
void Torus(Mesh& m, float radius, float tubeRadius, int segments, int sides);
/// A 2D outline in XY (either winding, no self-crossing) extruded along Z
/// from -depth/2 to +depth/2; bevel chamfers the cap edges.
void Extrude(Mesh& m, const std::vector<Vector2>& outline, float depth, float bevel = 0);
/// A flat ribbon along points in the XZ plane, facing up. U runs across
/// (0 left, 1 right); V is the distance along divided by uvLength, for
/// markings that repeat.
void RoadStrip(Mesh& m, const std::vector<Vector3>& points, float width, float uvLength = 1);
/// A tube through points; scale stretches the cross-section (x across, y
/// the other way). An open tube gets end caps.
void Tube(Mesh& m, const std::vector<Vector3>& points, float radius, int sides, bool closed,
          const Vector2& scale = {1, 1});
/// A tube along a curve, sampled every `step` units of length.
void Tube(Mesh& m, const SplineCurve& curve, float radius, int sides, float step, const Vector2& scale = {1, 1});

/// Vertex colours for the whole mesh.
void Tint(Mesh& m, const Color& c);
/// Adds a blend shape that flattens the mesh's bottom: at full weight the
/// lowest `depth` fraction of its height is pressed up to a flat floor and
/// pushed outwards by `bulge` times the press, like a flat tyre.
int AddSquashShape(Mesh& m, std::string name, float depth, float bulge = 0.5f);

/// Ear clipping of a simple polygon; triangles index the input and share its
/// winding. Fewer than three usable points give none.
std::vector<uint32_t> Triangulate(const std::vector<Vector2>& polygon);
/// Twice the signed area; positive when counter-clockwise (x right, y up).
float SignedArea(const std::vector<Vector2>& polygon);

// The same shapes as new mesh assets.
Mesh& MakeRoundedBox(const Vector3& size, float cornerRadius, int segments, std::string name = "RoundedBox");
Mesh& MakeCylinder(float radius, float height, int segments, float bevel = 0, std::string name = "Cylinder");
Mesh& MakeSphere(float radius, int segments, SphereKind kind = SphereKind::Uv, std::string name = "Sphere");
Mesh& MakeTorus(float radius, float tubeRadius, int segments, int sides, std::string name = "Torus");
Mesh& MakeRoadStrip(const std::vector<Vector3>& points, float width, float uvLength = 1, std::string name = "Road");

}  // namespace MeshBuilder

enum class ProceduralShape { Box, Cylinder, Sphere, IcoSphere, Cone, Torus, Extrude, Road, Tube };

/// A generated shape placed by data: builds its mesh when created and hands
/// it to the MeshRenderer on the same object. Which fields count depends on
/// the shape: size and cornerRadius (box); radius, height, segments and
/// bevel (cylinder, cone, spheres); radius and tubeRadius (torus, tube);
/// outline, depth and bevel (extrude); points and width (road, tube).
/// meshRotation (Euler degrees) and meshOffset move the shape inside its
/// object, for a part that must sit at its object's origin unturned.
///
/// Every ProceduralMesh with the same shape, fields and colour shares one
/// mesh, so that a row of trees draws as one instanced call; the mesh ends
/// with its last user. Deform a shared mesh only after Rebuild into a shape
/// nobody else uses.
class ProceduralMesh : public Component {
public:
    static void Describe(TypeBuilder<ProceduralMesh>& type);

    ProceduralShape Shape() const { return shape_; }
    void SetShape(ProceduralShape s) { shape_ = s; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Mesh* GetMesh() const { return mesh_.Get(); }
    /// Builds the mesh again from the fields (after changing them in code).
    void Rebuild();

    Vector3 size{1, 1, 1};
    float cornerRadius = 0;
    float radius = 0.5f;
    float height = 1;
    float tubeRadius = 0.1f;
    int segments = 16;
    float bevel = 0;
    float depth = 0.2f;
    float width = 1;
    std::vector<Vector2> outline;
    std::vector<Vector3> points;
    bool closed = false;
    Vector3 meshRotation{0, 0, 0};
    Vector3 meshOffset{0, 0, 0};
    /// Above 0: a blend shape 0 that flattens that fraction of the placed
    /// shape's bottom, pushed out by squashBulge (see AddSquashShape).
    float squash = 0;
    float squashBulge = 0.5f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::string Key() const;
    void Build(Mesh& m) const;
    void Release();

    ProceduralShape shape_ = ProceduralShape::Box;
    Color color_ = Color::White();
    Ref<Mesh> mesh_;
    std::string key_;
};

/// A tube that follows a spline, rebuilt when drawn after the spline's
/// points or the cross-section change. Its scale reads back what was set.
class SplineTube : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SplineTube>& type);

    Spline* GetSpline() const { return spline_.Get(); }
    void SetSpline(Spline* s) { spline_ = Ref<Spline>(s); }
    /// Cross-section scale (x across, y the other way).
    const Vector2& Scale() const { return scale_; }
    void SetScale(const Vector2& s) { scale_ = s; }
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    /// Builds now if anything changed since the last build; Collect calls it.
    void Refresh();
    void Collect(const CameraPass& camera, DrawList& out) override;

protected:
    void OnDestroyed() override;

private:
    Ref<Spline> spline_;
    float radius_ = 0.05f;
    int sides_ = 8;
    float step_ = 0.1f;
    Vector2 scale_{1, 1};
    Color color_ = Color::White();
    Ref<Mesh> own_;
    std::vector<Vector3> builtFrom_;
    Vector3 builtParams_{-1};
};

}  // namespace Engine
