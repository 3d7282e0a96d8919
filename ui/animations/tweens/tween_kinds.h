#pragma once
// The tween components, one property each. Every kind tweens its own
// object's transform, except the three that tween a UI part of it (rect,
// canvas group, image), which they find once and keep.

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "ui/animations/tweens/tween_animation.h"

namespace TweenAnimations {

/// A rect's anchored position.
class TweenAnchorPos final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenAnchorPos>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;
    Engine::RectTransform* RectTransform();

    Engine::Vector2 startPosition{0}, endPosition{0};

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// A canvas group's alpha.
class TweenFade final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenFade>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;
    Engine::CanvasGroup* CanvasGroup();

    /// With withFade, the bare tween to the end alpha (true) or the start
    /// alpha (false), with no ease or loops of this component; without, sets
    /// that alpha at once and returns none.
    Engine::Tween Display(bool value, bool withFade);
    /// The group takes touches, or lets them through.
    void UpdateCanvasGroup(bool value);

    float startAlpha = 0, endAlpha = 0;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

/// An image's fill amount.
class TweenFillAmount final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenFillAmount>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;
    Engine::Image* Image();

    float startFillAmount = 0, endFillAmount = 0;

private:
    Engine::Ref<Engine::Image> image;
};

class TweenLocalMove final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalMove>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Vector3 startPosition{0}, endPosition{0};
};

/// One local axis; the other two are left alone.
class TweenLocalMoveX final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalMoveX>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    float startX = 0, endX = 0;
};

class TweenLocalMoveY final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalMoveY>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    float startY = 0, endY = 0;
};

class TweenLocalMoveZ final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalMoveZ>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    float startZ = 0, endZ = 0;
};

/// Local Euler angles in degrees; the rotate mode says whether they are
/// followed as given or taken the short way.
class TweenLocalRotate final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalRotate>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Vector3 startRotation{0}, endRotation{0};
    Engine::RotateMode rotateMode = Engine::RotateMode::Shortest;
};

class TweenLocalRotateQuaternion final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenLocalRotateQuaternion>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Quaternion startRotation{1, 0, 0, 0}, endRotation{1, 0, 0, 0};
};

class TweenMove final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenMove>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Vector3 startPosition{0}, endPosition{0};
};

/// World Euler angles in degrees.
class TweenRotate final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenRotate>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Vector3 startRotation{0}, endRotation{0};
    Engine::RotateMode rotateMode = Engine::RotateMode::Shortest;
};

class TweenRotateQuaternion final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenRotateQuaternion>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Quaternion startRotation{1, 0, 0, 0}, endRotation{1, 0, 0, 0};
};

class TweenScale final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenScale>& type);
    Engine::Tween CreateTween(bool forward) override;
    void SetToStartValue(bool forward) override;
    void MoveToStartValue(float duration) override;

    Engine::Vector3 startScale{0}, endScale{0};
};

}  // namespace TweenAnimations
