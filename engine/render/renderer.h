#pragma once
// Renderers: what puts something on screen. Headless they are plain state:
// flags, materials and weights read back the same with or without a window.

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace Engine {

class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The materials as shared with other renderers.
    Material* SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }
    void SetSharedMaterial(Material* m);
    /// This renderer's own copy of material i, made on first use, so that a
    /// write changes this renderer alone. Null when there is no such slot.
    Material* GetMaterial(size_t i = 0);
    size_t MaterialCount() const { return materials_.size(); }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }

    /// World-space bounds, for culling.
    virtual MeshBounds WorldBounds() const;

    /// Adds what this renderer draws for one camera. Called only in drawn
    /// frames and only when in view, so work that merely shows (building a
    /// shape's triangles, moving particles) is skipped headless.
    virtual void Collect(const CameraPass& camera, DrawList& out);

protected:
    friend class RenderSystem;
    // Enabled renderers are listed with the render system, so that drawing
    // never walks the scene. A type that overrides these calls them too.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    std::vector<Ref<Material>> materials_;
    std::vector<bool> ownCopy_;  // which slots hold a copy this renderer made
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    int32_t registrySlot_ = -1;  // in the render system's list; -1: not listed
};

class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Mesh* SharedMesh() const { return mesh_.Get(); }
    void SetSharedMesh(Mesh* m);
    float GetBlendShapeWeight(size_t i) const { return i < weights_.size() ? weights_[i] : 0.0f; }
    /// Weights run 0 to 100; one past the mesh's shapes is ignored.
    void SetBlendShapeWeight(size_t i, float w);
    MeshBounds WorldBounds() const override;
    void Collect(const CameraPass& camera, DrawList& out) override;

private:
    Ref<Mesh> mesh_;
    std::vector<float> weights_;
};

enum class LightKind { Directional, Point };

class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind Kind() const { return kind_; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float Range() const { return range_; }
    bool Shadows() const { return shadows_; }
    float ShadowStrength() const { return shadowStrength_; }
    /// Width of the shadow's soft edge, in world units.
    float ShadowSoftness() const { return shadowSoftness_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LightKind kind_ = LightKind::Directional;
    Color color_ = Color::White();
    float intensity_ = 1;
    float range_ = 10;
    bool shadows_ = true;
    float shadowStrength_ = 0.6f;
    float shadowSoftness_ = 0.15f;
};

}  // namespace Engine
