/*
 * Turns the data of discs, lines, rectangles, polylines and polygons into coloured triangles.
 * Collect() records the camera's position for shapes that follow it, calls Rebuild() and emits the
 * mesh. Rebuild() works only when dirty_ is set or own_ is not: it clears the mesh, lets Build()
 * add points through Vertex() and faces through Triangle() or Band(), then flips the winding to
 * face the front. Any change to data that Build() reads must therefore set dirty_, or the old
 * triangles go on being drawn.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * Maths::Pi;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Grows positions and colors together, so one index serves both.
uint32_t Vertex(Mesh& m, const Vector3& p, const Color& c) {
    m.positions.push_back(p);
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

/// Triangles are given counter-clockwise in XY; skips ones with no area.
void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The cross product's length is twice the area. Fans built with Band() rely on this test to
    // drop the half of each quad whose two inner points are the same.
    const Vector3 &pa = m.positions[a], &pb = m.positions[b], &pc = m.positions[c];
    if (glm::length(glm::cross(pb - pa, pc - pa)) <= 1e-12f) return;
    m.submeshes[0].insert(m.submeshes[0].end(), {a, b, c});
}

/// A band between two outlines of equal length, closed or open.
void Band(Mesh& m, const std::vector<uint32_t>& outer, const std::vector<uint32_t>& inner, bool closed) {
    // An open band of n points has n - 1 quads; a closed one has n, the last joining back to point
    // 0. An open outline must not be empty, since n - 1 would wrap around.
    size_t n = outer.size(), last = closed ? n : n - 1;
    for (size_t i = 0; i < last; ++i) {
        size_t j = (i + 1) % n;
        Triangle(m, inner[i], outer[i], outer[j]);
        Triangle(m, inner[i], outer[j], inner[j]);
    }
}

/// A rounded rectangle's outline, counter-clockwise, steps + 1 points per corner.
std::vector<Vector3> RoundedOutline(float w, float h, float r, int steps) {
    float hw = std::max(w * 0.5f, 0.0f), hh = std::max(h * 0.5f, 0.0f);
    // A 2 by 1 rectangle with radius 0.8 gets 0.5, so its short sides become half circles. A
    // negative radius becomes 0.
    r = Maths::Clamp(r, 0, std::min(hw, hh));
    std::vector<Vector3> pts;
    const Vector2 corners[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int c = 0; c < 4; ++c) {
        // Corners run lower right, upper right, upper left, lower left, and their quarter turns
        // start at -90, 0, 90 and 180 degrees.
        float a0 = -Maths::Pi / 2 + static_cast<float>(c) * Maths::Pi / 2;
        for (int k = 0; k <= steps; ++k) {
            float a = a0 + (Maths::Pi / 2) * (steps == 0 ? 0.5f : static_cast<float>(k) / static_cast<float>(steps));
            pts.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a), 0});
        }
    }
    return pts;
}

}  // namespace

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Name("Engine.Shape").Base<DynamicRenderer>();
    type.Field("color", &Shape::color_);
}

void Shape::Rebuild() {
    if (!dirty_ && own_) return;
    Mesh& m = OwnMesh();
    m.Clear();
    // Triangle() writes to submeshes[0], so it has to exist before Build() runs.
    m.submeshes.resize(1);
    Build(m);
    // Built counter-clockwise in XY, which faces +Z; the front is -Z.
    auto& tris = m.submeshes[0];
    for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
    m.normals.assign(m.positions.size(), Vector3(0, 0, -1));
    m.MarkChanged();
    dirty_ = false;
    ++builds_;
}

void Shape::Collect(const CameraPass& camera, DrawList& out) {
    if (FollowsCamera()) {
        // Build() works in object space, so the camera is brought there too. Moving or turning the
        // object can thus cause a rebuild just as a camera move does.
        Vector3 local = GetTransform().InverseTransformPoint(camera.position);
        if (local != cameraLocal_) {
            cameraLocal_ = local;
            dirty_ = true;
        }
    }
    Rebuild();
    Emit(GetTransform().LocalToWorld(), out, ShaderKind::UI);
}

void Disc::Describe(TypeBuilder<Disc>& type) {
    type.Name("Engine.Disc").Base<Shape>();
    type.Field("radius", &Disc::radius_)
        .Field("thickness", &Disc::thickness_)
        .Field("startAngle", &Disc::startAngle_)
        .Field("endAngle", &Disc::endAngle_)
        .Field("segments", &Disc::segments_);
}

bool Disc::IsArc() const {
    return std::abs(endAngle_ - startAngle_) < kTurn;
}

void Disc::Build(Mesh& m) {
    float sweep = std::clamp(endAngle_ - startAngle_, -kTurn, kTurn);
    // No sweep means no triangles: the mesh stays empty, and Rebuild() still counts it as built.
    if (!std::isfinite(sweep) || sweep == 0) return;
    // An arc takes its share of the segments: 64 for a turn gives 16 for a quarter. The small
    // subtraction stops a rounding error just above 16 from becoming 17.
    int steps = std::max(
        1, static_cast<int>(std::ceil(static_cast<float>(std::max(segments_, 3)) * std::abs(sweep) / kTurn - 1e-4f)));
    bool full = !IsArc();
    auto rim = [&](float r) {
        std::vector<uint32_t> ids;
        for (int k = 0; k <= steps; ++k) {
            // A full turn reuses its first vertex as the last, so the rim closes exactly. The list
            // has steps + 1 entries either way, which is why Band() is called as open.
            if (full && k == steps) {
                ids.push_back(ids.front());
                break;
            }
            float a = startAngle_ + sweep * static_cast<float>(k) / static_cast<float>(steps);
            ids.push_back(Vertex(m, {r * std::cos(a), r * std::sin(a), 0}, color_));
        }
        return ids;
    };
    float r = std::max(radius_, 0.0f);
    std::vector<uint32_t> outer, inner;
    if (thickness_ > 0) {
        // Radius 0.5 with thickness 0.2 gives rims at 0.6 and 0.4. An inner rim held at 0
        // collapses onto the centre.
        outer = rim(r + thickness_ * 0.5f);
        inner = rim(std::max(r - thickness_ * 0.5f, 0.0f));
    } else {
        // One centre vertex, repeated for every step, turns the band into a fan.
        inner.assign(static_cast<size_t>(steps) + 1, Vertex(m, {0, 0, 0}, color_));
        outer = rim(r);
    }
    // A clockwise sweep turns the band around; keep it counter-clockwise.
    if (sweep < 0) std::swap(outer, inner);
    Band(m, outer, inner, false);
}

void Line::Describe(TypeBuilder<Line>& type) {
    type.Name("Engine.Line").Base<Shape>();
    type.Field("start", &Line::start_).Field("end", &Line::end_).Field("thickness", &Line::thickness_);
}

void Line::Build(Mesh& m) {
    Vector3 d = end_ - start_;
    Vector2 flat(d.x, d.y);
    if (glm::length(flat) <= 1e-6f) return;
    flat = glm::normalize(flat);
    // Half the thickness goes to each side, at right angles to the line in XY. For a line along +X
    // this points to +Y, so a, b, c, e run counter-clockwise.
    Vector3 side = Vector3(-flat.y, flat.x, 0) * (std::max(thickness_, 0.0f) * 0.5f);
    uint32_t a = Vertex(m, start_ - side, color_), b = Vertex(m, end_ - side, color_);
    uint32_t c = Vertex(m, end_ + side, color_), e = Vertex(m, start_ + side, color_);
    Triangle(m, a, b, c);
    Triangle(m, a, c, e);
}

void Rectangle::Describe(TypeBuilder<Rectangle>& type) {
    type.Name("Engine.Rectangle").Base<Shape>();
    type.Field("width", &Rectangle::width_)
        .Field("height", &Rectangle::height_)
        .Field("cornerRadius", &Rectangle::cornerRadius_)
        .Field("thickness", &Rectangle::thickness_);
}

void Rectangle::Build(Mesh& m) {
    float w = std::max(width_, 0.0f), h = std::max(height_, 0.0f);
    int steps = cornerRadius_ > 0 ? 8 : 0;
    std::vector<uint32_t> outer, inner;
    for (const Vector3& p : RoundedOutline(w, h, cornerRadius_, steps)) outer.push_back(Vertex(m, p, color_));
    if (thickness_ > 0) {
        // The outline grows inward from the edge, up to half the shorter side: a 1 by 1 rectangle
        // with thickness 0.8 uses 0.5, and its inner outline shrinks to the centre.
        float t = std::min(thickness_, std::min(w, h) * 0.5f);
        // Using the same steps as the outer outline gives both the same number of points, as
        // Band() needs.
        for (const Vector3& p : RoundedOutline(w - 2 * t, h - 2 * t, cornerRadius_ - t, steps))
            inner.push_back(Vertex(m, p, color_));
        Band(m, outer, inner, true);
    } else if (steps == 0) {
        Triangle(m, outer[0], outer[1], outer[2]);
        Triangle(m, outer[0], outer[2], outer[3]);
    } else {
        inner.assign(outer.size(), Vertex(m, {0, 0, 0}, color_));
        Band(m, outer, inner, true);
    }
}

void Polyline::Describe(TypeBuilder<Polyline>& type) {
    DescribeEnum<PolylineGeometry>({{"Flat2D", PolylineGeometry::Flat2D}, {"Billboard", PolylineGeometry::Billboard}});
    type.Name("Engine.Polyline").Base<Shape>();
    type.Field("geometry", &Polyline::geometry_)
        .Field("points", &Polyline::points_)
        .Field("pointColors", &Polyline::colors_)
        .Field("pointThicknesses", &Polyline::widths_)
        .Field("thickness", &Polyline::thickness_)
        .Field("closed", &Polyline::closed_);
}

// Cuts or pads the per-point lists to the length of points_ and marks the shape dirty. Methods
// that write those lists directly, without Change(), rely on it for both.
void Polyline::Fit() {
    colors_.resize(points_.size(), Color::White());
    widths_.resize(points_.size(), 1.0f);
    dirty_ = true;
}

void Polyline::SetPoints(const std::vector<Vector2>& points) {
    points_.clear();
    for (const Vector2& p : points) points_.emplace_back(p, 0);
    Fit();
}

void Polyline::SetPoints(const std::vector<Vector3>& points) {
    points_ = points;
    Fit();
}

void Polyline::AddPoint(const Vector3& p, const Color& c, float thickness) {
    // Runs before the pushes, so that the new colour and thickness land at the new point's index.
    Fit();
    points_.push_back(p);
    colors_.push_back(c);
    widths_.push_back(thickness);
}

void Polyline::SetPoint(size_t i, const Vector3& p) {
    if (i < points_.size()) Change(points_[i], p);
}

void Polyline::SetPointColor(size_t i, const Color& c) {
    if (i >= points_.size()) return;
    Fit();
    colors_[i] = c;
}

void Polyline::SetPointThickness(size_t i, float t) {
    if (i >= points_.size()) return;
    Fit();
    widths_[i] = t;
}

void Polyline::Build(Mesh& m) {
    size_t n = points_.size();
    if (n < 2) return;
    bool flat = geometry_ == PolylineGeometry::Flat2D;
    auto pos = [&](size_t i) { return flat ? Vector3(points_[i].x, points_[i].y, 0) : points_[i]; };
    auto dir = [&](size_t a, size_t b) {
        Vector3 d = pos(b) - pos(a);
        if (flat) d.z = 0;
        float len = glm::length(d);
        return len > 1e-6f ? d / len : Vector3(0);
    };
    auto sideOf = [&](const Vector3& t, const Vector3& p) {
        // A billboard's width runs at right angles to both the segment and the line of sight.
        // Where those two are parallel the side is zero and the strip has no width.
        Vector3 s = flat ? Vector3(-t.y, t.x, 0) : glm::cross(cameraLocal_ - p, t);
        float len = glm::length(s);
        return len > 1e-6f ? s / len : Vector3(0);
    };
    std::vector<uint32_t> left, right;
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed_ || i > 0, hasNext = closed_ || i + 1 < n;
        Vector3 in = hasPrev ? dir((i + n - 1) % n, i) : Vector3(0);
        Vector3 out = hasNext ? dir(i, (i + 1) % n) : Vector3(0);
        Vector3 t = in + out;
        // The two directions cancel when the line doubles back on itself; the outgoing one is used
        // then. Where a neighbour is absent or coincides, the other direction decides.
        t = glm::length(t) > 1e-6f ? glm::normalize(t) : (glm::length(out) > 0 ? out : in);
        Vector3 side = sideOf(t, pos(i));
        // Mitre the joint so both segments keep their width, within reason.
        Vector3 segSide = sideOf(glm::length(out) > 0 ? out : in, pos(i));
        // A right-angle bend has a dot product of about 0.71, so the half width grows 1.41 times.
        // The floor of 0.35 caps this at about 2.86, or a sharp bend would shoot out a long spike.
        float mitre = 1 / std::max(glm::dot(side, segSide), 0.35f);
        float half = std::max(thickness_ * GetPointThickness(i), 0.0f) * 0.5f * mitre;
        Color c = Multiply(color_, GetPointColor(i));
        right.push_back(Vertex(m, pos(i) - side * half, c));
        left.push_back(Vertex(m, pos(i) + side * half, c));
    }
    // With two points the closing segment would lie over the first, so the band closes only from
    // three points up.
    Band(m, right, left, closed_ && n > 2);
}

void Polygon::Describe(TypeBuilder<Polygon>& type) {
    type.Name("Engine.Polygon").Base<Shape>();
    type.Field("points", &Polygon::points_);
}

void Polygon::Build(Mesh& m) {
    std::vector<uint32_t> tris = MeshBuilder::Triangulate(points_);
    bool clockwise = MeshBuilder::SignedArea(points_) < 0;
    // Vertices go in point order into a mesh that Rebuild() has just cleared, so the
    // triangulation's indices fit them unchanged.
    for (const Vector2& p : points_) Vertex(m, {p, 0}, color_);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        if (clockwise)
            Triangle(m, tris[t], tris[t + 2], tris[t + 1]);
        else
            Triangle(m, tris[t], tris[t + 1], tris[t + 2]);
    }
}

}  // namespace Engine
