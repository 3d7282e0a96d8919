/*
 * Lists enabled renderers and lights with the render system, and turns a mesh renderer's state
 * into draw items. For one camera, Collect() reads the mesh, materials, weights and flags and adds
 * an item for each submesh that has a material. Materials stay shared until GetMaterial() clones
 * one into its slot; ownCopy_ remembers which slots hold such clones, so that OnDestroyed()
 * discards those and leaves shared ones alone.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Name("Engine.Renderer").Base<Component>();
    type.Field("materials", &Renderer::materials_)
        .Field("castShadows", &Renderer::castShadows_)
        .Field("receiveShadows", &Renderer::receiveShadows_)
        .Field("sortingOrder", &Renderer::sortingOrder_);
}

// Sets slot 0 alone. Clearing its ownCopy_ flag makes the next GetMaterial(0) clone the new
// material, and keeps OnDestroyed() from discarding a shared one.
void Renderer::SetSharedMaterial(Material* m) {
    if (materials_.empty()) materials_.resize(1);
    materials_[0] = Ref<Material>(m);
    if (!ownCopy_.empty()) ownCopy_[0] = false;
}

Material* Renderer::GetMaterial(size_t i) {
    if (i >= materials_.size()) return nullptr;
    // materials_ can grow without ownCopy_, as in SetSharedMaterial(), so the flags are brought to
    // the same length before one is indexed.
    ownCopy_.resize(materials_.size(), false);
    Material* m = materials_[i].Get();
    if (!m) return nullptr;
    if (!ownCopy_[i]) {
        materials_[i] = Ref<Material>(&m->Clone());
        ownCopy_[i] = true;
    }
    return materials_[i].Get();
}

void Renderer::OnEnabled() {
    RenderSystem::Get().Add(*this);
}

void Renderer::OnDisabled() {
    if (RenderSystem* s = RenderSystem::Find()) s->Remove(*this);
}

void Renderer::OnDestroyed() {
    if (RenderSystem* s = RenderSystem::Find()) s->Remove(*this);
    // Copies made for this renderer alone go with it.
    for (size_t i = 0; i < ownCopy_.size() && i < materials_.size(); ++i)
        if (ownCopy_[i]) Asset::Discard(materials_[i].Get());
}

MeshBounds Renderer::WorldBounds() const {
    Vector3 p = GetTransform().Position();
    return {p, p};
}

void Renderer::Collect(const CameraPass&, DrawList&) {}

void MeshRenderer::Collect(const CameraPass&, DrawList& out) {
    const Mesh* mesh = mesh_.Get();
    if (!mesh) return;
    DrawItem item;
    item.mesh = mesh;
    item.world = GetTransform().LocalToWorld();
    // The item points at weights_ itself, so that list must stay in place while the item is in
    // use.
    item.blendWeights = weights_.empty() ? nullptr : &weights_;
    item.castShadows = castShadows_;
    item.receiveShadows = receiveShadows_;
    item.sortingOrder = sortingOrder_;
    for (uint32_t i = 0; i < mesh->SubmeshCount(); ++i) {
        // Slots match submeshes by index: three submeshes with two materials draw the first two,
        // and an empty slot leaves its submesh out.
        const Material* m = i < materials_.size() ? materials_[i].Get() : nullptr;
        if (!m) continue;
        item.submesh = i;
        item.material = m;
        ShaderKind k = m->Shader();
        out.Add(item, k == ShaderKind::Transparent || k == ShaderKind::Additive || k == ShaderKind::UI ||
                          k == ShaderKind::Text);
    }
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Name("Engine.MeshRenderer").Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh_).Field("blendShapeWeights", &MeshRenderer::weights_);
}

void MeshRenderer::SetSharedMesh(Mesh* m) {
    mesh_ = Ref<Mesh>(m);
}

void MeshRenderer::SetBlendShapeWeight(size_t i, float w) {
    const Mesh* m = mesh_.Get();
    if (m && i >= m->blendShapes.size()) return;
    // Without a mesh any index is accepted. Setting index 2 on an empty list gives 0, 0, w.
    if (weights_.size() <= i) weights_.resize(i + 1, 0.0f);
    weights_[i] = w;
}

MeshBounds MeshRenderer::WorldBounds() const {
    const Mesh* m = mesh_.Get();
    if (!m || m->VertexCount() == 0) return Renderer::WorldBounds();
    const Matrix4& w = GetTransform().LocalToWorld();
    MeshBounds local = m->Bounds(), out;
    bool first = true;
    // The bits of c pick the corner: 5 is binary 101, so max x, min y, max z. All eight are
    // transformed because a rotation can make any of them the outermost.
    for (int c = 0; c < 8; ++c) {
        Vector3 corner{c & 1 ? local.max.x : local.min.x, c & 2 ? local.max.y : local.min.y,
                       c & 4 ? local.max.z : local.min.z};
        Vector3 p = Vector3(w * Vector4(corner, 1));
        out.min = first ? p : glm::min(out.min, p);
        out.max = first ? p : glm::max(out.max, p);
        first = false;
    }
    return out;
}

void Light::OnEnabled() {
    RenderSystem::Get().Add(*this);
}

void Light::OnDisabled() {
    if (RenderSystem* s = RenderSystem::Find()) s->Remove(*this);
}

void Light::Describe(TypeBuilder<Light>& type) {
    DescribeEnum<LightKind>({{"Directional", LightKind::Directional}, {"Point", LightKind::Point}});
    type.Name("Engine.Light").Base<Component>();
    type.Field("kind", &Light::kind_)
        .Field("color", &Light::color_)
        .Field("intensity", &Light::intensity_)
        .Field("range", &Light::range_)
        .Field("shadows", &Light::shadows_)
        .Field("shadowStrength", &Light::shadowStrength_)
        .Field("shadowSoftness", &Light::shadowSoftness_);
}

}  // namespace Engine
