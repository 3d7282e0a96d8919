/*
 * Builds the meshes and draw items of canvas graphics, and tests whether a screen point lies on
 * one. AppendItems has Populate fill a builder in the rectangle's own frame, copies that into a
 * mesh the graphic keeps, and pairs it with DrawMaterial. Collect does this for canvases that do
 * not draw as overlays, then cuts the mesh by each enabled mask above before queuing it for the
 * camera. Image has its own Populate and DrawMaterial for plain, sliced and partly filled sprites.
 * Hit tests cast a ray from the screen and apply the same masks, so what a mask cuts off cannot be
 * hit.
 */
#include "engine/canvas/graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

// The three arrays grow together, so the returned index is good for all of them.
uint32_t UIMeshBuilder::Vertex(Vector2 p, Vector2 uv, const Color& c) {
    positions.push_back({p.x, p.y, 0});
    uvs.push_back(uv);
    colors.push_back(c);
    return static_cast<uint32_t>(positions.size() - 1);
}

// Empty and inverted rectangles add nothing, so callers such as PopulateSliced may pass cells of
// no size. The two triangles share the diagonal from min to max.
void UIMeshBuilder::Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& c) {
    if (max.x <= min.x || max.y <= min.y) return;
    uint32_t a = Vertex(min, uvMin, c);
    uint32_t b = Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, c);
    uint32_t d = Vertex(max, uvMax, c);
    uint32_t e = Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, c);
    indices.insert(indices.end(), {a, b, d, a, d, e});
}

void UIMeshBuilder::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

// Everything goes into one submesh, which is the only one ClipToQuad reads. Old normals are
// dropped because their count need not match the new positions.
void UIMeshBuilder::WriteTo(Mesh& mesh) const {
    mesh.positions = positions;
    mesh.uvs = uvs;
    mesh.colors = colors;
    mesh.normals.clear();
    mesh.submeshes.assign(1, indices);
    mesh.MarkChanged();
}

// Graphic

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Name("Engine.Graphic").Base<Renderer>();
    type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

// Populate uses the rectangle unchecked, so a graphic gets one as soon as it is created.
void Graphic::OnCreated() {
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

// The graphic made these meshes and materials itself, so it discards them too.
void Graphic::OnDestroyed() {
    for (auto& m : meshes_) Asset::Discard(m.Get());
    for (auto& m : ownMaterials_) Asset::Discard(m.Get());
    Renderer::OnDestroyed();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::RootOf(GetObject());
}

// The tint multiplies the colour without changing it: alpha 0.5 under a tint of alpha 0.5 draws at
// 0.25.
Color Graphic::DrawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

// Made on first use, then reused, so its contents last until the next rewrite. Asking for a high
// index first leaves the lower slots empty until they are asked for.
Mesh& Graphic::OwnMesh(size_t i) {
    if (meshes_.size() <= i) meshes_.resize(i + 1);
    if (!meshes_[i]) meshes_[i] = Ref<Mesh>(&Mesh::Create(GetObject().Name()));
    return *meshes_[i];
}

// The kind matters only when the slot is first filled; later calls get the existing material
// whatever kind they pass.
Material& Graphic::OwnMaterial(size_t i, ShaderKind kind) {
    if (ownMaterials_.size() <= i) ownMaterials_.resize(i + 1);
    if (!ownMaterials_[i]) ownMaterials_[i] = Ref<Material>(&Material::Create(kind, GetObject().Name()));
    return *ownMaterials_[i];
}

namespace {
// The ray a screen point casts at a canvas's graphics.
bool ScreenRay(const Canvas& canvas, Vector2 screen, Ray& ray) {
    // Overlay canvases are laid out in screen pixels, so the ray runs straight along z. It starts
    // far back because LocalHit rejects planes behind the origin.
    if (canvas.DrawsAsOverlay()) {
        ray = {{screen.x, screen.y, -1e4f}, {0, 0, 1}};
        return true;
    }
    // The main camera stands in for a canvas without one; with neither, nothing can be hit.
    const Camera* cam = canvas.WorldCamera();
    if (!cam) cam = Camera::Main();
    if (!cam) return false;
    ray = cam->ScreenPointToRay(screen);
    return true;
}

// Where the ray meets the rectangle's plane, in the rectangle's frame.
bool LocalHit(const Transform& t, const Ray& ray, Vector2& local) {
    // With w at 1 the origin takes the translation, and with w at 0 the direction does not.
    // Working in the local frame makes the plane simply z = 0, however the rectangle is turned.
    Matrix4 toLocal = t.WorldToLocal();
    Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1));
    Vector3 d = Vector3(toLocal * Vector4(ray.direction, 0));
    // A ray parallel to the plane never meets it, and would divide by zero below.
    if (std::abs(d.z) < 1e-9f) return false;
    // Solves o.z + s * d.z = 0: from z -10 with a direction of 2, s is 5. A negative s is a plane
    // behind the ray.
    float s = -o.z / d.z;
    if (s < 0) return false;
    local = Vector2(o + d * s);
    return true;
}
}  // namespace

// The point may lie outside the rectangle, as only its plane is tested. On false, local is left as
// it was.
bool ScreenPointToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) {
    Canvas* canvas = Canvas::RootOf(rect.GetObject());
    Ray ray;
    return canvas && ScreenRay(*canvas, screen, ray) && LocalHit(rect.GetTransform(), ray, local);
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    Canvas* canvas = GetCanvas();
    RectTransform* rect = GetRect();
    if (!canvas || !rect) return false;
    Ray ray;
    if (!ScreenRay(*canvas, screen, ray)) return false;
    // Walks from the graphic to the root. The point must be inside the graphic's rectangle and
    // that of every enabled mask above, each tested in its own plane, so turned masks work.
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        SceneObject& o = t->GetObject();
        bool own = t == &GetTransform();
        Mask* mask = own ? nullptr : o.GetComponent<Mask>();
        if (!own && !(mask && mask->Enabled())) continue;
        RectTransform* r = o.GetComponent<RectTransform>();
        Vector2 local;
        if (!r || !LocalHit(*t, ray, local) || !r->Rect().Contains(local)) return false;
    }
    return true;
}

void Graphic::Populate(UIMeshBuilder& mb) {
    UIRect r = GetRect()->Rect();
    mb.Quad(r.Min(), r.Max(), {0, 0}, {1, 1}, DrawColor());
}

// An override is returned first, so the graphic's own material is not created while one is set.
const Material* Graphic::DrawMaterial() {
    if (Material* m = MaterialOverride()) return m;
    return &OwnMaterial(0, ShaderKind::UI);
}

void Graphic::AppendItems(std::vector<DrawItem>& out, const Vector4& clipRect, float groupAlpha) {
    // Populate would dereference the missing rectangle.
    if (!GetRect()) return;
    UIMeshBuilder mb;
    Populate(mb);
    if (mb.Empty()) return;
    // Slot 0 is rewritten on each call, so items from an earlier call see the new shape too.
    Mesh& mesh = OwnMesh(0);
    mb.WriteTo(mesh);
    DrawItem item;
    item.mesh = &mesh;
    item.material = DrawMaterial();
    item.world = GetTransform().LocalToWorld();
    item.castShadows = item.receiveShadows = false;
    item.clipRect = clipRect;
    item.alpha = groupAlpha;
    if (Canvas* c = GetCanvas()) item.sortingOrder = c->SortingOrder();
    out.push_back(item);
}

namespace {
struct ClipVertex {
    Vector3 p;
    Vector2 uv;
    Color c;
};

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.p + (b.p - a.p) * t,
            a.uv + (b.uv - a.uv) * t,
            {a.c.r + (b.c.r - a.c.r) * t, a.c.g + (b.c.g - a.c.g) * t, a.c.b + (b.c.b - a.c.b) * t,
             a.c.a + (b.c.a - a.c.a) * t}};
}

/// Cuts a UI mesh (in its own rectangle frame) to a convex quad in that
/// frame, seen along its z: what lies outside is dropped, and triangles
/// across an edge are cut there with their uvs and colours.
void ClipToQuad(Mesh& m, const std::array<Vector2, 4>& quad) {
    // Twice the signed area: above 0 when the corners run anticlockwise. A unit square listed as
    // Collect does, (0,0), (0,1), (1,1), (1,0), gives -2, and side() flips its sign to match.
    float winding = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 &a = quad[i], &b = quad[(i + 1) % 4];
        winding += a.x * b.y - b.x * a.y;
    }
    std::vector<ClipVertex> in, next;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    auto vertex = [&](uint32_t i) {
        // Missing uvs read as zero and missing colours as white, so a mesh without them can still
        // be cut.
        return ClipVertex{m.positions[i], i < m.uvs.size() ? m.uvs[i] : Vector2(0),
                          i < m.colors.size() ? m.colors[i] : Color::White()};
    };
    const std::vector<uint32_t> none;
    const auto& tris = m.submeshes.empty() ? none : m.submeshes[0];
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        in = {vertex(tris[t]), vertex(tris[t + 1]), vertex(tris[t + 2])};
        // Each edge cuts what the edge before it left, so a triangle may grow by a corner per
        // edge, to seven at most.
        for (int e = 0; e < 4 && !in.empty(); ++e) {
            Vector2 a = quad[e], edge = quad[(e + 1) % 4] - a;
            // Positive inside the quad, whichever way round it runs.
            auto side = [&](const ClipVertex& v) {
                Vector2 d = Vector2(v.p) - a;
                // The cross product is the distance from the edge times the edge's length; that
                // length cancels out in the ratio passed to Mix.
                return (edge.x * d.y - edge.y * d.x) * (winding >= 0 ? 1.0f : -1.0f);
            };
            next.clear();
            for (size_t k = 0; k < in.size(); ++k) {
                const ClipVertex &p = in[k], &q = in[(k + 1) % in.size()];
                float sp = side(p), sq = side(q);
                if (sp >= 0) next.push_back(p);
                // The crossing lies where the distance falls to zero: 3 inside and 1 outside gives
                // 3 / (3 + 1) = 0.75 of the way from p to q. The signs differ here, so the divisor
                // is never zero.
                if ((sp >= 0) != (sq >= 0)) next.push_back(Mix(p, q, sp / (sp - sq)));
            }
            std::swap(in, next);
        }
        if (in.size() < 3) continue;
        // Corners are numbered from here. The polygon is convex, so a fan from its first corner
        // covers it: five corners give 0-1-2, 0-2-3 and 0-3-4.
        auto first = static_cast<uint32_t>(positions.size());
        for (const ClipVertex& v : in) {
            positions.push_back(v.p);
            uvs.push_back(v.uv);
            colors.push_back(v.c);
        }
        for (uint32_t k = 1; k + 1 < in.size(); ++k) indices.insert(indices.end(), {first, first + k, first + k + 1});
    }
    // The loop reads its vertices and indices out of m, so the mesh may be replaced only once
    // every triangle is cut.
    m.positions = std::move(positions);
    m.uvs = std::move(uvs);
    m.colors = std::move(colors);
    m.normals.clear();
    m.submeshes.assign(1, std::move(indices));
    m.MarkChanged();
}
}  // namespace

void Graphic::Collect(const CameraPass& camera, DrawList& out) {
    Canvas* canvas = GetCanvas();
    if (!canvas || canvas->DrawsAsOverlay()) return;
    // A canvas tied to a camera shows only in passes with exactly that camera's view matrix. World
    // canvases go on to every camera.
    if (canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera &&
        canvas->WorldCamera()->WorldToCameraMatrix() != camera.view)
        return;
    // Hiding the mask's own picture does not stop it masking, as children look for the component
    // themselves.
    if (const Mask* own = GetComponent<Mask>(); own && own->Enabled() && !own->ShowMaskGraphic()) return;
    std::vector<DrawItem> items;
    // The clip rectangle is left at zero because the masks cut the mesh itself below.
    AppendItems(items, Vector4(0), CanvasGroup::AlphaOf(GetObject()));
    // Masks above cut the quads themselves, as a scissor cannot follow a
    // rectangle that is turned in the world.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // Nested masks cut one after another, leaving only what lies inside all of them.
        const Mask* mask = t->GetObject().GetComponent<Mask>();
        const RectTransform* r = t->GetObject().GetComponent<RectTransform>();
        if (!mask || !mask->Enabled() || !r) continue;
        UIRect rect = r->Rect();
        // The corners must run round the rectangle in order, since ClipToQuad joins each to the
        // next.
        const Vector2 corners[4] = {
            rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
        for (DrawItem& item : items) {
            // Takes the mask's corners through the world into the item's frame, where the mesh
            // positions are.
            Matrix4 toItem = glm::inverse(item.world) * t->LocalToWorld();
            std::array<Vector2, 4> quad;
            for (int k = 0; k < 4; ++k) quad[k] = Vector2(toItem * Vector4(corners[k], 0, 1));
            // Only meshes the graphic owns are cut; an item pointing at another mesh passes
            // unchanged.
            for (const Ref<Mesh>& m : meshes_)
                if (m.Get() == item.mesh) ClipToQuad(*m, quad);
        }
    }
    for (DrawItem& item : items) {
        if (item.mesh->submeshes.empty() || item.mesh->submeshes[0].empty()) continue;  // all clipped away
        // Negated so that depth grows away from the camera: a view z of -5 is a depth of 5. It is
        // measured at the item's origin, not the middle of its mesh.
        item.viewDepth = -Vector3(camera.view * Vector4(Vector3(item.world[3]), 1)).z;
        out.Add(item, true);
    }
}

// Image

void Image::Describe(TypeBuilder<Image>& type) {
    DescribeEnum<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    DescribeEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial360", FillMethod::Radial360}});
    type.Name("Engine.Image").Base<Graphic>();
    type.Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect_);
}

namespace {
// The sprite's rectangle in texture pixels, and as texture coordinates.
Vector4 SpritePixels(const Sprite* s) {
    // One by one rather than empty, so that the aspect ratio can still be divided out.
    if (!s) return {0, 0, 1, 1};
    Vector4 r = s->Rect();
    const Texture* t = s->GetTexture();
    // A sprite without a rectangle of its own means the whole texture.
    if (r.z <= 0 || r.w <= 0) r = {0, 0, t ? t->Width() : 1, t ? t->Height() : 1};
    return r;
}
void SpriteUVs(const Sprite* s, Vector2& uvMin, Vector2& uvMax) {
    uvMin = {0, 0};
    uvMax = {1, 1};
    const Texture* t = s ? s->GetTexture() : nullptr;
    // Without a usable texture size the full 0 to 1 range stays, and nothing is divided by zero.
    if (!t || t->Width() <= 0 || t->Height() <= 0) return;
    Vector4 r = SpritePixels(s);
    Vector2 size(t->Width(), t->Height());
    // A 32 by 32 rectangle at (64, 0) in a 128 by 64 texture gives (0.5, 0) to (0.75, 0.5).
    uvMin = Vector2(r.x, r.y) / size;
    uvMax = Vector2(r.x + r.z, r.y + r.w) / size;
}
}  // namespace

void Image::Populate(UIMeshBuilder& mb) {
    UIRect r = GetRect()->Rect();
    Color c = DrawColor();
    Vector2 uvMin, uvMax;
    SpriteUVs(sprite_.Get(), uvMin, uvMax);
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
        Vector4 px = SpritePixels(sprite_.Get());
        float aspect = px.z / px.w;
        // The rectangle is too wide, so its width shrinks and the pivot shares out the spare room.
        // A square sprite in 200 by 100 with pivot x 0.5 becomes 100 wide and moves right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * GetRect()->Pivot().x;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * GetRect()->Pivot().y;
            r.height = h;
        }
    }
    switch (type_) {
        case ImageType::Simple: mb.Quad(r.Min(), r.Max(), uvMin, uvMax, c); break;
        case ImageType::Sliced: PopulateSliced(mb, r, uvMin, uvMax, c); break;
        case ImageType::Filled: PopulateFilled(mb, r, uvMin, uvMax, c); break;
    }
}

void Image::PopulateSliced(UIMeshBuilder& mb, UIRect r, Vector2 uvMin, Vector2 uvMax, const Color& c) const {
    const Sprite* s = sprite_.Get();
    Vector4 border = s ? s->Border() : Vector4(0);
    if (!s || border == Vector4(0)) return mb.Quad(r.Min(), r.Max(), uvMin, uvMax, c);
    Vector4 px = SpritePixels(s);
    // Borders in canvas units: a sprite pixel is a unit at 100 pixels a unit.
    float unitScale = 100.0f / (s->PixelsPerUnit() > 0 ? s->PixelsPerUnit() : 100.0f);
    // Border order is left, bottom, right, top. At 200 pixels a unit, a 20 pixel border is 10
    // canvas units.
    Vector4 b = border * unitScale;
    // Borders wider than the rectangle shrink to fit.
    float fx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
    // Borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, leaving nothing for the
    // middle row.
    float fy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
    float xs[4] = {r.x, r.x + b.x * fx, r.x + r.width - b.z * fx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * fy, r.y + r.height - b.w * fy, r.y + r.height};
    Vector2 uvSize = uvMax - uvMin;
    // These use the border in sprite pixels, before any scaling or shrinking, so the same part of
    // the picture is always the border: 8 pixels of a 32 pixel sprite take a quarter of the uv
    // span.
    float us[4] = {uvMin.x, uvMin.x + border.x / px.z * uvSize.x, uvMax.x - border.z / px.z * uvSize.x, uvMax.x};
    float vs[4] = {uvMin.y, uvMin.y + border.y / px.w * uvSize.y, uvMax.y - border.w / px.w * uvSize.y, uvMax.y};
    // Corner cells keep their border size, side cells stretch one way and the centre both ways.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mb.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
}

void Image::PopulateFilled(UIMeshBuilder& mb, UIRect r, Vector2 uvMin, Vector2 uvMax, const Color& c) const {
    float f = fillAmount_;
    if (f <= 0) return;
    Vector2 min = r.Min(), max = r.Max();
    Vector2 uvSize = uvMax - uvMin;
    auto uvAt = [&](Vector2 p) {
        // The small floor keeps a rectangle without width or height from dividing by zero.
        Vector2 t = (p - min) / glm::max(max - min, Vector2(1e-6f));
        return uvMin + t * uvSize;
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        Vector2 a = min, b = max;
        // The uvs are taken at the cut, so the picture is uncovered rather than squeezed. A width
        // of 200 at 0.25 shows 50, at the far end for origin 1 and at the near end for other
        // values.
        float span = (max[axis] - min[axis]) * f;
        if (fillOrigin_ == 1)
            a[axis] = max[axis] - span;
        else
            b[axis] = min[axis] + span;
        return mb.Quad(a, b, uvAt(a), uvAt(b), c);
    }
    // Radial: a fan about the centre, from the origin side's midpoint.
    Vector2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // Clamped so that an origin out of range cannot index past the table.
    float start = kStart[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow anticlockwise, so a clockwise fill sweeps below zero. A quarter clockwise from
    // the bottom runs from -90 to -180, the left side, in 18 steps of 5 degrees.
    float sweep = 360 * f * (fillClockwise_ ? -1 : 1);
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 5)));
    auto edgePoint = [&](float degrees) {
        float rad = glm::radians(degrees);
        Vector2 d(std::cos(rad), std::sin(rad));
        // Dividing by the larger part puts the point on a square of half side 1: 45 degrees
        // becomes (1, 1), which lands on the corner whatever the rectangle's proportions.
        float m = std::max(std::abs(d.x), std::abs(d.y));
        return centre + d / m * half;  // onto the square, then stretched
    };
    // The centre is shared by every triangle and each rim point by its neighbours, so 18 steps
    // need 20 vertices.
    uint32_t mid = mb.Vertex(centre, uvAt(centre), c);
    uint32_t prev = mb.Vertex(edgePoint(start), uvAt(edgePoint(start)), c);
    for (int i = 1; i <= steps; ++i) {
        Vector2 p = edgePoint(start + sweep * i / steps);
        uint32_t next = mb.Vertex(p, uvAt(p), c);
        mb.indices.insert(mb.indices.end(), {mid, prev, next});
        prev = next;
    }
}

const Material* Image::DrawMaterial() {
    if (Material* m = MaterialOverride()) return m;
    Material& m = OwnMaterial(0, ShaderKind::UI);
    Texture* t = sprite_ ? sprite_->GetTexture() : nullptr;
    // A changed sprite is picked up here at the next draw, and a removed one clears the texture.
    // An override above is returned untouched, without the sprite's texture.
    if (m.MainTexture() != t) m.SetTexture("_BaseMap", t);
    return &m;
}

// Mask

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Name("Engine.Mask").Base<Component>();
    type.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

// The upright box round the world corners, as x, y, width and height. For a turned mask it is
// larger than the mask: a square of side 100 turned by 45 degrees gives a box about 141 wide.
Vector4 Mask::ClipRect() const {
    RectTransform* r = GetObject().GetComponent<RectTransform>();
    if (!r) return Vector4(0);
    Vector3 c[4];
    r->GetWorldCorners(c);
    Vector2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Engine
