/*
 * Turns lines, trails and sprites into triangles each time they are collected for a camera. Each
 * Collect refills the mesh from OwnMesh and passes it to Emit, which supplies a default material
 * if none is set. Lines and trails share BuildStrip, which works in world space and needs the
 * camera position, so they are emitted with an identity matrix. Sprites build a flat quad in local
 * space and place it with a world matrix instead.
 */
#include "engine/render/line_renderers.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A strip through world points, its width turned to face the eye, its
/// triangles' fronts towards it.
void BuildStrip(Mesh& m, const std::vector<Vector3>& pts, const std::vector<float>& widths,
                const std::vector<Color>& colors, bool loop, const Vector3& eye) {
    m.Clear();
    m.submeshes.resize(1);
    size_t n = pts.size();
    // One point has no direction, and n - 1 is a divisor below. The single empty submesh left here
    // makes Emit skip the draw.
    if (n < 2) {
        m.MarkChanged();
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
        // Adding the steps to and from the point gives a direction averaged over both neighbours,
        // so the strip bends evenly at a corner. An open end uses its one step. Adding n before
        // subtracting 1 keeps the unsigned index from wrapping at i = 0.
        Vector3 t =
            (hasNext ? pts[(i + 1) % n] - pts[i] : Vector3(0)) + (hasPrev ? pts[i] - pts[(i + n - 1) % n] : Vector3(0));
        Vector3 side = glm::cross(t, eye - pts[i]);
        float len = glm::length(side);
        // The cross product vanishes where points coincide or the line runs straight at the eye. A
        // zero side then pinches the strip to no width instead of dividing by zero.
        side = len > 1e-6f ? side / len : Vector3(0);
        float half = std::max(widths[i], 0.0f) * 0.5f;
        // Point i always yields vertices 2i and 2i + 1, one on each edge; the index loop below
        // relies on this.
        m.positions.push_back(pts[i] - side * half);
        m.positions.push_back(pts[i] + side * half);
        for (int k = 0; k < 2; ++k) {
            m.colors.push_back(colors[i]);
            m.uvs.push_back({static_cast<float>(i) / static_cast<float>(n - 1), static_cast<float>(k)});
            m.normals.push_back(glm::length(eye - pts[i]) > 0 ? glm::normalize(eye - pts[i]) : Vector3(0, 0, -1));
        }
    }
    // A closed loop has one more segment, from the last point to the first. With 4 points, the
    // modulo below joins vertices 6 and 7 to 0 and 1.
    size_t segments = loop && n > 2 ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        auto a = static_cast<uint32_t>(2 * i), b = a + 1;
        auto c = static_cast<uint32_t>(2 * ((i + 1) % n)), d = c + 1;
        // This is the normal of triangle a, c, b. If it points away from the eye, the other branch
        // reverses the winding of both triangles.
        Vector3 front = glm::cross(m.positions[c] - m.positions[a], m.positions[b] - m.positions[a]);
        if (glm::dot(front, eye - m.positions[a]) >= 0)
            m.submeshes[0].insert(m.submeshes[0].end(), {a, c, b, b, c, d});
        else
            m.submeshes[0].insert(m.submeshes[0].end(), {a, b, c, b, d, c});
    }
    m.MarkChanged();
}

Color Mix(const Color& a, const Color& b, float t) {
    return Maths::Lerp(a, b, t);
}

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Name("Engine.LineRenderer").Base<DynamicRenderer>();
    type.Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::worldSpace_)
        .Field("loop", &LineRenderer::loop_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_);
}

void LineRenderer::Collect(const CameraPass& camera, DrawList& out) {
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    size_t n = positions_.size();
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 at the first point to 1 at the last, by index and not by distance: the
        // second of five points gets 0.25. A lone point gets 0, avoiding a division by zero.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        pts.push_back(worldSpace_ ? positions_[i] : GetTransform().TransformPoint(positions_[i]));
        widths.push_back(Maths::Lerp(startWidth_, endWidth_, t));
        colors.push_back(Mix(startColor_, endColor_, t));
    }
    BuildStrip(OwnMesh(), pts, widths, colors, loop_, camera.position);
    Emit(Matrix4(1), out, ShaderKind::UI);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Name("Engine.TrailRenderer").Base<DynamicRenderer>();
    type.Field("emitting", &TrailRenderer::emitting_)
        .Field("time", &TrailRenderer::time_)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
        .Field("startWidth", &TrailRenderer::startWidth_)
        .Field("endWidth", &TrailRenderer::endWidth_)
        .Field("color", &TrailRenderer::color_);
}

// Called from Collect, so points are taken as the trail is drawn. Expired points go before the
// emitting check, which lets a trail that has stopped emitting keep shrinking until it is gone.
void TrailRenderer::Sample() {
    float now = Runtime::Current().GetClock().Time();
    std::erase_if(samples_, [&](const Point& p) { return now - p.time > time_; });
    if (!emitting_) return;
    Vector3 here = GetTransform().Position();
    if (!samples_.empty() && glm::distance(samples_.back().position, here) < minVertexDistance_) {
        // Keep the head on the object without adding a point.
        if (samples_.size() > 1) samples_.back() = {here, now};
        return;
    }
    samples_.push_back({here, now});
}

void TrailRenderer::Collect(const CameraPass& camera, DrawList& out) {
    Sample();
    float now = Runtime::Current().GetClock().Time();
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (const Point& p : samples_) {
        // 0 at the head, 1 where the trail ends.
        float age = time_ > 0 ? Maths::Clamp01((now - p.time) / time_) : 1;
        pts.push_back(p.position);
        widths.push_back(Maths::Lerp(startWidth_, endWidth_, age));
        colors.push_back({color_.r, color_.g, color_.b, color_.a * (1 - age)});
    }
    BuildStrip(OwnMesh(), pts, widths, colors, false, camera.position);
    Emit(Matrix4(1), out, ShaderKind::UI);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Name("Engine.SpriteRenderer").Base<DynamicRenderer>();
    type.Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("size", &SpriteRenderer::size_)
        .Field("billboard", &SpriteRenderer::billboard_);
}

// An explicit size wins only if both sides are positive. Otherwise the size comes from the
// sprite's pixel rectangle, or the whole texture if that is empty, divided by pixels per unit: 200
// by 100 pixels at 100 per unit draw as 2 by 1. Without a texture the quad is 1 by 1.
Vector2 SpriteRenderer::DrawnSize() const {
    if (size_.x > 0 && size_.y > 0) return size_;
    const Sprite* s = sprite_.Get();
    if (!s || !s->GetTexture()) return {1, 1};
    Vector4 r = s->Rect();
    Vector2 px = r.z > 0 && r.w > 0 ? Vector2(r.z, r.w)
                                    : Vector2(static_cast<float>(s->GetTexture()->Width()),
                                              static_cast<float>(s->GetTexture()->Height()));
    return px / std::max(s->PixelsPerUnit(), 1e-3f);
}

void SpriteRenderer::Collect(const CameraPass& camera, DrawList& out) {
    const Sprite* s = sprite_.Get();
    Texture* tex = s ? s->GetTexture() : nullptr;
    Mesh& m = OwnMesh();
    m.Clear();
    m.submeshes.resize(1);
    Vector2 size = DrawnSize();
    Vector2 pivot = s ? s->Pivot() : Vector2(0.5f);
    Vector4 uvRect{0, 0, 1, 1};
    if (s && tex && s->Rect().z > 0 && s->Rect().w > 0 && tex->Width() > 0 && tex->Height() > 0) {
        auto w = static_cast<float>(tex->Width()), h = static_cast<float>(tex->Height());
        // Pixels become fractions of the texture: a rectangle at x 64, 32 wide, in a 256-wide
        // texture spans 0.25 to 0.375.
        uvRect = {s->Rect().x / w, s->Rect().y / h, (s->Rect().x + s->Rect().z) / w, (s->Rect().y + s->Rect().w) / h};
    }
    // Flipping swaps texture coordinates and not corners, so the quad keeps its place around the
    // pivot and its winding.
    if (flipX_) std::swap(uvRect.x, uvRect.z);
    if (flipY_) std::swap(uvRect.y, uvRect.w);
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& k : corners) {
        // The pivot lands on the object's origin: with pivot 0.5 and width 2, x runs from -1 to 1.
        m.positions.push_back({(k.x - pivot.x) * size.x, (k.y - pivot.y) * size.y, 0});
        m.uvs.push_back({Maths::Lerp(uvRect.x, uvRect.z, k.x), Maths::Lerp(uvRect.y, uvRect.w, k.y)});
        m.colors.push_back(color_);
        m.normals.push_back({0, 0, -1});
    }
    // Facing -Z, towards a camera that looks along +Z.
    m.submeshes[0] = {0, 2, 1, 0, 3, 2};
    m.MarkChanged();
    Matrix4 world = GetTransform().LocalToWorld();
    if (billboard_) {
        // Keep position and scale; take the camera's turn.
        Matrix4 turn = glm::inverse(camera.view);
        turn[3] = Vector4(0, 0, 0, 1);
        // The lengths of the first three columns are the object's scale, free of its own rotation.
        Vector3 scale{glm::length(Vector3(world[0])), glm::length(Vector3(world[1])), glm::length(Vector3(world[2]))};
        Vector3 at(world[3]);
        world = glm::translate(Matrix4(1), at) * turn * glm::scale(Matrix4(1), scale);
    }
    Emit(world, out, ShaderKind::UI);
    // Must follow Emit, which creates the default material on the first draw that needs it. The
    // draw item points to that material, so the texture still reaches this draw. The comparison
    // skips the call when nothing changed.
    if (defaultMaterial_ && defaultMaterial_->MainTexture() != tex) defaultMaterial_->SetTexture("_BaseMap", tex);
}

}  // namespace Engine
