/*
 * Animates a gauge through two separate properties: tweens scale the discs in and out, while
 * UpdateValue moves the fill's end angle. SetActive starts both scale tweens and then changes
 * _isDisplayed; the separate background and fill calls read that flag but leave it as it is.
 * Hiding the fill also schedules a return to the empty arc. LateUpdate uses the free functions
 * GaugeCamera and FaceCamera to keep the gauge turned to the viewer.
 */
#include "game/characters/gauges/circle_gauge_ui.h"

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/world/game_manager.h"

namespace Garage {

void FaceCamera(Engine::Transform& t, const Engine::Transform* camera) {
    if (!camera) return;
    Engine::Vector3 towards = camera->Position() - t.Position();
    // The squared distance is compared, so this skips a camera nearer than 1e-6 units, where
    // normalizing would give no usable direction.
    if (glm::dot(towards, towards) < 1e-12f) return;
    t.SetRotation(Engine::Maths::LookRotation(Engine::Maths::Normalized(towards)));
}

Engine::Transform* GaugeCamera() {
    if (GameManager* game = GameManager::Existing()) return game->MainCamera();
    Engine::Camera* main = Engine::Camera::Main();
    return main ? &main->GetTransform() : nullptr;
}

void CircleGaugeUI::Describe(Engine::TypeBuilder<CircleGaugeUI>& type) {
    type.Name("Garage.CircleGaugeUI").Base<Engine::Component>();
    type.Field("_backgrounds", &CircleGaugeUI::_backgrounds)
        .Field("_fillAmount", &CircleGaugeUI::_fillAmount)
        .Field("_fillAmountAngleMin", &CircleGaugeUI::_fillAmountAngleMin)
        .Field("_fillAmountAngleMax", &CircleGaugeUI::_fillAmountAngleMax)
        .Field("_fadeDuration", &CircleGaugeUI::_fadeDuration);
}

Engine::Disc* CircleGaugeUI::Background(int index) const {
    // A negative index is tested before the cast, which would turn it into a huge unsigned value.
    if (index < 0 || static_cast<size_t>(index) >= _backgrounds.size()) return nullptr;
    return _backgrounds[static_cast<size_t>(index)].Get();
}

float CircleGaugeUI::UniformScale(const Engine::Component* c) {
    return c ? c->GetTransform().LocalScale().x : 0.0f;
}

void CircleGaugeUI::SetUniformScale(Engine::Component* c, float scale) {
    if (c) c->GetTransform().SetLocalScale(Engine::Vector3(scale));
}

void CircleGaugeUI::OnCreated() {
    for (auto& background : _backgrounds) SetUniformScale(background.Get(), 0);
    if (Engine::Disc* fill = _fillAmount.Get()) {
        SetUniformScale(fill, 0);
        fill->SetStartAngle(_fillAmountAngleMin);
        fill->SetEndAngle(_fillAmountAngleMin + kArcMinimum);
    }
}

void CircleGaugeUI::LateUpdate() {
    // Looked up again only while the reference is empty, so a camera missing at first is picked up
    // in a later frame.
    if (!_camera) _camera = GaugeCamera();
    FaceCamera(GetTransform(), _camera.Get());
}

bool CircleGaugeUI::SetActive(bool value) {
    if (value == _isDisplayed) return false;
    SetActiveBackground(value, -1);
    SetActiveFillAmount(value);
    // Written last, because the two calls above return without acting once the flag equals value.
    _isDisplayed = value;
    return true;
}

bool CircleGaugeUI::SetActiveBackground(bool value, int index) {
    if (value == _isDisplayed) return false;
    if (!value) _scaleTween.Kill();
    Engine::Ref<CircleGaugeUI> self(this);
    // Starts from the present scale, so hiding a gauge that has only grown to 0.4 runs from 0.4 to
    // 0 without a jump. For -1 the first background's scale stands for all of them.
    float from = UniformScale(Background(index < 0 ? 0 : index));
    _scaleTween = Engine::Tween::Value(this, from, value ? 1.0f : 0.0f, _fadeDuration, [self, index](float s) {
                      CircleGaugeUI* gauge = self.Get();
                      if (!gauge) return;
                      if (index >= 0) return SetUniformScale(gauge->Background(index), s);
                      for (auto& background : gauge->_backgrounds) SetUniformScale(background.Get(), s);
                  }).SetEase(value ? Engine::Ease::OutBack : Engine::Ease::Linear);
    return true;
}

bool CircleGaugeUI::SetActiveFillAmount(bool value) {
    if (value == _isDisplayed) return false;
    _fillTween.Kill();
    // A reset left over from an earlier hide would empty this showing's fill.
    _fillReset.Kill();
    if (Engine::Disc* fill = _fillAmount.Get()) {
        _fillTween = Engine::Tween::Scale(fill->GetTransform(), value ? 1.0f : 0.0f, _fadeDuration)
                         .SetEase(value ? Engine::Ease::OutBack : Engine::Ease::Linear);
    }
    // Waits as long as the shrinking takes, so the arc empties once it has shrunk away and not
    // while it can still be seen.
    if (!value) _fillReset = Engine::Tween::DelayedCall(this, _fadeDuration, [this] { UpdateValue(0); });
    return true;
}

float CircleGaugeUI::FillEndAngle(float ratio) const {
    float start = _fillAmount ? _fillAmount->StartAngle() : _fillAmountAngleMin;
    // With the defaults the start is 1.5 and the span 5.95: ratio 0 gives 1.51, 0.5 gives 4.485
    // and 1 gives 7.46. The ratio is not clamped here.
    return start + kArcMinimum + (_fillAmountAngleMax - start) * ratio;
}

void CircleGaugeUI::UpdateValue(float ratio) {
    if (Engine::Disc* fill = _fillAmount.Get()) fill->SetEndAngle(FillEndAngle(ratio));
}

}  // namespace Garage
