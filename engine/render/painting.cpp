/*
 * Stamps soft round brush marks into mask textures that a renderer's material then samples.
 * Enabled masks list themselves in a registry kept in the runtime's storage; the brush walks that
 * list, rejects far renderers by world bounds, and passes its position on to be turned into a UV
 * and then into a block of pixels. A mask is made only on the first clear or stamp while painting
 * is active, so a clear that comes earlier is remembered and replayed at that moment.
 */
#include "engine/render/painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Non-owning pointers: an entry is valid only between OnEnabled and OnDisabled, which must stay
// paired.
struct PaintRegistry {
    std::vector<PaintableTexture*> live;
};

bool forced = false;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The dot products tell which region p projects into: the corners and edges are tried first, and
// what is left is the interior. With a (0,0,0), b (1,0,0), c (0,1,0) and p (0.5,-1,0), d1 is 0.5,
// d3 is -0.5 and vc is -1, so edge ab answers with (0.5,0,0).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = va + vb + vc;
    if (std::abs(denom) < 1e-12f) return a;
    return a + ab * (vb / denom) + ac * (vc / denom);
}

Vector3 Barycentric(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float denom = d00 * d11 - d01 * d01;
    // A triangle with almost no area would divide by nearly zero, so corner a takes the whole
    // weight.
    if (std::abs(denom) < 1e-12f) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denom, w = (d00 * d21 - d01 * d20) / denom;
    return {1 - v - w, v, w};
}

}  // namespace

void PaintableTexture::Describe(TypeBuilder<PaintableTexture>& type) {
    type.Name("Engine.PaintableTexture").Base<Component>();
    type.Field("width", &PaintableTexture::width_)
        .Field("height", &PaintableTexture::height_)
        .Field("property", &PaintableTexture::property_)
        .Field("clearColor", &PaintableTexture::clearColor_);
}

bool PaintableTexture::PaintingActive() {
    Runtime* rt = Runtime::TryCurrent();
    return forced || (rt && !rt->GetOptions().headless);
}

void PaintableTexture::ForcePainting(bool on) {
    forced = on;
}

void PaintableTexture::OnEnabled() {
    Runtime::Current().GetStorage().Get<PaintRegistry>().live.push_back(this);
}

void PaintableTexture::OnDisabled() {
    std::erase(Runtime::Current().GetStorage().Get<PaintRegistry>().live, this);
}

void PaintableTexture::OnDestroyed() {
    // The mask was created here and ends with the component; clearSource_ came from the caller and
    // is left alone.
    Asset::Discard(mask_.Get());
}

Texture* PaintableTexture::EnsureMask() {
    if (mask_) return mask_.Get();
    if (!PaintingActive()) return nullptr;
    Texture& t = Texture::Create(std::max(width_, 1), std::max(height_, 1), clearColor_);
    mask_ = Ref<Texture>(&t);
    // mask_ must be set before this call: Clear calls back into EnsureMask while it is null, and
    // the two would recurse without end.
    if (cleared_) Clear(clearSource_.Get(), clearTint_);
    if (auto* r = GetComponent<Renderer>())
        if (Material* m = r->GetMaterial(0)) m->SetTexture(property_, &t);
    return &t;
}

// The request is stored before the mask is looked up, so with painting inactive it still takes
// effect once a mask is made. Of several early clears the last one counts.
void PaintableTexture::Clear(Texture* source, const Color& tint) {
    clearSource_ = Ref<Texture>(source);
    clearTint_ = tint;
    cleared_ = true;
    Texture* mask = mask_.Get();
    if (!mask) {
        EnsureMask();  // applies the clear when it makes the mask
        return;
    }
    int w = mask->Width(), h = mask->Height();
    std::vector<Color> px(static_cast<size_t>(w) * static_cast<size_t>(h), tint);
    // Nearest-pixel stretch: with a source 64 wide and a mask 128 wide, x = 100 reads column 100 *
    // 64 / 128 = 50. Integer division keeps the index below the source size. A source without
    // pixels leaves the plain tint.
    if (source && source->Width() > 0 && source->Height() > 0 && !source->Pixels().empty())
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<size_t>(y * w + x)] =
                    Multiply(source->GetPixel(x * source->Width() / w, y * source->Height() / h), tint);
    mask->SetPixels(px);
    mask->Apply();
}

void PaintableTexture::Paint(const Vector2& uv, float radius, const Color& color, float hardness) {
    Texture* mask = EnsureMask();
    if (!mask || radius <= 0) return;
    int w = mask->Width(), h = mask->Height();
    float cx = uv.x * static_cast<float>(w), cy = uv.y * static_cast<float>(h);
    // The radius is a fraction of each axis, so on a mask that isn't square the stamp is an
    // ellipse in pixels.
    float rx = radius * static_cast<float>(w), ry = radius * static_cast<float>(h);
    float inner = Maths::Clamp01(hardness);
    // Clamped to the mask, so a stamp is cut off at the border and doesn't wrap. A centre far
    // outside leaves an empty range and changes nothing.
    int x0 = std::max(0, static_cast<int>(std::floor(cx - rx))),
        x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + rx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry))),
        y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + ry)));
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            // With hardness 0.5 and d = 0.75, k is 1 - 0.25 / 0.5 = 0.5; a colour alpha of 0.8
            // then blends by 0.4. Hardness 1 can't divide by zero, since d is below 1 here and
            // takes the first branch.
            float k = d <= inner ? 1 : 1 - (d - inner) / (1 - inner);
            mask->SetPixel(x, y, Maths::Lerp(mask->GetPixel(x, y), color, k * color.a));
            changed = true;
        }
    if (changed) mask->Apply();
}

// Treats the longest side of the world bounds as the full UV range: a 4 unit long object gives
// 0.25, so a 0.3 unit brush covers 0.075 in UV.
float PaintableTexture::UvPerUnit() const {
    auto* r = GetComponent<Renderer>();
    if (!r) return 1;
    Vector3 size = r->WorldBounds().Size();
    float extent = std::max({size.x, size.y, size.z});
    return extent > 1e-6f ? 1 / extent : 1;
}

// Tests every triangle in mesh space, so the cost of a stamp grows with the mesh. On equal
// distances the first triangle found wins, which decides the side at a UV seam.
Vector2 PaintableTexture::WorldToUv(const Vector3& world) const {
    const auto* mr = GetComponent<MeshRenderer>();
    const Mesh* mesh = mr ? mr->SharedMesh() : nullptr;
    if (mesh && mesh->uvs.size() == mesh->positions.size() && !mesh->submeshes.empty()) {
        // The UV of the nearest point on the surface.
        Vector3 local = mr->GetTransform().InverseTransformPoint(world);
        float bestDistance = INFINITY;
        Vector2 best{0.5f, 0.5f};
        for (const auto& tris : mesh->submeshes)
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                const Vector3 &a = mesh->positions[tris[i]], &b = mesh->positions[tris[i + 1]],
                              &c = mesh->positions[tris[i + 2]];
                Vector3 w = ClosestOnTriangle(local, a, b, c);
                float d = glm::dot(w - local, w - local);
                if (d >= bestDistance) continue;
                bestDistance = d;
                Vector3 bary = Barycentric(w, a, b, c);
                best = mesh->uvs[tris[i]] * bary.x + mesh->uvs[tris[i + 1]] * bary.y + mesh->uvs[tris[i + 2]] * bary.z;
            }
        if (bestDistance < INFINITY) return best;
    }
    auto* r = GetComponent<Renderer>();
    if (!r) return {0.5f, 0.5f};
    MeshBounds b = r->WorldBounds();
    // The floor keeps bounds that are flat along X or Z from dividing by zero.
    Vector3 size = glm::max(b.Size(), Vector3(1e-6f));
    return {Maths::Clamp01((world.x - b.min.x) / size.x), Maths::Clamp01((world.z - b.min.z) / size.z)};
}

void PaintableTexture::PaintAt(const Vector3& world, float radius, const Color& color, float hardness) {
    // Checked before WorldToUv to spare the triangle search when nothing would be painted.
    if (!PaintingActive()) return;
    Paint(WorldToUv(world), radius * UvPerUnit(), color, hardness);
}

void Painter::Describe(TypeBuilder<Painter>& type) {
    type.Name("Engine.Painter").Base<Component>();
    type.Field("color", &Painter::color_).Field("radius", &Painter::radius_).Field("hardness", &Painter::hardness_);
}

void Painter::LateUpdate() {
    if (PaintableTexture::PaintingActive()) PaintNow();
}

void Painter::PaintNow() {
    Vector3 at = GetTransform().Position();
    // A copy, so that a component enabled or disabled during the loop can't invalidate the
    // iteration.
    std::vector<PaintableTexture*> live = Runtime::Current().GetStorage().Get<PaintRegistry>().live;
    for (PaintableTexture* p : live) {
        auto* r = p->GetComponent<Renderer>();
        if (!r || !r->IsActiveAndEnabled()) continue;
        MeshBounds b = r->WorldBounds();
        // Clamping gives the box point nearest to the brush, or the brush itself when it is
        // inside, at distance 0. A brush 0.2 above the top reaches with radius 0.3. The test is
        // against the box, not the surface.
        Vector3 nearest = glm::clamp(at, b.min, b.max);
        if (glm::distance(nearest, at) > radius_) continue;
        p->PaintAt(at, radius_, color_, hardness_);
    }
}

}  // namespace Engine
