#pragma once
// Vector shapes: discs and arcs, lines, rectangles, polylines and polygons,
// flat in their object's XY plane and facing -Z (towards a camera that
// looks along +Z). Game code treats them alike through Shape: a colour
// with alpha, and the renderer's enabled flag. Each builds its triangles
// only when drawn and only after its data changed, so headless a shape is
// its data alone.

#include <vector>

#include "engine/render/dynamic_renderer.h"

namespace Engine {

class Shape : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<Shape>& type);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { Change(color_, c); }

    /// Builds the triangles now when the data changed since the last build.
    void Rebuild();
    /// How many times the triangles were built, so callers can tell a
    /// rebuild from a reuse.
    int BuildCount() const { return builds_; }
    void Collect(const CameraPass& camera, DrawList& out) override;

protected:
    template <class V>
    void Change(V& field, const V& value) {
        if (field == value) return;
        field = value;
        dirty_ = true;
    }
    /// Fills the mesh (positions, colours and one submesh) from the data.
    virtual void Build(Mesh& m) = 0;
    /// Some shapes depend on where they are seen from.
    virtual bool FollowsCamera() const { return false; }
    Vector3 cameraLocal_{0, 0, -1};

    Color color_ = Color::White();
    bool dirty_ = true;

private:
    int builds_ = 0;
};

/// A disc, or a ring when thickness is above 0 (the band is centred on the
/// radius), drawn as a pie or an arc band from startAngle to endAngle
/// (radians, counter-clockwise from +X) when they cover less than a turn.
class Disc : public Shape {
public:
    static void Describe(TypeBuilder<Disc>& type);

    float Radius() const { return radius_; }
    void SetRadius(float r) { Change(radius_, r); }
    float Thickness() const { return thickness_; }
    void SetThickness(float t) { Change(thickness_, t); }
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float a) { Change(startAngle_, a); }
    float EndAngle() const { return endAngle_; }
    void SetEndAngle(float a) { Change(endAngle_, a); }
    /// Steps for a full turn; an arc takes its share of them.
    void SetSegments(int s) { Change(segments_, s); }
    bool IsArc() const;

protected:
    void Build(Mesh& m) override;

private:
    float radius_ = 0.5f;
    float thickness_ = 0;
    float startAngle_ = 0;
    float endAngle_ = 2 * Maths::Pi;
    int segments_ = 64;
};

class Line : public Shape {
public:
    static void Describe(TypeBuilder<Line>& type);

    void SetEndPoint(const Vector3& p) { Change(end_, p); }
    float Thickness() const { return thickness_; }
    void SetThickness(float t) { Change(thickness_, t); }

protected:
    void Build(Mesh& m) override;

private:
    Vector3 start_{0};
    Vector3 end_{1, 0, 0};
    float thickness_ = 0.05f;
};

/// Centred on its object; an outline of the given thickness when that is
/// above 0, filled otherwise.
class Rectangle : public Shape {
public:
    static void Describe(TypeBuilder<Rectangle>& type);

    float Width() const { return width_; }
    void SetWidth(float w) { Change(width_, w); }
    float Height() const { return height_; }
    void SetHeight(float h) { Change(height_, h); }
    void SetCornerRadius(float r) { Change(cornerRadius_, r); }
    float Thickness() const { return thickness_; }
    void SetThickness(float t) { Change(thickness_, t); }

protected:
    void Build(Mesh& m) override;

private:
    float width_ = 1, height_ = 1;
    float cornerRadius_ = 0;
    float thickness_ = 0;
};

/// Flat2D lays the line in the XY plane; Billboard turns each segment's
/// width towards the camera, for lines through 3D space.
enum class PolylineGeometry { Flat2D, Billboard };

class Polyline : public Shape {
public:
    static void Describe(TypeBuilder<Polyline>& type);

    PolylineGeometry Geometry() const { return geometry_; }
    float Thickness() const { return thickness_; }
    void SetThickness(float t) { Change(thickness_, t); }
    bool Closed() const { return closed_; }
    void SetClosed(bool c) { Change(closed_, c); }

    size_t PointCount() const { return points_.size(); }
    Vector3 GetPoint(size_t i) const { return i < points_.size() ? points_[i] : Vector3(0); }
    Vector2 GetPoint2D(size_t i) const { return Vector2(GetPoint(i)); }
    /// Replaces every point; colours and thicknesses per point reset to
    /// white and 1 for new points and are kept for the rest.
    void SetPoints(const std::vector<Vector2>& points);
    void SetPoints(const std::vector<Vector3>& points);
    void AddPoint(const Vector3& p, const Color& c = Color::White(), float thickness = 1);
    void SetPoint(size_t i, const Vector3& p);
    /// Per-point colour, multiplied by the shape's colour.
    Color GetPointColor(size_t i) const { return i < colors_.size() ? colors_[i] : Color::White(); }
    void SetPointColor(size_t i, const Color& c);
    /// Per-point thickness, multiplied by the polyline's thickness.
    float GetPointThickness(size_t i) const { return i < widths_.size() ? widths_[i] : 1.0f; }
    void SetPointThickness(size_t i, float t);

protected:
    void Build(Mesh& m) override;
    bool FollowsCamera() const override { return geometry_ == PolylineGeometry::Billboard; }

private:
    void Fit();
    PolylineGeometry geometry_ = PolylineGeometry::Flat2D;
    std::vector<Vector3> points_;
    std::vector<Color> colors_;
    std::vector<float> widths_;
    float thickness_ = 0.1f;
    bool closed_ = false;
};

/// A filled simple polygon, triangulated by ear clipping.
class Polygon : public Shape {
public:
    static void Describe(TypeBuilder<Polygon>& type);

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(const std::vector<Vector2>& points) { Change(points_, points); }

protected:
    void Build(Mesh& m) override;

private:
    std::vector<Vector2> points_;
};

}  // namespace Engine
