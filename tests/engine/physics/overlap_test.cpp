// The closed-form overlap tests, each pair just apart and just touching
// through, in the places where such tests go wrong: corners, edges, ends
// and parallel sides.

#include "engine/physics/overlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Engine {
namespace {

// Checks Overlaps on pairs of spheres, boxes and capsules whose touching distance can be worked
// out by hand. The three helpers fill a WorldVolume directly, without a collider or a world. Each
// case fixes the first volume and makes the second from a gap, and the loop at the end tries every
// case 0.01 inside, 0.01 outside and with the arguments swapped.
WorldVolume Box(Vector3 center, Vector3 half, Quaternion rotation = Quaternion(1, 0, 0, 0)) {
    WorldVolume v;
    v.kind = ShapeKind::Box;
    v.center = center;
    v.half = half;
    v.axes = glm::mat3_cast(rotation);
    return v;
}
WorldVolume Sphere(Vector3 center, float radius) {
    WorldVolume v;
    v.kind = ShapeKind::Sphere;
    v.center = center;
    v.radius = radius;
    return v;
}
// The points a and b are the centres of the round ends, so the capsule reaches one radius beyond
// each.
WorldVolume Capsule(Vector3 a, Vector3 b, float radius) {
    WorldVolume v;
    v.kind = ShapeKind::Capsule;
    v.center = (a + b) * 0.5f;
    v.a = a;
    v.b = b;
    v.radius = radius;
    return v;
}

TEST(Overlap, EachPairMeetsJustInsideAndMissesJustOutside) {
    // These are also the distances from the centre of a box of half size 1 to its edge and to its
    // corner.
    const float s2 = std::sqrt(2.0f), s3 = std::sqrt(3.0f);
    const Quaternion yaw45 = Maths::FromEuler({0, 45, 0});
    const Quaternion pitch45 = Maths::FromEuler({45, 0, 0});
    const Quaternion roll45 = Maths::FromEuler({0, 0, 45});
    // Each case places the second volume `gap` away from touching the first.
    struct Case {
        const char* name;
        WorldVolume first;
        std::function<WorldVolume(float gap)> second;
    };
    const WorldVolume unit = Box({0, 0, 0}, Vector3(1));
    const Case cases[] = {
        {"sphere on a box face", unit,
         [](float g) {
             return Sphere({1.5f + g, 0.2f, -0.3f}, 0.5f);
         }},
        {"sphere at a box corner", unit,
         [=](float g) { return Sphere(Vector3(1) + Vector3(1) * ((0.5f + g) / s3), 0.5f); }},
        {"sphere at a turned box's edge", Box({0, 0, 0}, Vector3(1), yaw45),
         [=](float g) {
             return Sphere({s2 + 0.5f + g, 0, 0}, 0.5f);
         }},
        {"capsule through a box, ends outside", unit,
         [](float g) {
             // 1.25 is the top face at y 1 plus the radius. The ends lie at x -3 and 3, clear of
             // the box, so a test of the ends alone would miss the contact.
             return Capsule({-3, 1.25f + g, 0}, {3, 1.25f + g, 0}, 0.25f);
         }},
        {"capsule across a box's edge", unit,
         [=](float g) {
             // Equal offsets of (0.5 + g) / s2 in x and y put the axis 0.5 + g from the edge at x
             // 1, y 1.
             return Capsule({1 + (0.5f + g) / s2, 1 + (0.5f + g) / s2, -3},
                            {1 + (0.5f + g) / s2, 1 + (0.5f + g) / s2, 3}, 0.5f);
         }},
        {"capsule end toward a box corner", unit,
         [=](float g) {
             const Vector3 dir = Vector3(1) / s3;
             return Capsule(Vector3(1) + dir * (0.5f + g), Vector3(1) + dir * 4.0f, 0.5f);
         }},
        {"capsule beside a capsule", Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
         [](float g) {
             // The radii add up to 1. Parallel axes have no single closest pair of points, which a
             // general segment formula must handle apart.
             return Capsule({1 + g, -3, 0}, {1 + g, 3, 0}, 0.5f);
         }},
        {"capsules crossing at their ends", Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         [](float g) {
             return Capsule({-1, 3 + g, 0}, {1, 3 + g, 0}, 0.5f);
         }},
        {"sphere at a capsule's end", Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         [](float g) {
             return Sphere({0, 3 + g, 0}, 0.5f);
         }},
        {"spheres", Sphere({0, 0, 0}, 1),
         [](float g) {
             return Sphere({0, 0, 1.5f + g}, 0.5f);
         }},
        {"boxes face to face", unit,
         [](float g) {
             return Box({2 + g, 0.5f, 0.5f}, Vector3(1));
         }},
        {"boxes edge to edge, crossed", Box({0, 0, 0}, Vector3(1), roll45),
         [=](float g) {
             // The lower box has an edge along z at its top, the upper one an edge along x at its
             // bottom, each s2 from its centre. Only the axis across both edges separates them;
             // the face normals alone would report an overlap.
             return Box({0, 2 * s2 + g, 0}, Vector3(1), pitch45);
         }},
        {"boxes corner into face", unit,
         [=](float g) {
             // The turn points a corner straight down, s3 below the centre, so it hangs at y 1 + g
             // over the top face.
             return Box({0, 1 + s3 + g, 0}, Vector3(1), Maths::FromToRotation(Vector3(1) / s3, {0, -1, 0}));
         }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Overlaps(c.first, c.second(-0.01f))) << c.name << ": just inside";
        EXPECT_FALSE(Overlaps(c.first, c.second(0.01f))) << c.name << ": just outside";
        EXPECT_TRUE(Overlaps(c.second(-0.01f), c.first)) << c.name << ": either order";
    }
}

}  // namespace
}  // namespace Engine
