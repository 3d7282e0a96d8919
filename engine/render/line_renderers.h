#pragma once
// Line and trail renderers: strips through points, turned to face the
// camera, and sprites. Their data reads back the same headless; the
// triangles are made only when drawn.

#include <vector>

#include "engine/render/dynamic_renderer.h"
#include "engine/render/texture.h"

namespace Engine {

class LineRenderer : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    size_t PositionCount() const { return positions_.size(); }
    /// Grows with points at the origin, or drops the last ones.
    void SetPositionCount(size_t n) { positions_.resize(n, Vector3(0)); }
    Vector3 GetPosition(size_t i) const { return i < positions_.size() ? positions_[i] : Vector3(0); }
    void SetPosition(size_t i, const Vector3& p) {
        if (i < positions_.size()) positions_[i] = p;
    }
    const std::vector<Vector3>& Positions() const { return positions_; }
    /// Also sets the count.
    void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }

    /// World space: the points are where they say; otherwise they move with the object.
    void SetUseWorldSpace(bool w) { worldSpace_ = w; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    void SetColor(const Color& start, const Color& end) { startColor_ = start, endColor_ = end; }

    void Collect(const CameraPass& camera, DrawList& out) override;

protected:
    bool BuildsInWorldSpace() const override { return true; }

private:
    std::vector<Vector3> positions_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_ = Color::White(), endColor_ = Color::White();
};

/// A fading strip behind a moving object. Its object's positions are taken
/// only in drawn frames (each draw adds one when it moved minVertexDistance);
/// points older than `time` seconds of game time fall off.
class TrailRenderer : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    bool Emitting() const { return emitting_; }
    void SetEmitting(bool e) { emitting_ = e; }
    float Time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    /// Forgets every point taken so far.
    void Clear() { samples_.clear(); }
    size_t SampleCount() const { return samples_.size(); }

    /// Takes the object's position now (Collect calls it).
    void Sample();
    void Collect(const CameraPass& camera, DrawList& out) override;

protected:
    bool BuildsInWorldSpace() const override { return true; }
    void OnDisabled() override {
        DynamicRenderer::OnDisabled();
        samples_.clear();
    }

private:
    struct Point {
        Vector3 position;
        float time;
    };
    std::vector<Point> samples_;
    bool emitting_ = true;
    float time_ = 0.5f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 0.2f, endWidth_ = 0;
    Color color_ = Color::White();
};

/// A picture on a quad in the object's XY plane, or always facing the
/// camera as a billboard.
class SpriteRenderer : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* s) { sprite_ = Ref<Sprite>(s); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    /// World size of the quad; zero: the sprite's pixels over its pixels per unit.
    const Vector2& Size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = s; }
    bool Billboard() const { return billboard_; }
    /// The quad's size as drawn.
    Vector2 DrawnSize() const;

    void Collect(const CameraPass& camera, DrawList& out) override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    Vector2 size_{0};
    bool billboard_ = false;
};

}  // namespace Engine
