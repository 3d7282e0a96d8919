#pragma once
// Paint masks: where a brush has been over a surface (soap, dirt, paint).
//
// A PaintableTexture keeps a mask texture for the renderer on its object
// and hands it to that renderer's material under `property`, for the
// shader to mix by. A Painter is a brush: each frame it stamps its colour
// into every paintable texture whose renderer's world bounds come within
// its radius, at the mesh UV of the surface point nearest to the brush (or, for a
// renderer without UVs, at the brush's place over the bounds seen from
// above). Painting only shows, so it runs only in drawn runs: headless no
// mask is made and no pixel is touched, unless a test forces it on.

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

class PaintableTexture : public Component {
public:
    static void Describe(TypeBuilder<PaintableTexture>& type);

    /// True in drawn runs, or when forced on.
    static bool PaintingActive();
    /// Runs painting headless too, so tests can read masks back.
    static void ForcePainting(bool on);

    /// The mask; null until painting first runs.
    Texture* Mask() const { return mask_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Fills the mask with a texture (stretched over it) tinted by a colour,
    /// or with the colour alone when there is no texture.
    void Clear(Texture* source, const Color& tint);
    /// Blends colour into the mask around a UV point: fully inside
    /// hardness * radius, fading to nothing at radius (UV units).
    void Paint(const Vector2& uv, float radius, const Color& color, float hardness = 0.5f);
    /// The same at a world point, with the radius in world units.
    void PaintAt(const Vector3& world, float radius, const Color& color, float hardness = 0.5f);
    /// Where a world point falls on the mask.
    Vector2 WorldToUv(const Vector3& world) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Texture* EnsureMask();
    float UvPerUnit() const;

    int width_ = 128, height_ = 128;
    std::string property_ = "_PaintMask";
    Color clearColor_ = Color::Clear();
    Ref<Texture> mask_;
    // The last clear, kept for when the mask is made.
    Ref<Texture> clearSource_;
    Color clearTint_ = Color::Clear();
    bool cleared_ = false;
};

class Painter : public Component {
public:
    static void Describe(TypeBuilder<Painter>& type);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    /// Stamps into every paintable in reach now; LateUpdate calls it.
    void PaintNow();

protected:
    void LateUpdate() override;

private:
    Color color_ = Color::White();
    float radius_ = 0.3f;
    float hardness_ = 0.5f;
};

}  // namespace Engine
