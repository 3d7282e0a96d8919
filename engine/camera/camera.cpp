/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds the view and projection matrices this rests on. World points go through view,
 * projection and the divide by w; the way back inverts both matrices in ViewportToWorld, which the
 * rays also use. The z of a viewport or screen point is the distance along the view axis, so a
 * point can make the round trip. Matrices are computed at each call, so results follow the
 * transform, screen size and settings of the moment.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera_system.h"
#include "engine/camera/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void ViewportRect::Describe(TypeBuilder<ViewportRect>& type) {
    type.Name("Engine.ViewportRect");
    type.Field("x", &ViewportRect::x)
        .Field("y", &ViewportRect::y)
        .Field("width", &ViewportRect::width)
        .Field("height", &ViewportRect::height);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    DescribeEnum<ClearMode>({{"Skybox", ClearMode::Skybox},
                             {"SolidColor", ClearMode::SolidColor},
                             {"DepthOnly", ClearMode::DepthOnly},
                             {"Nothing", ClearMode::Nothing}});
    type.Name("Engine.Camera").Base<Component>();
    type.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClip", &Camera::nearClip_)
        .Field("farClip", &Camera::farClip_)
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("clearMode", &Camera::clearMode_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("viewport", &Camera::viewport_)
        .Field("targetPicture", &Camera::targetPicture_);
}

// The first tagged camera in the system's list wins. Cameras join that list when enabled, so a
// disabled one is not found.
Camera* Camera::Main() {
    CameraSystem* system = CameraSystem::Find();
    if (!system) return nullptr;
    for (Camera* c : system->Cameras())
        if (c->GetObject().CompareTag(MainTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    CameraSystem* system = CameraSystem::Find();
    return system ? system->Cameras() : std::vector<Camera*>{};
}

void Camera::OnEnabled() {
    CameraSystem::Get().Add(*this);
}
void Camera::OnDisabled() {
    if (CameraSystem* s = CameraSystem::Find()) s->Remove(*this);
}

// Clamps the edges, not the size, so a rectangle partly off the screen is cut rather than shifted.
// On an 800 pixel wide screen, x = -0.25 with width 0.5 covers pixels 0 to 200.
ViewportRect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float x0 = Maths::Clamp01(viewport_.x), y0 = Maths::Clamp01(viewport_.y);
    float x1 = Maths::Clamp01(viewport_.x + viewport_.width), y1 = Maths::Clamp01(viewport_.y + viewport_.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::Aspect() const {
    ViewportRect r = PixelRect();
    // The fallback of 1 avoids a division by zero when the rectangle has no height.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    if (customView_) return view_;
    // Flips z, so that what lies ahead along the transform's +z gets a negative view z, as the
    // projections below expect.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * GetTransform().WorldToLocal();
}

void Camera::SetWorldToCameraMatrix(const Matrix4& m) {
    view_ = m;
    // From here on the given matrix replaces the transform for projecting, unprojecting and rays
    // alike.
    customView_ = true;
}

Matrix4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        // The size is half the height: size 5 at aspect 2 shows 20 units by 10.
        float h = orthographicSize_, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip_, farClip_);
    }
    return glm::perspective(fieldOfView_ * Maths::Deg2Rad, aspect, nearClip_, farClip_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = WorldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = ProjectionMatrix() * view;
    // Behind a perspective camera w is negative and the point mirrors, as
    // the projection does; the depth then reads negative.
    float w = clip.w != 0 ? clip.w : 1e-7f;
    // Maps -1..1 to 0..1, so x / w = 0.5 becomes 0.75.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    ViewportRect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    ViewportRect r = PixelRect();
    // A rectangle without width or height gives 0 on that axis instead of dividing by zero.
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Unprojects the viewport position at two depths and picks a point on the line between them, which
// serves perspective and orthographic cameras alike.
Vector3 Camera::ViewportToWorld(const Vector2& viewport, float depth) const {
    Matrix4 inverseProjection = glm::inverse(ProjectionMatrix());
    Vector2 ndc = viewport * 2.0f - 1.0f;
    Vector4 nearPoint = inverseProjection * Vector4(ndc, -1, 1);
    Vector4 farPoint = inverseProjection * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearPoint) / nearPoint.w, b = Vector3(farPoint) / farPoint.w;
    // Along the line from a to b, the point whose view depth (-z) is depth.
    float span = b.z - a.z;
    // With a.z = -1, b.z = -101 and depth 26, t is (-26 + 1) / -100 = 0.25. A depth outside the
    // clip range extrapolates along the same line.
    float t = span != 0 ? (-depth - a.z) / span : 0.0f;
    Vector3 view = a + (b - a) * t;
    return Vector3(glm::inverse(WorldToCameraMatrix()) * Vector4(view, 1));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    return ViewportToWorld(Vector2(v), v.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

// Starts on the near plane and aims at the point one unit deeper. Using two points rather than the
// camera's position keeps orthographic rays parallel.
Ray Camera::ViewportPointToRay(const Vector2& v) const {
    Vector3 a = ViewportToWorld(v, nearClip_);
    Vector3 b = ViewportToWorld(v, nearClip_ + 1);
    return {a, Maths::Normalized(b - a)};
}

Ray Camera::ScreenPointToRay(const Vector2& s) const {
    return ViewportPointToRay(Vector2(ScreenToViewportPoint(Vector3(s, 0))));
}

// Tests a single point, not an object's extent. The margin is a share of the viewport: 0.1 accepts
// x and y from -0.1 to 1.1. With a positive near distance, the depth test rejects points behind
// the camera, whose mirrored x and y could otherwise pass.
bool Camera::IsInView(const Vector3& world, float margin) const {
    Vector3 v = WorldToViewportPoint(world);
    return v.z >= nearClip_ && v.z <= farClip_ && v.x >= -margin && v.x <= 1 + margin && v.y >= -margin &&
           v.y <= 1 + margin;
}

}  // namespace Engine
