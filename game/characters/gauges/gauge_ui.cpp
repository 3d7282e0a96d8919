/*
 * Animates an upright bar through three separate motions: the frame pieces scale open or shut, the
 * line marks are switched on by a delayed call, and the fill changes height between _fillAmountMin
 * and _fillAmountMax. The fill's height is set through SetFillHeight, which relies on the lower
 * edge recorded in OnCreated. SetActive checks _isDisplayed first and empties the bar on showing;
 * UpdateValue then moves the fill on from whatever height is drawn.
 */
#include "game/characters/gauges/gauge_ui.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/gauges/circle_gauge_ui.h"

namespace Garage {

void GaugeUI::Describe(Engine::TypeBuilder<GaugeUI>& type) {
    type.Name("Garage.GaugeUI").Base<Engine::Component>();
    type.Field("_linesFolder", &GaugeUI::_linesFolder)
        .Field("_border", &GaugeUI::_border)
        .Field("_background", &GaugeUI::_background)
        .Field("_fillAmount", &GaugeUI::_fillAmount)
        .Field("_updateAnimDuration", &GaugeUI::_updateAnimDuration)
        .Field("_fillAmountMin", &GaugeUI::_fillAmountMin)
        .Field("_fillAmountMax", &GaugeUI::_fillAmountMax)
        .Field("_scaleDuration", &GaugeUI::_scaleDuration)
        .Field("_handTuto", &GaugeUI::_handTuto);
}

void GaugeUI::OnCreated() {
    if (_linesFolder) _linesFolder->SetActive(false);
    // The pieces start flat in y and z but full in x, which ScaleFrame leaves alone, so showing
    // opens them in height and depth only.
    for (Engine::Rectangle* piece : {_border.Get(), _background.Get(), _fillAmount.Get()})
        if (piece) piece->GetTransform().SetLocalScale({1, 0, 0});
    // The lower edge must be read before SetFillHeight first runs, since that moves the fill's
    // centre. A fill 1.65 high centred at y 0.825 has its bottom at 0; cut to 0.15 its centre goes
    // to 0.075.
    if (Engine::Rectangle* fill = _fillAmount.Get())
        _fillBottom = fill->GetTransform().LocalPosition().y - fill->Height() * 0.5f;
    SetFillHeight(_fillAmountMin);
}

void GaugeUI::LateUpdate() {
    if (!_camera) _camera = GaugeCamera();
    FaceCamera(GetTransform(), _camera.Get());
}

float GaugeUI::FillHeight() const {
    return _fillAmount ? _fillAmount->Height() : 0.0f;
}

void GaugeUI::SetFillHeight(float height) {
    Engine::Rectangle* fill = _fillAmount.Get();
    if (!fill) return;
    fill->SetHeight(height);
    Engine::Transform& t = fill->GetTransform();
    Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, _fillBottom + height * 0.5f, p.z});
}

Engine::Tween GaugeUI::ScaleFrame(Engine::Component* piece, bool value) {
    Engine::Transform& t = piece->GetTransform();
    float to = value ? 1.0f : 0.0f;
    return Engine::Tween::Scale(t, {t.LocalScale().x, to, to}, _scaleDuration).SetEase(Engine::Ease::Linear);
}

bool GaugeUI::SetActive(bool value) {
    if (value == _isDisplayed) return false;
    if (_handTuto) _handTuto->SetActive(value);
    for (Engine::Rectangle* piece : {_border.Get(), _background.Get()})
        if (piece) ScaleFrame(piece, value);
    // A show's marks still to come must not appear on a bar hidden meanwhile.
    _showLines.Kill();
    if (value) {
        _showLines = Engine::Tween::DelayedCall(this, _scaleDuration, [this] {
            if (_linesFolder) _linesFolder->SetActive(true);
        });
        // UpdateValue without animation does not stop a running spring, which would overwrite the
        // empty bar on its next step, so the spring is killed first.
        _tween.Kill();
        UpdateValue(0, false);
    } else if (_linesFolder) {
        _linesFolder->SetActive(false);
    }
    if (Engine::Rectangle* fill = _fillAmount.Get()) ScaleFrame(fill, value);
    _isDisplayed = value;
    return true;
}

void GaugeUI::UpdateValue(float ratio, bool withAnim) {
    float target = HeightAt(ratio);
    if (!withAnim) return SetFillHeight(target);
    _tween.Kill();
    // Starting from the drawn height lets a tap that lands during a spring carry on without a
    // jump. With the default range, ratio 0.5 aims at 0.15 + 1.5 * 0.5 = 0.9. The elastic ease
    // passes the target before settling on it, and ratio is not clamped.
    _tween = Engine::Tween::Value(this, FillHeight(), target, _updateAnimDuration, &GaugeUI::SetFillHeight)
                 .SetEase(Engine::Ease::OutElastic);
}

}  // namespace Garage
