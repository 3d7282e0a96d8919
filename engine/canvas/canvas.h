#pragma once
// Canvas: the root of a tree of rectangles that is drawn as UI.
//  - Overlay: over everything, in screen pixels; a rectangle's world
//    position is its screen pixel.
//  - Camera: a plane planeDistance in front of worldCamera, filling its view
//    (with no camera it behaves as an overlay).
//  - World: a rectangle in the scene like any other object.
// A scaler on the canvas's object sets how many pixels a canvas unit is.

#include "engine/camera/camera.h"
#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* c);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    void SetPlaneDistance(float d);
    /// Stored for the renderer; the built-in shaders need none.
    void SetAdditionalShaderChannels(int mask) { additionalShaderChannels_ = mask; }

    /// Screen pixels per canvas unit (from the scaler; 1 without one).
    float ScaleFactor() const;
    /// No canvas above it.
    bool IsRootCanvas() const;
    /// The outermost active canvas over the object, or null.
    static Canvas* RootOf(const SceneObject& o);
    /// Drawn in screen pixels over everything: an overlay, or a camera canvas
    /// that has no camera.
    bool DrawsAsOverlay() const;

    /// Places and sizes a root canvas for the current screen and camera.
    void UpdatePlacement();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float planeDistance_ = 100;
    int additionalShaderChannels_ = 0;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode m);
    void SetReferenceResolution(Vector2 r);
    /// 0 matches the width, 1 the height, between them a blend of the two in
    /// logarithmic space.
    void SetMatchWidthOrHeight(float m);

    /// Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(Vector2 screen) const;

private:
    void Changed();
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
};

/// Alpha, interactivity and touch blocking for a subtree. Alphas multiply
/// down the tree; a group that ignores its parents starts afresh.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Maths::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    /// The product of the enabled groups' alphas over the object.
    static float AlphaOf(const SceneObject& o);
    /// False when an enabled group over the object is not interactable.
    static bool InteractableAt(const SceneObject& o);
    /// False when an enabled group over the object lets touches through.
    static bool BlocksRaycastsAt(const SceneObject& o);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
