#pragma once
// Mesh: triangles with their vertex data, made by a generator or in code.

#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/asset.h"

namespace Engine {

struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaPositions;  // one per vertex
    std::vector<Vector3> deltaNormals;    // empty, or one per vertex
};

struct MeshBounds {
    Vector3 min{0}, max{0};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);
    static Mesh& Create(std::string name = "Mesh");

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty: computed flat by the renderer
    std::vector<Vector2> uvs;
    std::vector<Color> colors;  // empty: white
    /// Triangles, three indices each, one list per material slot.
    std::vector<std::vector<uint32_t>> submeshes;
    std::vector<BlendShape> blendShapes;
    /// Closed and facing outwards: every triangle's back is hidden inside
    /// the shape, so a renderer may skip backs. Off, both sides are drawn
    /// (planes, ribbons, sprites and hand-made meshes).
    bool closed = false;

    size_t VertexCount() const { return positions.size(); }
    size_t SubmeshCount() const { return submeshes.size(); }
    int BlendShapeIndex(std::string_view name) const;
    const MeshBounds& Bounds() const { return bounds_; }

    /// Call after changing the data: bounds are recomputed and a renderer
    /// that keeps a copy uploads it again.
    void MarkChanged();
    uint64_t Version() const { return version_; }
    void Clear();

private:
    MeshBounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace Engine
