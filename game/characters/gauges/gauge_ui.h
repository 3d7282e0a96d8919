#pragma once
// GaugeUI: the upright bar of the rapid-tap game. A border and a background
// frame a fill rectangle whose height is the gauge's value, with line marks
// over it and a hand hint beside it. Each update springs the fill to its new
// height; late in every frame the bar turns its forward axis to the camera.
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Garage {

class GaugeUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GaugeUI>& type);

    /// Shows (with an empty bar) or hides the bar; false, and nothing done,
    /// when it is already in that state.
    virtual bool SetActive(bool value);
    /// Sets the fill to ratio (0 to 1), at once or springing there.
    void UpdateValue(float ratio, bool withAnim);

    bool IsDisplayed() const { return _isDisplayed; }
    /// The fill's height as drawn.
    float FillHeight() const;
    /// The fill's height at ratio.
    float HeightAt(float ratio) const { return _fillAmountMin + (_fillAmountMax - _fillAmountMin) * ratio; }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    /// The fill grows upwards from the bottom it had when the bar was made.
    void SetFillHeight(float height);
    Engine::Tween ScaleFrame(Engine::Component* piece, bool value);

    Engine::Ref<Engine::SceneObject> _linesFolder;
    Engine::Ref<Engine::Rectangle> _border;
    Engine::Ref<Engine::Rectangle> _background;
    Engine::Ref<Engine::Rectangle> _fillAmount;
    float _updateAnimDuration = 0.25f;
    float _fillAmountMin = 0.15f;
    float _fillAmountMax = 1.65f;
    float _scaleDuration = 0.5f;
    Engine::Ref<Engine::SceneObject> _handTuto;

    bool _isDisplayed = false;
    Engine::TweenHandle _tween;
    Engine::Ref<Engine::Transform> _camera;
    Engine::TweenHandle _showLines;  // the marks appear once the frame is up
    float _fillBottom = 0;           // local height of the fill's lower edge
};

}  // namespace Garage
