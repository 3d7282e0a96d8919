#pragma once
// Graphics: what a canvas draws. Headless they are plain state (colours,
// fills, sprites); quads are built only when a frame is drawn.
//
// Overlay canvases are drawn through CanvasSystem::CollectOverlay; camera
// and world canvases through Collect, as transparent items of the camera
// that shows them (a camera canvas only in its own camera's pass). Masks clip
// the graphics below them to the mask's rectangle (a sprite-shaped mask clips
// to its rectangle too): on an overlay by a scissor round the rectangle's
// screen bounds, on camera and world canvases by cutting the quads to the
// rectangle itself. Touches are clipped by masks on every kind of canvas.

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {

class Canvas;

/// Quads for one draw item, in the graphic's own rectangle frame.
struct UIMeshBuilder {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    uint32_t Vertex(Vector2 p, Vector2 uv, const Color& c);
    void Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& c);
    bool Empty() const { return indices.empty(); }
    void Clear();
    void WriteTo(Mesh& mesh) const;
};

class Graphic : public Renderer {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    /// Touches stop at this graphic (whatever its alpha).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    /// A material to draw with instead of the built-in one.
    Material* MaterialOverride() const { return SharedMaterial(); }
    /// A button's state colour, multiplied into the colour when drawn.
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    RectTransform* GetRect() const { return GetComponent<RectTransform>(); }
    /// The root canvas this graphic is drawn on, or null.
    Canvas* GetCanvas() const;

    /// The screen point falls on this graphic's rectangle and inside every
    /// mask above it; alpha plays no part.
    bool ContainsScreenPoint(Vector2 screen) const;

    /// Adds this graphic's items: world matrix, vertex colours with the tint,
    /// the groups' alpha and the masks' clip rectangle.
    virtual void AppendItems(std::vector<DrawItem>& out, const Vector4& clipRect, float groupAlpha);
    void Collect(const CameraPass& camera, DrawList& out) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Quads for the main item; the base draws the rectangle in its colour.
    virtual void Populate(UIMeshBuilder& mb);
    /// The material for the main item, with textures set.
    virtual const Material* DrawMaterial();
    Color DrawColor() const;
    /// This graphic's own mesh i, made on first use.
    Mesh& OwnMesh(size_t i = 0);
    /// This graphic's own material i, made on first use.
    Material& OwnMaterial(size_t i, ShaderKind kind);

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tint_ = Color::White();

private:
    std::vector<Ref<Mesh>> meshes_;
    std::vector<Ref<Material>> ownMaterials_;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* s) { sprite_ = Ref<Sprite>(s); }
    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    /// Between 0 and 1; reads back exactly as set within that range.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Maths::Clamp01(f); }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
    /// bottom, 1 right, 2 top, 3 left.
    void SetFillOrigin(int o) { fillOrigin_ = o; }

protected:
    void Populate(UIMeshBuilder& mb) override;
    const Material* DrawMaterial() override;

private:
    void PopulateSliced(UIMeshBuilder& mb, UIRect r, Vector2 uvMin, Vector2 uvMax, const Color& c) const;
    void PopulateFilled(UIMeshBuilder& mb, UIRect r, Vector2 uvMin, Vector2 uvMax, const Color& c) const;

    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

/// Where a screen point falls in the rectangle's own frame (relative to its
/// pivot), through the canvas it is on; false off any canvas or when the
/// point's ray misses the rectangle's plane.
bool ScreenPointToLocal(const RectTransform& rect, Vector2 screen, Vector2& local);

/// Clips the graphics below it (and the touches on them) to its rectangle.
class Mask final : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    /// The rectangle's world bounds projected flat: on an overlay, pixels.
    Vector4 ClipRect() const;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Engine
