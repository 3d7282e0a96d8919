#pragma once
// Exact overlap tests between the three volume kinds, placed in the world.
// Triggers only need to know whether two volumes meet, not how deep, so
// these closed forms stand in for a general narrowphase. Touching is not
// overlapping.

#include "engine/physics/physics_world.h"

namespace Engine {

struct WorldVolume {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0};
    glm::mat3 axes{1};   // box: its local axes as columns
    Vector3 half{0};     // box: half edge lengths
    float radius = 0;    // sphere and capsule
    Vector3 a{0}, b{0};  // capsule: ends of its core segment
};

bool Overlaps(const WorldVolume& x, const WorldVolume& y);

}  // namespace Engine
