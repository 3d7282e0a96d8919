#pragma once
// CircleGaugeUI: a round gauge floating over a character. Discs sit behind a
// fill arc that sweeps from _fillAmountAngleMin towards _fillAmountAngleMax
// (radians; a full fill stops a little short of a whole turn). Showing and
// hiding scale the pieces with tweens; late in every frame the gauge turns
// its forward axis to the main camera.
#include <vector>

#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Garage {

class CircleGaugeUI : public Engine::Component {
public:
    /// Added to the arc so that an empty fill still has a sliver to draw.
    static constexpr float kArcMinimum = 0.01f;

    static void Describe(Engine::TypeBuilder<CircleGaugeUI>& type);

    /// Shows or hides the whole gauge; false, and nothing done, when it is
    /// already in that state.
    virtual bool SetActive(bool value);
    /// Scales background index (every one for -1) in or out; false when the
    /// gauge is already in that state.
    bool SetActiveBackground(bool value, int index);
    /// Scales the fill in or out; false when the gauge is already in that state.
    bool SetActiveFillAmount(bool value);
    /// Sets the fill to ratio (0 to 1) of a full sweep.
    void UpdateValue(float ratio);

    bool IsDisplayed() const { return _isDisplayed; }
    Engine::Disc* FillAmount() const { return _fillAmount.Get(); }
    Engine::Disc* Background(int index) const;
    float FadeDuration() const { return _fadeDuration; }

protected:
    void OnCreated() override;
    void LateUpdate() override;
    /// The fill's end angle at ratio, from the fill's present start angle.
    float FillEndAngle(float ratio) const;
    static float UniformScale(const Engine::Component* c);
    static void SetUniformScale(Engine::Component* c, float scale);

    std::vector<Engine::Ref<Engine::Disc>> _backgrounds;
    Engine::Ref<Engine::Disc> _fillAmount;
    float _fillAmountAngleMin = 1.5f;
    float _fillAmountAngleMax = 7.45f;
    float _fadeDuration = 0.5f;

    bool _isDisplayed = false;
    Engine::TweenHandle _scaleTween;
    Engine::TweenHandle _fillTween;
    Engine::Ref<Engine::Transform> _camera;

private:
    Engine::TweenHandle _fillReset;  // the empty fill written after a hide
};

/// Turns t so that its forward axis points at the camera, when there is one
/// and it is not on the same spot.
void FaceCamera(Engine::Transform& t, const Engine::Transform* camera);
/// The transform of the game's main camera: the game manager's when there is
/// one, else the scene's main camera; null when neither exists.
Engine::Transform* GaugeCamera();

}  // namespace Garage
