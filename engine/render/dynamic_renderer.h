#pragma once
// DynamicRenderer: a renderer that builds its own triangles when drawn
// (shapes, particles, lines, trails, sprites). The mesh and a default
// material are made on first draw, so headless they never exist.

#include "engine/render/renderer.h"

namespace Engine {

class DynamicRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<DynamicRenderer>& type);

    /// What the last draw built; null before the first.
    const Mesh* BuiltMesh() const { return own_.Get(); }
    MeshBounds WorldBounds() const override;

protected:
    /// Lines and trails build their triangles where they are in the world,
    /// so their bounds are not moved by the object's pose again.
    virtual bool BuildsInWorldSpace() const { return false; }
    Mesh& OwnMesh();
    /// Adds the built mesh with the renderer's first material, or with a
    /// default white one of the given kind when it has none.
    void Emit(const Matrix4& world, DrawList& out, ShaderKind defaultKind);
    void OnDestroyed() override;

    Ref<Mesh> own_;
    Ref<Material> defaultMaterial_;
};

}  // namespace Engine
