/*
 * Holds what self-drawing renderers share: a mesh made on demand, bounds taken from it, and the
 * step that queues it for drawing. A derived renderer fills OwnMesh first and then calls Emit,
 * which adds nothing if the first submesh has no indices.
 */
#include "engine/render/dynamic_renderer.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void DynamicRenderer::Describe(TypeBuilder<DynamicRenderer>& type) {
    type.Name("Engine.DynamicRenderer").Base<Renderer>();
}

Mesh& DynamicRenderer::OwnMesh() {
    if (!own_) own_ = Ref<Mesh>(&Mesh::Create(GetObject().Name()));
    return *own_;
}

MeshBounds DynamicRenderer::WorldBounds() const {
    const Mesh* m = own_.Get();
    if (!m || m->VertexCount() == 0) return Renderer::WorldBounds();
    const Matrix4 w = BuildsInWorldSpace() ? Matrix4(1) : GetTransform().LocalToWorld();
    MeshBounds out;
    // The bits of c choose one box corner, so 5 is max x, min y, max z. All eight are transformed
    // because a rotation can make any of them the new extreme.
    for (int c = 0; c < 8; ++c) {
        const MeshBounds& b = m->Bounds();
        Vector3 p =
            Vector3(w * Vector4(c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z, 1));
        out.min = c == 0 ? p : glm::min(out.min, p);
        out.max = c == 0 ? p : glm::max(out.max, p);
    }
    return out;
}

void DynamicRenderer::Emit(const Matrix4& world, DrawList& out, ShaderKind defaultKind) {
    const Mesh* mesh = own_.Get();
    if (!mesh || mesh->SubmeshCount() == 0 || mesh->submeshes[0].empty()) return;
    const Material* material = SharedMaterial();
    if (!material) {
        // The kind counts only the first time; later calls reuse the material already made.
        if (!defaultMaterial_) defaultMaterial_ = Ref<Material>(&Material::Create(defaultKind, GetObject().Name()));
        material = defaultMaterial_.Get();
    }
    DrawItem item;
    item.mesh = mesh;
    item.material = material;
    item.world = world;
    item.castShadows = false;
    item.receiveShadows = false;
    item.sortingOrder = sortingOrder_;
    ShaderKind k = material->Shader();
    out.Add(item,
            k == ShaderKind::Transparent || k == ShaderKind::Additive || k == ShaderKind::UI || k == ShaderKind::Text);
}

void DynamicRenderer::OnDestroyed() {
    // Only the mesh and material created here are discarded; one obtained from SharedMaterial is
    // left alone.
    Asset::Discard(own_.Get());
    Asset::Discard(defaultMaterial_.Get());
    Renderer::OnDestroyed();
}

}  // namespace Engine
