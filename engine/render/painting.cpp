#include "engine/render/painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct PaintRegistry {
    std::vector<PaintableTexture*> live;
};

bool forced = false;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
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
    Asset::Discard(mask_.Get());
}

Texture* PaintableTexture::EnsureMask() {
    if (mask_) return mask_.Get();
    if (!PaintingActive()) return nullptr;
    Texture& t = Texture::Create(std::max(width_, 1), std::max(height_, 1), clearColor_);
    mask_ = Ref<Texture>(&t);
    if (cleared_) Clear(clearSource_.Get(), clearTint_);
    if (auto* r = GetComponent<Renderer>())
        if (Material* m = r->GetMaterial(0)) m->SetTexture(property_, &t);
    return &t;
}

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
    float rx = radius * static_cast<float>(w), ry = radius * static_cast<float>(h);
    float inner = Maths::Clamp01(hardness);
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
            float k = d <= inner ? 1 : 1 - (d - inner) / (1 - inner);
            mask->SetPixel(x, y, Maths::Lerp(mask->GetPixel(x, y), color, k * color.a));
            changed = true;
        }
    if (changed) mask->Apply();
}

float PaintableTexture::UvPerUnit() const {
    auto* r = GetComponent<Renderer>();
    if (!r) return 1;
    Vector3 size = r->WorldBounds().Size();
    float extent = std::max({size.x, size.y, size.z});
    return extent > 1e-6f ? 1 / extent : 1;
}

Vector2 PaintableTexture::WorldToUv(const Vector3& world) const {
    const auto* mr = GetComponent<MeshRenderer>();
    const Mesh* mesh = mr ? mr->SharedMesh() : nullptr;
    if (mesh && mesh->uvs.size() == mesh->positions.size() && !mesh->positions.empty()) {
        Vector3 local = mr->GetTransform().InverseTransformPoint(world);
        size_t best = 0;
        float bestDistance = INFINITY;
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            Vector3 d = mesh->positions[i] - local;
            float dd = glm::dot(d, d);
            if (dd < bestDistance) bestDistance = dd, best = i;
        }
        return mesh->uvs[best];
    }
    auto* r = GetComponent<Renderer>();
    if (!r) return {0.5f, 0.5f};
    MeshBounds b = r->WorldBounds();
    Vector3 size = glm::max(b.Size(), Vector3(1e-6f));
    return {Maths::Clamp01((world.x - b.min.x) / size.x), Maths::Clamp01((world.z - b.min.z) / size.z)};
}

void PaintableTexture::PaintAt(const Vector3& world, float radius, const Color& color, float hardness) {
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
    std::vector<PaintableTexture*> live = Runtime::Current().GetStorage().Get<PaintRegistry>().live;
    for (PaintableTexture* p : live) {
        auto* r = p->GetComponent<Renderer>();
        if (!r || !r->IsActiveAndEnabled()) continue;
        MeshBounds b = r->WorldBounds();
        Vector3 nearest = glm::clamp(at, b.min, b.max);
        if (glm::distance(nearest, at) > radius_) continue;
        p->PaintAt(at, radius_, color_, hardness_);
    }
}

}  // namespace Engine
