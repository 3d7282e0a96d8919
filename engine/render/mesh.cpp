/*
 * Recomputes a mesh's box and raises its version once its public arrays have changed, and empties
 * or searches those arrays.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Name("Engine.Mesh").Base<Asset>();
}

Mesh& Mesh::Create(std::string name) {
    return Asset::Make<Mesh>(std::move(name));
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

void Mesh::MarkChanged() {
    bounds_ = {};
    // The box starts at the first point, because starting from zero would stretch it to the
    // origin. Without points it stays zero.
    if (!positions.empty()) {
        bounds_.min = bounds_.max = positions[0];
        for (const Vector3& p : positions) {
            bounds_.min = glm::min(bounds_.min, p);
            bounds_.max = glm::max(bounds_.max, p);
        }
    }
    ++version_;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    submeshes.clear();
    blendShapes.clear();
    closed = false;
    MarkChanged();
}

}  // namespace Engine
