#pragma once
// Camera: a view of the world onto the screen, or onto a named picture for
// the renderer.
//
// Camera space looks down its -Z: the world-to-camera matrix is a flip of Z
// times the transform's world-to-local matrix, so the projection is the usual
// right-handed one with depth in [-1, 1]. Screen points are pixels from the
// lower left of the screen, with z the distance in front of the camera;
// viewport points are 0..1 over the camera's own rectangle.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

/// Part of the screen a camera draws to, as fractions of the screen.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
    static void Describe(TypeBuilder<ViewportRect>& type);
};

enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);
    static constexpr const char* MainTag = "MainCamera";

    /// The first enabled camera tagged "MainCamera", in the order they were
    /// enabled; null when there is none.
    static Camera* Main();
    /// Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // Lens.
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = Maths::Clamp(degrees, 0.01f, 179.0f); }
    float NearClip() const { return nearClip_; }
    void SetNearClip(float d) { nearClip_ = d; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float d) { farClip_ = d; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    /// Half the view's height in world units, when orthographic.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }

    // Drawing, for the renderer.
    ClearMode GetClearMode() const { return clearMode_; }
    void SetClearMode(ClearMode m) { clearMode_ = m; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    /// Cameras draw from lower depth to higher.
    float Depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    /// Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    const ViewportRect& Viewport() const { return viewport_; }
    void SetViewport(const ViewportRect& r) { viewport_ = r; }
    /// Name of the picture this camera draws into; empty: the screen.
    const std::string& TargetPicture() const { return targetPicture_; }
    void SetTargetPicture(std::string name) { targetPicture_ = std::move(name); }

    // Screen.
    /// The viewport in pixels of the screen.
    ViewportRect PixelRect() const;
    /// Width over height of the pixel rectangle.
    float Aspect() const;

    // Matrices.
    Matrix4 WorldToCameraMatrix() const;
    /// Replaces the view that follows the transform until reset.
    void SetWorldToCameraMatrix(const Matrix4& m);
    void ResetWorldToCameraMatrix() { customView_ = false; }
    bool HasCustomWorldToCamera() const { return customView_; }
    Matrix4 ProjectionMatrix() const;

    // Conversions.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// In front of the camera, between its clip planes and inside its view,
    /// widened by margin (a fraction of the viewport) on each side.
    bool IsInView(const Vector3& world, float margin = 0) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The point of the view line through a viewport point at that view depth.
    Vector3 ViewportToWorld(const Vector2& viewport, float depth) const;

    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    ClearMode clearMode_ = ClearMode::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    float depth_ = 0;
    uint32_t cullingMask_ = 0xffffffffu;
    ViewportRect viewport_;
    std::string targetPicture_;
    Matrix4 view_{1};
    bool customView_ = false;
};

}  // namespace Engine
