/*
 * Fits root canvases to the screen and answers which scale, alpha and touch settings apply to an
 * object. The canvas and scaler setters defined here end in UpdatePlacement, which reads the
 * Screen size, asks the scaler for pixels per unit, and writes the transform's pose and scale and
 * the rectangle's size. CanvasGroup's static queries walk up the parents on each call, so a
 * changed group needs no refresh.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    DescribeEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                              {"WorldSpace", RenderMode::WorldSpace}});
    type.Name("Engine.Canvas").Base<Component>().Priority(-900);
    type.Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("additionalShaderChannels", &Canvas::additionalShaderChannels_);
}

void Canvas::OnEnabled() {
    // The rectangle has to exist before UpdatePlacement runs, since that returns early without
    // one.
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    CanvasSystem::Get().Add(*this);
    UpdatePlacement();
}

void Canvas::OnDisabled() {
    if (CanvasSystem* s = CanvasSystem::Find()) s->Remove(*this);
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    UpdatePlacement();
}

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = Ref<Camera>(c);
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdatePlacement();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* s = GetObject().GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, and a world-space canvas ignores its scaler because its
    // size does not depend on the screen.
    if (!s || !s->Enabled() || renderMode_ == RenderMode::WorldSpace) return 1;
    return s->ScaleFor({Screen::Width(), Screen::Height()});
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the canvas does not find itself. A disabled canvas above
    // does not count, which leaves this one a root.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetObject().GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootOf(const SceneObject& o) {
    Canvas* root = nullptr;
    // There is no early exit: each enabled canvas found overwrites the last, so the outermost one
    // remains. The object's own canvas counts too.
    for (Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (Canvas* c = t->GetObject().GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

bool Canvas::DrawsAsOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_);
}

void Canvas::UpdatePlacement() {
    // Nested and world-space canvases keep the pose they were given elsewhere.
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 screen(Screen::Width(), Screen::Height());
    float s = ScaleFactor();
    Transform& t = GetTransform();
    Vector3 position, scale;
    Quaternion rotation{1, 0, 0, 0};
    if (DrawsAsOverlay()) {
        // The middle of the screen in pixels: (540, 960) on a 1080 x 1920 screen.
        position = {screen.x * 0.5f, screen.y * 0.5f, 0};
        scale = Vector3(s);
    } else {
        const Camera& cam = *worldCamera_;
        const Transform& ct = cam.GetTransform();
        // Height of the camera's view at the canvas plane. With a 60 degree field of view and a
        // distance of 100 it is 2 * 100 * tan(30°), about 115.5; on a 1920 pixel high screen with
        // s = 1 a canvas unit is then about 0.06 world units. An orthographic view has the same
        // height at any distance.
        float worldHeight = cam.Orthographic() ? 2 * cam.OrthographicSize()
                                               : 2 * planeDistance_ * std::tan(glm::radians(cam.FieldOfView()) * 0.5f);
        position = ct.Position() + ct.Forward() * planeDistance_;
        rotation = ct.Rotation();
        scale = Vector3(worldHeight / screen.y * s);
    }
    // Placement is repeated every frame, so the transform is written only where a value differs.
    if (t.Position() != position) t.SetPosition(position);
    if (t.Rotation() != rotation) t.SetRotation(rotation);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
    // The size is in canvas units: at s = 2 a 1080 x 1920 screen gives 540 x 960, which the scale
    // brings back to the full screen.
    rect->DriveSize(screen / s);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    DescribeEnum<ScaleMode>(
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    type.Name("Engine.CanvasScaler").Base<Component>();
    type.Field("uiScaleMode", &CanvasScaler::mode_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("matchWidthOrHeight", &CanvasScaler::match_)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // The logarithms below need a positive reference size, so a zero or negative one falls back to
    // the fixed factor. That factor is replaced by 1 when it is not positive, as UpdatePlacement
    // divides by the result.
    if (mode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0 || referenceResolution_.y <= 0)
        return scaleFactor_ > 0 ? scaleFactor_ : 1;
    float logWidth = std::log2(screen.x / referenceResolution_.x);
    float logHeight = std::log2(screen.y / referenceResolution_.y);
    float m = Maths::Clamp01(match_);
    // Blending logarithms lets opposite ratios cancel. With reference 800 x 600, screen 1600 x 300
    // and match 0.5, the logs are 1 and -1, so the scale is 2^0 = 1, where a plain average of 2
    // and 0.5 would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

void CanvasScaler::Changed() {
    if (Canvas* c = GetObject().GetComponent<Canvas>()) c->UpdatePlacement();
}
void CanvasScaler::SetMode(ScaleMode m) {
    mode_ = m;
    Changed();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = m;
    Changed();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Name("Engine.CanvasGroup").Base<Component>();
    type.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

namespace {
// Calls fn for the enabled groups from the object upwards until fn returns false. A group that
// ignores its parents is still visited itself, because fn runs before that test.
template <class F>
void ForEachGroup(const SceneObject& o, F&& fn) {
    for (Transform* t = &o.GetTransform(); t; t = t->Parent()) {
        CanvasGroup* g = t->GetObject().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!fn(*g) || g->IgnoreParentGroups()) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const SceneObject& o) {
    float a = 1;
    ForEachGroup(o, [&](CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& o) {
    bool yes = true;
    // The assigned value is also the return value, so the first group that says no ends the walk
    // with yes left false.
    ForEachGroup(o, [&](CanvasGroup& g) { return yes = g.interactable_; });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& o) {
    bool yes = true;
    ForEachGroup(o, [&](CanvasGroup& g) { return yes = g.blocksRaycasts_; });
    return yes;
}

}  // namespace Engine
