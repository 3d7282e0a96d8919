/*
 * Turns shape parameters into triangle meshes, and keeps the meshes of two scene components in
 * step with their settings. A shape builder empties the mesh, adds vertices with normals and UVs,
 * adds triangles to submesh 0 whose front follows the cross product of their edges, and ends with
 * MarkChanged; several round shapes get there by turning a profile about Y. Tint and the squash
 * shape are sized by the vertices present, so they come after the geometry. ProceduralMesh shares
 * counted meshes through a cache keyed by its settings, while SplineTube owns one mesh and
 * refreshes it before it is collected.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline.h"

namespace Engine::MeshBuilder {
namespace {

// Serves both as the shortest length worth dividing by and as the distance at which two
// neighbouring points count as one.
constexpr float kTiny = 1e-6f;

// Dividing by a near-zero length would give infinities or NaN, so callers pass the direction to
// use when v has none.
Vector3 SafeNormal(const Vector3& v, const Vector3& fallback) {
    float len = glm::length(v);
    return len > kTiny ? v / len : fallback;
}

void Begin(Mesh& m) {
    // Clear also drops blend shapes and turns closed off, so a rebuilt mesh carries nothing over.
    // The single submesh has to exist before AddTriangle writes to it.
    m.Clear();
    m.submeshes.resize(1);
}

uint32_t AddVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
    // The three arrays grow together, so one index is valid in all of them. Colours are left out;
    // Tint fills them to the final vertex count.
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

/// Adds the triangle unless it has no area (collapsed rings at poles and
/// cap centres).
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 &pa = m.positions[a], &pb = m.positions[b], &pc = m.positions[c];
    // The cross product's length is twice the triangle's area. The vertices stay in the mesh even
    // when the triangle is dropped, so the row and column arithmetic of a grid still holds.
    if (glm::length(glm::cross(pb - pa, pc - pa)) <= 1e-10f) return;
    m.submeshes[0].insert(m.submeshes[0].end(), {a, b, c});
}

/// A grid of rows x cols vertices laid out row by row; rows advance along
/// "i", columns along "j", and the front is cross(i, j).
void GridTriangles(Mesh& m, uint32_t first, int rows, int cols) {
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < cols; ++j) {
            // With first 0 and 3 columns, the cell at i 0, j 0 has a 0, b 3, c 1 and d 4, giving
            // the triangles 0,3,1 and 3,4,1. Both run the same way round, so the whole grid faces
            // one side.
            uint32_t a = first + i * cols + j, b = a + cols, c = a + 1, d = b + 1;
            AddTriangle(m, a, b, c);
            AddTriangle(m, b, d, c);
        }
}

struct ProfilePoint {
    float r, y;    // distance from the axis, height
    float nr, ny;  // normal in the same plane
};

/// Turns a profile about the Y axis. A profile that runs upwards on the
/// outside (bottom centre, rim, top centre) faces outwards.
void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    Begin(m);
    segments = std::max(segments, 3);
    // Distance travelled along the profile becomes V, so the texture is not squeezed where points
    // lie close together. A plain cylinder of radius 1 and height 2 has steps of 1, 0, 2, 0 and 1,
    // so its V values are 0, 0.25, 0.25, 0.75, 0.75 and 1.
    std::vector<float> along(profile.size(), 0);
    for (size_t i = 1; i < profile.size(); ++i)
        along[i] = along[i - 1] + std::hypot(profile[i].r - profile[i - 1].r, profile[i].y - profile[i - 1].y);
    // A profile with no length would divide by zero below; a total of 1 leaves its V at 0.
    float total = along.empty() || along.back() <= 0 ? 1 : along.back();
    for (size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        // One column more than there are segments: the last lies on the first but has U 1 instead
        // of 0, so the texture closes without running backwards across the final segment.
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * Maths::Pi * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(a), s = std::sin(a);
            Vector3 n = SafeNormal({p.nr * c, p.ny, p.nr * s}, {0, p.ny >= 0 ? 1.0f : -1.0f, 0});
            AddVertex(m, {p.r * c, p.y, p.r * s}, n,
                      {static_cast<float>(j) / static_cast<float>(segments), along[i] / total});
        }
    }
    GridTriangles(m, 0, static_cast<int>(profile.size()), segments + 1);
    m.closed = true;
    m.MarkChanged();
}

/// Points on a quarter circle from angle a0 to a1 (radians) about (cr, cy).
void Arc(std::vector<ProfilePoint>& out, float cr, float cy, float radius, float a0, float a1, int steps) {
    // Both ends are included, so this adds steps + 1 points, and steps must be at least 1 or the
    // division below is by zero. The unit direction from the centre doubles as the normal.
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(steps);
        float c = std::cos(a), s = std::sin(a);
        out.push_back({cr + radius * c, cy + radius * s, c, s});
    }
}

}  // namespace

void RoundedBox(Mesh& m, const Vector3& size, float cornerRadius, int segments) {
    Begin(m);
    Vector3 h = glm::max(size * 0.5f, Vector3(0));
    // Limiting the radius to the smallest half size keeps the inner box from turning inside out. A
    // zero radius and zero segments each force the other, leaving two coordinates per axis and a
    // plain box.
    float r = Maths::Clamp(cornerRadius, 0, std::min({h.x, h.y, h.z}));
    if (segments <= 0) r = 0;
    if (r <= 0) segments = 0;
    Vector3 inner = h - Vector3(r);
    // Coordinates along one face axis: steps over the rounded part at each
    // end, with the flat part between them.
    auto axis = [&](float half, float in) {
        std::vector<float> v;
        for (int k = 0; k <= segments; ++k) {
            // Even steps in angle, so the curve is round rather than pinched.
            float a = segments == 0 ? 0 : (Maths::Pi / 2) * (1 - static_cast<float>(k) / static_cast<float>(segments));
            // With half 1, in 0.8 and 2 segments the angles 90, 45 and 0 degrees give -1, -0.941
            // and -0.8; the mirror loop then adds 0.8, 0.941 and 1. The one wide step from -0.8 to
            // 0.8 is the flat part.
            v.push_back(-in - (half - in) * std::sin(a));
        }
        for (int k = segments; k >= 0; --k) v.push_back(-v[static_cast<size_t>(k)]);
        return v;
    };
    // Each face: its normal axis and sign, and two in-plane axes whose cross
    // product is the outward normal.
    struct Face {
        int n, u, v;
        float sign;
    };
    // Swapping u and v for the negative side reverses the cross product, so GridTriangles can wind
    // all six faces by the same rule.
    const Face faces[6] = {{0, 1, 2, 1}, {0, 2, 1, -1}, {1, 2, 0, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 1, 0, -1}};
    for (const Face& f : faces) {
        std::vector<float> us = axis(h[f.u], inner[f.u]), vs = axis(h[f.v], inner[f.v]);
        uint32_t first = static_cast<uint32_t>(m.positions.size());
        for (size_t i = 0; i < us.size(); ++i)
            for (size_t j = 0; j < vs.size(); ++j) {
                Vector3 p(0);
                p[f.n] = f.sign * h[f.n];
                p[f.u] = us[i];
                p[f.v] = vs[j];
                // The nearest point of the inner box is the centre of rounding. Over the flat part
                // only the face axis differs, so the normal is the face's own. At the face's
                // border the u or v offset equals the face offset, which tilts the normal to 45
                // degrees, exactly where the neighbouring face ends, so the faces meet without a
                // gap.
                Vector3 core = glm::clamp(p, -inner, inner);
                Vector3 faceNormal(0);
                faceNormal[f.n] = f.sign;
                // With no rounding the point is its own core and the difference is zero, so the
                // face normal fallback is what gives a plain box its flat sides.
                Vector3 n = SafeNormal(p - core, faceNormal);
                // On the rounded part the point sits on the sphere about the core.
                Vector3 pos = r > 0 ? core + n * r : p;
                // A box with no extent along this axis has nothing to map, so it takes the
                // texture's middle instead of dividing by zero.
                float du = h[f.u] > 0 ? (us[i] / h[f.u]) * 0.5f + 0.5f : 0.5f;
                float dv = h[f.v] > 0 ? (vs[j] / h[f.v]) * 0.5f + 0.5f : 0.5f;
                AddVertex(m, pos, n, {du, dv});
            }
        GridTriangles(m, first, static_cast<int>(us.size()), static_cast<int>(vs.size()));
    }
    m.closed = true;
    m.MarkChanged();
}

void Cylinder(Mesh& m, float radius, float height, int segments, float bevel) {
    radius = std::max(radius, 0.0f);
    float hy = std::max(height, 0.0f) * 0.5f;
    // The bevel may use up the whole radius or half the height but no more, otherwise the two
    // rounded rims would cross the axis or each other.
    float b = Maths::Clamp(bevel, 0, std::min(radius, hy));
    std::vector<ProfilePoint> p;
    p.push_back({0, -hy, 0, -1});
    if (b > 0) {
        p.push_back({radius - b, -hy, 0, -1});
        // The lower arc turns from facing down to facing out, the upper from out to up, and the
        // straight wall is the step between them. When the bevel equals half the height that step
        // has no length and AddTriangle drops its triangles.
        Arc(p, radius - b, -hy + b, b, -Maths::Pi / 2, 0, 4);
        Arc(p, radius - b, hy - b, b, 0, Maths::Pi / 2, 4);
        p.push_back({radius - b, hy, 0, 1});
    } else {
        // Each rim point appears twice, once with the cap's normal and once with the wall's.
        // Sharing one vertex would blend the two and shade the sharp edge as if it were round.
        p.push_back({radius, -hy, 0, -1});
        p.push_back({radius, -hy, 1, 0});
        p.push_back({radius, hy, 1, 0});
        p.push_back({radius, hy, 0, 1});
    }
    p.push_back({0, hy, 0, 1});
    Lathe(m, p, segments);
}

void Cone(Mesh& m, float radius, float height, int segments) {
    radius = std::max(radius, 0.0f);
    height = std::max(height, 0.0f);
    float hy = height * 0.5f;
    // The slant's normal: perpendicular to the line from rim to apex.
    Vector2 slant =
        glm::length(Vector2(height, radius)) > kTiny ? glm::normalize(Vector2(height, radius)) : Vector2(1, 0);
    // For radius 3 and height 4 the slant normal is (0.8, 0.6). The rim is listed twice so that
    // the base and the side keep separate normals.
    Lathe(m, {{0, -hy, 0, -1}, {radius, -hy, 0, -1}, {radius, -hy, slant.x, slant.y}, {0, hy, slant.x, slant.y}},
          segments);
}

void Torus(Mesh& m, float radius, float tubeRadius, int segments, int sides) {
    sides = std::max(sides, 3);
    float t = std::max(tubeRadius, 0.0f);
    std::vector<ProfilePoint> p;
    // The full turn starts at the tube's underside and climbs the outer side first, the direction
    // Lathe needs for outward faces. The first and last points coincide, which closes the tube
    // while letting V run from 0 to 1.
    Arc(p, std::max(radius, 0.0f), 0, t, -Maths::Pi / 2, 3 * Maths::Pi / 2, sides);
    Lathe(m, p, segments);
}

void Sphere(Mesh& m, float radius, int segments, SphereKind kind) {
    radius = std::max(radius, 0.0f);
    if (kind == SphereKind::Uv) {
        segments = std::max(segments, 3);
        std::vector<ProfilePoint> p;
        // Half as many steps from pole to pole as around keeps the cells roughly square: 16
        // segments give 8 steps. The minimum of 2 guarantees a ring between the poles.
        Arc(p, 0, 0, radius, -Maths::Pi / 2, Maths::Pi / 2, std::max(segments / 2, 2));
        for (ProfilePoint& q : p) q.r = std::max(q.r, 0.0f);  // the poles land on the axis exactly
        Lathe(m, p, segments);
        return;
    }
    Begin(m);
    const float g = (1 + std::sqrt(5.0f)) / 2;
    // The twelve corners of an icosahedron lie on three golden-ratio rectangles, one in each
    // coordinate plane. They are brought to unit length below, and the radius is applied only when
    // the vertices are added.
    std::vector<Vector3> v = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                              {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    std::vector<std::array<uint32_t, 3>> tris = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& p : v) p = glm::normalize(p);
    // Here segments is a number of subdivisions, not a count around. Each level makes four
    // triangles of one, so 20 become 80, then 320; the limit of 5 stops at 20480.
    for (int level = 0; level < std::clamp(segments, 0, 5); ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto middle = [&](uint32_t a, uint32_t b) {
            // Two triangles meet an edge from opposite directions. Ordering the pair gives both
            // the same key, so they share one midpoint vertex instead of adding two at the same
            // place.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(glm::normalize(v[a] + v[b]));
            return mid[key] = static_cast<uint32_t>(v.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> next;
        for (auto& t : tris) {
            uint32_t a = middle(t[0], t[1]), b = middle(t[1], t[2]), c = middle(t[2], t[0]);
            // The three corner triangles and the middle one keep the winding of the triangle they
            // replace.
            next.insert(next.end(), {{t[0], a, c}, {t[1], b, a}, {t[2], c, b}, {a, b, c}});
        }
        tris = std::move(next);
    }
    for (const Vector3& n : v)
        AddVertex(m, n * radius, n, {0.5f + std::atan2(n.z, n.x) / (2 * Maths::Pi), 0.5f + std::asin(n.y) / Maths::Pi});
    for (auto& t : tris) {
        // The list above winds one way; put each triangle's front outwards.
        Vector3 c = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
        // Seen from the centre, a corner's position points outwards, so a negative dot product
        // means the triangle faces in and swapping two corners turns it round.
        if (glm::dot(c, v[t[0]]) < 0) std::swap(t[1], t[2]);
        if (radius > 0) m.submeshes[0].insert(m.submeshes[0].end(), {t[0], t[1], t[2]});
    }
    m.closed = true;
    m.MarkChanged();
}

float SignedArea(const std::vector<Vector2>& poly) {
    // The result is twice the enclosed area, positive when the points run counter-clockwise: the
    // unit square gives 2, and -2 in reverse order. Callers use only its sign and whether it is
    // nearly zero.
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vector2 &p = poly[i], &q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

std::vector<uint32_t> Triangulate(const std::vector<Vector2>& poly) {
    // The list holds indices into poly rather than points, so the triangles returned still refer
    // to the caller's own array after some points have been dropped.
    std::vector<uint32_t> out;
    // Drop repeated points, which make zero-length edges.
    std::vector<uint32_t> idx;
    for (uint32_t i = 0; i < poly.size(); ++i)
        if (idx.empty() || glm::distance(poly[idx.back()], poly[i]) > kTiny) idx.push_back(i);
    while (idx.size() > 1 && glm::distance(poly[idx.front()], poly[idx.back()]) <= kTiny) idx.pop_back();
    if (idx.size() < 3) return out;
    // Multiplying by the winding makes cross positive at a convex corner whichever way the outline
    // runs, so one ear test serves both. The triangles come out in the outline's own direction.
    float winding = SignedArea(poly) >= 0 ? 1.0f : -1.0f;
    auto cross = [&](uint32_t a, uint32_t b, uint32_t c) {
        Vector2 ab = poly[b] - poly[a], ac = poly[c] - poly[a];
        return (ab.x * ac.y - ab.y * ac.x) * winding;
    };
    auto inside = [&](uint32_t p, uint32_t a, uint32_t b, uint32_t c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    // An ear takes at most one trip around the remaining points to find, and there are fewer ears
    // to cut than points, so the square of the count is enough for a simple polygon.
    size_t guard = idx.size() * idx.size() + 8;
    size_t i = 0;
    while (idx.size() > 3 && guard-- > 0) {
        size_t n = idx.size();
        uint32_t a = idx[(i + n - 1) % n], b = idx[i % n], c = idx[(i + 1) % n];
        // An ear is a convex corner whose triangle holds no other point of the outline; cutting it
        // off leaves a smaller polygon to continue with.
        bool ear = cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            uint32_t p = idx[k];
            if (p == a || p == b || p == c) continue;
            // A different index may lie at the same place as a corner, where an outline touches
            // itself. The inside test counts the border as inside, so such a point would otherwise
            // block the ear.
            if (poly[p] == poly[a] || poly[p] == poly[b] || poly[p] == poly[c]) continue;
            if (inside(p, a, b, c)) ear = false;
        }
        if (ear) {
            if (std::abs(cross(a, b, c)) > 0) out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i % n));
            // After the erase n - 1 points remain, and the same i now names the point after the
            // one removed. The modulo only matters at the end: with n 5 and i 4 it becomes 0.
            i = (i + n - 1) % (n - 1);
        } else {
            i = (i + 1) % n;
        }
    }
    // The test in the loop decrements after comparing, so running out of tries leaves the counter
    // wrapped round to the largest value. Finishing normally never does.
    if (guard == static_cast<size_t>(-1)) {
        // Not a simple polygon: fan what is left rather than loop for ever.
        for (size_t k = 1; k + 1 < idx.size(); ++k) out.insert(out.end(), {idx[0], idx[k], idx[k + 1]});
    } else if (idx.size() == 3 && cross(idx[0], idx[1], idx[2]) != 0) {
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    }
    return out;
}

void Extrude(Mesh& m, const std::vector<Vector2>& outlineIn, float depth, float bevel) {
    Begin(m);
    std::vector<Vector2> outline;
    for (const Vector2& p : outlineIn)
        if (outline.empty() || glm::distance(outline.back(), p) > kTiny) outline.push_back(p);
    while (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= kTiny) outline.pop_back();
    // The mesh was emptied above, so an outline with no area leaves an empty mesh, and the bounds
    // and version have to say so.
    if (outline.size() < 3 || std::abs(SignedArea(outline)) <= kTiny) {
        m.MarkChanged();
        return;
    }
    // From here on the outline runs counter-clockwise. The outward edge normals, the side quads
    // and the winding of the caps all rely on it.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    size_t n = outline.size();
    float hz = std::max(depth, 0.0f) * 0.5f;
    float b = Maths::Clamp(bevel, 0, hz);
    // The caps' outline, moved inwards by the bevel along each corner's mitre.
    std::vector<Vector2> inset = outline;
    if (b > 0)
        for (size_t i = 0; i < n; ++i) {
            Vector2 e0 = outline[i] - outline[(i + n - 1) % n], e1 = outline[(i + 1) % n] - outline[i];
            // Turning an edge of a counter-clockwise outline clockwise by a quarter gives its
            // outward normal: a bottom edge along (1, 0) gives (0, -1).
            Vector2 n0 = glm::normalize(Vector2(e0.y, -e0.x)), n1 = glm::normalize(Vector2(e1.y, -e1.x));
            Vector2 mitre = glm::length(n0 + n1) > kTiny ? glm::normalize(n0 + n1) : n1;
            // Dividing by the cosine moves both edges in by the full bevel: at a square corner it
            // is 0.707, so the corner travels 1.41 times the bevel. The lower limit of 0.25 stops
            // sharp corners from moving more than 4 times the bevel.
            inset[i] = outline[i] - mitre * (b / std::max(glm::dot(mitre, n1), 0.25f));
        }
    // Rings from front (-z) to back (+z); each edge between two rings is a
    // flat quad with its own vertices, so the sides keep hard edges.
    struct Ring {
        const std::vector<Vector2>* pts;
        float z;
    };
    std::vector<Ring> rings;
    if (b > 0)
        rings = {{&inset, -hz}, {&outline, -hz + b}, {&outline, hz - b}, {&inset, hz}};
    else
        rings = {{&outline, -hz}, {&outline, hz}};
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        // With no depth, or with a bevel equal to half the depth, two neighbouring rings are the
        // same ring, and the walls between them would have no area.
        if (rings[r].z == rings[r + 1].z && rings[r].pts == rings[r + 1].pts) continue;
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            Vector3 a((*rings[r].pts)[i], rings[r].z), bq((*rings[r].pts)[j], rings[r].z);
            Vector3 c((*rings[r + 1].pts)[j], rings[r + 1].z), d((*rings[r + 1].pts)[i], rings[r + 1].z);
            // If the first three corners span no area, for example when an inset edge has shrunk
            // to a point, the quad's other half supplies the normal.
            Vector3 normal = SafeNormal(glm::cross(bq - a, d - a), SafeNormal(glm::cross(c - bq, d - bq), {0, 0, 1}));
            float u0 = static_cast<float>(i) / static_cast<float>(n),
                  u1 = static_cast<float>(i + 1) / static_cast<float>(n);
            uint32_t ia = AddVertex(m, a, normal, {u0, 0}), ib = AddVertex(m, bq, normal, {u1, 0});
            uint32_t ic = AddVertex(m, c, normal, {u1, 1}), id = AddVertex(m, d, normal, {u0, 1});
            AddTriangle(m, ia, ib, id);
            AddTriangle(m, ib, ic, id);
        }
    }
    // The caps have to use the same outline as the first and last rings, or a gap would open
    // between cap and side.
    const std::vector<Vector2>& cap = b > 0 ? inset : outline;
    std::vector<uint32_t> tris = Triangulate(cap);
    Vector2 lo = cap[0], hi = cap[0];
    for (const Vector2& p : cap) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The cap's texture stretches over its bounding rectangle; the lower limit keeps a vanishing
    // side from dividing by zero.
    Vector2 span = glm::max(hi - lo, Vector2(kTiny));
    for (int side = 0; side < 2; ++side) {
        float z = side == 0 ? -hz : hz;
        uint32_t first = static_cast<uint32_t>(m.positions.size());
        for (const Vector2& p : cap) AddVertex(m, {p, z}, {0, 0, side == 0 ? -1 : 1}, (p - lo) / span);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            // Counter-clockwise in XY faces +z: the back cap keeps it, the front turns it.
            if (side == 1)
                AddTriangle(m, first + tris[t], first + tris[t + 1], first + tris[t + 2]);
            else
                AddTriangle(m, first + tris[t], first + tris[t + 2], first + tris[t + 1]);
        }
    }
    m.closed = true;
    m.MarkChanged();
}

void RoadStrip(Mesh& m, const std::vector<Vector3>& pointsIn, float width, float uvLength) {
    Begin(m);
    std::vector<Vector3> pts;
    for (const Vector3& p : pointsIn)
        if (pts.empty() || glm::distance(pts.back(), p) > kTiny) pts.push_back(p);
    if (pts.size() < 2) {
        // One point has no direction to lay a road along, so the mesh stays empty.
        m.MarkChanged();
        return;
    }
    float half = std::max(width, 0.0f) * 0.5f;
    float repeat = uvLength > kTiny ? uvLength : 1;
    float along = 0;
    auto flat = [](Vector3 v) { return SafeNormal({v.x, 0, v.z}, Maths::Forward); };
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) along += glm::distance(pts[i - 1], pts[i]);
        // The direction at an inner point runs from the point before to the point after, halfway
        // through the bend when both segments are equally long. The ends use their single segment.
        // Height is ignored, so the strip stays level from side to side.
        Vector3 in = flat(pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]);
        Vector3 right = glm::cross(Maths::Up, in);
        // Widen at corners so the strip keeps its width across the bend.
        float scale = 1;
        if (i > 0 && i + 1 < pts.size()) {
            Vector3 seg = flat(pts[i + 1] - pts[i]);
            // For a right-angle bend between equal segments the dot product is 0.707 and the half
            // width grows 1.41 times. The limit of 0.5 keeps sharper bends to twice the width.
            scale = 1 / std::max(glm::dot(glm::cross(Maths::Up, seg), right), 0.5f);
        }
        Vector3 offset = right * (half * scale);
        AddVertex(m, pts[i] - offset, Maths::Up, {0, along / repeat});
        AddVertex(m, pts[i] + offset, Maths::Up, {1, along / repeat});
    }
    for (uint32_t i = 0; i + 1 < pts.size(); ++i) {
        // Each point added its left vertex, then its right one, so point i owns vertices 2i and 2i
        // + 1. This order makes the triangles face up.
        uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        AddTriangle(m, l0, l1, r0);
        AddTriangle(m, r0, l1, r1);
    }
    // The closed flag stays off from Begin, because a strip has no inside to hide its back.
    m.MarkChanged();
}

void Tube(Mesh& m, const std::vector<Vector3>& pointsIn, float radius, int sides, bool closed, const Vector2& scale) {
    Begin(m);
    std::vector<Vector3> pts;
    for (const Vector3& p : pointsIn)
        if (pts.empty() || glm::distance(pts.back(), p) > kTiny) pts.push_back(p);
    // The seam ring is added below, so a last point repeating the first would make a ring pair
    // with no length between them.
    if (closed)
        while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= kTiny) pts.pop_back();
    if (pts.size() < 2 || (closed && pts.size() < 3)) {
        m.MarkChanged();
        return;
    }
    sides = std::max(sides, 3);
    radius = std::max(radius, 0.0f);
    size_t count = pts.size();
    size_t rings = closed ? count + 1 : count;  // a closed tube repeats its first ring for the seam
    auto at = [&](size_t i) { return pts[i % count]; };
    std::vector<Vector3> tangents(rings), normals(rings);
    for (size_t i = 0; i < rings; ++i) {
        // For a loop the neighbours wrap round, which makes the extra last ring's tangent equal to
        // the first one's. An open tube uses a one-sided direction at its ends.
        Vector3 prev = closed ? at((i + count - 1) % count) : pts[i > 0 ? i - 1 : 0];
        Vector3 next = closed ? at(i + 1) : pts[std::min(i + 1, count - 1)];
        tangents[i] = SafeNormal(next - prev, Maths::Forward);
    }
    // Parallel transport keeps the rings from twisting along the tube.
    Vector3 t0 = tangents[0];
    // The starting normal is the part of the seed at right angles to the tube. A seed nearly
    // parallel to the tube would leave almost nothing, so steep tubes start from another axis.
    Vector3 seed = std::abs(t0.y) < 0.9f ? Maths::Up : Maths::Right;
    normals[0] = SafeNormal(glm::cross(glm::cross(t0, seed), t0), Maths::Right);
    for (size_t i = 1; i < rings; ++i) {
        // Removing the part along the new tangent carries the previous normal over with as little
        // turning as possible. Choosing each ring's normal afresh could make it flip between
        // rings.
        Vector3 n = normals[i - 1] - tangents[i] * glm::dot(normals[i - 1], tangents[i]);
        normals[i] = SafeNormal(n, normals[i - 1]);
    }
    if (closed) {
        // Spread the mismatch left at the seam evenly around the loop.
        Vector3 b0 = glm::cross(normals[0], tangents[0]);
        // This is the angle by which the carried normal misses the first one after a full loop.
        float twist = std::atan2(glm::dot(normals[rings - 1], b0), glm::dot(normals[rings - 1], normals[0]));
        for (size_t i = 1; i < rings; ++i) {
            // Ring 0 is left alone and the last ring is turned back by the whole angle, so it
            // lands on the first. With 8 steps and a mismatch of 40 degrees each ring turns 5
            // degrees more than the one before.
            float a = -twist * static_cast<float>(i) / static_cast<float>(rings - 1);
            Vector3 t = tangents[i], n = normals[i], b = glm::cross(n, t);
            normals[i] = n * std::cos(a) + b * std::sin(a);
        }
    }
    float along = 0;
    float sx = std::max(scale.x, 0.0f), sy = std::max(scale.y, 0.0f);
    for (size_t i = 0; i < rings; ++i) {
        if (i > 0) along += glm::distance(at(i - 1), at(i));
        Vector3 t = tangents[i], n = normals[i], b = glm::cross(n, t);
        for (int j = 0; j <= sides; ++j) {
            float a = 2 * Maths::Pi * static_cast<float>(j) / static_cast<float>(sides);
            float c = std::cos(a), s = std::sin(a);
            Vector3 offset = (n * (c * sx) + b * (s * sy)) * radius;
            // An ellipse's normal leans towards its shorter axis, so the scales are swapped
            // relative to the offset. This form avoids dividing by a scale of zero, and the round
            // normal steps in when both are zero.
            Vector3 normal = SafeNormal(n * (c * sy) + b * (s * sx), n * c + b * s);
            // V is the plain distance along the tube, not a share of its length, so a longer tube
            // repeats the texture instead of stretching it.
            AddVertex(m, at(i) + offset, normal, {static_cast<float>(j) / static_cast<float>(sides), along});
        }
    }
    GridTriangles(m, 0, static_cast<int>(rings), sides + 1);
    if (!closed) {
        for (int end = 0; end < 2; ++end) {
            size_t ring = end == 0 ? 0 : rings - 1;
            Vector3 facing = tangents[ring] * (end == 0 ? -1.0f : 1.0f);
            // A cap needs its own copies of the ring's vertices, because those of the wall have
            // normals pointing sideways.
            uint32_t centre = AddVertex(m, at(ring), facing, {0.5f, 0.5f});
            uint32_t first = static_cast<uint32_t>(m.positions.size());
            for (int j = 0; j <= sides; ++j) {
                uint32_t src = static_cast<uint32_t>(ring * static_cast<size_t>(sides + 1)) + static_cast<uint32_t>(j);
                AddVertex(m, m.positions[src], facing, m.uvs[src]);
            }
            for (int j = 0; j < sides; ++j) {
                uint32_t a = first + static_cast<uint32_t>(j), b = a + 1;
                // The ring runs the same way round at both ends, so one cap has to be wound in
                // reverse for both to face away from the tube.
                if (end == 0)
                    AddTriangle(m, centre, a, b);
                else
                    AddTriangle(m, centre, b, a);
            }
        }
    }
    m.closed = true;  // with end caps, or a loop
    m.MarkChanged();
}

void Tube(Mesh& m, const SplineCurve& curve, float radius, int sides, float step, const Vector2& scale) {
    std::vector<Vector3> pts;
    float length = curve.Length();
    if (!curve.Points().empty()) {
        // The length is cut into equal parts no longer than step, within the limits: length 10 and
        // step 0.3 give 34 parts, so 35 points on an open curve and 34 on a closed one. Steps
        // under 0.01 count as 0.01, and 4096 parts is the most a long curve gets.
        int count = std::clamp(static_cast<int>(std::ceil(length / std::max(step, 0.01f))), 1, 4096);
        // A closed curve's end is its start; the tube closes the loop itself.
        int last = curve.Closed() ? count - 1 : count;
        for (int i = 0; i <= last; ++i)
            pts.push_back(curve.PositionAtDistance(length * static_cast<float>(i) / static_cast<float>(count)));
    }
    // An empty curve arrives here with no points, and the call still clears the mesh. A closed
    // curve needs at least three parts, or the result is empty as well.
    Tube(m, pts, radius, sides, curve.Closed(), scale);
}

void Tint(Mesh& m, const Color& c) {
    // One colour per vertex present now; vertices added later would have none, so tinting follows
    // the geometry.
    m.colors.assign(m.positions.size(), c);
    m.MarkChanged();
}

int AddSquashShape(Mesh& m, std::string name, float depth, float bulge) {
    BlendShape shape{std::move(name), std::vector<Vector3>(m.positions.size(), Vector3(0)), {}};
    if (!m.positions.empty()) {
        MeshBounds b = m.Bounds();
        // A box of no size with several points usually means the bounds were not computed since
        // the points were added, so they are refreshed before being measured.
        if (b.min == b.max && m.positions.size() > 1) {
            m.MarkChanged();
            b = m.Bounds();
        }
        // The shape presses the bottom of the mesh flat at this height. From y 0 to 2 with depth
        // 0.25 the floor is at 0.5, so a point at 0.1 rises by 0.4 and points above the floor keep
        // still.
        float floor = b.min.y + Maths::Clamp01(depth) * (b.max.y - b.min.y);
        Vector3 centre = b.Center();
        float reach = std::max(b.max.y - b.min.y, kTiny);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            const Vector3& p = m.positions[i];
            float press = std::max(floor - p.y, 0.0f);
            Vector3 out{p.x - centre.x, 0, p.z - centre.z};
            // Pressed points also spread away from the vertical centre line, more the further they
            // rise. In the example above, bulge 0.5 moves the point out by 0.5 * 0.4 / 2, a tenth
            // of its distance from the centre.
            shape.deltaPositions[i] = Vector3(0, press, 0) + out * (bulge * press / reach);
        }
    }
    // The shape is appended even if its name is taken, and BlendShapeIndex finds the first of that
    // name; the returned index belongs to this one.
    m.blendShapes.push_back(std::move(shape));
    m.MarkChanged();
    return static_cast<int>(m.blendShapes.size() - 1);
}

// Supplies the whole body of a Make function, including its return, and expects the parameter
// holding the mesh's name to be called name.
#define MAKE(fn, ...)                           \
    Mesh& mesh = Mesh::Create(std::move(name)); \
    fn(mesh, __VA_ARGS__);                      \
    return mesh

Mesh& MakeRoundedBox(const Vector3& size, float cornerRadius, int segments, std::string name) {
    MAKE(RoundedBox, size, cornerRadius, segments);
}
Mesh& MakeCylinder(float radius, float height, int segments, float bevel, std::string name) {
    MAKE(Cylinder, radius, height, segments, bevel);
}
Mesh& MakeSphere(float radius, int segments, SphereKind kind, std::string name) {
    MAKE(Sphere, radius, segments, kind);
}
Mesh& MakeTorus(float radius, float tubeRadius, int segments, int sides, std::string name) {
    MAKE(Torus, radius, tubeRadius, segments, sides);
}
Mesh& MakeRoadStrip(const std::vector<Vector3>& points, float width, float uvLength, std::string name) {
    MAKE(RoadStrip, points, width, uvLength);
}
#undef MAKE

}  // namespace Engine::MeshBuilder

namespace Engine {

void ProceduralMesh::Describe(TypeBuilder<ProceduralMesh>& type) {
    DescribeEnum<ProceduralShape>({{"Box", ProceduralShape::Box},
                                   {"Cylinder", ProceduralShape::Cylinder},
                                   {"Sphere", ProceduralShape::Sphere},
                                   {"IcoSphere", ProceduralShape::IcoSphere},
                                   {"Cone", ProceduralShape::Cone},
                                   {"Torus", ProceduralShape::Torus},
                                   {"Extrude", ProceduralShape::Extrude},
                                   {"Road", ProceduralShape::Road},
                                   {"Tube", ProceduralShape::Tube}});
    type.Name("Engine.ProceduralMesh").Base<Component>();
    type.Field("shape", &ProceduralMesh::shape_)
        .Field("color", &ProceduralMesh::color_)
        .Field("size", &ProceduralMesh::size)
        .Field("cornerRadius", &ProceduralMesh::cornerRadius)
        .Field("radius", &ProceduralMesh::radius)
        .Field("height", &ProceduralMesh::height)
        .Field("tubeRadius", &ProceduralMesh::tubeRadius)
        .Field("segments", &ProceduralMesh::segments)
        .Field("bevel", &ProceduralMesh::bevel)
        .Field("depth", &ProceduralMesh::depth)
        .Field("width", &ProceduralMesh::width)
        .Field("outline", &ProceduralMesh::outline)
        .Field("points", &ProceduralMesh::points)
        .Field("closed", &ProceduralMesh::closed)
        .Field("meshRotation", &ProceduralMesh::meshRotation)
        .Field("meshOffset", &ProceduralMesh::meshOffset)
        .Field("squash", &ProceduralMesh::squash)
        .Field("squashBulge", &ProceduralMesh::squashBulge);
    type.Method("Rebuild", &ProceduralMesh::Rebuild);
}

namespace {

// The meshes that ProceduralMesh components share, by what they were made from.
struct GeneratedMeshes {
    struct Entry {
        Ref<Mesh> mesh;
        // Counts the components holding this mesh; the one that brings it to zero discards it.
        int users = 0;
    };
    std::map<std::string, Entry> byKey;
};

template <class T>
void AppendBytes(std::string& key, const T& value) {
    // The raw bytes are compared, not the values, so T must be plain data without padding or
    // pointers. Keys may contain zero bytes, and 0 and -0 make different ones.
    key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

}  // namespace

void ProceduralMesh::OnCreated() {
    Rebuild();
}

void ProceduralMesh::OnDestroyed() {
    Release();
}

std::string ProceduralMesh::Key() const {
    // Whatever Build reads for a shape must go into the key, otherwise components with different
    // settings would be handed the same mesh. Fields the shape ignores only cost sharing.
    std::string key;
    AppendBytes(key, shape_);
    AppendBytes(key, color_);
    AppendBytes(key, meshRotation);
    AppendBytes(key, meshOffset);
    // Build ignores the bulge when there is no squash, so components that differ only in it can
    // still share.
    if (squash > 0) {
        AppendBytes(key, squash);
        AppendBytes(key, squashBulge);
    }
    switch (shape_) {
        case ProceduralShape::Box:
            AppendBytes(key, size);
            AppendBytes(key, cornerRadius);
            AppendBytes(key, segments);
            break;
        case ProceduralShape::Cylinder:
        case ProceduralShape::Sphere:
        case ProceduralShape::IcoSphere:
        case ProceduralShape::Cone:
            AppendBytes(key, radius);
            AppendBytes(key, height);
            AppendBytes(key, segments);
            AppendBytes(key, bevel);
            break;
        case ProceduralShape::Torus:
            AppendBytes(key, radius);
            AppendBytes(key, tubeRadius);
            AppendBytes(key, segments);
            break;
        case ProceduralShape::Extrude:
            AppendBytes(key, depth);
            AppendBytes(key, bevel);
            // The points come after the fixed-size fields, since their number varies.
            for (const Vector2& p : outline) AppendBytes(key, p);
            break;
        case ProceduralShape::Road:
        case ProceduralShape::Tube:
            AppendBytes(key, width);
            AppendBytes(key, tubeRadius);
            AppendBytes(key, segments);
            AppendBytes(key, closed);
            for (const Vector3& p : points) AppendBytes(key, p);
            break;
    }
    return key;
}

void ProceduralMesh::Build(Mesh& m) const {
    using namespace MeshBuilder;
    switch (shape_) {
        case ProceduralShape::Box:
            // A box spends only a quarter of the segments on each rounded edge: 16 give 4, and 1
            // to 3 still give 1. Zero asks for square edges.
            RoundedBox(m, size, cornerRadius, segments > 0 ? std::max(segments / 4, 1) : 0);
            break;
        case ProceduralShape::Cylinder: Cylinder(m, radius, height, segments, bevel); break;
        case ProceduralShape::Sphere: Sphere(m, radius, segments, SphereKind::Uv); break;
        // Segments reaches the icosphere as its subdivision level, so values above 5 look the same
        // as 5.
        case ProceduralShape::IcoSphere: Sphere(m, radius, segments, SphereKind::Ico); break;
        case ProceduralShape::Cone: Cone(m, radius, height, segments); break;
        case ProceduralShape::Torus: Torus(m, radius, tubeRadius, segments, std::max(segments / 2, 3)); break;
        case ProceduralShape::Extrude: Extrude(m, outline, depth, bevel); break;
        case ProceduralShape::Road: RoadStrip(m, points, width); break;
        case ProceduralShape::Tube: Tube(m, points, tubeRadius, std::max(segments / 2, 3), closed); break;
    }
    // The rotation turns about the mesh's own origin before the offset moves it. Normals turn but
    // do not move, and the bounds must be refreshed because the squash below measures them.
    if (meshRotation != Vector3{0, 0, 0} || meshOffset != Vector3{0, 0, 0}) {
        Quaternion q = Maths::FromEuler(meshRotation);
        for (Vector3& p : m.positions) p = q * p + meshOffset;
        for (Vector3& n : m.normals) n = q * n;
        m.MarkChanged();
    }
    // Squashing after the rotation presses along the final vertical axis, not the one the shape
    // was built on.
    if (squash > 0) AddSquashShape(m, "Squash", squash, squashBulge);
    Tint(m, color_);
}

void ProceduralMesh::Release() {
    Mesh* m = mesh_.Get();
    mesh_ = {};
    if (!m) return;
    if (auto* cache = Runtime::Current().GetStorage().Find<GeneratedMeshes>()) {
        // The lookup uses the key stored when the mesh was taken. The fields may have changed
        // since, so a fresh Key could point at another entry and lower the wrong count.
        auto it = cache->byKey.find(key_);
        // The entry is touched only if it still holds this very mesh; otherwise the count belongs
        // to a different one.
        if (it != cache->byKey.end() && it->second.mesh.Get() == m) {
            if (--it->second.users > 0) return;
            cache->byKey.erase(it);
        }
    }
    Asset::Discard(m);
}

void ProceduralMesh::Rebuild() {
    // Releasing comes first because it needs the old key. A sole user therefore discards its mesh
    // and builds it again even if no setting changed.
    Release();
    key_ = Key();
    auto& cache = Runtime::Current().GetStorage().Get<GeneratedMeshes>().byKey;
    GeneratedMeshes::Entry& entry = cache[key_];
    if (!entry.mesh) {
        Mesh& m = Mesh::Create(GetObject().Name());
        Build(m);
        // The count starts at zero because the line below adds this component, whether it built
        // the mesh or found it.
        entry = {Ref<Mesh>(&m), 0};
    }
    ++entry.users;
    mesh_ = entry.mesh;
    // Only a renderer already on the object at this moment is given the mesh.
    if (auto* r = GetComponent<MeshRenderer>()) r->SetSharedMesh(mesh_.Get());
}

void SplineTube::Describe(TypeBuilder<SplineTube>& type) {
    type.Name("Engine.SplineTube").Base<MeshRenderer>();
    type.Field("spline", &SplineTube::spline_)
        .Field("radius", &SplineTube::radius_)
        .Field("sides", &SplineTube::sides_)
        .Field("step", &SplineTube::step_)
        .Field("scale", &SplineTube::scale_)
        .Field("color", &SplineTube::color_);
}

void SplineTube::Refresh() {
    const Spline* s = spline_.Get();
    // Without a spline the last mesh built stays in place.
    if (!s) return;
    const SplineCurve& curve = s->Curve();
    Vector3 params{radius_ * scale_.x, radius_ * scale_.y, static_cast<float>(sides_) + step_};
    // This runs on each Collect, so the points and sizes of the last build are kept to skip the
    // costly part when they compare equal.
    if (own_ && curve.Points() == builtFrom_ && params == builtParams_) return;
    Mesh* m = own_.Get();
    // The mesh is created once and refilled after that; its version rises with each refill, which
    // tells a renderer keeping a copy to take the new data.
    if (!m) {
        m = &Mesh::Create(GetObject().Name());
        own_ = Ref<Mesh>(m);
    }
    // The curve answers in world space; the mesh lives in this object's space.
    std::vector<Vector3> local;
    for (const Vector3& p : curve.Points()) local.push_back(GetTransform().InverseTransformPoint(p));
    // The curve is rebuilt from local points, so the radius and step are measured in this object's
    // space and its scale applies to them when drawn.
    MeshBuilder::Tube(*m, SplineCurve(local, curve.Closed()), radius_, sides_, step_, scale_);
    MeshBuilder::Tint(*m, color_);
    builtFrom_ = curve.Points();
    builtParams_ = params;
    SetSharedMesh(m);
}

void SplineTube::Collect(const CameraPass& camera, DrawList& out) {
    // The refresh has to come before the base class collects, or this frame would draw the
    // previous tube.
    Refresh();
    MeshRenderer::Collect(camera, out);
}

void SplineTube::OnDestroyed() {
    // This mesh is not in the shared cache, so no count is needed before it is discarded.
    Asset::Discard(own_.Get());
    MeshRenderer::OnDestroyed();
}

}  // namespace Engine
